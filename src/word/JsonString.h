#pragma once
// A text as a JSON string, for every output that writes JSON: the command
// line's JSON and schemas, and the WaveDrom picture of the word.

#include <string>
#include <string_view>

namespace nrf {

// "quoted", with the characters JSON requires escaped.
std::string JsonString(std::string_view text);

}  // namespace nrf
