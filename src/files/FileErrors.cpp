#include "files/FileErrors.h"

#include <cctype>
#include <cerrno>

namespace nrf {

namespace {

constexpr int kFileNotFound = 2;
constexpr int kInvalidFilename = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kDiskFull = 101;

// 0 where the errno has no entry of the table.
int MappedErrno(int err, TFileAccess access) noexcept {
    switch (err) {
        // Reading, a missing file is just that; writing, the file is about to
        // be created, so ENOENT means its folder is missing.
        case ENOENT:
            return access == TFileAccess::Read ? kFileNotFound : kInvalidFilename;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EISDIR:  // a folder given as the file
        case EINVAL:
            return kInvalidFilename;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        // Every random temporary name was taken: something in the folder
        // keeps us from making a file there.
        case EEXIST:
            return kAccessDenied;
        case ENOSPC:
#ifdef EDQUOT  // a quota, where the system has them
        case EDQUOT:
#endif
            return kDiskFull;
        default:
            return 0;
    }
}

// 0 where the code has no entry of the table.
int MappedCode(const std::error_code& err, TFileAccess access) noexcept {
    if (err.category() == std::generic_category()) return MappedErrno(err.value(), access);
    if (err.category() == FileKindCategory()) return kInvalidFilename;  // as a folder is
    // The table is made of Windows' own codes: 2 to 5 have their names, any
    // other code is "I/O error N" (a full disk is 112).
    if (err.category() == WindowsCategory())
        return err.value() >= kFileNotFound && err.value() <= kAccessDenied ? err.value() : 0;
    return 0;
}

std::string LowerFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

bool IsCoarseText(const std::error_code& err, TFileAccess access) {
    // "Invalid filename" and "Unable to write to" do not say what the node is.
    if (err.category() == FileKindCategory()) return true;
    // Windows codes are the table's own: each text is one code's.
    if (err.category() != std::generic_category()) return false;
    const int code = MappedErrno(err.value(), access);
    // "I/O error N" names its one errno; a missing file read is "File not
    // found" and nothing else.
    if (code == 0 || code == kFileNotFound) return false;
    // EMFILE's own words are the text's ("Too many open files").
    return LowerFirst(err.message()) != LowerFirst(EInOutError::MessageFor(code));
}

EFileError::EFileError(const std::string& message, const std::error_code& err, bool coarse)
    : Error(message), systemError_(err), coarse_(coarse) {}

std::string EFileError::Reason() const {
    if (!coarse_ || !systemError_) return {};
    if (systemError_.category() != std::generic_category() && systemError_.category() != FileKindCategory())
        return {};
    return LowerFirst(systemError_.message());
}

std::string EFileError::WithReason() const {
    const std::string reason = Reason();
    return reason.empty() ? std::string(what()) : std::string(what()) + " (" + reason + ")";
}

EInOutError::EInOutError(int code) : EInOutError(code, MessageFor(code), {}) {}

EInOutError::EInOutError(int code, const std::string& message, const std::error_code& err)
    : EFileError(message, err, IsCoarseText(err, TFileAccess::Write)), code_(code) {}

EInOutError EInOutError::From(const std::error_code& err) {
    return EInOutError(InOutCode(err), InOutMessage(err, TFileAccess::Write), err);
}

std::string EInOutError::MessageFor(int code) {
    switch (code) {
        case 2:
            return "File not found";
        case 3:
            return "Invalid filename";
        case 4:
            return "Too many open files";
        case 5:
            return "File access denied";
        case 100:
            return "Read beyond end of file";
        case 101:
            return "Disk full";
        case 106:
            return "Invalid numeric input";
        default:
            return "I/O error " + std::to_string(code);
    }
}

int InOutCode(const std::error_code& err, TFileAccess access) noexcept {
    const int code = MappedCode(err, access);
    return code != 0 ? code : err.value();
}

std::string InOutMessage(const std::error_code& err, TFileAccess access) {
    const int code = MappedCode(err, access);
    return code != 0 ? EInOutError::MessageFor(code) : "I/O error " + std::to_string(err.value());
}

EIniWriteError::EIniWriteError(const std::string& fileName) : EIniWriteError(fileName, {}) {}

EIniWriteError::EIniWriteError(const std::string& fileName, const std::error_code& err)
    // The text names no cause at all.
    : EFileError("Unable to write to " + fileName, err, true), fileName_(fileName) {}

ELoadError::ELoadError(const std::string& message, const std::error_code& err, bool coarse)
    : EFileError(message, err, coarse) {}

ELoadError ELoadError::CannotRead(const std::string& fileName, const std::error_code& err) {
    if (err == kFileTooLarge) return TooLarge(fileName);
    if (err == kOutOfMemory) return OutOfMemory(fileName);
    return ELoadError(fileName + ": " + InOutMessage(err, TFileAccess::Read), err,
                      IsCoarseText(err, TFileAccess::Read));
}

ELoadError ELoadError::TooLarge(const std::string& fileName) {
    return ELoadError(fileName + " is too large to be an nRF2401 configuration file", {}, false);
}

ELoadError ELoadError::OutOfMemory(const std::string& fileName) {
    return ELoadError(fileName + ": Out of memory", {}, false);
}

ELoadError ELoadError::NotAConfiguration(const std::string& fileName) {
    return ELoadError(fileName + " is not an nRF2401 configuration file", {}, false);
}

}  // namespace nrf
