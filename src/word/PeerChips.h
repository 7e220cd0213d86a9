#pragma once
// What Peer.cpp asks of each chip: its registers for a link, its levels of
// output power. One file per family.

#include <vector>

#include "word/Peer.h"

namespace nrf::peer {

// A level of output power the chip has, and the code that selects it.
struct TPowerLevel {
    int Dbm;
    unsigned Code;
};

// The chip's levels, strongest first.
const std::vector<TPowerLevel>& PowerLevels(TPeerChip chip);

// The level nearest to dbm; between two as near, the stronger, so that the
// link keeps at least the range of the radio in the field.
TPowerLevel NearestPower(TPeerChip chip, int dbm);

// The highest RF channel the chip reaches (2400 + N MHz).
unsigned HighestChannel(TPeerChip chip) noexcept;

std::vector<TPeerRegister> Nrf24Registers(TPeerChip chip, const TPeerLink& link);
std::vector<TPeerRegister> Nrf52Registers(TPeerChip chip, const TPeerLink& link);

}  // namespace nrf::peer
