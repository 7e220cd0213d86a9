#pragma once
// Range checks of the four number fields, shared by the window's change
// checks and the command-line tool. The word holds a payload length in bits
// in 8 bits, so a payload above 31 bytes cannot be expressed; no field takes
// a negative number. The limits are in the settings table.

#include <string_view>

#include "word/SettingTable.h"

namespace nrf {

// The limits of a number setting (its row's Limit).
constexpr const TFieldLimit& FieldLimit(TSettingId number) noexcept {
    return Setting(number).Limit;
}

enum class TFieldCheck { Empty, InRange, OutOfRange };

// Empty text is not checked. A text that does not convert throws
// EConvertError naming it.
TFieldCheck CheckNumberField(TSettingId number, std::string_view text);

}  // namespace nrf
