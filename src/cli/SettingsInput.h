#pragma once
// Where a command's settings come from: the defaults, overlaid by a ".nrf"
// file as File > Open reads it, overlaid by the SETTINGS options. Each
// setting remembers which of the three it came from, so that a message can
// name the file or the option the user has to fix.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "word/RadioSettings.h"
#include "word/SettingTable.h"

namespace nrf::cli {

// The option values as given (choices already in their lower-case form).
struct TSettingArgs {
    std::optional<std::string> File;
    std::array<std::optional<std::string>, kSettingCount> Values;

    std::optional<std::string>& operator[](TSettingId s) { return Values[static_cast<std::size_t>(s)]; }
    const std::optional<std::string>& operator[](TSettingId s) const {
        return Values[static_cast<std::size_t>(s)];
    }
};

enum class TOrigin { Default, File, Option };

struct TProblem {
    TSettingId Setting;
    std::string Text;  // "'125' is out of range (0 to 124)"
};

class TInput {
public:
    // Reads the file (ELoadError when it is missing, unreadable or foreign)
    // and applies the options. Address options that are not 10 hex digits
    // become problems; the address is then left as it was.
    explicit TInput(const TSettingArgs& args);

    const TRadioSettings& Settings() const noexcept { return settings_; }

    // "<file>: <name>", "--<name>" or "<name>", with the option's name.
    std::string Where(TSettingId setting) const;

    // The setting as the user named it: the other reading of its bits when
    // that was the option given (--chip-rate for the rate), else itself.
    TSettingId AsGiven(TSettingId setting) const;

    // The setting's value as the user would type it: "125", "C2C2C2C2C2", a choice's word.
    std::string Value(TSettingId setting) const;

    // The window's field checks as errors, in the file's order: numbers that
    // do not convert or lie out of range, address bytes that do not convert,
    // and address options that are malformed.
    std::vector<TProblem> FieldProblems() const;

    // "<where>: <text>"
    std::string Describe(const TProblem& problem) const;

private:
    std::string MissingHint(TSettingId setting) const;
    void NumberProblems(TSettingId setting, std::vector<TProblem>& problems) const;
    void AddressProblems(TSettingId setting, std::vector<TProblem>& problems) const;

    TRadioSettings settings_;
    std::optional<std::string> file_;
    std::array<TOrigin, kSettingCount> origins_{};
    std::vector<TProblem> optionProblems_;
};

}  // namespace nrf::cli
