#include "cli/Diagnostics.h"

#include <cstdio>

namespace nrf::cli {

std::string_view SeverityName(TSeverity severity) noexcept {
    return severity == TSeverity::Error ? "error" : "warning";
}

std::string FindingLine(const TFinding& finding) {
    const std::string setting(Setting(finding.Setting).Name);
    std::string line;
    switch (finding.Place.Kind) {
        case TPlace::TKind::File:
            line = finding.Place.File;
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
    return TerminalText(line + ": " + finding.Message) + "\n";
}

std::string TerminalText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", u);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace nrf::cli
