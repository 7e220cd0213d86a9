#pragma once
// The one door through which file names and values reach the terminal.
// Whatever a file, a word or a command line holds, what nrf2401 prints can
// neither move the cursor, retitle the window, clear the screen nor forge a
// line of output, and one huge value does not flood the screen.

#include <cstddef>
#include <string>
#include <string_view>

namespace nrf {

// Characters shown of a longer text; the middle of it is left out.
inline constexpr std::size_t kTerminalTextMax = 200;

// The text as it may go to a terminal. Valid UTF-8 other than control
// characters stays as it is. Control characters are shown as escapes: "\t",
// "\n", "\r", "\0", "\x1B" for the other C0 codes and DEL, "\u009B" for the
// C1 codes (U+0080 to U+009F, which some terminals obey as ESC sequences)
// and for the characters that lay out a line unseen: the bidirectional
// controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) and
// the line and paragraph separators (U+2028, U+2029).
// A byte that is not part of valid UTF-8 (a lone or cut sequence, an
// overlong form, a surrogate, beyond U+10FFFF) is shown as "\xE9". A
// backslash stays as it is, so texts the core already escaped ("'1\02' is
// not a valid integer value") read the same.
//
// A text of more than maxCharacters characters (an escape counting as one)
// keeps its first two thirds and its last third of them around "...".
std::string TerminalText(std::string_view text, std::size_t maxCharacters = kTerminalTextMax);

}  // namespace nrf
