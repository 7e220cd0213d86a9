#pragma once
// The ".nrf" configuration file: 9 INI sections, 25 keys, named by the
// settings table. The text functions build and read a file's bytes; the file
// functions wrap them with the reading and the atomic writing of the file.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "word/Errors.h"
#include "word/RadioSettings.h"
#include "word/SettingTable.h"

namespace nrf {

// A file that a command would write settings into but that is not a
// configuration file (a C header given by mistake, say). Message: "<file>
// exists and is not an nRF2401 configuration file; nothing written".
class EForeignFileError : public Error {
public:
    explicit EForeignFileError(const std::string& fileName);
};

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

// Where each setting's value stands in a configuration text, for messages
// that point an editor at it: the line, counted from 1, of the key the value
// was read from; for a choice, of the last key that set it. 0 where no key
// gave the value (a missing key, a choice that no key of the text sets).
using TSettingLines = std::array<std::size_t, kSettingCount>;

// As above, and fills lines (all 0 when it returns false).
[[nodiscard]] bool LoadConfigurationText(std::string_view text, TRadioSettings& settings,
                                         TSettingLines& lines);

// The same for a text that the caller gives up: it is read where it
// stands, not copied, so a load holds the file's bytes once.
[[nodiscard]] bool ReadConfigurationKeys(std::string&& text, TRadioSettings& settings);

// ConfigurationText in place: text, the old file's bytes, becomes the new
// ones, so a save holds the file's bytes once. Throws as ConfigurationText
// does, and std::bad_alloc; text is then unspecified.
void WriteConfigurationKeys(const TRadioSettings& settings, std::string& text);

// Whether the text holds at least one of the nine sections.
bool IsConfigurationText(std::string_view text);

// The file functions below are the core's file part (ConfigFileIo.cpp);
// everything above is text alone.

// The largest configuration file loaded or saved into. A real one is under
// 1 KiB; the cap keeps a huge or endless file from taking the memory.
inline constexpr std::size_t kMaxConfigurationFileSize = 1024 * 1024;

// Writes the 25 keys into the file (creating it, or updating an existing
// file in place with its other sections and keys kept). EConvertError leaves
// the disk untouched. The new content replaces the file atomically; a failed
// write throws EIniWriteError and leaves the old file whole. An existing
// file that cannot be read or is larger than kMaxConfigurationFileSize, a
// file that would grow beyond that size, an address holding a line break and
// running out of memory are write errors too.
void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName);

// Which existing files a save may write into. The window's Save writes into
// any file, as it always has; the command-line tool keeps its hands off a
// file that holds something else (an empty file is fine).
enum class TSaveOnto { AnyFile, ConfigurationFile };

// SaveConfiguration; with ConfigurationFile an existing file that is not
// empty and holds none of the nine sections throws EForeignFileError, and
// stays as it was.
void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName, TSaveOnto onto);

// The file's bytes, read as LoadConfiguration reads them: a missing or
// unreadable file, or one larger than kMaxConfigurationFileSize, throws
// ELoadError naming it.
std::string ReadConfigurationFile(const std::string& fileName);

// Replaces the file's content with text (from ConfigurationText) atomically:
// on failure EIniWriteError, and the old file stays whole; text larger than
// kMaxConfigurationFileSize is not written (EFBIG). With ConfigurationFile a
// foreign file is refused as SaveConfiguration does.
void WriteConfigurationFile(const std::string& fileName, std::string_view text,
                            TSaveOnto onto = TSaveOnto::AnyFile);

// Overlays settings with the file's values. A missing or unreadable file,
// one larger than kMaxConfigurationFileSize (refused from its size, before
// it is read), one holding none of the nine sections, or running out of
// memory throws ELoadError naming the file and leaves settings unchanged.
void LoadConfiguration(const std::string& fileName, TRadioSettings& settings);

}  // namespace nrf
