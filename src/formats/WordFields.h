#pragma once
// The word as the chip's datasheet lays it out: its 14 fields with their
// names, bit ranges and values, for the pictures of the word (SVG, WaveDrom).
// Names and ranges come from the settings table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "word/WordDecode.h"

namespace nrf::formats {

struct TWordFieldView {
    std::string_view Name;  // the datasheet's name, as the decode table shows it: "RF_CH"
    int Msb;                // 119..0
    int Lsb;
    std::uint64_t Value;  // the field's bits
    std::string Words;    // the value in words: "2 (2402 MHz)", "ShockBurst"
    int Group;            // 0 payloads, 1 addresses, 2 byte 13, 3 byte 14, 4 byte 15

    int Bits() const noexcept { return Msb - Lsb + 1; }
    // "0x20", "0xE7D3C2B1A0", "0x1": one digit per four bits, upper case.
    std::string Hex() const;
};

// Bit 119 first. Words read bit 13 as the chip does ("1 Mbps (chip)");
// fields the window cannot produce say so ("33 bits, not whole bytes").
std::vector<TWordFieldView> WordFieldViews(const TWordBytes& bytes);

}  // namespace nrf::formats
