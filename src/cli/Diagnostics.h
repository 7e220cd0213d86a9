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

#include <string>
#include <string_view>

#include "formats/Findings.h"

namespace nrf::cli {

// The name standard input goes by in messages, as compilers name it.
inline constexpr std::string_view kStdinName = "<stdin>";

// The findings themselves are data of the formats library, whose JSON form
// check writes; the tool names them as its own.
using formats::SeverityName;
using formats::TFinding;
using formats::TPlace;
using formats::TSeverity;

// The finding's line, with its line end.
std::string FindingLine(const TFinding& finding);

// Every other message of the tool on standard error, in the same style:
// "nrf2401: error: radio.nrf: File not found", with its line end. shown
// holds what the user gave only through TerminalText.
std::string ToolMessageLine(TSeverity severity, std::string_view shown);

}  // namespace nrf::cli
