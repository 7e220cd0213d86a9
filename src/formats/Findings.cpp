/*
 * Writes findings as a JSON array in the order given, naming each setting by its JSON member name
 * rather than its option spelling.
 */
#include "formats/Findings.h"

#include "formats/JsonTypes.h"
#include "text/JsonString.h"

namespace nrf::formats {

std::string_view SeverityName(TSeverity severity) noexcept {
    switch (severity) {
        case TSeverity::Error:
            return "error";
        case TSeverity::Warning:
            return "warning";
        case TSeverity::Note:
            return "note";
    }
    return "error";
}

std::string FindingsJson(const std::vector<TFinding>& findings) {
    if (findings.empty()) return "[]\n";
    std::string text = "[\n";
    for (const TFinding& f : findings) {
        const bool inFile = f.Place.Kind == TPlace::TKind::File;
        // Before the first object the text is just "[" and a line end, two characters, so anything
        // longer needs a comma first.
        text += text.size() > 2 ? ",\n" : "";
        text += "  {\"severity\": " + JsonString(SeverityName(f.Severity)) +
                ", \"setting\": " + JsonString(JsonName(Setting(f.Setting).Name)) +
                ", \"value\": " + JsonString(f.Value) + ", \"message\": " + JsonString(f.Message) +
                ", \"file\": " + (inFile ? JsonString(f.Place.File) : "null") +
                ", \"line\": " + (inFile && f.Place.Line > 0 ? std::to_string(f.Place.Line) : "null") + "}";
    }
    return text + "\n]\n";
}

}  // namespace nrf::formats
