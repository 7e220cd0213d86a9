/*
 * Turns a text into a 32-bit integer in one pass from left to right: blanks, sign, prefix, digits.
 * The digits gather in an unsigned magnitude, and the sign is applied at the end. The throwing
 * form wraps the optional one, so both accept the same texts.
 */
#include "word/IntConv.h"

#include <string>

#include "word/Errors.h"
#include "word/TextForms.h"

namespace nrf {

std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;  // spaces only, not tabs

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < n && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n) return std::nullopt;  // empty, sign alone or prefix alone

    // All arithmetic is unsigned: the pattern wraps, it never overflows.
    std::uint32_t magnitude = 0;
    if (hex) {
        int significant = 0;
        for (; i < n; ++i) {
            const int d = HexDigitValue(text[i]);
            if (d < 0) return std::nullopt;
            // Leading zeros do not count, so $00000000FF is 255.
            if (significant > 0 || d != 0) ++significant;
            if (significant > 8) return std::nullopt;
            magnitude = (magnitude << 4) | static_cast<std::uint32_t>(d);
        }
    } else {
        // The negative side reaches one further: -2147483648 converts, 2147483648 does not.
        const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
        for (; i < n; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9') return std::nullopt;
            const auto d = static_cast<std::uint32_t>(c - '0');
            // Tested before multiplying: with limit 2147483647 and d = 8 the bound is 214748363,
            // so 2147483648 is refused at its last digit.
            if (magnitude > (limit - d) / 10) return std::nullopt;
            magnitude = magnitude * 10 + d;
        }
    }
    // A sign applies to hexadecimal too: -$1 and $FFFFFFFF both give -1.
    if (negative) magnitude = 0u - magnitude;
    return static_cast<std::int32_t>(magnitude);  // two's-complement reading
}

std::int32_t StrToInt(std::string_view text) {
    if (auto value = TryStrToInt(text)) return *value;
    throw EConvertError(std::string(text));
}

}  // namespace nrf
