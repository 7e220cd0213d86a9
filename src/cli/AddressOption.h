#pragma once
// The forms an address option takes on the command line. A firmware's
// source, a datasheet or another tool writes the five address bytes in one
// of several ways; the options read them all, and nothing else, so that a
// stray character is never taken for part of an address. The window's
// address boxes and the configuration file keep their one form, the ten
// digits.

#include <optional>
#include <string>
#include <string_view>

namespace nrf::cli {

// The accepted forms, as the refusal shows them.
inline constexpr std::string_view kAddressForms =
    "C0FFEE1234, C0:FF:EE:12:34, C0 FF EE 12 34, C0-FF-EE-12-34 or 0xC0FFEE1234";

// The address as the file keeps it, ten hex digits with their letter case
// as typed, from any of the accepted forms: the ten digits in a row, with or
// without "0x"/"0X" before them, or five two-digit bytes joined by one ':',
// one ' ' or one '-' each, the same separator throughout. Nothing for any
// other text.
std::optional<std::string> AddressDigits(std::string_view text);

// The refusal's message: "'C0:FF' is not an address: 5 hex bytes, as ...".
std::string AddressRefusal(std::string_view text);

}  // namespace nrf::cli
