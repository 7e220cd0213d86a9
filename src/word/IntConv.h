#pragma once
// The one integer conversion rule used wherever a text becomes a number:
// leading spaces (only spaces), an optional sign, then decimal digits or
// hexadecimal digits after "$", "x", "X", "0x" or "0X"; nothing may follow.
// Decimal must fit a signed 32-bit value; hexadecimal may have up to eight
// significant digits and is read as a 32-bit two's-complement pattern.

#include <cstdint>
#include <optional>
#include <string_view>

namespace nrf {

// The value, or nothing when the text breaks the rule.
std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept;

// The value; throws EConvertError naming the whole text otherwise.
std::int32_t StrToInt(std::string_view text);

}  // namespace nrf
