#pragma once
// The configuration word that firmware holds: the 15-byte configuration
// array of a C header or source file, in the window's style
// ("char configuration[] = { 0x28, ... };") or the portable one
// ("const uint8_t radio1_configuration[RADIO1_CONFIGURATION_SIZE] = {...};").

#include <string>
#include <string_view>

#include "word/Errors.h"
#include "word/WordDecode.h"

namespace nrf {

// A C file without exactly one 15-byte configuration array. The message
// names the file and says what was found.
class EHeaderWordError : public Error {
public:
    using Error::Error;
};

// The endings of the C and C++ headers and sources whose configuration
// array decode reads; the shell completions offer these files.
inline constexpr std::string_view kCFileEndings[] = {".h",  ".hh",  ".hpp", ".hxx", ".c",
                                                     ".cc", ".cpp", ".cxx", ".ino"};

// True for a name that ends like a C or C++ header or source file (one of
// kCFileEndings), in any letter case.
bool IsCFileName(std::string_view name) noexcept;

// The bytes of the one array named "configuration" or "<prefix>_configuration"
// that the text defines. Comments, preprocessor lines, strings and character
// constants are skipped; the items are C integer constants (hexadecimal,
// octal or decimal, with or without a u/l suffix), each 0 to 255, with or
// without a comma after the last. fileName is for the messages only.
TWordBytes ConfigurationArrayBytes(std::string_view text, const std::string& fileName);

// Reads the file (ELoadError when it cannot be read) and takes its array.
TWordBytes ReadConfigurationArray(const std::string& fileName);

// The same array in any form of the word that drivers hold (ReadWordForm):
// 14, 15 or 18 bytes, or a length byte and one of those.
TWordForm ConfigurationArrayForm(std::string_view text, const std::string& fileName, const TWordBytes& base,
                                 std::string_view baseName);
TWordForm ReadConfigurationArrayForm(const std::string& fileName, const TWordBytes& base,
                                     std::string_view baseName);

}  // namespace nrf
