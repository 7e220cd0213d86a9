#include "files/ConfigFile.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

#include "files/IniFile.h"
#include "word/IntConv.h"
#include "word/SettingTable.h"

namespace nrf {

namespace {

std::string Decimal(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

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

bool ReadConfigurationKeys(std::string&& text, TRadioSettings& settings) {
    const TIniFile ini(std::move(text));
    return ReadKeys(ini, settings);
}

void WriteConfigurationKeys(const TRadioSettings& settings, std::string& text) {
    TIniFile ini(std::move(text));
    WriteKeys(settings, ini);
    text = std::move(ini).TakeText();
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

}  // namespace nrf
