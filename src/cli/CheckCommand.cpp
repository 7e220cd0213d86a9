// nrf2401 check [FILE] [SETTINGS...] [--strict] [--format text|json]

#include <ostream>
#include <vector>

#include "cli/Commands.h"
#include "cli/Diagnostics.h"
#include "cli/RateNote.h"
#include "formats/Findings.h"
#include "word/ChipChecks.h"

namespace nrf::cli {

namespace {

// Whether the rate was chosen by the window's label: --rate, or a "Data
// Rate" key of the file. Not --chip-rate, which names the chip's own rate,
// and not the default, which nobody chose.
bool RateChosenByLabel(const TInput& input) {
    if (input.AsGiven(TSettingId::Rate) != TSettingId::Rate) return false;
    const TPlace place = input.Place(TSettingId::Rate);
    return place.Kind == TPlace::TKind::Option || (place.Kind == TPlace::TKind::File && place.Line > 0);
}

// The field checks first, in the file's order, then the chip's rules, then
// the note on a rate chosen by its label. A rule about the rate names
// --chip-rate when that was the option given.
std::vector<TFinding> Findings(const TInput& input) {
    std::vector<TFinding> findings;
    for (const TProblem& p : input.FieldProblems()) findings.push_back(input.Finding(p));
    for (const TChipFinding& f : CheckChipRules(input.Settings())) {
        const TSeverity severity = f.Severity == TChipSeverity::Error     ? TSeverity::Error
                                   : f.Severity == TChipSeverity::Warning ? TSeverity::Warning
                                                                          : TSeverity::Note;
        findings.push_back(input.Finding(severity, input.AsGiven(f.Setting), f.Message));
    }
    if (RateChosenByLabel(input)) {
        findings.push_back(
            input.Finding(TSeverity::Note, TSettingId::Rate, RateLabelMessage(input.Settings().DataRate)));
    }
    return findings;
}

}  // namespace

int RunCheck(const TCheckArgs& args, const TStreams& io) {
    const TInput input(args.Settings, io.In);
    const std::vector<TFinding> findings = Findings(input);
    if (args.Format == "json") {
        Write(io.Out, formats::FindingsJson(findings));
    } else {
        for (const TFinding& f : findings) Write(io.Out, FindingLine(f));
    }
    bool errors = false;
    bool warnings = false;
    for (const TFinding& f : findings) {
        errors = errors || f.Severity == TSeverity::Error;
        warnings = warnings || f.Severity == TSeverity::Warning;
    }
    return errors || (args.Strict && warnings) ? kFailed : kOk;
}

}  // namespace nrf::cli
