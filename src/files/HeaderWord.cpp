#include "files/HeaderWord.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "word/CScanner.h"
#include "word/TextForms.h"

namespace nrf {

namespace {

// A bare "_configuration" does not match: something must stand before the suffix.
bool IsConfigurationName(std::string_view name) noexcept {
    constexpr std::string_view kName = "configuration";
    constexpr std::string_view kSuffix = "_configuration";
    return name == kName ||
           (name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix);
}

bool Is(const TCToken& t, char c) noexcept {
    return t.Kind == TCTokenKind::Punctuator && t.Text[0] == c;
}

// The C file's tokens with one of lookahead, so that the token after a
// declaration that turned out to be none is looked at again.
class TTokens {
public:
    TTokens(std::string_view text, const std::string& fileName)
        : text_(text), file_(fileName), scan_(text, true) {}

    TCToken Next() {
        if (held_) {
            held_ = false;
            return heldToken_;
        }
        return scan_.Next();
    }
    // Only a token whose text outlives the next Next (held tokens are
    // punctuators or names, never spelled anew).
    void PutBack(const TCToken& t) {
        held_ = true;
        heldToken_ = t;
    }
    // Inside a declaration of the array: a trigraph is refused by name.
    TCToken NextInArray() {
        const TCToken t = Next();
        if (t.Kind == TCTokenKind::Trigraph) {
            throw EHeaderWordError(
                file_ + ": " +
                TrigraphRefusal(t.Text, " on line " + std::to_string(LineOf(text_, t.Position))));
        }
        return t;
    }

private:
    std::string_view text_;
    const std::string& file_;
    TCScanner scan_;
    bool held_ = false;
    TCToken heldToken_;
};

// An array found: its name, and its items as bytes (a bad item as 0, the
// first such named).
struct TFound {
    std::string Name;
    std::vector<std::uint8_t> Items;
    std::size_t BadItem = 0;  // 1-based, 0 for none
    std::string BadText;
};

}  // namespace

bool IsCFileName(std::string_view name) noexcept {
    for (std::string_view ending : kCFileEndings) {
        // The name must be longer than the ending, so a file called just ".h" is not taken.
        if (name.size() <= ending.size()) continue;
        const std::string_view tail = name.substr(name.size() - ending.size());
        bool same = true;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            // Only the name is folded, "Radio.HPP" to ".hpp" at its end; the endings in
            // kCFileEndings have to be lower case.
            const char a =
                tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
            same = same && a == ending[i];
        }
        if (same) return true;
    }
    return false;
}

namespace {

// The one configuration array of the text, its items each a byte (any
// count of them). One pass over the tokens, keeping the first array found
// whole and of the others their number and the second's name.
TFound FindConfigurationArray(std::string_view text, const std::string& fileName) {
    TTokens tokens(text, fileName);
    std::optional<TFound> first;
    std::string second;
    std::size_t count = 0;
    std::string declared;  // a name declared without an initializer
    for (TCToken t = tokens.Next(); t.Kind != TCTokenKind::End; t = tokens.Next()) {
        if (t.Kind != TCTokenKind::Identifier || !IsConfigurationName(t.Text)) continue;
        std::string name(t.Text);
        TCToken after = tokens.NextInArray();
        if (!Is(after, '[')) {
            tokens.PutBack(after);
            continue;
        }
        // No array is defined between the brackets: the search goes on after
        // them, so that each token is looked at once ("configuration["
        // repeated would otherwise be scanned to its end from every copy).
        do {
            after = tokens.NextInArray();
        } while (after.Kind != TCTokenKind::End && !Is(after, ']'));
        if (after.Kind == TCTokenKind::End) {
            declared = name;
            break;
        }
        after = tokens.NextInArray();
        if (!Is(after, '=')) {
            declared = name;
            tokens.PutBack(after);
            continue;
        }
        after = tokens.NextInArray();
        if (!Is(after, '{')) {
            tokens.PutBack(after);
            continue;
        }
        TFound f{name, {}, 0, {}};
        bool closed = false;
        for (after = tokens.NextInArray(); after.Kind != TCTokenKind::End; after = tokens.NextInArray()) {
            if (Is(after, '}')) {
                closed = true;
                break;
            }
            if (Is(after, ',') || count > 0) continue;
            unsigned long value = 0x100;  // no byte, unless the item is one
            if (after.Kind == TCTokenKind::Number) value = CIntegerConstant(after.Text).value_or(0x100);
            if (value > 0xFF && f.BadItem == 0) {
                f.BadItem = f.Items.size() + 1;
                f.BadText = QuotedStart(after.Text);
            }
            f.Items.push_back(static_cast<std::uint8_t>(value <= 0xFF ? value : 0));
        }
        if (!closed) throw EHeaderWordError(fileName + ": " + f.Name + " has no closing '}'");
        if (count == 0) {
            first = std::move(f);
        } else if (count == 1) {
            second = f.Name;
        }
        ++count;
    }

    if (!first) {
        if (!declared.empty()) {
            throw EHeaderWordError(fileName + ": declares " + declared +
                                   " but does not define it; decode the source file that does");
        }
        throw EHeaderWordError(fileName + ": no configuration array (15 bytes) found");
    }
    if (count > 1) {
        throw EHeaderWordError(fileName + ": " + std::to_string(count) + " configuration arrays (" +
                               first->Name + ", " + second + (count > 2 ? ", ..." : "") +
                               "); decode one at a time");
    }
    return std::move(*first);
}

std::string ItemCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " item" : " items");
}

void RefuseBadItem(const TFound& f, const std::string& fileName) {
    if (f.BadItem != 0) {
        throw EHeaderWordError(fileName + ": " + f.Name + ": item " + std::to_string(f.BadItem) + " " +
                               f.BadText + " is not a byte (0 to 255)");
    }
}

}  // namespace

TWordBytes ConfigurationArrayBytes(std::string_view text, const std::string& fileName) {
    const TFound f = FindConfigurationArray(text, fileName);
    const std::optional<TWordBytes> bytes = WordFromItems(f.Items);
    if (!bytes) {
        throw EHeaderWordError(fileName + ": " + f.Name + " has " + ItemCount(f.Items.size()) +
                               ", not the 15 bytes of a configuration word");
    }
    RefuseBadItem(f, fileName);
    return *bytes;
}

TWordForm ConfigurationArrayForm(std::string_view text, const std::string& fileName, const TWordBytes& base,
                                 std::string_view baseName) {
    const TFound f = FindConfigurationArray(text, fileName);
    // The word's forms in drivers' code (ReadWordForm): 14, 15, 16, 18 or 19 items.
    const std::size_t n = f.Items.size();
    if (n != 14 && n != 15 && n != 16 && n != 18 && n != 19) {
        throw EHeaderWordError(fileName + ": " + f.Name + " has " + ItemCount(n) +
                               ", not the 15 bytes of a configuration word");
    }
    RefuseBadItem(f, fileName);
    try {
        return ReadWordForm(f.Items, base, baseName);
    } catch (const EWordTextError&) {
        throw EHeaderWordError(
            fileName + ": the configuration array has " + std::to_string(n) +
            " items, and its first is not their count: not a form of the configuration word");
    }
}

}  // namespace nrf
