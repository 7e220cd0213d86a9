/*
 * Turns an address typed on the command line into ten bare hex digits, or into nothing when it has
 * another shape, and words the refusal. The length of the text picks the form: 12 characters
 * starting with "0x", 10 digits, or 14 characters with separators. Letter case is kept.
 */
#include "cli/AddressOption.h"

#include <cstddef>

#include "word/TextForms.h"

namespace nrf::cli {

namespace {

constexpr std::size_t kAddressBytes = 5;

bool IsHexDigit(char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool AllHexDigits(std::string_view text) noexcept {
    for (const char c : text) {
        if (!IsHexDigit(c)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> AddressDigits(std::string_view text) {
    constexpr std::size_t kDigits = 2 * kAddressBytes;
    // The size test comes first, so that short text is never indexed. The prefix goes only with
    // ten characters after it, so "0xC0:FF:EE:12:34" is refused.
    if (text.size() == kDigits + 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.size() == kDigits) {
        if (!AllHexDigits(text)) return std::nullopt;
        return std::string(text);
    }
    // "C0:FF:EE:12:34": two digits, then the separator, byte after byte.
    if (text.size() != 3 * kAddressBytes - 1) return std::nullopt;
    const char separator = text[2];
    if (separator != ':' && separator != ' ' && separator != '-') return std::nullopt;
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Positions 2, 5, 8 and 11 must repeat the first separator, so "C0:FF-EE:12:34" is
        // refused.
        if (i % 3 == 2) {
            if (text[i] != separator) return std::nullopt;
        } else if (IsHexDigit(text[i])) {
            digits += text[i];
        } else {
            return std::nullopt;
        }
    }
    return digits;
}

std::string AddressRefusal(std::string_view text) {
    return Quoted(text) + " is not an address: 5 hex bytes, as " + std::string(kAddressForms);
}

}  // namespace nrf::cli
