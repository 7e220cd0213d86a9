/*
 * Builds the message lines of the tool: FindingLine picks the lead from where the value came from
 * and passes file name and message through TerminalText, while ToolMessageLine adds its text
 * unchanged, so its callers must convert what the user gave.
 */
#include "cli/Diagnostics.h"

#include "text/TerminalText.h"

namespace nrf::cli {

std::string FindingLine(const TFinding& finding) {
    const std::string setting(Setting(finding.Setting).Name);
    std::string line;
    switch (finding.Place.Kind) {
        case TPlace::TKind::File:
            line = TerminalText(finding.Place.File);
            if (finding.Place.Line > 0) line += ":" + std::to_string(finding.Place.Line);
            line += ": ";
            line.append(SeverityName(finding.Severity)).append(": ").append(setting);
            break;
        case TPlace::TKind::Option:
            line = "nrf2401: ";
            line.append(SeverityName(finding.Severity)).append(": --").append(setting);
            break;
        case TPlace::TKind::Default:
            line = "nrf2401: ";
            line.append(SeverityName(finding.Severity)).append(": ").append(setting);
            break;
    }
    return line + ": " + TerminalText(finding.Message) + "\n";
}

std::string ToolMessageLine(TSeverity severity, std::string_view shown) {
    std::string line = "nrf2401: ";
    line.append(SeverityName(severity)).append(": ").append(shown);
    return line + "\n";
}

}  // namespace nrf::cli
