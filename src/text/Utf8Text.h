#pragma once
// UTF-8 as the tool reads it: texts are bytes, from files, command lines and
// words, and may hold anything. Where an output must be UTF-8 (JSON) or is
// shown on a terminal, each byte is taken either as part of a well-formed
// sequence or on its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nrf {

// The length of the well-formed UTF-8 sequence at text[at] and the code
// point it encodes, or 0 when there is none: shortest forms only, no
// surrogates, nothing beyond U+10FFFF. at < text.size().
std::size_t DecodeUtf8(std::string_view text, std::size_t at, std::uint32_t& code) noexcept;

// The text with each byte that is not part of a well-formed sequence (a
// Latin-1 "\xE9", a cut or overlong sequence, a surrogate) replaced by
// U+FFFD, the replacement character; well-formed text comes back as it is.
// This is the JSON output's policy, for values, messages and file names
// alike: JSON must be UTF-8, and a byte has no character of its own to stand
// for. The text output and the files keep the bytes.
std::string WellFormedUtf8(std::string_view text);

}  // namespace nrf
