/*
 * Gives the file layer's non-errno failure codes their texts and their portable meaning. Each of
 * the two categories has a single object, handed out by its accessor, and a std::error_code
 * carries a number with a reference to it. Asking for the text calls message(); comparing with a
 * std::errc value goes through default_error_condition().
 */
#include "files/ErrorCodes.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace nrf {

namespace {

// The Windows codes behind the conditions of WindowsCategory(); the
// numbers are Windows' own on every system this is built for.
constexpr int kWindowsFileNotFound = 2;     // ERROR_FILE_NOT_FOUND
constexpr int kWindowsNotEnoughMemory = 8;  // ERROR_NOT_ENOUGH_MEMORY
constexpr int kWindowsFileTooLarge = 223;   // ERROR_FILE_TOO_LARGE

class TWindowsCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }

    std::string message(int code) const override {
#ifdef _WIN32
        char text[512];
        // Without FORMAT_MESSAGE_IGNORE_INSERTS a text holding "%1" would need arguments, and none
        // are passed.
        DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                   static_cast<DWORD>(code), 0, text, sizeof text, nullptr);
        // The system's texts end in a full stop and a line end.
        while (n > 0 &&
               (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ' || text[n - 1] == '.'))
            --n;
        if (n > 0) return std::string(text, n);
#endif
        // On Windows this is reached when FormatMessageA returns 0 or trimming leaves nothing.
        return "Windows error " + std::to_string(code);
    }

    std::error_condition default_error_condition(int code) const noexcept override {
        switch (code) {
            case kWindowsFileNotFound:
                return std::errc::no_such_file_or_directory;
            case kWindowsNotEnoughMemory:
                return std::errc::not_enough_memory;
            case kWindowsFileTooLarge:
                return std::errc::file_too_large;
            default:
                // Staying in this category keeps Windows 5 (access denied) from comparing equal to
                // EIO, also 5.
                return {code, *this};
        }
    }
};

class TFileKindCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }

    std::string message(int code) const override {
        switch (static_cast<TFileKind>(code)) {
            case TFileKind::NamedPipe:
                return "is a named pipe";
            case TFileKind::Device:
                return "is a device";
            case TFileKind::Socket:
                return "is a socket";
        }
        // Reached for a number outside the enum, which an error_code can still carry.
        return "is no regular file";
    }

    std::error_condition default_error_condition(int) const noexcept override {
        return std::errc::invalid_argument;
    }
};

}  // namespace

const std::error_category& FileKindCategory() noexcept {
    // Categories compare by address, so there must be one object; a local static is also ready for
    // calls made during static initialization.
    static const TFileKindCategory category;
    return category;
}

const std::error_category& WindowsCategory() noexcept {
    static const TWindowsCategory category;
    return category;
}

}  // namespace nrf
