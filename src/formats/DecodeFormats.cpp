/*
 * Renders a decoded word in two forms: DecodeJson as a JSON object and DecodeTable as aligned text
 * columns. Both walk the settings table, so a new row there shows up in both. The JSON takes its
 * setting values from the decoded settings, while the table reads most of its values straight from
 * the word's bits through FieldValue. Both then add the test field, if the given form has one, and
 * the time on air of the two channels' packets. The form may be null.
 */
#include "formats/DecodeFormats.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "formats/JsonObject.h"
#include "formats/JsonTypes.h"
#include "text/JsonString.h"
#include "word/AirTime.h"
#include "word/SettingTable.h"
#include "word/TextForms.h"

namespace nrf::formats {

namespace {

std::string Bytes(unsigned bits) {
    // Whole bytes round down and the exact bit count follows: 20 gives "2 bytes (20 bits)".
    const unsigned whole = bits / 8;
    return std::to_string(whole) + (whole == 1 ? " byte (" : " bytes (") + std::to_string(bits) + " bits)";
}

std::string HexText(const TWordBytes& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) text += (text.empty() ? "" : " ") + HexByte(b);
    return text;
}

// A field's value in the decode table, read from the word's bits.
std::string FieldValue(const TSettingRow& row, const TWordBytes& bytes, const TRadioSettings& decoded) {
    const auto raw = static_cast<unsigned>(WordBits(bytes, row.Bits));  // choices and numbers: a byte at most
    // The cases that find a text return it; a number with no special unit leaves the inner switch
    // for the plain division, and a choice leaves the outer one for the lookup by code.
    switch (row.Kind) {
        case TSettingKind::Number:
            switch (row.Unit) {
                case TUnit::Bytes:
                    return Bytes(raw);
                case TUnit::ChannelMhz:
                    return std::to_string(raw) + " (" + std::to_string(ChannelMhz(static_cast<int>(raw))) +
                           " MHz)";
                case TUnit::None:
                case TUnit::Mhz:
                case TUnit::Dbm:
                    break;
            }
            // The word holds the number in bits where BitsPerUnit is above 1: at 8 bits per unit,
            // a raw 40 shows as 5.
            return std::to_string(raw / static_cast<unsigned>(row.BitsPerUnit));
        case TSettingKind::Address: {
            // An address can be wider than raw, so its bytes come from the decoded settings
            // instead.
            std::string spaced;
            for (const std::string& part : AddressTexts(decoded, row.Id))
                spaced += (spaced.empty() ? "" : " ") + part;
            return spaced;
        }
        case TSettingKind::Choice:
            break;
    }
    if (const TChoice* c = ChoiceByCode(row.Id, raw)) return std::string(c->Shown);
    // A code that no choice has is still shown, as binary digits in the field's full width.
    return "none (code " + BinaryDigits(raw, row.Bits.Width()) + ")";
}

}  // namespace

std::string DecodeJson(const TWordBytes& bytes, const TDecodedWord& decoded, const TWordForm* form) {
    const TRadioSettings& s = decoded.Settings;
    TJsonObject json;
    json.Str("word", HexText(bytes));
    for (const TSettingRow& row : kSettingTable) {
        const std::string name = JsonName(row.Name);
        switch (row.Kind) {
            case TSettingKind::Number:
                json.Num(name, std::stoi(s.Text(row.Id)));  // decoded numbers are plain decimal
                break;
            case TSettingKind::Address:
                json.Str(name, s.Text(row.Id));
                break;
            case TSettingKind::Choice: {
                const TChoice* choice = ChoiceByValue(row.Id, ChoiceValue(s, row.Id));
                // Already JSON text, hence Raw below; a value that matches no choice becomes a
                // bare null.
                const std::string value = choice != nullptr ? JsonChoiceValue(row.Choices, *choice) : "null";
                if (row.Switch == nullptr) {
                    json.Raw(name, value);
                    break;
                }
                // The word keeps the CRC length while the CRC is off (bit 17).
                json.Raw(name, SwitchedOn(s, row.Id) ? "true" : "false");
                // A switched setting fills two keys: its own name tells on or off, and KeptName
                // carries the choice, which is written even while the switch is off.
                json.Raw(JsonName(row.Switch->KeptName), value);
                break;
            }
        }
        // The frequency is derived from the channel number and follows its key directly.
        if (row.Unit == TUnit::ChannelMhz) json.Num("frequency_mhz", ChannelMhz(std::stoi(s.Text(row.Id))));
    }

    std::string findings = "[";
    for (const TDecodeFinding& f : decoded.Findings) {
        // A size above 1 means that an entry already follows the opening bracket, so the comma
        // goes between entries and never before the first. Without findings the result is "[]".
        findings += (findings.size() > 1 ? ",\n" : "\n");
        findings += "    {\"setting\": " + JsonString(JsonName(Setting(f.Field).Name)) +
                    ", \"bits\": " + std::to_string(f.Raw) + ", \"message\": " + JsonString(f.Message) + "}";
    }
    findings += decoded.Findings.empty() ? "]" : "\n  ]";
    // Guards the three reads of TestField below, which need both a form and a field in it.
    const bool test = form != nullptr && form->TestField;
    json.Raw("test_field",
             test ? JsonString(HexByte((*form->TestField)[0]) + " " + HexByte((*form->TestField)[1]) + " " +
                               HexByte((*form->TestField)[2]))
                  : "null");
    json.Raw("form_note", form != nullptr && !form->Note.empty() ? JsonString(form->Note) : "null");
    for (const auto& [key, payload] : {std::pair{"ch1_time_on_air_us", TSettingId::Ch1Payload},
                                       std::pair{"ch2_time_on_air_us", TSettingId::Ch2Payload}}) {
        const auto air = ShockBurstAirTime(s, payload);
        // The key is written even when there is no air time, with null as its value, so readers
        // can count on finding it.
        json.Raw(key, air ? std::to_string(air->Microseconds()) : "null");
    }
    json.Raw("findings", findings);
    return json.Close();
}

std::string DecodeTable(const TWordBytes& bytes, const TDecodedWord& decoded, const TWordForm* form) {
    struct Line {
        // Points into the settings table, as does the name below. The loop must therefore take
        // each row by reference; a pointer into a copy would dangle by the time the lines are
        // sorted and printed.
        const TWordBits* bits;
        std::string_view setting;
        std::string value;
    };
    std::vector<Line> lines;
    for (const TSettingRow& row : kSettingTable) {
        lines.push_back({&row.Bits, row.Name, FieldValue(row, bytes, decoded.Settings)});
        // A switch gets a line of its own under the same setting name, since its bit may lie apart
        // from the setting's field and is sorted by its own position.
        if (row.Switch != nullptr) {
            const bool on = WordBits(bytes, row.Switch->Bit) != 0;
            lines.push_back(
                {&row.Switch->Bit, row.Name, std::string(on ? row.Switch->OnShown : row.Switch->OffShown)});
        }
    }
    // In the order of the word, from bit 119 down.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.bits->High > b.bits->High; });

    std::ostringstream out;
    const auto line = [&out](std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
        // Pads the first three columns to 9, 9 and 15 characters; "143-120" gets 2 spaces. The
        // subtraction is unsigned, so no text may be longer than its column.
        out << a << std::string(9 - a.size(), ' ') << b << std::string(9 - b.size(), ' ') << c
            << std::string(15 - c.size(), ' ') << d << '\n';
    };
    line("Bits", "Field", "Setting", "Value");
    if (form != nullptr && form->TestField) {
        // The 144-bit register's test field, above bit 119.
        const auto& t = *form->TestField;
        // Printed ahead of the sorted lines, because it lies outside the word's bits and has no
        // row in the settings table.
        line("143-120", "TEST", "test-field", HexByte(t[0]) + " " + HexByte(t[1]) + " " + HexByte(t[2]));
    }
    for (const Line& l : lines) {
        const TWordBits& b = *l.bits;
        line(BitRangeText(b.High, b.Low), b.Name, l.setting, l.value);
    }
    for (const auto& [channel, payload] :
         {std::pair{"1", TSettingId::Ch1Payload}, std::pair{"2", TSettingId::Ch2Payload}}) {
        // A channel without an air time gets no line here, unlike the JSON's null.
        if (const auto air = ShockBurstAirTime(decoded.Settings, payload))
            out << "ShockBurst packet of channel " << channel << ": " << air->Text() << '\n';
    }
    return out.str();
}

}  // namespace nrf::formats
