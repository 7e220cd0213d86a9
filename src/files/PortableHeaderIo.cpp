// The portable header and its source file on disk: both written
// atomically (a file that holds its text already is left alone), the source
// put back when the header fails. The texts are
// PortableHeader.cpp's; this is the file part of the core.

#include <string>
#include <system_error>

#include "files/AtomicFile.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/PortableHeader.h"

namespace nrf {

namespace {

// A file that already holds the text is left as it is: its time stamp
// stays, so that a build that regenerates it recompiles nothing.
std::error_code WriteIfChanged(const std::string& path, const std::string& text) {
    std::string now;
    if (!ReadWholeFile(path, now, kMaxConfigurationFileSize) && now == text) return {};
    return WriteFileAtomically(path, text);
}

}  // namespace

void WritePortableHeader(const std::string& headerPath, const std::string& sourcePath,
                         const TPortableHeader& texts) {
    const auto fail = [](const std::string& file, const std::error_code& err) {
        throw EPortableWriteError(file, err);
    };
    if (sourcePath.empty()) {
        if (const std::error_code err = WriteIfChanged(headerPath, texts.Header)) fail(headerPath, err);
        return;
    }

    // What the source file held, to put back when the header fails.
    // A source file that cannot be read back could not be put back either:
    // refuse it before anything is written.
    std::string before;
    const std::error_code readErr = ReadWholeFile(sourcePath, before, kMaxConfigurationFileSize);
    if (readErr == kFileTooLarge)
        throw Error(sourcePath + " is too large to be the C file of an nRF2401 header; nothing written");
    if (readErr && readErr != kNoSuchFile) fail(sourcePath, readErr);
    if (readErr || before != texts.Source) {
        if (const std::error_code err = WriteFileAtomically(sourcePath, texts.Source)) fail(sourcePath, err);
    }
    if (const std::error_code err = WriteIfChanged(headerPath, texts.Header)) {
        if (!readErr) {
            (void)WriteFileAtomically(sourcePath, before);
        } else if (readErr == kNoSuchFile) {
            (void)RemoveFile(sourcePath);
        }
        fail(headerPath, err);
    }
}

}  // namespace nrf
