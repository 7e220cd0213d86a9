/*
 * Reads the configuration word field by field and gives each field's name, bit range, value and
 * wording for the pictures. WordFieldViews walks the settings table, so it keeps no list of fields
 * of its own, and FieldWords picks the wording by the row's kind. The bits are read as they are,
 * so values outside a setting's limits get a wording too.
 */
#include "formats/WordFields.h"

#include <algorithm>
#include <cstdio>

#include "word/SettingTable.h"
#include "word/TextForms.h"

namespace nrf::formats {

namespace {

// A number's value in words from its bits, by its unit.
std::string NumberWords(const TSettingRow& row, unsigned raw) {
    // Divides below, so a number's row must have a BitsPerUnit above 0.
    const auto perUnit = static_cast<unsigned>(row.BitsPerUnit);
    const unsigned value = raw / perUnit;
    const bool above = value > static_cast<unsigned>(row.Limit.Max);
    switch (row.Unit) {
        case TUnit::Bytes:
            // Tested before the limit because the division drops the remainder: at 8 bits a unit,
            // 33 bits would otherwise pass as 4 bytes.
            if (raw % perUnit != 0)
                return std::string(row.Words.PicturedOdd) + std::to_string(raw) + " bits (not whole bytes)";
            if (above)
                return std::string(row.Words.PicturedOdd) + std::to_string(raw) + " bits (more than " +
                       std::to_string(row.Limit.Max * row.BitsPerUnit) + ")";
            return std::string(row.Words.Pictured) + std::to_string(value) +
                   (value == 1 ? " byte" : " bytes");
        case TUnit::ChannelMhz:
            return std::string(row.Words.Pictured) + std::to_string(value) + " (" +
                   std::to_string(ChannelMhz(static_cast<int>(value))) + " MHz)" +
                   (above ? ", above " + std::to_string(row.Limit.Max) : "");
        case TUnit::None:
        case TUnit::Mhz:
        case TUnit::Dbm:
            break;
    }
    return std::string(row.Words.Pictured) + std::to_string(value);
}

// A choice's text by its code in the word; a code no choice has (the crystal's
// 101 to 111) as its bits.
std::string ChoiceWords(const TSettingRow& row, unsigned code) {
    // The code is the field's raw bits, so it may match no choice; the lookup then gives null.
    if (const TChoice* choice = ChoiceByCode(row.Id, code)) return std::string(choice->PictureText());
    return "none (code " + BinaryDigits(code, row.Bits.Width()) + ")";
}

// The field's value in words, read from its bits.
std::string FieldWords(const TSettingRow& row, unsigned raw) {
    switch (row.Kind) {
        case TSettingKind::Number:
            return NumberWords(row, raw);
        case TSettingKind::Address:
            return std::string(row.Words.Pictured);
        case TSettingKind::Choice:
            break;
    }
    return ChoiceWords(row, raw);
}

}  // namespace

std::string TWordFieldView::Hex() const {
    // Rounds up to whole digits: 1 bit gives 1, 6 bits give 2, 40 bits give 10.
    const int digits = (Bits() + 3) / 4;
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%0*llX", digits, static_cast<unsigned long long>(Value));
    return buf;
}

namespace {

// 0 payloads, 1 addresses, then one group per control byte (13, 14, 15).
int FieldGroup(const TWordBits& bits) {
    if (bits.Low >= 104) return 0;
    if (bits.Low >= 24) return 1;
    // Bits 23 to 16 give 2, 15 to 8 give 3 and 7 to 0 give 4. The SVG drawing indexes its five
    // fills with the result, so it must stay within 0 to 4.
    return 4 - bits.Low / 8;
}

}  // namespace

std::vector<TWordFieldView> WordFieldViews(const TWordBytes& bytes) {
    std::vector<TWordFieldView> fields;
    const auto add = [&](const TWordBits& bits, std::string words) {
        fields.push_back(
            {bits.Name, bits.High, bits.Low, WordBits(bytes, bits), std::move(words), FieldGroup(bits)});
    };
    for (const TSettingRow& row : kSettingTable) {
        if (row.OtherReading) continue;  // the same bits, drawn once
        // The cast may cut a long address, but FieldWords does not look at an address's bits, and
        // add reads them again in full for Value.
        add(row.Bits, FieldWords(row, static_cast<unsigned>(WordBits(bytes, row.Bits))));
        // The switch has a bit of its own and so becomes a second field. The choice above is
        // listed even when the switch is off.
        if (row.Switch != nullptr) {
            const bool on = WordBits(bytes, row.Switch->Bit) != 0;
            add(row.Switch->Bit, std::string(on ? row.Switch->OnPictured : row.Switch->OffPictured));
        }
    }
    // Bit 119 first.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const TWordFieldView& a, const TWordFieldView& b) { return a.Msb > b.Msb; });
    return fields;
}

}  // namespace nrf::formats
