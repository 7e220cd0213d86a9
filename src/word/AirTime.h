#pragma once
// How long a ShockBurst packet is on the air (chip notes, "The packet on the
// air"): an 8-bit preamble that the chip adds, the address (ADDR_W bits),
// the payload (DATAx_W bits) and the CRC (8 or 16 bits when on), at the
// rate the chip runs at: bit 13 as the chip reads it, so the window's
// "250 kbps" choice (bit set) sends at 1 Mbps (word/ChipRate.h). A 256-bit
// packet at 1 Mbps is 264 us.

#include <optional>
#include <string>

#include "word/RadioSettings.h"
#include "word/SettingTable.h"

namespace nrf {

struct TAirTime {
    int PreambleBits = 8;
    int AddressBits = 0;
    int PayloadBits = 0;
    int CrcBits = 0;
    int Bits() const noexcept { return PreambleBits + AddressBits + PayloadBits + CrcBits; }
    TDataRate ChipRate = TDataRate::Mbps1;
    // The bits over the rate: at 1 Mbps a bit is 1 us, at 250 kbps 4 us.
    int Microseconds() const noexcept { return Bits() * (ChipRate == TDataRate::Mbps1 ? 1 : 4); }
    // "8 preamble + 40 address + 32 payload + 16 CRC bits = 96 bits, 96 µs on the air at 1 Mbps"
    std::string Text() const;
};

// The packet of channel 1 (payload Ch1Payload) or 2 (Ch2Payload): nothing in
// Direct Mode, for channel 2 without two-channel receive, when the width or
// the payload length does not convert, lies outside its field or is 0, and
// for a packet of more than 256 bits (with the address and CRC).
std::optional<TAirTime> ShockBurstAirTime(const TRadioSettings& settings, TSettingId payload);

}  // namespace nrf
