#pragma once
// The ".nrf" configuration file: 9 INI sections, 25 keys, named by the
// settings table. The text functions build and read a file's bytes; the file
// functions wrap them with the reading and the atomic writing of the file.

#include <string>
#include <string_view>

#include "word/Errors.h"
#include "word/RadioSettings.h"

namespace nrf {

// A setting value that an INI file cannot hold (an address holding a line
// break). Message: "<setting>: '<value>' cannot be written to a
// configuration file".
class EConfigValueError : public Error {
public:
    using Error::Error;
};

// The bytes of oldText (empty for a new file) with the 25 keys written into
// it: each key replaced where it stands, missing keys and sections added,
// everything else kept byte for byte. All four numbers are converted before
// anything else: the first that does not convert throws EConvertError.
std::string ConfigurationText(const TRadioSettings& settings, std::string_view oldText = {});

// Overlays settings with the text's values; false, changing nothing, when
// the text holds none of the nine sections. Address values are cut by
// position, two characters per field: a value shorter than ten characters
// leaves the later fields short or empty (a missing key empties all five).
[[nodiscard]] bool LoadConfigurationText(std::string_view text, TRadioSettings& settings);

// Writes the 25 keys into the file (creating it, or updating an existing
// file in place with its other sections and keys kept). EConvertError leaves
// the disk untouched. The new content replaces the file atomically; a failed
// write throws EIniWriteError and leaves the old file whole. An existing
// file that cannot be read, and an address holding a line break, are write
// errors too.
void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName);

// Overlays settings with the file's values. A missing or unreadable file, or
// one holding none of the nine sections, throws ELoadError naming the file
// and leaves settings unchanged.
void LoadConfiguration(const std::string& fileName, TRadioSettings& settings);

}  // namespace nrf
