#pragma once
// The texts the commands print. Pure functions of their inputs, so the
// golden tests can hold them byte for byte.

#include <string>
#include <string_view>

#include "word/ConfigWord.h"
#include "word/WordDecode.h"

namespace nrf::cli {

// "hex", "c", "bits", "json", "svg" or "wavedrom"; each ends with a line end.
std::string WordText(const TConfigWord& word, std::string_view format);

// The decoded settings, one JSON member per setting of the settings table
// (named as the option, "_" for "-"), and the findings.
std::string DecodeJson(const TWordBytes& bytes, const TDecodedWord& decoded);

// One line per field of the word, from bit 119 down: its bits, the chip's
// name for it, the setting that sets it, and its value.
std::string DecodeTable(const TWordBytes& bytes, const TDecodedWord& decoded);

// "quoted", with the characters JSON requires escaped.
std::string JsonString(std::string_view text);

}  // namespace nrf::cli
