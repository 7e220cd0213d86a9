#pragma once
// The word text of "decode -", read from standard input only as far as it
// can still be a word.

#include <iosfwd>
#include <string>

namespace nrf::cli {

// Standard input up to its end, or up to the first piece that shows it is
// no word: a character no word form holds outside comments (the word parser
// then names it; before the "{" of a C declaration, its head's names and
// brackets are let through, up to a length), or more than 120 digits
// (EWordTextError "more than 120 digits on standard input": the longest
// form, Bits, has 120; a declaration's head counts none). More than the cap of standard
// input, even of blanks, is nrf::Error "standard input is too large to be a
// configuration word".
std::string ReadWordText(std::istream& in);

}  // namespace nrf::cli
