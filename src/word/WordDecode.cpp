#include "word/WordDecode.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "word/CScanner.h"
#include "word/TextForms.h"

namespace nrf {

namespace {

bool IsSeparator(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

// Printable characters are shown as themselves, others by their code, so a
// message never carries a control character to the terminal.
std::string Shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    char buf[16];
    if (u >= 0x20 && u < 0x7F) {
        std::snprintf(buf, sizeof buf, "'%c'", c);
    } else {
        std::snprintf(buf, sizeof buf, "0x%02X", u);
    }
    return buf;
}

struct Group {
    std::size_t Position;  // 1-based, where the group starts (its "0x" if any)
    bool Prefixed;
    std::string Digits;
};

std::vector<Group> SplitGroups(std::string_view text) {
    std::vector<Group> groups;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        Group g{i + 1, false, {}};
        if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            g.Prefixed = true;
            i += 2;
        }
        for (; i < text.size() && !IsSeparator(text[i]); ++i) {
            if (HexDigitValue(text[i]) < 0) {
                throw EWordTextError("unexpected character " + Shown(text[i]) + " at position " +
                                     std::to_string(i + 1));
            }
            g.Digits.push_back(text[i]);
        }
        if (g.Prefixed && g.Digits.empty()) {
            throw EWordTextError("no hex digits after '0x' at position " + std::to_string(g.Position));
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

// The Bits form: exactly 120 binary digits, however grouped, no "0x".
bool ReadAsBits(const std::vector<Group>& groups, TWordBytes& bytes) {
    std::size_t count = 0;
    for (const Group& g : groups) {
        if (g.Prefixed) return false;
        for (char c : g.Digits) {
            if (c != '0' && c != '1') return false;
        }
        count += g.Digits.size();
    }
    if (count != 120) return false;
    bytes.fill(0);
    std::size_t k = 0;
    for (const Group& g : groups) {
        for (char c : g.Digits) {
            bytes[k / 8] =
                static_cast<std::uint8_t>((static_cast<unsigned>(bytes[k / 8]) << 1) | (c == '1' ? 1u : 0u));
            ++k;
        }
    }
    return true;
}

// C comments become blanks, so that positions in messages still count from
// the text as given; a "//" comment goes on over a line that a backslash
// ends, as C has it. A "/*" without its "*/" is no word.
std::string WithoutComments(std::string_view text) {
    std::string out(text);
    std::size_t i = 0;
    while (i + 1 < out.size()) {
        if (out[i] != '/' || (out[i + 1] != '/' && out[i + 1] != '*')) {
            ++i;
            continue;
        }
        std::size_t stop = out.size();
        if (out[i + 1] == '/') {
            for (std::size_t from = i + 2;;) {
                const std::size_t nl = out.find('\n', from);
                if (nl == std::string::npos) break;
                const bool continued =
                    out[nl - 1] == '\\' || (nl >= 2 && out[nl - 1] == '\r' && out[nl - 2] == '\\');
                if (!continued) {
                    stop = nl;
                    break;
                }
                from = nl + 1;
            }
        } else {
            const std::size_t close = out.find("*/", i + 2);
            if (close == std::string::npos) {
                throw EWordTextError("'/*' at position " + std::to_string(i + 1) + " has no closing '*/'");
            }
            stop = close + 2;
        }
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(i),
                  out.begin() + static_cast<std::ptrdiff_t>(stop), ' ');
        i = stop;
    }
    return out;
}

// The word of the bytes read, or the error that names how many there were:
// "bytes of hex" of a bare form, "items in the braces" of C.
TWordBytes TakeWord(const std::vector<std::uint8_t>& items, std::string_view what) {
    const std::optional<TWordBytes> bytes = WordFromItems(items);
    if (!bytes)
        throw EWordTextError("expected 15 " + std::string(what) + ", found " + std::to_string(items.size()));
    return *bytes;
}

// The bare forms: groups of hex digits, or the 120 binary digits of Bits;
// the bytes read, however many.
std::vector<std::uint8_t> ParseBareItems(std::string_view text) {
    const std::vector<Group> groups = SplitGroups(WithoutComments(text));
    TWordBytes bits{};
    if (ReadAsBits(groups, bits)) return {bits.begin(), bits.end()};

    std::vector<std::uint8_t> items;
    for (const Group& g : groups) {
        if (g.Digits.size() % 2 != 0) {
            throw EWordTextError("odd number of hex digits in " + QuotedStart(g.Digits) + " at position " +
                                 std::to_string(g.Position + (g.Prefixed ? 2 : 0)));
        }
        for (std::size_t k = 0; k < g.Digits.size(); k += 2) {
            items.push_back(
                static_cast<std::uint8_t>(HexDigitValue(g.Digits[k]) * 16 + HexDigitValue(g.Digits[k + 1])));
        }
    }
    return items;
}

std::string At(const TCToken& t) {
    return " at position " + std::to_string(t.Position + 1);
}

bool Is(const TCToken& t, char c) noexcept {
    return t.Kind == TCTokenKind::Punctuator && t.Text.size() == 1 && t.Text[0] == c;
}

// The next token of C text; a trigraph is refused by name.
TCToken NextOf(TCScanner& scan) {
    TCToken t = scan.Next();
    if (t.Kind == TCTokenKind::Trigraph) throw EWordTextError(TrigraphRefusal(t.Text, At(t)));
    return t;
}

// What may stand before the "=" of a declaration: names (types,
// qualifiers, storage words, macros such as __code or PROGMEM), the array's
// size in brackets, a macro's parentheses, a pointer's star.
bool CanBeInADeclarationHead(const TCToken& t) noexcept {
    return t.Kind == TCTokenKind::Identifier || t.Kind == TCTokenKind::Number || Is(t, '[') || Is(t, ']') ||
           Is(t, '(') || Is(t, ')') || Is(t, '*') || Is(t, ',');
}

enum class TCForm { None, Initializer, Declaration };

// Moves the scanner to the "{" of a C initializer that the text is, alone
// ("{...}") or in a whole declaration ("static const uint8_t cfg[15] =
// {...}": a head that opens with a name and ends with a name or "]", then
// "=" and "{"). None for any other text, which is then read as a bare
// word, for its parser to name what is wrong with it.
TCForm ToInitializer(TCScanner& scan, TCToken& brace) {
    TCToken t = NextOf(scan);
    if (Is(t, '{')) {
        brace = t;
        return TCForm::Initializer;
    }
    if (t.Kind != TCTokenKind::Identifier) return TCForm::None;
    bool endsWell = true;  // the head so far ends with a name or "]"
    for (t = NextOf(scan); !Is(t, '='); t = NextOf(scan)) {
        if (!CanBeInADeclarationHead(t)) return TCForm::None;
        endsWell = t.Kind == TCTokenKind::Identifier || Is(t, ']');
    }
    if (!endsWell) return TCForm::None;
    t = NextOf(scan);
    if (!Is(t, '{')) return TCForm::None;
    brace = t;
    return TCForm::Declaration;
}

// A C initializer from its "{" on: items that are C integer constants of
// one byte, separated by commas (one after the last may stand), the "}",
// an optional ";", and nothing else; the bytes read, however many.
std::vector<std::uint8_t> ParseInitializer(TCScanner& scan, const TCToken& brace, bool declaration) {
    std::vector<std::uint8_t> items;
    bool itemDue = true;  // after the "{" or a comma
    for (TCToken t = NextOf(scan);; t = NextOf(scan)) {
        if (t.Kind == TCTokenKind::End) {
            if (scan.UnclosedComment() != TCScanner::npos) {
                throw EWordTextError("'/*' at position " + std::to_string(scan.UnclosedComment() + 1) +
                                     " has no closing '*/'");
            }
            throw EWordTextError("'{'" + At(brace) + " has no closing '}'");
        }
        if (Is(t, '}')) break;
        if (Is(t, ',') && !itemDue) {
            itemDue = true;
            continue;
        }
        if (t.Kind != TCTokenKind::Number) {
            throw EWordTextError("unexpected character " + Shown(t.Text[0]) + At(t));
        }
        if (!itemDue) {
            throw EWordTextError("no comma between the items before " + QuotedStart(t.Text) + At(t) +
                                 " (C reads items separated by commas)");
        }
        const std::optional<unsigned long> value = CIntegerConstant(t.Text);
        if (!value) throw EWordTextError(QuotedStart(t.Text) + At(t) + " is not a C integer constant");
        if (*value > 0xFF) throw EWordTextError(QuotedStart(t.Text) + At(t) + " is not a byte (0 to 255)");
        items.push_back(static_cast<std::uint8_t>(*value));
        itemDue = false;
    }
    TCToken t = NextOf(scan);
    if (Is(t, ';')) t = NextOf(scan);
    if (t.Kind != TCTokenKind::End) {
        throw EWordTextError("unexpected character " + Shown(t.Text[0]) + At(t) + " after the end of the " +
                             (declaration ? "declaration" : "initializer"));
    }
    if (scan.UnclosedComment() != TCScanner::npos) {
        throw EWordTextError("'/*' at position " + std::to_string(scan.UnclosedComment() + 1) +
                             " has no closing '*/'");
    }
    return items;
}

// The bytes of a text in any of the forms, however many, and what to call
// them in a message: C's items when it is an initializer, hex otherwise.
struct TItems {
    std::vector<std::uint8_t> Bytes;
    std::string_view What;
};

TItems ParseWordItems(std::string_view text) {
    TCScanner scan(text, false);
    TCToken brace;
    const TCForm form = ToInitializer(scan, brace);
    if (form != TCForm::None)
        return {ParseInitializer(scan, brace, form == TCForm::Declaration), "items in the braces"};
    return {ParseBareItems(text), "bytes of hex"};
}

constexpr std::size_t kLowEndSize = 14;    // DATA2_W left out
constexpr std::size_t kRegisterSize = 18;  // the test field, then the word

}  // namespace

std::optional<TWordBytes> WordFromItems(std::span<const std::uint8_t> items) noexcept {
    TWordBytes bytes{};
    if (items.size() != bytes.size()) return std::nullopt;
    std::copy(items.begin(), items.end(), bytes.begin());
    return bytes;
}

TWordBytes ParseWordText(std::string_view text) {
    const TItems items = ParseWordItems(text);
    return TakeWord(items.Bytes, items.What);
}

TWordForm ReadWordForm(std::span<const std::uint8_t> items, const TWordBytes& base, std::string_view baseName,
                       std::string_view what) {
    constexpr std::size_t kWordSize = 15;
    TWordForm form;
    std::size_t first = 0;
    std::string counted;
    // A length byte: the count of the bytes after it, 15 or 18. Fifteen
    // bytes are always the word, so a length byte before 14 is not told.
    const std::size_t after = items.empty() ? 0 : items.size() - 1;
    if (!items.empty() && items[0] == after && (after == kWordSize || after == kRegisterSize)) {
        first = 1;
        counted = "a length byte (" + std::to_string(after) + ") first; ";
    }
    const std::span<const std::uint8_t> rest = items.subspan(first);
    if (const std::optional<TWordBytes> word = WordFromItems(rest)) {
        form.Bytes = *word;
        if (!counted.empty()) form.Note = counted + "then the 15 bytes of the word";
    } else if (rest.size() == kLowEndSize) {
        // A shorter word updates the low end of the register: DATA2_W keeps
        // what the chip had.
        form.Bytes = base;
        std::copy(rest.begin(), rest.end(), form.Bytes.begin() + 1);
        form.Note = counted + "14 bytes: the low end of the word; DATA2_W kept from " +
                    std::string(baseName) + " (" + HexByte(base[0]) + ")";
    } else if (rest.size() == kRegisterSize) {
        // The 144-bit register: its 24-bit test field sits above the word.
        std::array<std::uint8_t, 3> test{};
        std::copy(rest.begin(), rest.begin() + 3, test.begin());
        form.Bytes = *WordFromItems(rest.subspan(3));
        form.TestField = test;
        form.Note = counted + "18 bytes: the test field " + HexByte(test[0]) + " " + HexByte(test[1]) + " " +
                    HexByte(test[2]) + ", then the 15 bytes of the word";
    } else {
        // The word is what is asked for; the drivers' counts are named
        // too, so that whoever holds 14 or 18 bytes knows they are read.
        throw EWordTextError("expected 15 " + std::string(what) + " (or 14 or 18), found " +
                             std::to_string(items.size()));
    }
    return form;
}

TWordForm ParseWordForms(std::string_view text, const TWordBytes& base, std::string_view baseName) {
    const TItems items = ParseWordItems(text);
    return ReadWordForm(items.Bytes, base, baseName, items.What);
}

std::uint64_t WordBits(const TWordBytes& bytes, const TWordBits& field) noexcept {
    std::uint64_t value = 0;
    for (int bit = field.High; bit >= field.Low; --bit) {
        const std::size_t at = static_cast<std::size_t>(119 - bit);  // bit 119 is the first of byte 0
        value = (value << 1) | ((static_cast<unsigned>(bytes[at / 8]) >> (7 - at % 8)) & 1u);
    }
    return value;
}

TWordBytes WordBytes(const TConfigWord& word) {
    return ParseWordText(word.ByteCode);
}

namespace {

// The rows in the order of their fields in the word, from bit 119 down, as
// the findings are listed; the other reading of a field's bits is left out.
struct TRowsInWordOrder {
    std::array<const TSettingRow*, kSettingCount> Rows{};
    std::size_t Count = 0;
};
consteval TRowsInWordOrder RowsInWordOrder() {
    TRowsInWordOrder order;
    for (const TSettingRow& row : kSettingTable) {
        if (row.OtherReading) continue;
        std::size_t at = order.Count++;
        for (; at > 0 && order.Rows[at - 1]->Bits.High < row.Bits.High; --at)
            order.Rows[at] = order.Rows[at - 1];
        order.Rows[at] = &row;
    }
    return order;
}
constexpr TRowsInWordOrder kDecodeOrder = RowsInWordOrder();

// A number's bits back to its value in whole units, with a finding for bits
// that are not whole units or are above the number's limit.
std::string DecodeNumber(const TSettingRow& row, unsigned raw, std::vector<TDecodeFinding>& findings) {
    const auto perUnit = static_cast<unsigned>(row.BitsPerUnit);
    const std::string value = std::to_string(raw / perUnit);
    const bool above = raw / perUnit > static_cast<unsigned>(row.Limit.Max);
    std::string message;
    if (row.Unit == TUnit::Bytes) {
        if (raw % perUnit != 0) {
            message = std::to_string(raw) + " bits is not a whole number of bytes; decoded as " + value;
        } else if (above) {
            message = std::to_string(raw) + " bits is more than " + std::string(row.Words.Beyond) +
                      "; decoded as " + value;
        }
    } else if (above) {
        message = std::to_string(raw) + " is above " + std::string(row.Words.Beyond);
    }
    if (!message.empty()) findings.push_back({row.Id, raw, std::move(message)});
    return value;
}

// A choice's code back to its value; a code that names no choice leaves the
// setting as a new TRadioSettings has it, with a finding.
void DecodeChoice(const TSettingRow& row, unsigned code, TRadioSettings& s,
                  std::vector<TDecodeFinding>& findings) {
    if (const TChoice* c = ChoiceByCode(row.Id, code)) {
        row.Stored.Set(s, c->Value);
        return;
    }
    const TChoice* kept = ChoiceByValue(row.Id, row.Stored.Get(s));
    findings.push_back({row.Id, code,
                        "code " + BinaryDigits(code, row.Bits.Width()) + " names no " +
                            std::string(row.Words.Noun) + "; decoded as " +
                            std::string(kept != nullptr ? kept->Shown : "")});
}

}  // namespace

TDecodedWord DecodeConfigWord(const TWordBytes& bytes) {
    TDecodedWord out;
    TRadioSettings& s = out.Settings;
    for (std::size_t i = 0; i < kDecodeOrder.Count; ++i) {
        const TSettingRow& row = *kDecodeOrder.Rows[i];
        switch (row.Kind) {
            case TSettingKind::Number:
                s.*row.Stored.Number =
                    DecodeNumber(row, static_cast<unsigned>(WordBits(bytes, row.Bits)), out.Findings);
                break;
            case TSettingKind::Address: {
                // Whole bytes, the first byte first; addresses in hex, two digits each.
                TAddressTexts& address = s.*row.Stored.Address;
                for (std::size_t k = 0; k < address.size(); ++k) {
                    const int high = row.Bits.High - 8 * static_cast<int>(k);
                    address[k] =
                        HexByte(static_cast<unsigned>(WordBits(bytes, {row.Bits.Name, high, high - 7})));
                }
                break;
            }
            case TSettingKind::Choice:
                DecodeChoice(row, static_cast<unsigned>(WordBits(bytes, row.Bits)), s, out.Findings);
                if (row.Switch != nullptr) s.*(row.Switch->On) = WordBits(bytes, row.Switch->Bit) != 0;
                break;
        }
    }
    return out;
}

}  // namespace nrf
