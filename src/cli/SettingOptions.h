#pragma once
// The SETTINGS options and the FILE argument of word, header, check and new:
// one option per row of the settings table.

#include <CLI/CLI.hpp>
#include <array>
#include <string>

#include "cli/SettingsInput.h"

namespace nrf::cli {

// CLI11 fills plain strings; which options were given comes from their counts.
class TSettingOptions {
   public:
    // Registers FILE (withFile) and the settings options on the command.
    void AddTo(CLI::App& command, bool withFile);

    // What was given, for TInput.
    TSettingArgs Args() const;

   private:
    std::string file_;
    CLI::Option* fileOption_ = nullptr;
    std::array<std::string, kSettingCount> values_;
    std::array<CLI::Option*, kSettingCount> options_{};
};

}  // namespace nrf::cli
