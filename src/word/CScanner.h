#pragma once
// C text as a compiler's first phases see it, one token at a time: line
// splices (a backslash ending a line) joined, comments skipped, digraphs
// read as what they stand for. Both places that take a configuration word
// out of C (a word text given to decode, a C file) read C through this, so
// they agree on what a declaration holds. No list of tokens is made: a C
// file may be large, and the readers need a token or two at a time.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nrf {

enum class TCTokenKind {
    End,         // the end of the text
    Identifier,  // a name or keyword
    Number,      // a preprocessing number: 0x1F, 20u, 08, 1.5e+3
    Punctuator,  // one character of anything else ("{", ",", "=", ...), or a digraph's meaning
    Literal,     // a string literal or character constant; Text is its opening quote
    Trigraph,    // "??<" and its kin, which compilers read differently (refused where it matters)
};

struct TCToken {
    TCTokenKind Kind = TCTokenKind::End;
    // The spelling with line splices taken out (a digraph as the character
    // it stands for); valid until the next call of Next.
    std::string_view Text;
    std::size_t Position = 0;  // offset in the text of the token's first character
};

class TCScanner {
public:
    // With directives, a line that opens with "#" (or "%:") is a
    // preprocessor line and skipped with its continuations, as a file's
    // are; without, "#" is a punctuator, as in a word text.
    TCScanner(std::string_view text, bool directives) noexcept : text_(text), directives_(directives) {}

    TCToken Next();

    // The offset of a "/*" that the text ended inside, or npos.
    std::size_t UnclosedComment() const noexcept { return unclosed_; }

    static constexpr std::size_t npos = std::string_view::npos;

private:
    std::size_t Over(std::size_t i) const noexcept;
    std::size_t LineEnd(std::size_t from) const noexcept;
    std::size_t LiteralEnd(std::size_t open) const noexcept;
    TCToken Spelled(TCTokenKind kind, std::size_t start, std::size_t end, bool spliced);

    std::string_view text_;
    bool directives_;
    std::size_t pos_ = 0;
    bool lineStart_ = true;  // only blanks and comments so far on this line
    std::size_t unclosed_ = npos;
    std::string spelled_;  // a token's spelling when a splice runs through it
};

// The value of a C integer constant: "0x" or "0X" and hex digits, "0" and
// octal digits, or decimal, then an optional suffix (u or U, l or L, ll or
// LL, in either order). Nothing when the spelling is no integer constant
// ("08", "0x", "1.0", "12q") or its value is above 0xFFFFFFFF.
std::optional<unsigned long> CIntegerConstant(std::string_view spelling) noexcept;

// What a trigraph ("??<") stands for ('{'). Compilers differ on them (GCC
// reads them only in its strict modes, C23 not at all), so both readers
// refuse one where it matters, with this message: "the trigraph '??<'" +
// where + " is not read, as compilers differ on it; write '{'".
std::string TrigraphRefusal(std::string_view trigraph, std::string_view where);

// 1-based number of the line that the offset is on.
std::size_t LineOf(std::string_view text, std::size_t offset) noexcept;

}  // namespace nrf
