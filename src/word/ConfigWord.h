#pragma once
// The 120-bit nRF2401 configuration word and its text forms.

#include <cstdint>
#include <string>

#include "word/RadioSettings.h"

namespace nrf {

struct TConfigWord {
    std::string Bits;               // 120 digits, bit 119 first
    std::string ByteCode;           // " 00 20 ..." : 15 x (blank + two hex digits)
    std::string CArray;             // "0x00, 0x20, ..." : 15 items joined by ", "
    std::uint16_t ChannelByte = 0;  // value of the last byte (RF channel, direction)
};

// Converts the number and address texts in this order: RFChannel,
// AddressWidth, channel-1 address 0..4, channel-2 address 0..4, channel-1
// payload length, channel-2 payload length; the first bad one throws
// EConvertError. Checks no ranges: values wrap into their bit fields.
TConfigWord BuildConfigWord(const TRadioSettings& settings);

}  // namespace nrf
