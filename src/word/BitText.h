#pragma once
// Conversions between numbers, hexadecimal text and binary-digit text
// ("0"/"1" characters, most significant bit first).

#include <cstdint>
#include <string>

namespace nrf {

// Bits top..0 of value (two's complement), top + 1 digits. top is 0..31.
std::string IntToBin(std::int32_t value, int top);

// The low 8 bits of value, always 8 digits.
std::string ByteToBin(std::int32_t value);

// "$" + text read by the integer conversion rule, low 8 bits as 8 digits.
// Throws EConvertError naming "$" + text.
std::string HexByteToBin(std::string text);

// One upper-case hex digit per four binary digits (zero-padded in front).
// The text must hold only '0' and '1'.
std::string BinToHex(std::string text);

}  // namespace nrf
