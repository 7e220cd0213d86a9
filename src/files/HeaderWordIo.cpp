// A C file's configuration word, read from disk under the size cap. The
// reading of the text is HeaderWord.cpp's; this is the file part of the core.

#include <string>

#include "files/AtomicFile.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/HeaderWord.h"

namespace nrf {

namespace {

std::string ReadCFile(const std::string& fileName) {
    std::string text;
    // No firmware header of one radio's word comes near the cap on
    // configuration files; anything larger is refused from its size.
    const std::error_code err = ReadWholeFile(fileName, text, kMaxConfigurationFileSize);
    if (err == kFileTooLarge)
        throw EHeaderWordError(fileName + " is too large to be a C file with a configuration word");
    if (err) throw ELoadError::CannotRead(fileName, err);
    return text;
}

}  // namespace

TWordBytes ReadConfigurationArray(const std::string& fileName) {
    return ConfigurationArrayBytes(ReadCFile(fileName), fileName);
}

TWordForm ReadConfigurationArrayForm(const std::string& fileName, const TWordBytes& base,
                                     std::string_view baseName) {
    return ConfigurationArrayForm(ReadCFile(fileName), fileName, base, baseName);
}

}  // namespace nrf
