// The integer conversion rule against a slow model written from the rule's
// words: same value or same rejection for every input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "word/Errors.h"
#include "word/IntConv.h"

namespace {

// Reads the text as the rule states it, with 64-bit arithmetic and strings.
std::optional<std::int32_t> Model(const std::string& text) {
    std::string rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    bool negative = false;
    // One sign at most: in "+-5" the minus stays in the text and fails the digit check.
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.erase(0, 1);
    }
    int base = 10;
    // The break lets only one prefix go: "0x$1F" keeps its "$" and is refused.
    for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.rfind(prefix, 0) == 0) {
            base = 16;
            rest.erase(0, std::string(prefix).size());
            break;
        }
    }
    // Empty text, blanks alone, a lone sign and a bare prefix all end here.
    if (rest.empty()) return std::nullopt;
    const std::string digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (rest.find_first_not_of(digits) != std::string::npos) return std::nullopt;
    // Leading zeros must not count towards the length limits below. A text of zeros alone leaves
    // nothing significant and gives 0.
    const std::size_t firstSignificant = rest.find_first_not_of('0');
    const std::string significant =
        firstSignificant == std::string::npos ? "" : rest.substr(firstSignificant);
    if (base == 16) {
        if (significant.size() > 8) return std::nullopt;
        std::uint32_t pattern =
            significant.empty() ? 0u : static_cast<std::uint32_t>(std::stoul(significant, nullptr, 16));
        // Hex is read as a 32-bit pattern, so negation wraps: "$FFFFFFFF" gives -1 and
        // "-$FFFFFFFF" gives 1.
        if (negative) pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }
    // Ten digits fit a long long, so stoll cannot overflow. The sign is applied before the range
    // check, since -2147483648 is valid and 2147483648 is not.
    if (significant.size() > 10) return std::nullopt;
    long long value = significant.empty() ? 0 : std::stoll(significant);
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Model(text);
    try {
        const std::int32_t got = nrf::StrToInt(text);
        if (!expected || *expected != got) std::abort();
    } catch (const nrf::EConvertError& e) {
        // A refusal is right only where the model refuses too, and the exception must carry the
        // whole text, NUL bytes included.
        if (expected) std::abort();
        if (e.Text() != text) std::abort();
        // A NUL byte is shown as \0: what() is a C string.
        std::string shown;
        for (const char c : text) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        if (std::string(e.what()) != "'" + shown + "' is not a valid integer value") std::abort();
    }
    return 0;
}
