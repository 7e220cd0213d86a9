/*
 * Turns the settings table into command-line options and hands back what the user gave. AddTo
 * binds each option to a slot in this object, CLI11 fills the slots as it parses, and Args copies
 * out those whose option was counted, so the order is AddTo, parse, Args. The object must stay in
 * place from AddTo until parsing is done, because CLI11 holds references to its members.
 */
#include "cli/SettingOptions.h"

#include <utility>

#include "cli/Suggestions.h"

namespace nrf::cli {

namespace {

std::vector<std::string> ChoiceWords(const TSettingRow& row) {
    std::vector<std::string> words;
    // A row with a switch takes its off word as one more choice, listed first.
    if (row.Switch != nullptr) words.emplace_back(row.Switch->OffWord);
    for (const TChoice& c : row.Choices) words.emplace_back(c.Word);
    return words;
}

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
    return ChoiceTypeName(ChoiceWords(row));
}

std::string Lower(std::string text) {
    for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

}  // namespace

std::string ChoiceTypeName(const std::vector<std::string>& words) {
    std::string name;
    for (const std::string& w : words) name += (name.empty() ? "" : "|") + w;
    return name;
}

// The words must be lower case: only the typed value is lowered, so "Direct" matches "direct" but
// would not match a listed "Direct".
CLI::Validator OneOf(std::vector<std::string> words) {
    return CLI::Validator(
        [words = std::move(words)](std::string& value) -> std::string {
            const std::string lower = Lower(value);
            for (const std::string& w : words) {
                if (w == lower) {
                    // The listed spelling replaces the typed one; CLI11 takes the empty string as
                    // success.
                    value = w;
                    return {};
                }
            }
            std::string list;
            for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
            return "'" + value + "' is not one of " + list + DidYouMean(value, words);
        },
        "");
}

void TSettingOptions::AddTo(CLI::App& command, TFileArg file) {
    if (file != TFileArg::None) {
        fileOption_ = command
                          .add_option("FILE", file_,
                                      file == TFileArg::Required
                                          ? "Configuration file (.nrf) to change; - reads standard input"
                                          : "Configuration file (.nrf) to start from, - for standard input; "
                                            "the defaults when none")
                          ->type_name("");
        if (file == TFileArg::Required) fileOption_->required();
    }
    for (const TSettingRow& row : kSettingTable) {
        // The row's Id, not its place in the table, picks the slot, as in TSettingArgs.
        const auto i = static_cast<std::size_t>(row.Id);
        CLI::Option* option = command.add_option("--" + std::string(row.Name), values_[i], std::string(row.Help))
                                  ->group("Settings")
                                  // Later options win, so that a script can add to a command line.
                                  ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        // transform lets the spelling chosen by OneOf reach values_[i], and so Args.
        if (row.Kind == TSettingKind::Choice) option->transform(OneOf(ChoiceWords(row)));
        option->type_name(TypeName(row));
        options_[i] = option;
    }
}

TSettingArgs TSettingOptions::Args() const {
    TSettingArgs args;
    if (fileOption_ != nullptr && fileOption_->count() > 0) args.File = file_;
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        // The count tells an option that was not given from one given an empty value; the first
        // leaves Values[i] unset.
        if (options_[i] != nullptr && options_[i]->count() > 0) args.Values[i] = values_[i];
    }
    return args;
}

}  // namespace nrf::cli
