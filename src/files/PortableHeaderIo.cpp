// The portable header and its source file on disk: both written
// atomically, the source put back when the header fails. The texts are
// PortableHeader.cpp's; this is the file part of the core.

#include <cerrno>
#include <string>

#include "files/AtomicFile.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/PortableHeader.h"

namespace nrf {

void WritePortableHeader(const std::string& headerPath, const std::string& sourcePath,
                         const TPortableHeader& texts) {
    const auto fail = [](const std::string& file, int err) {
        throw EPortableWriteError(file, EInOutError::FromErrno(err).what());
    };
    if (sourcePath.empty()) {
        if (const int err = WriteFileAtomically(headerPath, texts.Header); err != 0) fail(headerPath, err);
        return;
    }

    // What the source file held, to put back when the header fails.
    // A source file that cannot be read back could not be put back either:
    // refuse it before anything is written.
    std::string before;
    const int readErr = ReadWholeFile(sourcePath, before, kMaxConfigurationFileSize);
    if (readErr != 0 && readErr != ENOENT) fail(sourcePath, readErr);
    if (const int err = WriteFileAtomically(sourcePath, texts.Source); err != 0) fail(sourcePath, err);
    if (const int err = WriteFileAtomically(headerPath, texts.Header); err != 0) {
        if (readErr == 0) {
            (void)WriteFileAtomically(sourcePath, before);
        } else if (readErr == ENOENT) {
            (void)RemoveFile(sourcePath);
        }
        fail(headerPath, err);
    }
}

}  // namespace nrf
