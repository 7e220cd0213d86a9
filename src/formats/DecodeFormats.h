#pragma once
// The decoded word as "nrf2401 decode" prints it, as JSON or as a table.
// Pure functions of their inputs, so the golden tests can hold them byte for
// byte.

#include <string>

#include "word/WordDecode.h"

namespace nrf::formats {

// The decoded settings, one JSON member per setting of the settings table
// (named as the option, "_" for "-", typed as formats/JsonTypes.h says), and
// the findings.
// With the form the word was given in, its test field and note (null
// without); and each ShockBurst packet's time on the air (null in Direct
// Mode, and for channel 2 without two-channel receive).
std::string DecodeJson(const TWordBytes& bytes, const TDecodedWord& decoded, const TWordForm* form = nullptr);

// One line per field of the word, from bit 119 down: its bits, the chip's
// name for it, the setting that sets it, and its value; the test field on top
// when the form has one; then each ShockBurst packet's time on the air.
std::string DecodeTable(const TWordBytes& bytes, const TDecodedWord& decoded,
                        const TWordForm* form = nullptr);

}  // namespace nrf::formats
