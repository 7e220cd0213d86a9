#include "cli/SettingsInput.h"

#include "cli/AddressOption.h"
#include "cli/StandardInput.h"
#include "files/FileErrors.h"
#include "word/Errors.h"
#include "word/FieldChecks.h"
#include "word/IntConv.h"
#include "word/TextForms.h"

namespace nrf::cli {

namespace {

constexpr std::size_t Index(TSettingId s) noexcept {
    return static_cast<std::size_t>(s);
}

}  // namespace

TInput::TInput(const TSettingArgs& args, std::istream& in) {
    if (args.File) {
        if (*args.File == "-") {
            fileName_ = kStdinName;
            if (ReadStandardInput(in, fileText_) == TInputEnd::TooLarge)
                throw ELoadError::TooLarge(fileName_);
        } else {
            fileName_ = *args.File;
            fileText_ = ReadConfigurationFile(fileName_);
        }
        if (!LoadConfigurationText(fileText_, settings_, lines_))
            throw ELoadError::NotAConfiguration(fileName_);
        origins_.fill(TOrigin::File);
    }
    for (const TSettingRow& row : kSettingTable) {
        const std::optional<std::string>& given = args[row.Id];
        if (!given) continue;
        origins_[Index(row.Id)] = TOrigin::Option;
        if (row.Kind == TSettingKind::Address) {
            const std::optional<std::string> digits = AddressDigits(*given);
            if (!digits) {
                // Reported with the option's own name, whatever the file held.
                optionProblems_.push_back({row.Id, *given, AddressRefusal(*given)});
                continue;
            }
            // Address letters keep their case, as typed.
            settings_.SetText(row.Id, *digits);
            continue;
        }
        // Switching the CRC off keeps its length for later.
        settings_.SetText(row.Id, *given);
    }
}

TPlace TInput::Place(TSettingId setting) const {
    switch (origins_[Index(setting)]) {
        case TOrigin::Option:
            return {TPlace::TKind::Option, {}, 0};
        case TOrigin::File:
            return {TPlace::TKind::File, fileName_, lines_[Index(setting)]};
        case TOrigin::Default:
            break;
    }
    return {};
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
        problems.push_back({setting, text, EmptyText(setting, EConvertError(text).what())});
        return;
    }
    try {
        if (CheckNumberField(setting, text) == TFieldCheck::OutOfRange) {
            const TFieldLimit& limit = FieldLimit(setting);
            problems.push_back({setting, text,
                                Quoted(text) + " is out of range (" + std::to_string(limit.Min) + " to " +
                                    std::to_string(limit.Max) + ")"});
        }
    } catch (const EConvertError& e) {
        problems.push_back({setting, text, e.what()});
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
        problems.push_back({setting, joined, EmptyText(setting, Quoted(joined) + " is not 10 hex digits")});
        return;
    }
    const TAddressTexts& texts = AddressTexts(settings_, setting);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // The window converts each byte as "$" and its two digits; the
        // message names the byte as the file has it, without that "$".
        if (!TryStrToInt("$" + texts[k])) {
            const std::string byte = "byte " + std::to_string(k + 1);
            problems.push_back({setting, joined,
                                Quoted(joined) + " is not 10 hex digits: " +
                                    (texts[k].empty() ? byte + " is missing"
                                                      : byte + ", " + Quoted(texts[k]) + ", is not hex")});
            return;  // one report per address is enough to find it
        }
    }
}

std::string TInput::EmptyText(TSettingId setting, const std::string& problem) const {
    if (origins_[Index(setting)] != TOrigin::File) return problem;
    // A key that is there with nothing after its "=" has a line; a key that
    // is not there has none, and the load read it as empty.
    if (lines_[Index(setting)] > 0) return problem + " (empty in the file)";
    const TSettingRow& row = Setting(setting);
    return "missing from the file (key '" + std::string(row.Key) + "' in section [" +
           std::string(row.Section) + "])";
}

TFinding TInput::Finding(const TProblem& problem) const {
    return {TSeverity::Error, problem.Setting, Place(problem.Setting), problem.Value, problem.Text};
}

TFinding TInput::Finding(TSeverity severity, TSettingId setting, const std::string& message) const {
    const std::string value = Value(setting);
    return {severity, setting, Place(setting), value, Quoted(value) + " " + message};
}

}  // namespace nrf::cli
