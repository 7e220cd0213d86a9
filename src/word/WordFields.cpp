/*
 * Turns the 15 bytes of a word into a list of fields, each with its bit range, value, wording and
 * group. The setting table drives it: WordFieldViews walks the rows, reads each field's bits and
 * has FieldWords choose the wording by setting id. Values outside a setting's range get words of
 * their own instead of an error, so odd bytes still give a full list. Nothing is kept between
 * calls.
 */
#include "word/WordFields.h"

#include <algorithm>
#include <cstdio>

#include "word/ChipRate.h"
#include "word/SettingTable.h"

namespace nrf {

namespace {

std::string PayloadWords(int channel, unsigned bits) {
    const std::string what = "channel " + std::to_string(channel) + " payload, ";
    // The remainder is tested first: 12 gives "12 bits (not whole bytes)", 8 gives "1 byte" and 0
    // gives "0 bytes".
    if (bits % 8 != 0) return what + std::to_string(bits) + " bits (not whole bytes)";
    return what + std::to_string(bits / 8) + (bits == 8 ? " byte" : " bytes");
}

std::string WidthWords(unsigned bits) {
    // This test comes before the limit, so 41 is reported as not whole bytes and 48 as more than
    // 40.
    if (bits % 8 != 0) return std::to_string(bits) + " bits (not whole bytes)";
    if (bits > 40) return std::to_string(bits) + " bits (more than 40)";
    return "address " + std::to_string(bits / 8) + (bits == 8 ? " byte" : " bytes");
}

// A choice's text by its code in the word; a code no choice has (the crystal's
// 101 to 111) as its bits.
std::string ChoiceWords(TSettingId id, unsigned code) {
    if (const TChoice* choice = ChoiceByCode(id, code)) return std::string(choice->Shown);
    const TWordBits& bits = Setting(id).Bits;
    std::string binary;
    // Runs from the field's top bit down, which keeps leading zeros: code 5 in a three-bit field
    // gives "101".
    for (int k = bits.High - bits.Low; k >= 0; --k) binary += ((code >> k) & 1u) != 0 ? '1' : '0';
    return "none (code " + binary + ")";
}

std::string ChannelWords(unsigned channel) {
    return std::to_string(channel) + " (" + std::to_string(2400 + channel) + " MHz)" +
           (channel > 124 ? ", above 124" : "");
}

}  // namespace

std::string TWordFieldView::Hex() const {
    // Rounds up to whole hex digits: 40 bits give 10, a single bit gives 1. Even 64 bits need 18
    // characters and the terminator, which fit in buf.
    const int digits = (Bits() + 3) / 4;
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%0*llX", digits, static_cast<unsigned long long>(Value));
    return buf;
}

namespace {

// The field's value in words, read from its bits.
std::string FieldWords(TSettingId id, unsigned v) {
    switch (id) {
        case TSettingId::Ch2Payload:
            return PayloadWords(2, v);
        case TSettingId::Ch1Payload:
            return PayloadWords(1, v);
        case TSettingId::Ch2Address:
            return "channel 2 address";
        case TSettingId::Ch1Address:
            return "channel 1 address";
        case TSettingId::AddressWidth:
            return WidthWords(v);
        case TSettingId::Crc:
            return v != 0 ? "16-bit CRC" : "8-bit CRC";
        case TSettingId::TwoChannel:
            return v != 0 ? "two channels" : "one channel";
        case TSettingId::Rate: {
            // The picture shows what the chip does with the bit.
            const TDataRate choice = v != 0 ? TDataRate::Kbps250 : TDataRate::Mbps1;
            return std::string(DataRateWords(ChipDataRate(choice))) + " (chip)";
        }
        case TSettingId::RFChannel:
            return ChannelWords(v);
        default:
            break;
    }
    // A setting with no case above is worded from its table of choices, so a new numeric setting
    // needs its own case.
    return ChoiceWords(id, v);
}

// 0 payloads, 1 addresses, then one group per control byte (13, 14, 15).
int FieldGroup(const TWordBits& bits) {
    if (bits.Low >= 104) return 0;
    if (bits.Low >= 24) return 1;
    // A Low of 16 to 23 gives 4 - 2 = 2, 8 to 15 gives 3, and 0 to 7 gives 4.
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
        // The cast can drop the high bits of a long address, which is harmless because FieldWords
        // ignores the value for addresses; add reads the full value again.
        add(row.Bits, FieldWords(row.Id, static_cast<unsigned>(WordBits(bytes, row.Bits))));
        if (row.Switch != nullptr)
            add(row.Switch->Bit, WordBits(bytes, row.Switch->Bit) != 0 ? "CRC on" : "CRC off");
    }
    // Bit 119 first.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const TWordFieldView& a, const TWordFieldView& b) { return a.Msb > b.Msb; });
    return fields;
}

}  // namespace nrf
