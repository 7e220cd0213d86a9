#pragma once
// Small text forms that many outputs share, written once: a byte in hex, a
// hex digit's value, a number in plain decimal, bits as binary digits, a
// bit range, and a text in quotes for a message.

#include <cstdint>
#include <string>
#include <string_view>

namespace nrf {

// The value of a hex digit of either case, or -1.
constexpr int HexDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The low 8 bits of value as two upper-case hex digits: "0A".
std::string HexByte(unsigned value);

// Plain decimal whatever the locale: "-12", never "-12,0" or "1.000".
std::string Decimal(std::int64_t value);

// The low digits bits of value as binary digits, most significant first.
std::string BinaryDigits(unsigned value, int digits);

// "119-112", or "13" for one bit.
std::string BitRangeText(int high, int low);

// 'text', as messages quote what was typed.
std::string Quoted(std::string_view text);

// 'text' cut after its first 20 characters ("..." marks the cut): long
// enough to recognise, short enough to read. A NUL byte shows as \0.
std::string QuotedStart(std::string_view text);

// The text with a to z in capitals and every other byte as it is: macro
// names made from a prefix, whatever the locale.
std::string AsciiUpper(std::string text);

}  // namespace nrf
