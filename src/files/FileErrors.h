#pragma once
// Errors of the file layer. Messages are the exact texts the user sees.

#include <string>

#include "word/Errors.h"

namespace nrf {

// The include file's input/output error: a code and the message looked up
// from it ("File not found", "Invalid filename", ..., "I/O error %d").
class EInOutError : public Error {
public:
    explicit EInOutError(int code);
    int Code() const noexcept { return code_; }
    static std::string MessageFor(int code);

private:
    int code_;
};

// Maps a POSIX errno onto the code of EInOutError.
int InOutCodeFromErrno(int err) noexcept;

// The configuration file's write error: "Unable to write to <file>".
class EIniWriteError : public Error {
public:
    explicit EIniWriteError(const std::string& fileName);
};

// A configuration file that cannot be opened or read, or that is not an
// nRF2401 configuration file; loading changes nothing then.
class ELoadError : public Error {
public:
    using Error::Error;
};

}  // namespace nrf
