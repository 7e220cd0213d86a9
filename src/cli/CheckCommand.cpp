// nrf2401 check [FILE] [SETTINGS...] [--strict] [--format text|json]

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>
#include <vector>

#include "cli/Commands.h"
#include "cli/Formats.h"
#include "cli/SettingOptions.h"
#include "word/ChipChecks.h"

namespace nrf::cli {

namespace {

struct TCheckArgs {
    TSettingOptions Settings;
    bool Strict = false;
    std::string Format = "text";
};

// The field checks first, in the file's order, then the chip's rules.
std::vector<TFinding> Findings(const TInput& input) {
    std::vector<TFinding> findings;
    for (const TProblem& p : input.FieldProblems()) findings.push_back(input.Finding(p));
    for (const TChipFinding& f : CheckChipRules(input.Settings())) {
        const TSeverity severity = f.Severity == TChipSeverity::Error ? TSeverity::Error : TSeverity::Warning;
        findings.push_back(input.Finding(severity, f.Setting, f.Message));
    }
    return findings;
}

int RunCheck(const TCheckArgs& args, const TStreams& io) {
    const TInput input(args.Settings.Args(), io.In);
    const std::vector<TFinding> findings = Findings(input);
    if (args.Format == "json") {
        Write(io.Out, FindingsJson(findings));
    } else {
        for (const TFinding& f : findings) Write(io.Out, FindingLine(f));
    }
    bool errors = false;
    bool warnings = false;
    for (const TFinding& f : findings) (f.Severity == TSeverity::Error ? errors : warnings) = true;
    return errors || (args.Strict && warnings) ? kFailed : kOk;
}

}  // namespace

void AddCheckCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    auto args = std::make_shared<TCheckArgs>();
    CLI::App* check = app.add_subcommand("check", "Check settings against the field limits and the chip");
    if (withSettings) args->Settings.AddTo(*check, TFileArg::Optional);
    check->add_flag("--strict", args->Strict, "Fail on warnings too");
    check->add_option("--format", args->Format, "Form of the findings (default text, one line each)")
        ->transform(OneOf({"text", "json"}))
        ->type_name("text|json");
    check->callback([args, &run] { run.ExitCode = RunCheck(*args, run.Io); });
}

}  // namespace nrf::cli
