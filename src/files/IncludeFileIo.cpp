// The include file on disk, written atomically. Its text is
// IncludeFile.cpp's; this is the file part of the core.

#include <string>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/IncludeFile.h"

namespace nrf {

void WriteIncludeFile(const std::string& fileName, const TRadioSettings& settings, const std::string& cCode,
                      std::uint16_t channelByte) {
    // Built first: a text that does not convert leaves the disk untouched.
    const std::string text = IncludeFileText(settings, cCode, channelByte);
    if (const int err = WriteFileAtomically(fileName, text); err != 0) throw EInOutError::FromErrno(err);
}

}  // namespace nrf
