#pragma once
// The ".nrf" configuration file: 9 INI sections, 25 keys.

#include <string>

#include "word/RadioSettings.h"

namespace nrf {

// Writes the 25 keys into the file (creating it, or updating an existing
// file in place with its other sections and keys kept). All four numbers are
// converted before anything is written: EConvertError leaves the disk
// untouched. The new content replaces the file atomically; a failed write
// throws EIniWriteError and leaves the old file whole.
// An existing file that cannot be read, and an address holding a line
// break, are write errors too.
void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName);

// Overlays settings with the file's values. A missing or unreadable file, or
// one holding none of the nine sections, throws ELoadError naming the file
// and leaves settings unchanged. Address values are cut by position, two
// characters per field: a value shorter than ten characters leaves the
// later fields short or empty (a missing key empties all five).
void LoadConfiguration(const std::string& fileName, TRadioSettings& settings);

}  // namespace nrf
