#include "files/ConfigFile.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/IniFile.h"
#include "word/IntConv.h"
#include "word/SettingTable.h"
#include "word/TextForms.h"

namespace nrf {

namespace {

std::string_view Flag(bool on) {
    return on ? "1" : "0";
}

bool InFile(const TSettingRow& row) {
    return !row.Section.empty();
}

// Whether the document holds at least one of the nine sections.
bool HoldsASection(const TIniFile& ini) {
    for (const TSettingRow& row : kSettingTable) {
        if (InFile(row) && ini.SectionExists(row.Section)) return true;
    }
    return false;
}

// Where only one choice of two is read, its "0" makes the other one.
const TChoice* OtherOfTwo(const TSettingRow& row, const TChoice& read) {
    if (row.Choices.size() != 2) return nullptr;
    const TChoice& other = &row.Choices[0] == &read ? row.Choices[1] : row.Choices[0];
    return other.LoadKey.empty() ? &other : nullptr;
}

// Writes the keys into the document.
void WriteKeys(const TRadioSettings& settings, TIniFile& ini) {
    // All numbers first, in the order their keys come: a bad one writes nothing.
    std::array<std::string, kSettingCount> numbers;
    for (const TSettingRow& row : kSettingTable) {
        if (row.Kind == TSettingKind::Number && InFile(row))
            numbers[static_cast<std::size_t>(row.Id)] = Decimal(StrToInt(settings.Text(row.Id)));
    }

    const auto write = [&ini](const TSettingRow& row, std::string_view key, std::string_view value) {
        // Only a value holding a line break cannot be written.
        if (!ini.WriteString(row.Section, key, value)) {
            throw EConfigValueError(std::string(row.Name) + ": '" + std::string(value) +
                                    "' cannot be written to a configuration file");
        }
    };
    for (const TSettingRow& row : kSettingTable) {
        if (!InFile(row)) continue;
        switch (row.Kind) {
            case TSettingKind::Number:
                write(row, row.Key, numbers[static_cast<std::size_t>(row.Id)]);
                break;
            case TSettingKind::Address:
                write(row, row.Key, settings.Text(row.Id));
                break;
            case TSettingKind::Choice: {
                if (row.Switch != nullptr) write(row, row.Switch->Key, Flag(SwitchedOn(settings, row.Id)));
                const int value = ChoiceValue(settings, row.Id);
                for (const TChoice& c : row.Choices) {
                    if (!c.SaveKey.empty()) write(row, c.SaveKey, Flag(c.Value == value));
                }
                break;
            }
        }
    }
}
// Overlays settings with the document's values; false when it holds none
// of the nine sections. lines, when given, learns where each value came from.
bool ReadKeys(const TIniFile& ini, TRadioSettings& settings, TSettingLines* lines = nullptr) {
    if (!HoldsASection(ini)) return false;

    // Work on a copy: settings change all at once or not at all.
    TRadioSettings s = settings;
    TSettingLines at{};
    const auto read = [&ini](const TSettingRow& row, std::string_view key) {
        return ini.ReadString(row.Section, key, "");
    };
    const auto from = [&ini, &at, lines](const TSettingRow& row, std::string_view key) {
        if (lines != nullptr) at[static_cast<std::size_t>(row.Id)] = ini.KeyLine(row.Section, key);
    };
    // The texts whatever their values, a missing key as empty; then the
    // choices, which change only on an exact "1" or "0". Within a setting the
    // later key wins.
    for (const TSettingRow& row : kSettingTable) {
        if (!InFile(row)) continue;
        if (row.Kind != TSettingKind::Choice) {
            s.SetText(row.Id, read(row, row.Key));
            from(row, row.Key);
            continue;
        }
        if (row.Switch != nullptr) {
            const std::string value = read(row, row.Switch->Key);
            if (value == "1") SetSwitchedOn(s, row.Id, true);
            if (value == "0") SetSwitchedOn(s, row.Id, false);
            if (value == "1" || value == "0") from(row, row.Switch->Key);
        }
        for (const TChoice& c : row.Choices) {
            if (c.LoadKey.empty()) continue;
            const std::string value = read(row, c.LoadKey);
            if (value == "1") {
                SetChoiceValue(s, row.Id, c.Value);
                from(row, c.LoadKey);
            }
            if (value == "0") {
                if (const TChoice* other = OtherOfTwo(row, c)) {
                    SetChoiceValue(s, row.Id, other->Value);
                    from(row, c.LoadKey);
                }
            }
        }
    }
    settings = std::move(s);
    if (lines != nullptr) *lines = at;
    return true;
}

// Throws EForeignFileError for an existing file that is neither empty nor
// a configuration file.
void RefuseForeign(const std::string& fileName, std::string_view old, TSaveOnto onto) {
    if (onto == TSaveOnto::ConfigurationFile && !old.empty() && !IsConfigurationText(old))
        throw EForeignFileError(fileName);
}

}  // namespace

std::string ConfigurationText(const TRadioSettings& settings, std::string_view oldText) {
    TIniFile ini(oldText);
    WriteKeys(settings, ini);
    return ini.Text();
}

bool LoadConfigurationText(std::string_view text, TRadioSettings& settings) {
    const TIniFile ini(text);
    return ReadKeys(ini, settings);
}

bool LoadConfigurationText(std::string_view text, TRadioSettings& settings, TSettingLines& lines) {
    lines = {};
    const TIniFile ini(text);
    return ReadKeys(ini, settings, &lines);
}

bool IsConfigurationText(std::string_view text) {
    return HoldsASection(TIniFile(text));
}

EForeignFileError::EForeignFileError(const std::string& fileName)
    : Error(fileName + " exists and is not an nRF2401 configuration file; nothing written") {}

void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName) {
    SaveConfiguration(settings, fileName, TSaveOnto::AnyFile);
}

void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName, TSaveOnto onto) {
    // A number that does not convert is reported before the file is read.
    for (const TSettingRow& row : kSettingTable) {
        if (row.Kind == TSettingKind::Number && InFile(row)) StrToInt(settings.Text(row.Id));
    }
    // The keys go into the file as it is now, with everything else in it kept.
    // With room for the keys a save adds, so the text need not move.
    constexpr std::size_t kRoomForTheKeys = 4096;
    std::string old;
    if (const int err = ReadWholeFile(fileName, old, kMaxConfigurationFileSize, kRoomForTheKeys);
        err != 0 && err != ENOENT)
        throw EIniWriteError(fileName, err);
    RefuseForeign(fileName, old, onto);
    // The old text moves into the document: a save costs the file's size
    // once, not twice.
    TIniFile ini = [&] {
        try {
            return TIniFile(std::move(old));
        } catch (const std::bad_alloc&) {
            throw EIniWriteError(fileName, kOutOfMemory);
        }
    }();
    try {
        WriteKeys(settings, ini);
    } catch (const EConfigValueError&) {
        throw EIniWriteError(fileName, EINVAL);
    } catch (const std::bad_alloc&) {
        throw EIniWriteError(fileName, kOutOfMemory);
    }
    // A file just under the cap can grow by the keys it lacked: what the
    // load would refuse is not written.
    if (ini.Text().size() > kMaxConfigurationFileSize) throw EIniWriteError(fileName, kFileTooLarge);
    if (const int err = WriteFileAtomically(fileName, ini.Text()); err != 0)
        throw EIniWriteError(fileName, err);
}

std::string ReadConfigurationFile(const std::string& fileName) {
    std::string text;
    if (const int err = ReadWholeFile(fileName, text, kMaxConfigurationFileSize); err != 0)
        throw ELoadError::CannotRead(fileName, err);
    return text;
}

void LoadConfiguration(const std::string& fileName, TRadioSettings& settings) {
    std::string text = ReadConfigurationFile(fileName);
    // The text moves into the document: a load costs the file's size once.
    bool isConfiguration = false;
    try {
        const TIniFile ini(std::move(text));
        isConfiguration = ReadKeys(ini, settings);
    } catch (const std::bad_alloc&) {
        throw ELoadError::OutOfMemory(fileName);
    }
    if (!isConfiguration) throw ELoadError::NotAConfiguration(fileName);
}

void WriteConfigurationFile(const std::string& fileName, std::string_view text, TSaveOnto onto) {
    if (onto == TSaveOnto::ConfigurationFile) {
        std::string old;
        if (const int err = ReadWholeFile(fileName, old, kMaxConfigurationFileSize);
            err != 0 && err != ENOENT)
            throw EIniWriteError(fileName, err);
        RefuseForeign(fileName, old, onto);
    }
    // What a load would refuse is not written.
    if (text.size() > kMaxConfigurationFileSize) throw EIniWriteError(fileName, kFileTooLarge);
    if (const int err = WriteFileAtomically(fileName, text); err != 0) throw EIniWriteError(fileName, err);
}

}  // namespace nrf
