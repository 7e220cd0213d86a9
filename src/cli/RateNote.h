#pragma once
// The data rate said where the user chooses it. The window's rate labels
// name the other rate from the one the chip runs at (word/ChipRate.h), and
// the word keeps the window's encoding; so a rate chosen by the window's
// label, with --rate or by the file's "Data Rate" keys, is told what the
// chip makes of it: check as a note among its findings, the other commands
// in one line on standard error for --rate. Neither changes the word, the
// output or the exit status.

#include <optional>
#include <string>

#include "word/RadioSettings.h"

namespace nrf::cli {

// "the chip runs at 1 Mbps (bit 13 set)"
std::string ChipRunsAt(TDataRate choice);

// What check says after the quoted value of a rate chosen by its label:
// "is the window's 250 kbps label: the chip runs at 1 Mbps (bit 13 set)".
std::string RateLabelMessage(TDataRate choice);

// The line for --rate WORD on standard error, with its line end:
// "nrf2401: note: --rate 250k is the window's 250 kbps label: the chip runs
// at 1 Mbps (bit 13 set); --chip-rate 1m gives the same word by the chip's
// reading". Empty for no option or a word that is no rate.
std::string RateOptionNote(const std::optional<std::string>& word);

}  // namespace nrf::cli
