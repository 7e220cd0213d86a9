#pragma once
// The word as "nrf2401 word" prints it. A pure function of its input, so the
// golden tests can hold it byte for byte.

#include <string>
#include <string_view>

#include "word/ConfigWord.h"

namespace nrf::formats {

// "hex", "c", "bits", "json", "svg" or "wavedrom"; each ends with a line end.
std::string WordText(const TConfigWord& word, std::string_view format);

}  // namespace nrf::formats
