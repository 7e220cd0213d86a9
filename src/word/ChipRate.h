#pragma once
// Bit 13 of the word (RFDR_SB) read two ways. The window's "250 kbps" choice
// sets the bit and "1 Mbps" clears it, and the files keep that choice; the
// chip reads a set bit as 1 Mbps and a clear one as 250 kbps. So the chip
// runs at the other rate from the one the window names, and every rule about
// the rate on the air (the crystal it needs) must use the chip's reading.

#include "word/RadioSettings.h"

namespace nrf {

// Whether the window's choice sets bit 13.
constexpr bool DataRateBit(TDataRate choice) noexcept {
    return choice == TDataRate::Kbps250;
}

// The rate the chip runs at for the window's choice.
constexpr TDataRate ChipDataRate(TDataRate choice) noexcept {
    return DataRateBit(choice) ? TDataRate::Mbps1 : TDataRate::Kbps250;
}

// The window's choice that makes the chip run at this rate.
constexpr TDataRate ChoiceForChipRate(TDataRate chipRate) noexcept {
    return chipRate == TDataRate::Mbps1 ? TDataRate::Kbps250 : TDataRate::Mbps1;
}

// "250 kbps" or "1 Mbps".
constexpr const char* DataRateWords(TDataRate rate) noexcept {
    return rate == TDataRate::Mbps1 ? "1 Mbps" : "250 kbps";
}

}  // namespace nrf
