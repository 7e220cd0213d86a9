#pragma once
// File names in the generated C: in a /* */ comment, and in the source
// file's #include line. A name is the user's, and may hold anything; what
// the compiler reads must neither end a comment, nor make it warn, nor show
// the reader other code than it compiles (a U+202E in a comment reverses
// the rest of its line on the screen, and gcc's -Wbidi-chars refuses it).

#include <cstdint>
#include <string>
#include <string_view>

namespace nrf {

// Characters that take no room on the screen yet change what a line shows:
// the bidirectional marks, embeddings, overrides and isolates (U+061C,
// U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), the zero-width
// characters (U+200B to U+200D, U+2060 to U+2064, U+FEFF), the other
// invisible format characters (U+00AD, U+180E, U+206A to U+206F, U+FFF9 to
// U+FFFB, the tags U+E0001 to U+E007F) and the line and paragraph
// separators (U+2028, U+2029).
bool IsInvisibleFormat(std::uint32_t code) noexcept;

// The text as it may stand in a /* */ comment: control characters become
// "?", an invisible format character its escape "\u202E" (U+10000 and above
// "\U000E0041"), a byte that is not part of well-formed UTF-8 "\xE9"; a
// blank goes between "*" and "/", "/" and "*", "?" and "?" (-Wcomment,
// -Wtrigraphs).
std::string CommentSafe(std::string_view text);

// Why a header's file name cannot stand in an #include "..." line, or ""
// when it can: a '"', a '\', a control character below 0x20, "??" (a
// trigraph in C99), a C1 control or an invisible format character.
std::string IncludeNameProblem(std::string_view name);

}  // namespace nrf
