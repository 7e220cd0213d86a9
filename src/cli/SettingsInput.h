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

namespace nrf::cli {

enum class TSetting : std::size_t {
    Ch1Payload,
    Ch1Address,
    Ch2Payload,
    Ch2Address,
    AddressWidth,
    RFChannel,
    Mode,
    TwoChannel,
    Crc,
    Direction,
    Crystal,
    Power,
    Rate,
};
inline constexpr std::size_t kSettingCount = 13;

// "ch1-payload", ...: the option's name without its dashes.
const char* SettingName(TSetting setting) noexcept;

// The allowed words of the choice options, lower case; numbers and
// addresses return an empty list.
const std::vector<std::string>& SettingChoices(TSetting setting);

// The option values as given (choices already in their lower-case form).
struct TSettingArgs {
    std::optional<std::string> File;
    std::array<std::optional<std::string>, kSettingCount> Values;

    std::optional<std::string>& operator[](TSetting s) { return Values[static_cast<std::size_t>(s)]; }
    const std::optional<std::string>& operator[](TSetting s) const {
        return Values[static_cast<std::size_t>(s)];
    }
};

enum class TOrigin { Default, File, Option };

struct TProblem {
    TSetting Setting;
    std::string Text;  // "'125' is out of range (0 to 124)"
};

class TInput {
   public:
    // Reads the file (ELoadError when it is missing, unreadable or foreign)
    // and applies the options. Address options that are not 10 hex digits
    // become problems; the address is then left as it was.
    explicit TInput(const TSettingArgs& args);

    const TRadioSettings& Settings() const noexcept { return settings_; }

    // "radio.nrf: rf-channel", "--rf-channel" or "rf-channel".
    std::string Where(TSetting setting) const;

    // The setting's value as the user would type it: "125", "C2C2C2C2C2", "1m".
    std::string Value(TSetting setting) const;

    // The window's field checks as errors, in the file's order: numbers that
    // do not convert or lie out of range, address bytes that do not convert,
    // and address options that are malformed.
    std::vector<TProblem> FieldProblems() const;

    // "<where>: <text>"
    std::string Describe(const TProblem& problem) const;

   private:
    std::string MissingHint(TSetting setting) const;

    TRadioSettings settings_;
    std::optional<std::string> file_;
    std::array<TOrigin, kSettingCount> origins_{};
    std::vector<TProblem> optionProblems_;
};

}  // namespace nrf::cli
