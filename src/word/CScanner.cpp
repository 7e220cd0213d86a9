#include "word/CScanner.h"

#include <algorithm>
#include <array>

namespace nrf {

namespace {

// What a byte may begin, for the scanner's loops. Identifier and Digit
// come first: "at most Digit" is a character of a name or number.
enum class TClass : unsigned char { Identifier, Digit, Blank, Special, Other };

constexpr std::array<TClass, 256> kClass = [] {
    std::array<TClass, 256> table{};
    for (auto& entry : table) entry = TClass::Other;
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = TClass::Identifier;
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = TClass::Identifier;
    table['_'] = TClass::Identifier;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = TClass::Digit;
    for (const char c : {' ', '\t', '\r', '\v', '\f'}) table[static_cast<unsigned char>(c)] = TClass::Blank;
    // What may start a comment, a directive, a trigraph, a digraph, a
    // literal or a number, or is followed by a splice that matters.
    for (const char c : {'/', '#', '?', '<', '%', ':', '"', '\'', '.', '\\', '\n'})
        table[static_cast<unsigned char>(c)] = TClass::Special;
    return table;
}();

bool IsTrigraphEnd(char c) noexcept {
    return c == '=' || c == '(' || c == '/' || c == ')' || c == '\'' || c == '<' || c == '!' || c == '>' ||
           c == '-';
}

}  // namespace

// Offset i moved past the line splices that start there.
std::size_t TCScanner::Over(std::size_t i) const noexcept {
    const std::size_t n = text_.size();
    while (i < n && text_[i] == '\\') {
        if (i + 1 < n && text_[i + 1] == '\n') {
            i += 2;
        } else if (i + 2 < n && text_[i + 1] == '\r' && text_[i + 2] == '\n') {
            i += 3;
        } else {
            break;
        }
    }
    return i;
}

// The line end that closes a line comment or a preprocessor line from
// `from` on: the first one that no backslash continues.
std::size_t TCScanner::LineEnd(std::size_t from) const noexcept {
    for (;;) {
        const std::size_t nl = text_.find('\n', from);
        if (nl == npos) return text_.size();
        const bool continued =
            (nl >= 1 && text_[nl - 1] == '\\') || (nl >= 2 && text_[nl - 1] == '\r' && text_[nl - 2] == '\\');
        if (!continued) return nl;
        from = nl + 1;
    }
}

// Just past the closing quote of the literal that opens at `open`, or at the
// line end of one that is not closed.
std::size_t TCScanner::LiteralEnd(std::size_t open) const noexcept {
    const char quote = text_[open];
    const std::size_t n = text_.size();
    std::size_t i = Over(open + 1);
    while (i < n && text_[i] != quote && text_[i] != '\n') {
        if (text_[i] == '\\') i = Over(i + 1);
        if (i < n && text_[i] != '\n') i = Over(i + 1);
    }
    return i < n && text_[i] == quote ? i + 1 : i;
}

TCToken TCScanner::Spelled(TCTokenKind kind, std::size_t start, std::size_t end, bool spliced) {
    pos_ = end;
    if (!spliced) return {kind, text_.substr(start, end - start), start};
    spelled_.clear();
    for (std::size_t i = start; i < end; i = Over(i + 1)) spelled_.push_back(text_[i]);
    return {kind, spelled_, start};
}

TCToken TCScanner::Next() {
    const std::size_t n = text_.size();
    const char* const text = text_.data();
    for (;;) {
        // Blanks and line ends, the most common bytes of a C file, in a
        // tight loop.
        while (pos_ < n) {
            const auto u = static_cast<unsigned char>(text[pos_]);
            if (kClass[u] == TClass::Blank) {
                ++pos_;
            } else if (u == '\n') {
                lineStart_ = true;
                ++pos_;
            } else {
                break;
            }
        }
        if (pos_ < n && text[pos_] == '\\') {
            const std::size_t after = Over(pos_);
            if (after != pos_) {
                pos_ = after;
                continue;
            }
        }
        if (pos_ >= n) return {TCTokenKind::End, {}, n};
        const std::size_t start = pos_;
        const char c = text[start];
        const TClass kind = kClass[static_cast<unsigned char>(c)];

        if (kind == TClass::Identifier || kind == TClass::Digit) {
            // A name, or a preprocessing number: digits, letters, "_", "."
            // and the sign of an exponent. The loop runs over plain
            // characters; a backslash may be a splice inside the token.
            lineStart_ = false;
            const bool number = kind == TClass::Digit;
            std::size_t end = start + 1;
            bool spliced = false;
            for (;;) {
                while (end < n && (kClass[static_cast<unsigned char>(text[end])] <= TClass::Digit ||
                                   (number && text[end] == '.'))) {
                    ++end;
                }
                if (end >= n) break;
                const char d = text[end];
                if (number && (d == '+' || d == '-')) {
                    const char last = text[end - 1];
                    if (last == 'e' || last == 'E' || last == 'p' || last == 'P') {
                        ++end;
                        continue;
                    }
                    break;
                }
                if (d != '\\') break;
                const std::size_t k = Over(end);
                if (k == end || k >= n) break;
                const char e = text[k];
                if (!(kClass[static_cast<unsigned char>(e)] <= TClass::Digit || (number && e == '.'))) break;
                spliced = true;
                end = k + 1;
            }
            if (spliced)
                return Spelled(number ? TCTokenKind::Number : TCTokenKind::Identifier, start, end, true);
            pos_ = end;
            return {number ? TCTokenKind::Number : TCTokenKind::Identifier, text_.substr(start, end - start),
                    start};
        }

        if (kind == TClass::Other) {
            // A punctuator that opens nothing: most of what is neither a
            // name, a number nor a blank.
            lineStart_ = false;
            pos_ = start + 1;
            return {TCTokenKind::Punctuator, text_.substr(start, 1), start};
        }
        const std::size_t second = Over(start + 1);
        const char next = second < n ? text[second] : '\0';
        if (c == '/' && next == '*') {
            // Closed by the first "*/", which a splice may run through.
            std::size_t from = second + 1;
            for (;;) {
                const std::size_t star = text_.find('*', from);
                if (star == npos) {
                    unclosed_ = start;
                    pos_ = n;
                    break;
                }
                const std::size_t after = Over(star + 1);
                if (after < n && text[after] == '/') {
                    pos_ = after + 1;
                    break;
                }
                from = star + 1;
            }
            continue;
        }
        if (c == '/' && next == '/') {
            pos_ = LineEnd(second + 1);
            continue;
        }
        if (directives_ && lineStart_ && (c == '#' || (c == '%' && next == ':'))) {
            pos_ = LineEnd(start + 1);
            continue;
        }
        lineStart_ = false;

        if (c == '?' && next == '?') {
            const std::size_t third = Over(second + 1);
            if (third < n && IsTrigraphEnd(text[third])) {
                return Spelled(TCTokenKind::Trigraph, start, third + 1, third != start + 2);
            }
        }
        // Digraphs: C reads "<%" as "{", and so on.
        const char* digraph = nullptr;
        if (c == '<' && next == '%') digraph = "{";
        if (c == '%' && next == '>') digraph = "}";
        if (c == '<' && next == ':') digraph = "[";
        if (c == ':' && next == '>') digraph = "]";
        if (c == '%' && next == ':') digraph = "#";
        if (digraph != nullptr) {
            pos_ = second + 1;
            return {TCTokenKind::Punctuator, digraph, start};
        }
        if (c == '"' || c == '\'') {
            pos_ = LiteralEnd(start);
            return {TCTokenKind::Literal, text_.substr(start, 1), start};
        }
        if (c == '.' && next >= '0' && next <= '9') {
            // ".5": a number that opens with its point.
            std::size_t end = second + 1;
            while (end < n &&
                   (kClass[static_cast<unsigned char>(text[end])] <= TClass::Digit || text[end] == '.'))
                ++end;
            return Spelled(TCTokenKind::Number, start, end, second != start + 1);
        }
        pos_ = start + 1;
        return {TCTokenKind::Punctuator, text_.substr(start, 1), start};
    }
}

std::optional<unsigned long> CIntegerConstant(std::string_view text) noexcept {
    // The suffix: at most one u and one l or ll (of one case), either first.
    std::size_t end = text.size();
    bool u = false;
    bool l = false;
    for (int part = 0; part < 2 && end > 0; ++part) {
        const char c = text[end - 1];
        if (!u && (c == 'u' || c == 'U')) {
            u = true;
            --end;
        } else if (!l && (c == 'l' || c == 'L')) {
            l = true;
            --end;
            if (end > 0 && text[end - 1] == c) --end;
        }
    }
    std::string_view digits = text.substr(0, end);
    unsigned base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    } else if (digits.size() > 1 && digits[0] == '0') {
        base = 8;
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    unsigned long value = 0;
    for (const char c : digits) {
        unsigned d = 16;
        if (c >= '0' && c <= '9') {
            d = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            d = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        }
        if (d >= base) return std::nullopt;
        value = value * base + d;
        if (value > 0xFFFFFFFFul) return std::nullopt;
    }
    return value;
}

std::string TrigraphRefusal(std::string_view trigraph, std::string_view where) {
    constexpr std::string_view kEnds = "=(/)'<!>-";
    constexpr std::string_view kMeanings = "#[\\]^{|}~";
    const std::size_t at = trigraph.size() == 3 ? kEnds.find(trigraph[2]) : std::string_view::npos;
    const std::string meaning =
        at == std::string_view::npos ? std::string("?") : std::string(1, kMeanings[at]);
    return "the trigraph '" + std::string(trigraph) + "'" + std::string(where) +
           " is not read, as compilers differ on it; write '" + meaning + "'";
}

std::size_t LineOf(std::string_view text, std::size_t offset) noexcept {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
}

}  // namespace nrf
