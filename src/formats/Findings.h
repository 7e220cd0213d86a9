#pragma once
// What check finds wrong with a setting, as data, and its JSON form. The
// tool's lines on standard error (cli/Diagnostics.h) are made from the same
// findings.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "word/SettingTable.h"

namespace nrf::formats {

// A note tells what a valid value means to the chip; it fails nothing, not
// even a strict check.
enum class TSeverity { Error, Warning, Note };

// "error", "warning" or "note".
std::string_view SeverityName(TSeverity severity) noexcept;

// Where a setting's value came from.
struct TPlace {
    enum class TKind { Default, File, Option };
    // Constructors, not an aggregate: GCC 12 at -O3 takes the string of a
    // braced TPlace temporary for uninitialised (-Wmaybe-uninitialized).
    TPlace() = default;
    TPlace(TKind kind, std::string file, std::size_t line) : Kind(kind), File(std::move(file)), Line(line) {}

    TKind Kind = TKind::Default;
    std::string File;      // File: as given, or the name standard input goes by
    std::size_t Line = 0;  // File: the key's line, 0 when no key gave the value
};

// One thing wrong with a setting.
struct TFinding {
    TSeverity Severity;
    TSettingId Setting;
    TPlace Place;
    std::string Value;    // the setting's value as the user would type it
    std::string Message;  // what follows "<setting>: ", usually opening with the quoted value
};

// The findings of check as a JSON array, one object per line: severity,
// setting, value, message, file and line (null where there is none).
std::string FindingsJson(const std::vector<TFinding>& findings);

}  // namespace nrf::formats
