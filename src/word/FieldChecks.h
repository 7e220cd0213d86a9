#pragma once
// Range checks of the four number fields, shared by the window's change
// checks and the command-line tool. The word holds a payload length in bits
// in 8 bits, so a payload above 31 bytes cannot be expressed; no field takes
// a negative number. The limits are in the settings table.

#include <optional>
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

// The value when the text converts and passes its field check, else
// nothing: for what is worked out from settings that may not be valid
// (the chip checks, the time on air), which say nothing of a bad field.
std::optional<int> CheckedNumber(TSettingId number, std::string_view text) noexcept;

}  // namespace nrf
