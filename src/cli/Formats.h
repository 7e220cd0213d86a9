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

// "rf-channel" for a field that decoding reports on.
const char* WordFieldSetting(TWordField field) noexcept;

std::string DecodeJson(const TWordBytes& bytes, const TDecodedWord& decoded);
std::string DecodeTable(const TWordBytes& bytes, const TDecodedWord& decoded);

// The file a save writes into a new file: the 34 lines, CR LF each.
// Goes through SaveConfiguration on a private temporary folder, so it is
// whatever the window's save writes.
std::string NewConfigFileText(const TRadioSettings& settings);

// "quoted", with the characters JSON requires escaped.
std::string JsonString(std::string_view text);

}  // namespace nrf::cli
