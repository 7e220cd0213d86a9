#pragma once
// Rules of the nRF2401 itself, beyond the window's field checks: settings the
// word can carry but the chip cannot use well, or at all.

#include <string>
#include <vector>

#include "word/RadioSettings.h"
#include "word/SettingTable.h"

namespace nrf {

enum class TChipSeverity { Error, Warning, Note };

struct TChipFinding {
    TChipSeverity Severity;
    TSettingId Setting;   // the setting to change
    std::string Message;  // reads on from the setting's value: "'30' <Message>"
};

// Errors: in ShockBurst, a payload that does not fit the 256-bit packet with
// the address and CRC (channel 2 only with two-channel receive on).
// Warnings: the chip at 1 Mbps (bit 13 set, the window's "250 kbps") off a
// 16 MHz crystal; channel 2 (8 MHz up) above 124;
// ShockBurst without address or payload; addresses the vendor advises
// against (equal bytes, continuing the preamble, one level change at most);
// an RF channel (or channel 2) above 83; the CRC off or 8-bit with an
// address of 2 bytes or less.
// Notes: each ShockBurst packet's time on the air.
// A rule is skipped when a number it needs does not convert or lies outside
// its field's range: the field checks report those.
std::vector<TChipFinding> CheckChipRules(const TRadioSettings& settings);

}  // namespace nrf
