#include "cli/SettingsInput.h"

#include "files/ConfigFile.h"
#include "word/Errors.h"
#include "word/FieldChecks.h"
#include "word/IntConv.h"

namespace nrf::cli {

namespace {

constexpr std::size_t Index(TSettingId s) noexcept {
    return static_cast<std::size_t>(s);
}

bool IsTenHexDigits(const std::string& text) noexcept {
    if (text.size() != 10) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

TInput::TInput(const TSettingArgs& args) : file_(args.File) {
    if (file_) {
        LoadConfiguration(*file_, settings_);
        origins_.fill(TOrigin::File);
    }
    for (const TSettingRow& row : kSettingTable) {
        const std::optional<std::string>& given = args[row.Id];
        if (!given) continue;
        origins_[Index(row.Id)] = TOrigin::Option;
        if (row.Kind == TSettingKind::Address && !IsTenHexDigits(*given)) {
            // Reported with the option's own name, whatever the file held.
            optionProblems_.push_back({row.Id, Quote(*given) + " is not 10 hex digits"});
            continue;
        }
        // Address letters keep their case, as typed; switching the CRC off
        // keeps its length for later.
        settings_.SetText(row.Id, *given);
    }
}

std::string TInput::Where(TSettingId setting) const {
    const std::string name(Setting(setting).Name);
    switch (origins_[Index(setting)]) {
        case TOrigin::Option:
            return "--" + name;
        case TOrigin::File:
            return *file_ + ": " + name;
        case TOrigin::Default:
            break;
    }
    return name;
}

TSettingId TInput::AsGiven(TSettingId setting) const {
    const std::size_t next = Index(setting) + 1;
    if (next < kSettingCount && kSettingTable[next].OtherReading && origins_[next] == TOrigin::Option)
        return kSettingTable[next].Id;
    return setting;
}

std::string TInput::Value(TSettingId setting) const {
    return settings_.Text(setting);
}

std::vector<TProblem> TInput::FieldProblems() const {
    std::vector<TProblem> problems;
    for (const TSettingRow& row : kSettingTable) {
        if (row.Kind == TSettingKind::Number) NumberProblems(row.Id, problems);
        if (row.Kind == TSettingKind::Address) AddressProblems(row.Id, problems);
    }
    return problems;
}

void TInput::NumberProblems(TSettingId setting, std::vector<TProblem>& problems) const {
    const std::string text = settings_.Text(setting);
    // The window lets an empty field through its change check, but no
    // action takes it: it is a number that does not convert.
    if (text.empty()) {
        problems.push_back({setting, EConvertError(text).what() + MissingHint(setting)});
        return;
    }
    try {
        if (CheckNumberField(setting, text) == TFieldCheck::OutOfRange) {
            const TFieldLimit& limit = FieldLimit(setting);
            problems.push_back({setting, Quote(text) + " is out of range (" + std::to_string(limit.Min) +
                                             " to " + std::to_string(limit.Max) + ")"});
        }
    } catch (const EConvertError& e) {
        problems.push_back({setting, e.what()});
    }
}

void TInput::AddressProblems(TSettingId setting, std::vector<TProblem>& problems) const {
    for (const TProblem& p : optionProblems_) {
        if (p.Setting == setting) {
            problems.push_back(p);
            return;
        }
    }
    const std::string joined = settings_.Text(setting);
    if (joined.empty()) {
        problems.push_back({setting, EConvertError("$").what() + MissingHint(setting)});
        return;
    }
    const TAddressTexts& texts = AddressTexts(settings_, setting);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::string prefixed = "$" + texts[k];
        if (!TryStrToInt(prefixed)) {
            problems.push_back({setting, EConvertError(prefixed).what() + std::string(" (byte ") +
                                             std::to_string(k + 1) + " of " + Quote(joined) + ")"});
            return;  // one report per address is enough to find it
        }
    }
}

std::string TInput::MissingHint(TSettingId setting) const {
    return origins_[Index(setting)] == TOrigin::File ? " (missing or empty in the file)" : "";
}

std::string TInput::Describe(const TProblem& problem) const {
    return Where(problem.Setting) + ": " + problem.Text;
}

}  // namespace nrf::cli
