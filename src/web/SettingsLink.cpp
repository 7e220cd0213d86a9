/*
 * Turns radio settings into "name=value" pairs joined by "&" and back, both directions led by
 * kSettingTable. Writing walks the table and forms each value by its row's kind; reading cuts the
 * fragment at "&", finds the row by name and hands the decoded value to the reader for that kind.
 * The readers write into a copy of the base settings, so an exception from any of them drops the
 * copy and leaves the caller's settings alone.
 */
#include "SettingsLink.h"

#include <optional>

#include "text/TerminalText.h"
#include "word/FieldChecks.h"
#include "word/IntConv.h"
#include "word/SettingTable.h"

namespace nrf::web {

namespace {

// A link's text in a message, quoted: anyone may have written it, so it is
// shown as the command line shows it, control and bidirectional characters
// (and a NUL, which would end what()) escaped.
std::string Quoted(const std::string& text) {
    return "'" + TerminalText(text) + "'";
}

// The settings of the window; the chip's reading of the rate bit is the
// command-line tool's alone.
bool InLink(const TSettingRow& row) {
    // Asked both when writing and when looking up a name, so a link that names such a row is
    // refused like an unknown name.
    return !row.OtherReading;
}

// Plain ASCII ranges, so the answer depends on no locale and bytes above 0x7F are always encoded.
bool Unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string Encoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (Unreserved(c)) {
            out += c;
        } else {
            // Unsigned first: where char is signed, a byte above 0x7F would give a negative index
            // into kHex. A space, 0x20, becomes "%20".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// Takes both cases, though Encoded writes capitals; -1 tells Decoded that the "%" is literal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%" and two hex digits give their byte; anything else stays as written.
std::string Decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%4" at the end stays as it is. "%41" gives 4 *
        // 16 + 1 = 65, "A".
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            // Skips the digits, so the result is not decoded twice: "%2541" gives "%41".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// What a link may say for a setting the window shows: a number as its
// field takes it, at most as long as the row allows (TFieldLimit::Longest).
void ReadNumber(const TSettingRow& row, const std::string& value, TRadioSettings& settings) {
    if (value.size() > row.Limit.Longest)
        throw ELinkError(std::string(row.Name) + ": " + Quoted(value) + " is too long");
    if (CheckNumberField(row.Id, value) == TFieldCheck::OutOfRange)
        throw ELinkOutOfRange(FieldLimit(row.Id).Message);
    // Called for its exception alone; the field is given the text as written, not the number.
    StrToInt(value);  // an empty value converts in no field
    settings.SetText(row.Id, value);
}

void ReadAddress(const TSettingRow& row, const std::string& value, TRadioSettings& settings) {
    if (value.size() != 10)
        throw ELinkError(std::string(row.Name) + ": " + Quoted(value) + " is not 10 hex digits");
    auto& texts = const_cast<TAddressTexts&>(AddressTexts(settings, row.Id));
    // Only the length is checked so far; a character that is no hex digit fails in the conversion.
    // Bytes ahead of a bad one are already stored by then, which the caller's working copy
    // absorbs.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string byte = value.substr(2 * i, 2);
        StrToInt("$" + byte);  // as Generate code converts it
        texts[i] = byte;
    }
}

void ReadChoice(const TSettingRow& row, const std::string& value, TRadioSettings& settings) {
    // The off word is no choice, so it is tried first; the choice value stays untouched and is
    // there when the setting is switched on again.
    if (row.Switch != nullptr && value == row.Switch->OffWord) {
        SetSwitchedOn(settings, row.Id, false);
        return;
    }
    const TChoice* choice = ChoiceByWord(row.Id, value);
    if (choice == nullptr)
        throw ELinkError(std::string(row.Name) + ": " + Quoted(value) + " is not one of its choices");
    SetChoiceValue(settings, row.Id, choice->Value);
    // Naming a choice also switches the setting on, even where the base had it off.
    if (row.Switch != nullptr) SetSwitchedOn(settings, row.Id, true);
}

// The choice a switched-off setting keeps: "crc-length=16".
const TSettingRow* KeptChoiceOf(std::string_view name) {
    for (const TSettingRow& row : kSettingTable)
        if (row.Switch != nullptr && row.Switch->KeptName == name) return &row;
    return nullptr;
}

const TSettingRow* RowNamed(std::string_view name) {
    for (const TSettingRow& row : kSettingTable)
        if (row.Name == name && InLink(row)) return &row;
    return nullptr;
}

}  // namespace

std::string SettingsLink(const TRadioSettings& settings) {
    std::string link;
    const auto add = [&](std::string_view name, std::string_view value) {
        // Only values are encoded; "&" and "=" inside them become "%26" and "%3D" and cannot be
        // taken for separators.
        if (!link.empty()) link += '&';
        link += name;
        link += '=';
        link += Encoded(value);
    };
    for (const TSettingRow& row : kSettingTable) {
        if (!InLink(row)) continue;
        switch (row.Kind) {
            case TSettingKind::Number:
                add(row.Name, settings.Text(row.Id));
                break;
            case TSettingKind::Address: {
                std::string joined;
                // Joined without separators, since ReadAddress cuts the value back into pairs of
                // digits.
                for (const std::string& byte : AddressTexts(settings, row.Id)) joined += byte;
                add(row.Name, joined);
                break;
            }
            case TSettingKind::Choice: {
                const std::string_view word = ChoiceByValue(row.Id, ChoiceValue(settings, row.Id))->Word;
                // Off takes two pairs, one for the state and one for the choice behind it; a
                // single pair would lose the choice.
                if (row.Switch != nullptr && !SwitchedOn(settings, row.Id)) {
                    add(row.Name, row.Switch->OffWord);
                    add(row.Switch->KeptName, word);  // the word keeps it while off
                } else {
                    add(row.Name, word);
                }
                break;
            }
        }
    }
    return link;
}

TRadioSettings ReadSettingsLink(std::string_view fragment, const TRadioSettings& base) {
    // Measured before decoding, so an oversized fragment costs no parsing.
    if (fragment.size() > kMaxLinkSize) throw ELinkError("The link is too long to hold nRF2401 settings");
    TRadioSettings settings = base;
    std::optional<std::string> kept;  // crc-length, applied after crc
    const TSettingRow* keptRow = nullptr;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view pair = fragment.substr(0, end);
        // Without the npos case, npos + 1 would wrap to 0 and the last pair would be read forever.
        fragment = end == std::string_view::npos ? std::string_view{} : fragment.substr(end + 1);
        // Lets a doubled or trailing "&" pass.
        if (pair.empty()) continue;
        // Split before decoding, so an encoded "=" stays data. Only the first "=" separates; a
        // pair without one is a name with an empty value.
        const std::size_t equals = pair.find('=');
        const std::string name = Decoded(pair.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? std::string{} : Decoded(pair.substr(equals + 1));
        if (const TSettingRow* row = KeptChoiceOf(name)) {
            // Checked here so that the lookup after the loop finds the word.
            if (ChoiceByWord(row->Id, value) == nullptr)
                throw ELinkError(name + ": " + Quoted(value) + " is not one of its choices");
            kept = value;
            keptRow = row;
            continue;
        }
        const TSettingRow* row = RowNamed(name);
        if (row == nullptr) throw ELinkError(Quoted(name) + " is not an nRF2401 setting");
        switch (row->Kind) {
            case TSettingKind::Number:
                ReadNumber(*row, value, settings);
                break;
            case TSettingKind::Address:
                ReadAddress(*row, value, settings);
                break;
            case TSettingKind::Choice:
                ReadChoice(*row, value, settings);
                break;
        }
    }
    // Applied last because a crc pair may store a choice too: the kept one wins whichever order
    // the pairs come in.
    if (kept) SetChoiceValue(settings, keptRow->Id, ChoiceByWord(keptRow->Id, *kept)->Value);
    return settings;
}

}  // namespace nrf::web
