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

bool IsHexDigit(char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters of ParseWordText's forms: digits, "x" of a prefix, the
// separators, and the braces and ";" of a C initializer.
bool CanBeInAWord(char c) noexcept {
    return IsHexDigit(c) || c == 'x' || c == 'X' || c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
           c == ',' || c == '{' || c == '}' || c == ';';
}

}  // namespace

std::string ReadWordText(std::istream& in) {
    std::size_t digits = 0;
    bool foreign = false;
    std::string text;
    const TInputEnd end = ReadStandardInput(in, text, kMaxStandardInput, [&](std::string_view piece) {
        for (const char c : piece) {
            if (IsHexDigit(c)) ++digits;
            foreign = foreign || !CanBeInAWord(c);
        }
        return foreign || digits > kMaxWordDigits;
    });
    if (end == TInputEnd::TooLarge) {
        throw Error(std::string(kStandardInputName) + " is too large to be a configuration word");
    }
    // A foreign character is named by the parser, with its position.
    if (end == TInputEnd::Stopped && !foreign) {
        throw EWordTextError("more than 120 digits on " + std::string(kStandardInputName));
    }
    return text;
}

}  // namespace nrf::cli
