#include "cli/SettingOptions.h"

#include <vector>

namespace nrf::cli {

namespace {

// What the help shows after the option's name: N, HEX, or the choice words.
std::string TypeName(const TSettingRow& row) {
    switch (row.Kind) {
        case TSettingKind::Number:
            return "N";
        case TSettingKind::Address:
            return "HEX";
        case TSettingKind::Choice:
            break;
    }
    std::string words;
    if (row.Switch != nullptr) words = row.Switch->OffWord;
    for (const TChoice& c : row.Choices) words += (words.empty() ? "" : "|") + std::string(c.Word);
    return words;
}

std::vector<std::string> ChoiceWords(const TSettingRow& row) {
    std::vector<std::string> words;
    if (row.Switch != nullptr) words.emplace_back(row.Switch->OffWord);
    for (const TChoice& c : row.Choices) words.emplace_back(c.Word);
    return words;
}

}  // namespace

void TSettingOptions::AddTo(CLI::App& command, bool withFile) {
    if (withFile) {
        fileOption_ =
            command.add_option("FILE", file_, "Configuration file (.nrf) to start from; the defaults when none")
                ->type_name("");
    }
    for (const TSettingRow& row : kSettingTable) {
        const auto i = static_cast<std::size_t>(row.Id);
        CLI::Option* option = command.add_option("--" + std::string(row.Name), values_[i], std::string(row.Help))
                                  ->group("Settings")
                                  // Later options win, so that a script can add to a command line.
                                  ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        if (row.Kind == TSettingKind::Choice) {
            option->transform(CLI::IsMember(ChoiceWords(row), CLI::ignore_case).description(""));
        }
        option->type_name(TypeName(row));
        options_[i] = option;
    }
}

TSettingArgs TSettingOptions::Args() const {
    TSettingArgs args;
    if (fileOption_ != nullptr && fileOption_->count() > 0) args.File = file_;
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        if (options_[i] != nullptr && options_[i]->count() > 0) args.Values[i] = values_[i];
    }
    return args;
}

}  // namespace nrf::cli
