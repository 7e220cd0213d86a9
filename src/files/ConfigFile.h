#pragma once
// The ".nrf" configuration file: 9 INI sections, 25 keys.

#include <cstddef>
#include <string>

#include "word/RadioSettings.h"

namespace nrf {

// The largest configuration file loaded or saved into. A real one is under
// 1 KiB; the cap keeps a huge or endless file from taking the memory.
inline constexpr std::size_t kMaxConfigurationFileSize = 1024 * 1024;

// Writes the 25 keys into the file (creating it, or updating an existing
// file in place with its other sections and keys kept). All four numbers are
// converted before anything is written: EConvertError leaves the disk
// untouched. The new content replaces the file atomically; a failed write
// throws EIniWriteError and leaves the old file whole.
// An existing file that cannot be read or is larger than
// kMaxConfigurationFileSize, a file that would grow beyond that size, an
// address holding a line break and running out of memory are write errors
// too.
void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName);

// Overlays settings with the file's values. A missing or unreadable file,
// one larger than kMaxConfigurationFileSize (refused from its size, before
// it is read), one holding none of the nine sections, or running out of
// memory throws ELoadError naming the file and leaves settings unchanged.
// Address values are cut by position, two characters per field: a value
// shorter than ten characters leaves the later fields short or empty (a
// missing key empties all five).
void LoadConfiguration(const std::string& fileName, TRadioSettings& settings);

}  // namespace nrf
