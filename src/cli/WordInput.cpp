#include "cli/WordInput.h"

#include <string_view>

#include "cli/StandardInput.h"
#include "word/Errors.h"
#include "word/WordDecode.h"

namespace nrf::cli {

namespace {

// Every word form ParseWordText reads holds at most this many digits: the
// 120 of Bits; the hex forms hold 30, and 15 more zeros of "0x" prefixes.
constexpr std::size_t kMaxWordDigits = 120;

// The characters of a C declaration's head ("static const uint8_t cfg[15]
// = "), outside comments, from the first that no bare word holds to the
// "{": a head longer than this is no declaration.
constexpr std::size_t kMaxDeclarationHead = 1024;

bool IsHexDigit(char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters of ParseWordText's forms: digits, "x" of a prefix, the
// separators, and the braces and ";" of a C initializer.
bool CanBeInAWord(char c) noexcept {
    return IsHexDigit(c) || c == 'x' || c == 'X' || c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
           c == ',' || c == '{' || c == '}' || c == ';';
}

// What a C initializer's items add: the suffixes of C integer constants,
// and the backslash of a line splice.
bool CanBeInAnInitializer(char c) noexcept {
    return c == 'u' || c == 'U' || c == 'l' || c == 'L' || c == '\\';
}

// What a declaration's head adds before its "{": names, the size in
// brackets, a macro's parentheses, a star, the "=".
bool CanBeInADeclarationHead(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '[' || c == ']' || c == '(' ||
           c == ')' || c == '*' || c == '=';
}

// Follows standard input piece by piece, through comments, and says when
// what has come shows it is no word: a character no word form holds (in a
// declaration's head, one no head holds, or a head too long), or more
// digits than a word has after the "{" (or in all, without one).
class TWordScan {
public:
    bool Foreign() const noexcept { return foreign_; }
    bool TooManyDigits() const noexcept { return digits_ > kMaxWordDigits; }

    void Take(char c) noexcept {
        switch (comment_) {
            case TComment::Line:
                // A backslash at the line's end carries the comment on.
                if (c == '\n' && !continued_) comment_ = TComment::None;
                continued_ = c == '\\' || (c == '\r' && continued_);
                return;
            case TComment::Block:
                if (star_ && c == '/') comment_ = TComment::None;
                star_ = c == '*';
                return;
            case TComment::None:
                break;
        }
        if (slash_) {
            slash_ = false;
            if (c == '/' || c == '*') {
                comment_ = c == '/' ? TComment::Line : TComment::Block;
                star_ = false;
                continued_ = false;
                return;
            }
            foreign_ = true;  // a lone "/"
            return;
        }
        if (c == '/') {
            slash_ = true;
            return;
        }
        if (IsHexDigit(c)) ++digits_;
        if (braced_) {
            foreign_ = foreign_ || !(CanBeInAWord(c) || CanBeInAnInitializer(c));
            return;
        }
        if (c == '{') {
            // The digits of a declaration's head are no part of the word.
            braced_ = true;
            digits_ = 0;
            return;
        }
        if (!CanBeInAWord(c)) {
            declaration_ = true;
            foreign_ = foreign_ || !CanBeInADeclarationHead(c);
        }
        if (declaration_) ++head_;
        foreign_ = foreign_ || head_ > kMaxDeclarationHead;
    }

private:
    enum class TComment { None, Line, Block };
    TComment comment_ = TComment::None;
    bool slash_ = false;        // a "/" that may open a comment
    bool star_ = false;         // a "*" in a block comment that may close it
    bool continued_ = false;    // a line comment's last character was a backslash (and a CR)
    bool braced_ = false;       // past the first "{"
    bool declaration_ = false;  // a character of a declaration's head came
    std::size_t head_ = 0;      // characters of the head, from its first, comments left out
    std::size_t digits_ = 0;
    bool foreign_ = false;
};

}  // namespace

std::string ReadWordText(std::istream& in) {
    TWordScan scan;
    std::string text;
    const TInputEnd end = ReadStandardInput(in, text, kMaxStandardInput, [&](std::string_view piece) {
        for (const char c : piece) scan.Take(c);
        return scan.Foreign() || scan.TooManyDigits();
    });
    if (end == TInputEnd::TooLarge) {
        throw Error(std::string(kStandardInputName) + " is too large to be a configuration word");
    }
    // A foreign character is named by the parser, with its position.
    if (end == TInputEnd::Stopped && !scan.Foreign()) {
        throw EWordTextError("more than 120 digits on " + std::string(kStandardInputName));
    }
    return text;
}

}  // namespace nrf::cli
