#pragma once
// The SETTINGS options and the FILE argument of word, header, check, set and
// new: one option per row of the settings table.

#include <CLI/CLI.hpp>
#include <array>
#include <string>
#include <vector>

#include "cli/SettingsInput.h"

namespace nrf::cli {

// Whether the command reads a configuration file: new does not, set must.
enum class TFileArg { None, Optional, Required };

// CLI11 fills plain strings; which options were given comes from their counts.
class TSettingOptions {
   public:
    // Registers FILE and the settings options on the command.
    void AddTo(CLI::App& command, TFileArg file);

    // What was given, for TInput.
    TSettingArgs Args() const;

   private:
    std::string file_;
    CLI::Option* fileOption_ = nullptr;
    std::array<std::string, kSettingCount> values_;
    std::array<CLI::Option*, kSettingCount> options_{};
};

// A choice option's check: any letter case in, the word as listed out;
// anything else is a usage error that lists the words and suggests the
// closest: "'burst' is not one of shockburst, direct".
CLI::Validator OneOf(std::vector<std::string> words);

// The option's type name for a choice, as the help and the completions show
// it: "hex|c|bits|json".
std::string ChoiceTypeName(const std::vector<std::string>& words);

}  // namespace nrf::cli
