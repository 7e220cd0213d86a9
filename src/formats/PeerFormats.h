#pragma once
// The texts of "nrf2401 peer": the other chip's settings as a table, as
// JSON, or as a C header for its firmware. Pure functions of their inputs.

#include <string>

#include "word/Peer.h"

namespace nrf::formats {

struct TPeerOutput {
    const TPeerSettings& Peer;
    const TWordBytes& Word;
    std::string Origin;   // where the word came from, for the C header's comment
    std::string Version;  // the tool's
    std::string Prefix;   // the C header's namespace, as the portable header's
};

// One line a register (nRF24L01(+): each SPI write, then the payload and
// CE), after two comment lines that say what the settings talk to.
std::string PeerText(const TPeerOutput& o);

// Every register by its datasheet name with its value, and what the
// settings do not match exactly (the warnings). Not for a refused word.
std::string PeerJson(const TPeerOutput& o);

// A header: an array of SPI writes (nRF24L01(+)) or a function of
// NRF_RADIO assignments (nRF52), under an include guard.
std::string PeerHeader(const TPeerOutput& o);

// The notice as a message line's text: "ADDR_W: <reason> (<fact>)".
std::string PeerNoticeText(const TPeerNotice& notice);

}  // namespace nrf::formats
