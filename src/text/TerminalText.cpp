#include "text/TerminalText.h"

#include <cstdint>
#include <vector>

#include "text/Utf8Text.h"

namespace nrf {

namespace {

// One character of the text: the bytes it came from, or its escape.
struct TShown {
    std::size_t at;      // where its bytes start in the text
    std::size_t length;  // how many bytes, when shown as they are
    char escape[8];      // its escape, when not ("" otherwise)
};

constexpr char kHex[] = "0123456789ABCDEF";

void Escape(TShown& shown, const char* prefix, std::uint32_t value, int digits) {
    std::size_t n = 0;
    for (const char* p = prefix; *p != '\0'; ++p) shown.escape[n++] = *p;
    for (int d = digits - 1; d >= 0; --d) shown.escape[n++] = kHex[(value >> (4 * d)) & 0xFu];
    shown.escape[n] = '\0';
}

// Characters that change how the rest of a line is laid out without being
// seen: the bidirectional marks, embeddings, overrides and isolates (U+202E
// shows a file name backwards) and the line and paragraph separators (a
// line of output forged within one line).
bool IsInvisibleLayout(std::uint32_t code) noexcept {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029;
}

TShown Next(std::string_view text, std::size_t at) {
    TShown shown{at, 0, ""};
    std::uint32_t code = 0;
    const std::size_t length = DecodeUtf8(text, at, code);
    if (length == 0) {
        Escape(shown, "\\x", static_cast<std::uint8_t>(text[at]), 2);
        shown.length = 1;
        return shown;
    }
    shown.length = length;
    switch (code) {
        case '\0':
            Escape(shown, "\\0", 0, 0);
            break;
        case '\t':
            Escape(shown, "\\t", 0, 0);
            break;
        case '\n':
            Escape(shown, "\\n", 0, 0);
            break;
        case '\r':
            Escape(shown, "\\r", 0, 0);
            break;
        default:
            if (code < 0x20 || code == 0x7F) {
                Escape(shown, "\\x", code, 2);
            } else if (code >= 0x80 && code <= 0x9F) {
                Escape(shown, "\\u", code, 4);
            } else if (IsInvisibleLayout(code)) {
                Escape(shown, "\\u", code, 4);
            }
    }
    return shown;
}

void Append(std::string& out, std::string_view text, const TShown& shown) {
    if (shown.escape[0] != '\0') {
        out += shown.escape;
    } else {
        out.append(text.substr(shown.at, shown.length));
    }
}

}  // namespace

std::string TerminalText(std::string_view text, std::size_t maxCharacters) {
    std::vector<TShown> shown;
    for (std::size_t at = 0; at < text.size();) {
        shown.push_back(Next(text, at));
        at += shown.back().length;
    }
    std::string out;
    if (shown.size() <= maxCharacters) {
        for (const TShown& s : shown) Append(out, text, s);
        return out;
    }
    const std::size_t kept = maxCharacters > 3 ? maxCharacters - 3 : 0;
    const std::size_t head = kept - kept / 3;
    const std::size_t tail = kept / 3;
    for (std::size_t i = 0; i < head; ++i) Append(out, text, shown[i]);
    out += "...";
    for (std::size_t i = shown.size() - tail; i < shown.size(); ++i) Append(out, text, shown[i]);
    return out;
}

}  // namespace nrf
