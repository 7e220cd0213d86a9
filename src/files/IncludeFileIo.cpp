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
    if (const std::error_code err = WriteFileAtomically(fileName, text)) throw EInOutError::From(err);
}

}  // namespace nrf
