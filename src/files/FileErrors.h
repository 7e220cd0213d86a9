#pragma once
// Errors of the file layer. Messages are the exact texts the user sees.
//
// The layer's calls report a std::error_code that knows its origin (an
// errno or a Windows error code, ErrorCodes.h); FileErrors.cpp is the one
// place that turns such a code into the design's codes and texts.

#include <string>
#include <system_error>

#include "files/ErrorCodes.h"
#include "word/Errors.h"

namespace nrf {

// A file error with the system's failure behind it. what() is the design's
// text, as the window shows it; Reason() gives the system's own words
// where that text stands for several failures ("is a directory" behind
// "Invalid filename"), for front ends that may say more.
class EFileError : public Error {
public:
    // The system's failure behind it; empty when there is none.
    const std::error_code& SystemError() const noexcept { return systemError_; }
    // The system's reason in lower case ("is a directory", "read-only file
    // system"), or "" where the text says it all (a missing file read is
    // "File not found"), where nothing failed in the system, and for Windows
    // error codes, whose table texts are the codes' own.
    std::string Reason() const;
    // what() with " (<reason>)" after it when there is a reason.
    std::string WithReason() const;

protected:
    // coarse: whether the text stands for more than this one failure.
    EFileError(const std::string& message, const std::error_code& err, bool coarse);

private:
    std::error_code systemError_;
    bool coarse_;
};

// Conditions that a code of the file layer is compared with
// (err == kFileTooLarge), whichever system gave it: a file above the size a
// reader takes, memory the layer cannot have, and a file that is not there.
inline constexpr std::errc kFileTooLarge = std::errc::file_too_large;
inline constexpr std::errc kOutOfMemory = std::errc::not_enough_memory;
inline constexpr std::errc kNoSuchFile = std::errc::no_such_file_or_directory;

// The include file's input/output error: a code and the message looked up
// from it ("File not found", "Invalid filename", ..., "I/O error %d").
class EInOutError : public EFileError {
public:
    explicit EInOutError(int code);
    int Code() const noexcept { return code_; }
    static std::string MessageFor(int code);

    // From the failure of a write: Code() is InOutCode(err). A code left
    // unmapped keeps its own number in the message even where that number
    // is also a code of the table (EIO is "I/O error 5", not "File access
    // denied").
    static EInOutError From(const std::error_code& err);

private:
    EInOutError(int code, const std::string& message, const std::error_code& err);
    int code_;
};

// Which way the failed call went: ENOENT means "File not found" when a file
// is read, but "Invalid filename" (a missing folder) when one is written.
enum class TFileAccess { Read, Write };

// The code of EInOutError for a failure of the file layer: an errno is
// mapped onto the table (2 to 5, 101); a Windows error code is the table's
// own code and passes unchanged. A code the table has no entry for keeps
// its number.
int InOutCode(const std::error_code& err, TFileAccess access = TFileAccess::Write) noexcept;

// The message for a failed call: the table's text for a mapped code,
// otherwise "I/O error <number>".
std::string InOutMessage(const std::error_code& err, TFileAccess access);

// The configuration file's write error: "Unable to write to <file>".
class EIniWriteError : public EFileError {
public:
    explicit EIniWriteError(const std::string& fileName);
    // err: the failure behind it, for diagnostics; the message does not show it.
    EIniWriteError(const std::string& fileName, const std::error_code& err);
    const std::string& FileName() const noexcept { return fileName_; }

private:
    std::string fileName_;
};

// A configuration file that cannot be opened or read, or that is not an
// nRF2401 configuration file; loading changes nothing then.
class ELoadError : public EFileError {
public:
    // "<file>: File not found", "<file>: File access denied", ...;
    // kFileTooLarge and kOutOfMemory give the two messages below.
    static ELoadError CannotRead(const std::string& fileName, const std::error_code& err);
    // "<file> is too large to be an nRF2401 configuration file"
    static ELoadError TooLarge(const std::string& fileName);
    // "<file>: Out of memory"
    static ELoadError OutOfMemory(const std::string& fileName);
    // "<file> is not an nRF2401 configuration file"
    static ELoadError NotAConfiguration(const std::string& fileName);

private:
    ELoadError(const std::string& message, const std::error_code& err, bool coarse);
};

// Whether the table's text for this failure stands for others too
// ("Invalid filename" for a folder, a missing folder, a name too long, ...),
// so that the system's reason says more than the text.
bool IsCoarseText(const std::error_code& err, TFileAccess access);

}  // namespace nrf
