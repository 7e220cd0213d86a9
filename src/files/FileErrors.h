#pragma once
// Errors of the file layer. Messages are the exact texts the user sees.

#include <cerrno>
#include <string>

#include "word/Errors.h"

namespace nrf {

// The codes the file layer gives for a file above the size a reader takes
// and for memory it cannot have: errno values, or on Windows, whose layer
// reports Windows error codes, ERROR_FILE_TOO_LARGE and
// ERROR_NOT_ENOUGH_MEMORY.
#ifdef _WIN32
inline constexpr int kFileTooLarge = 223;
inline constexpr int kOutOfMemory = 8;
#else
inline constexpr int kFileTooLarge = EFBIG;
inline constexpr int kOutOfMemory = ENOMEM;
#endif

// The include file's input/output error: a code and the message looked up
// from it ("File not found", "Invalid filename", ..., "I/O error %d").
class EInOutError : public Error {
public:
    explicit EInOutError(int code);
    int Code() const noexcept { return code_; }
    static std::string MessageFor(int code);

    // From the errno of a failed write: Code() is InOutCodeFromErrno(err).
    // An errno left unmapped keeps its own number in the message even where
    // that number is also a code of the table (EIO is "I/O error 5", not
    // "File access denied").
    static EInOutError FromErrno(int err);

private:
    EInOutError(int code, const std::string& message);
    int code_;
};

// Which way the failed call went: ENOENT means "File not found" when a file
// is read, but "Invalid filename" (a missing folder) when one is written.
enum class TFileAccess { Read, Write };

// Maps a POSIX errno onto the code of EInOutError, for writing. On Windows
// the file layer gives Windows error codes instead, which pass unchanged.
int InOutCodeFromErrno(int err) noexcept;
int InOutCodeFromErrno(int err, TFileAccess access) noexcept;

// The message for a failed call: the table's text for a mapped errno,
// otherwise "I/O error <errno>".
std::string InOutMessageFromErrno(int err, TFileAccess access);

// The configuration file's write error: "Unable to write to <file>".
class EIniWriteError : public Error {
public:
    explicit EIniWriteError(const std::string& fileName);
    // err: the errno behind it, for diagnostics; the message does not show it.
    EIniWriteError(const std::string& fileName, int err);
    const std::string& FileName() const noexcept { return fileName_; }
    int Errno() const noexcept { return errno_; }  // 0 when none

private:
    std::string fileName_;
    int errno_ = 0;
};

// A configuration file that cannot be opened or read, or that is not an
// nRF2401 configuration file; loading changes nothing then.
class ELoadError : public Error {
public:
    using Error::Error;

    // "<file>: File not found", "<file>: File access denied", ...;
    // kFileTooLarge and kOutOfMemory give the two messages below.
    static ELoadError CannotRead(const std::string& fileName, int err);
    // "<file> is too large to be an nRF2401 configuration file"
    static ELoadError TooLarge(const std::string& fileName);
    // "<file>: Out of memory"
    static ELoadError OutOfMemory(const std::string& fileName);
    // "<file> is not an nRF2401 configuration file"
    static ELoadError NotAConfiguration(const std::string& fileName);
};

}  // namespace nrf
