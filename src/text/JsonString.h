#pragma once
// A text as a JSON string, for every output that writes JSON: the command
// line's JSON and schemas, and the WaveDrom picture of the word.

#include <string>
#include <string_view>

namespace nrf {

// "quoted", with the characters JSON requires escaped. JSON is UTF-8: a
// byte that is not part of well-formed UTF-8 becomes U+FFFD
// (WellFormedUtf8), in values, messages and file names alike.
std::string JsonString(std::string_view text);

}  // namespace nrf
