#include "files/HeaderWord.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "word/TextForms.h"

namespace nrf {

namespace {

enum class TKind { Identifier, Number, Punctuator, Other };

struct TToken {
    TKind Kind;
    std::string_view Text;
};

bool IsIdentStart(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentChar(char c) noexcept {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}
bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The C tokens that matter here. Comments, preprocessor lines (with their
// continuations), string literals and character constants are left out, so
// that nothing inside them is taken for the array.
std::vector<TToken> Tokenize(std::string_view text) {
    std::vector<TToken> tokens;
    std::size_t i = 0;
    bool lineStart = true;  // only blanks so far on this line
    const auto skipLine = [&text, &i]() {
        for (; i < text.size() && text[i] != '\n'; ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // continued
            if (text[i] == '\\' && i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') i += 2;
        }
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (IsBlank(c)) {
            ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            skipLine();
        } else if (c == '#' && lineStart) {
            skipLine();
        } else if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2u : 1u;
            tokens.push_back({TKind::Other, text.substr(i, 1)});
            i = j + 1;
            lineStart = false;
        } else if (IsIdentStart(c)) {
            std::size_t j = i;
            while (j < text.size() && IsIdentChar(text[j])) ++j;
            tokens.push_back({TKind::Identifier, text.substr(i, j - i)});
            i = j;
            lineStart = false;
        } else if (c >= '0' && c <= '9') {
            std::size_t j = i;  // a preprocessing number: digits, letters, "_" and "."
            while (j < text.size() && (IsIdentChar(text[j]) || text[j] == '.')) ++j;
            tokens.push_back({TKind::Number, text.substr(i, j - i)});
            i = j;
            lineStart = false;
        } else {
            tokens.push_back({TKind::Punctuator, text.substr(i, 1)});
            ++i;
            lineStart = false;
        }
    }
    return tokens;
}

// A C integer constant: 0x hex, 0 octal or decimal, then an optional
// u/U/l/L suffix. Nothing when it is none, or too large to matter.
std::optional<unsigned long> IntegerConstant(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 &&
           (text[end - 1] == 'u' || text[end - 1] == 'U' || text[end - 1] == 'l' || text[end - 1] == 'L')) {
        --end;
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
    for (char c : digits) {
        unsigned d;
        if (c >= '0' && c <= '9') {
            d = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            d = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        if (d >= base) return std::nullopt;
        value = value * base + d;
        if (value > 0xFFFFFFFFul) return std::nullopt;
    }
    return value;
}

bool IsConfigurationName(std::string_view name) noexcept {
    constexpr std::string_view kName = "configuration";
    constexpr std::string_view kSuffix = "_configuration";
    return name == kName ||
           (name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix);
}

bool Is(const TToken& t, char c) noexcept {
    return t.Kind == TKind::Punctuator && t.Text[0] == c;
}

struct TFound {
    std::string Name;
    std::vector<std::string_view> Items;
};

}  // namespace

bool IsCFileName(std::string_view name) noexcept {
    for (std::string_view ending : kCFileEndings) {
        if (name.size() <= ending.size()) continue;
        const std::string_view tail = name.substr(name.size() - ending.size());
        bool same = true;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            const char a =
                tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
            same = same && a == ending[i];
        }
        if (same) return true;
    }
    return false;
}

namespace {

// The items of the one configuration array, each a byte; any count of them.
std::vector<std::uint8_t> ConfigurationArrayItems(std::string_view text, const std::string& fileName,
                                                  bool anyForm) {
    const std::vector<TToken> tokens = Tokenize(text);
    std::vector<TFound> found;
    std::string declared;  // a name declared without an initializer
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        if (tokens[k].Kind != TKind::Identifier || !IsConfigurationName(tokens[k].Text) ||
            !Is(tokens[k + 1], '[')) {
            continue;
        }
        std::size_t j = k + 2;
        while (j < tokens.size() && !Is(tokens[j], ']')) ++j;
        // No array is defined between the brackets: the search goes on after
        // them, so that each token is looked at once ("configuration["
        // repeated would otherwise be scanned to its end from every copy).
        if (j + 1 >= tokens.size() || !Is(tokens[j + 1], '=')) {
            declared = std::string(tokens[k].Text);
            k = j;
            continue;
        }
        if (j + 2 >= tokens.size() || !Is(tokens[j + 2], '{')) {
            k = j;
            continue;
        }
        TFound f{std::string(tokens[k].Text), {}};
        bool closed = false;
        for (j += 3; j < tokens.size(); ++j) {
            if (Is(tokens[j], '}')) {
                closed = true;
                break;
            }
            if (Is(tokens[j], ',')) continue;
            f.Items.push_back(tokens[j].Text);
        }
        if (!closed) throw EHeaderWordError(fileName + ": " + f.Name + " has no closing '}'");
        found.push_back(std::move(f));
        k = j;
    }

    if (found.empty()) {
        if (!declared.empty()) {
            throw EHeaderWordError(fileName + ": declares " + declared +
                                   " but does not define it; decode the source file that does");
        }
        throw EHeaderWordError(fileName + ": no configuration array (15 bytes) found");
    }
    if (found.size() > 1) {
        throw EHeaderWordError(fileName + ": " + std::to_string(found.size()) + " configuration arrays (" +
                               found[0].Name + ", " + found[1].Name + (found.size() > 2 ? ", ..." : "") +
                               "); decode one at a time");
    }
    const TFound& f = found.front();
    // The word's forms in drivers' code (ReadWordForm): 14, 15, 16, 18 or 19 items.
    const std::size_t n = f.Items.size();
    if (anyForm ? (n != 14 && n != 15 && n != 16 && n != 18 && n != 19) : n != 15) {
        throw EHeaderWordError(fileName + ": " + f.Name + " has " + std::to_string(f.Items.size()) +
                               (f.Items.size() == 1 ? " item" : " items") +
                               ", not the 15 bytes of a configuration word");
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < f.Items.size(); ++i) {
        const auto value = IntegerConstant(f.Items[i]);
        if (!value || *value > 0xFF) {
            throw EHeaderWordError(fileName + ": " + f.Name + ": item " + std::to_string(i + 1) + " " +
                                   QuotedStart(f.Items[i]) + " is not a byte (0 to 255)");
        }
        bytes.push_back(static_cast<std::uint8_t>(*value));
    }
    return bytes;
}

}  // namespace

TWordBytes ConfigurationArrayBytes(std::string_view text, const std::string& fileName) {
    const std::vector<std::uint8_t> items = ConfigurationArrayItems(text, fileName, false);
    TWordBytes bytes{};
    std::copy(items.begin(), items.end(), bytes.begin());
    return bytes;
}

TWordForm ConfigurationArrayForm(std::string_view text, const std::string& fileName, const TWordBytes& base,
                                 std::string_view baseName) {
    const std::vector<std::uint8_t> items = ConfigurationArrayItems(text, fileName, true);
    try {
        return ReadWordForm(items, base, baseName);
    } catch (const EWordTextError&) {
        throw EHeaderWordError(
            fileName + ": the configuration array has " + std::to_string(items.size()) +
            " items, and its first is not their count: not a form of the configuration word");
    }
}

}  // namespace nrf
