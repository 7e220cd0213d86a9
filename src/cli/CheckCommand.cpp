// nrf2401 check [FILE] [SETTINGS...] [--strict]

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli/Commands.h"
#include "cli/SettingOptions.h"
#include "word/ChipChecks.h"

namespace nrf::cli {

namespace {

struct TCheckArgs {
    TSettingOptions Settings;
    bool Strict = false;
};

int RunCheck(const TCheckArgs& args, const TStreams& io) {
    const TInput input(args.Settings.Args());
    int errors = 0;
    int warnings = 0;
    for (const TProblem& p : input.FieldProblems()) {
        io.Out << "error: " << input.Describe(p) << '\n';
        ++errors;
    }
    for (const TChipFinding& f : CheckChipRules(input.Settings())) {
        const bool error = f.Severity == TChipSeverity::Error;
        io.Out << (error ? "error: " : "warning: ") << input.Where(f.Setting) << ": '" << input.Value(f.Setting)
               << "' " << f.Message << '\n';
        ++(error ? errors : warnings);
    }
    return errors > 0 || (args.Strict && warnings > 0) ? kFailed : kOk;
}

}  // namespace

void AddCheckCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    auto args = std::make_shared<TCheckArgs>();
    CLI::App* check = app.add_subcommand("check", "Check settings against the field limits and the chip");
    if (withSettings) args->Settings.AddTo(*check, true);
    check->add_flag("--strict", args->Strict, "Fail on warnings too");
    check->callback([args, &run] { run.ExitCode = RunCheck(*args, run.Io); });
}

}  // namespace nrf::cli
