// nrf2401 check [FILE] [SETTINGS...] [--strict] [--format text|json]

#include <ostream>
#include <vector>

#include "cli/Commands.h"
#include "cli/Diagnostics.h"
#include "cli/Formats.h"
#include "word/ChipChecks.h"

namespace nrf::cli {

namespace {

// The field checks first, in the file's order, then the chip's rules. A
// rule about the rate names --chip-rate when that was the option given.
std::vector<TFinding> Findings(const TInput& input) {
    std::vector<TFinding> findings;
    for (const TProblem& p : input.FieldProblems()) findings.push_back(input.Finding(p));
    for (const TChipFinding& f : CheckChipRules(input.Settings())) {
        const TSeverity severity = f.Severity == TChipSeverity::Error ? TSeverity::Error : TSeverity::Warning;
        findings.push_back(input.Finding(severity, input.AsGiven(f.Setting), f.Message));
    }
    return findings;
}

}  // namespace

int RunCheck(const TCheckArgs& args, const TStreams& io) {
    const TInput input(args.Settings, io.In);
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

}  // namespace nrf::cli
