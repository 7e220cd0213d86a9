#pragma once
// The failure codes of the file layer say which system gave them. The
// POSIX calls give an errno, carried in std::generic_category(); the Win32
// calls give a Windows error code, carried in WindowsCategory(). The two
// share numbers (2 is ENOENT and ERROR_FILE_NOT_FOUND, 5 is EIO and
// ERROR_ACCESS_DENIED) but not meanings, so a code never travels without
// its category. FileErrors.cpp maps both onto the messages the user sees.
//
// Not std::system_category() for Windows codes: MinGW's libstdc++ (GCC 12)
// reads that category's values as errno numbers, as on POSIX.

#include <system_error>

namespace nrf {

// Windows error codes (GetLastError()). Its message is the system's text
// for the code ("Windows error N" where the system has none, and on other
// systems). Of the conditions of std::errc it names only those the file
// layer's callers ask about: ERROR_FILE_NOT_FOUND is
// no_such_file_or_directory (ERROR_PATH_NOT_FOUND is not: a missing folder
// is no file that a save can create), ERROR_NOT_ENOUGH_MEMORY
// not_enough_memory, ERROR_FILE_TOO_LARGE file_too_large.
const std::error_category& WindowsCategory() noexcept;

// A file of a kind that is neither a regular file nor a folder, given where
// a file is read or written: the system has no errno that says so (the
// layer refuses the node itself), so these are the layer's own codes. Its
// message says what the node is ("is a named pipe", "is a device", "is a
// socket"); each compares equal to std::errc::invalid_argument.
enum class TFileKind : int {
    NamedPipe = 1,
    Device = 2,
    Socket = 3,
};
const std::error_category& FileKindCategory() noexcept;

inline std::error_code FileKindError(TFileKind kind) noexcept {
    return {static_cast<int>(kind), FileKindCategory()};
}

// 0 is no failure: the empty std::error_code, whatever the origin.
inline std::error_code ErrnoError(int err) noexcept {
    return err == 0 ? std::error_code() : std::error_code(err, std::generic_category());
}

inline std::error_code WindowsError(unsigned long code) noexcept {
    return code == 0 ? std::error_code() : std::error_code(static_cast<int>(code), WindowsCategory());
}

}  // namespace nrf
