#pragma once
// Where a command's settings come from: the defaults, overlaid by a ".nrf"
// file (or standard input) as File > Open reads it, overlaid by the SETTINGS
// options. Each setting remembers which of the three it came from, and the
// line of its key in the file, so that a message can point at what the user
// has to fix.

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/Diagnostics.h"
#include "files/ConfigFile.h"
#include "word/RadioSettings.h"
#include "word/SettingTable.h"

namespace nrf::cli {

// The option values as given (choices already in their lower-case form).
struct TSettingArgs {
    std::optional<std::string> File;  // "-": standard input
    std::array<std::optional<std::string>, kSettingCount> Values;

    std::optional<std::string>& operator[](TSettingId s) { return Values[static_cast<std::size_t>(s)]; }
    const std::optional<std::string>& operator[](TSettingId s) const {
        return Values[static_cast<std::size_t>(s)];
    }
};

enum class TOrigin { Default, File, Option };

// A field check that failed.
struct TProblem {
    TSettingId Setting;
    std::string Value;  // as given: "125", "C2C2"
    std::string Text;   // "'125' is out of range (0 to 124)"
};

class TInput {
public:
    // Reads the file, or standard input for "-" (ELoadError when it is
    // missing, unreadable, too large or foreign), and applies the options.
    // Address options in none of the accepted forms (cli/AddressOption.h)
    // become problems; the address is then left as it was.
    TInput(const TSettingArgs& args, std::istream& in);

    const TRadioSettings& Settings() const noexcept { return settings_; }

    // The file as read, and its name in messages (kStdinName for "-");
    // both empty without a file.
    const std::string& FileText() const noexcept { return fileText_; }
    const std::string& FileName() const noexcept { return fileName_; }

    // Where the setting's value came from.
    TPlace Place(TSettingId setting) const;

    // The setting as the user named it: the other reading of its bits when
    // that was the option given (--chip-rate for the rate), else itself.
    TSettingId AsGiven(TSettingId setting) const;

    // The setting's value as the user would type it: "125", "C2C2C2C2C2", a choice's word.
    std::string Value(TSettingId setting) const;

    // The window's field checks as errors, in the file's order: numbers that
    // do not convert or lie out of range, address bytes that do not convert,
    // and address options that are malformed.
    std::vector<TProblem> FieldProblems() const;

    // A problem, or a finding of the chip's rules, with its place.
    TFinding Finding(const TProblem& problem) const;
    TFinding Finding(TSeverity severity, TSettingId setting, const std::string& message) const;

private:
    // The problem of an empty number or address, or for a key that the
    // file lacks, that it is missing.
    std::string EmptyText(TSettingId setting, const std::string& problem) const;
    void NumberProblems(TSettingId setting, std::vector<TProblem>& problems) const;
    void AddressProblems(TSettingId setting, std::vector<TProblem>& problems) const;

    TRadioSettings settings_;
    std::string fileName_;
    std::string fileText_;
    TSettingLines lines_{};
    std::array<TOrigin, kSettingCount> origins_{};
    std::vector<TProblem> optionProblems_;
};

}  // namespace nrf::cli
