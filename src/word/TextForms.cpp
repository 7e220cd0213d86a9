#include "word/TextForms.h"

#include <charconv>

namespace nrf {

std::string HexByte(unsigned value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    return {kHex[(value >> 4) & 0xFu], kHex[value & 0xFu]};
}

std::string Decimal(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars always has room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string BinaryDigits(unsigned value, int digits) {
    std::string text;
    // Digits must not exceed the width of unsigned, or the shift is undefined; 5 with 3 digits
    // gives "101".
    for (int k = digits - 1; k >= 0; --k) text.push_back(((value >> k) & 1u) != 0 ? '1' : '0');
    return text;
}

std::string BitRangeText(int high, int low) {
    return high == low ? Decimal(high) : Decimal(high) + "-" + Decimal(low);
}

std::string Quoted(std::string_view text) {
    std::string out = "'";
    out.append(text);
    return out + "'";
}

std::string QuotedStart(std::string_view text) {
    constexpr std::size_t kShown = 20;
    std::string out = "'";
    // A message is a C string in the end: a NUL byte would cut it there.
    for (const char c : text.substr(0, kShown)) {
        if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    // Counts bytes of the input, so a NUL shown as two characters still counts once.
    if (text.size() > kShown) out.append("...");
    return out + "'";
}

std::string AsciiUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace nrf
