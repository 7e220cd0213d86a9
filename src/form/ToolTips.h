#pragma once
// What each setting control puts into the 120-bit word and what the chip
// makes of it, so that the word can be read without the datasheet. The bit
// ranges come from the settings table. Bytes are counted 1 to 15 as the
// "Configuration Word" box shows them; bits 119 to 0.

#include <string>

#include "word/SettingTable.h"

namespace nrf::form {

// A number or choice control of the setting; for a choice, its value.
std::string SettingToolTip(TSettingId setting, int value = 0);
// One byte field of an address setting.
std::string AddressToolTip(TSettingId address, int index);
// The switch of a switched setting (the CRC's check box).
std::string SwitchToolTip(TSettingId setting);

}  // namespace nrf::form
