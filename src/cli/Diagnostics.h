#pragma once
// How the tool tells the user about a setting: where its value came from and
// what is wrong with it, in the layout compilers use, so that editors and
// their problem lists can jump to the line:
//
//     radio.nrf:4: error: rf-channel: '125' is out of range (0 to 124)
//     radio.nrf: error: ch2-payload: missing from the file (key 'Payload length' in ...)
//     nrf2401: error: --rf-channel: '125' is out of range (0 to 124)
//     nrf2401: warning: address-width: '0' leaves ShockBurst without an address
//     nrf2401: note: --rate: '1m' is the window's 1 Mbps label: the chip runs at ...
//     nrf2401: error: radio.nrf: File not found (any other message)
//
// Every such line is made by FindingLine, whose file name and message pass
// TerminalText, so that what a file holds cannot act on the terminal.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "word/SettingTable.h"

namespace nrf::cli {

// The name standard input goes by in messages, as compilers name it.
inline constexpr std::string_view kStdinName = "<stdin>";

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
    std::string File;      // File: as given, or kStdinName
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

// The finding's line, with its line end.
std::string FindingLine(const TFinding& finding);

// Every other message of the tool on standard error, in the same style:
// "nrf2401: error: radio.nrf: File not found", with its line end. shown
// holds what the user gave only through TerminalText.
std::string ToolMessageLine(TSeverity severity, std::string_view shown);

}  // namespace nrf::cli
