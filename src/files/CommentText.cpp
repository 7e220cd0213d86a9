#include "files/CommentText.h"

#include "text/Utf8Text.h"

namespace nrf {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::string Hex(std::uint32_t value, int digits) {
    std::string out;
    for (int d = digits - 1; d >= 0; --d) out += kHex[(value >> (4 * d)) & 0xFu];
    return out;
}

std::string CodeEscape(std::uint32_t code) {
    return code > 0xFFFF ? "\\U" + Hex(code, 8) : "\\u" + Hex(code, 4);
}

}  // namespace

bool IsInvisibleFormat(std::uint32_t code) noexcept {
    return code == 0x00AD || code == 0x061C || code == 0x180E || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x2064) ||
           (code >= 0x2066 && code <= 0x206F) || code == 0xFEFF || (code >= 0xFFF9 && code <= 0xFFFB) ||
           (code >= 0xE0001 && code <= 0xE007F);
}

std::string CommentSafe(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length = DecodeUtf8(text, i, code);
        if (length == 0) {
            out += "\\x" + Hex(static_cast<unsigned char>(text[i]), 2);
            ++i;
            continue;
        }
        if (IsInvisibleFormat(code) || (code >= 0x80 && code <= 0x9F)) {
            out += CodeEscape(code);
            i += length;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        char c = text[i++];
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
        if (!out.empty() && ((out.back() == '*' && c == '/') || (out.back() == '/' && c == '*') ||
                             (out.back() == '?' && c == '?'))) {
            out += ' ';
        }
        out += c;
    }
    return out;
}

std::string IncludeNameProblem(std::string_view name) {
    const std::string quoted = "'" + std::string(name) + "'";
    // "??=" and the other trigraphs become other characters in C99 and C++98.
    if (name.find("??") != std::string_view::npos) return quoted + " holds ??, which C reads as a trigraph";
    for (std::size_t i = 0; i < name.size();) {
        std::uint32_t code = 0;
        const std::size_t length = DecodeUtf8(name, i, code);
        if (length == 0) {  // a byte of another encoding: the compiler takes it as it is
            ++i;
            continue;
        }
        if (IsInvisibleFormat(code) || (code >= 0x80 && code <= 0x9F)) {
            return quoted + " holds U+" + Hex(code, code > 0xFFFF ? 5 : 4) +
                   ", an invisible character, which cannot be named in an #include line of the source file";
        }
        if (code == '"' || code == '\\' || code < 0x20)
            return quoted + " cannot be named in an #include line of the source file";
        i += length;
    }
    return "";
}

}  // namespace nrf
