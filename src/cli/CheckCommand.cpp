// nrf2401 check [FILE] [SETTINGS...] [--strict]

#include <ostream>

#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "word/ChipChecks.h"

namespace nrf::cli {

int RunCheck(const TCheckArgs& args, const TStreams& io) {
    const TInput input(args.Settings);
    int errors = 0;
    int warnings = 0;
    for (const TProblem& p : input.FieldProblems()) {
        io.Out << "error: " << TerminalText(input.Describe(p)) << '\n';
        ++errors;
    }
    for (const TChipFinding& f : CheckChipRules(input.Settings())) {
        const bool error = f.Severity == TChipSeverity::Error;
        const TSettingId named = input.AsGiven(f.Setting);
        io.Out << (error ? "error: " : "warning: ") << TerminalText(input.Where(named)) << ": '"
               << TerminalText(input.Value(named)) << "' " << f.Message << '\n';
        ++(error ? errors : warnings);
    }
    return errors > 0 || (args.Strict && warnings > 0) ? kFailed : kOk;
}

}  // namespace nrf::cli
