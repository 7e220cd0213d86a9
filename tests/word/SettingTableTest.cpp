// The settings table: its rows agree with the word and the file, and the
// by-id text accessors of TRadioSettings.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AddressTexts.h"
#include "word/ConfigWord.h"
#include "word/Errors.h"
#include "word/SettingTable.h"
#include "word/WordDecode.h"

namespace {

using nrf::kSettingCount;
using nrf::kSettingTable;
using nrf::TRadioSettings;
using nrf::TSettingId;
using nrf::TSettingKind;
using nrf::TSettingRow;
using nrf::TWordBits;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Counts, for each of the word's 120 bits, how many fields use it. A count of 0 is a gap in the
// table and 2 or more an overlap.
TEST(SettingTable, FieldsTileTheWholeWord) {
    std::array<int, 120> users{};
    // An ASSERT inside the lambda leaves only the lambda, not the test, but that is enough to stop
    // the loop below it from indexing users with a bit outside 0 to 119.
    const auto use = [&users](const TWordBits& bits) {
        ASSERT_LE(bits.Low, bits.High) << bits.Name;
        ASSERT_GE(bits.Low, 0) << bits.Name;
        ASSERT_LE(bits.High, 119) << bits.Name;
        for (int b = bits.Low; b <= bits.High; ++b) ++users[static_cast<std::size_t>(b)];
    };
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const TSettingRow& row = kSettingTable[i];
        if (row.OtherReading) {
            // Another reading of the row before's bits, kept in the file by that row only.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(row.Bits.High, kSettingTable[i - 1].Bits.High) << row.Name;
            EXPECT_EQ(row.Bits.Low, kSettingTable[i - 1].Bits.Low) << row.Name;
            EXPECT_TRUE(row.Section.empty()) << row.Name;
            continue;
        }
        use(row.Bits);
        if (row.Switch != nullptr) use(row.Switch->Bit);
    }
    for (std::size_t b = 0; b < users.size(); ++b) EXPECT_EQ(users[b], 1) << "bit " << b;
}

// What the word holds for each choice is the choice's code: the table and
// the hand-written packing agree, the chip's reading of bit 13 included.
TEST(SettingTable, EachChoiceBuildsItsCodeIntoTheWord) {
    for (const TSettingRow& row : kSettingTable) {
        for (const nrf::TChoice& c : row.Choices) {
            // The word is built from default settings with one choice set through its text, then
            // just the row's own bits are read back from the packed bytes. Fresh settings for each
            // choice keep an earlier one from covering up an error.
            TRadioSettings s;
            s.SetText(row.Id, c.Word);
            const nrf::TWordBytes bytes = nrf::WordBytes(nrf::BuildConfigWord(s));
            EXPECT_EQ(nrf::WordBits(bytes, row.Bits), c.Code) << row.Name << " " << c.Word;
            EXPECT_EQ(s.Text(row.Id), c.Word) << row.Name;
        }
    }
    // The two readings of bit 13 name the same words the other way round.
    TRadioSettings s;
    s.SetText(TSettingId::ChipRate, "250k");
    EXPECT_EQ(s.Text(TSettingId::Rate), "1m");
    s.SetText(TSettingId::ChipRate, "1m");
    EXPECT_EQ(s.Text(TSettingId::Rate), "250k");
}

TEST(SettingTable, NamesAndFileKeysAreUnique) {
    std::set<std::string_view> names;
    // Saving and loading are tracked apart because a choice can have a SaveKey and a LoadKey that
    // differ, so each direction needs its own check for clashes. One set per section lets two
    // sections use the same key. Sections and keys go in as lower case, so keys that differ only
    // in case count as duplicates.
    std::map<std::string, std::set<std::string>> written;  // section -> keys, as INI matches them
    std::map<std::string, std::set<std::string>> read;
    for (const TSettingRow& row : kSettingTable) {
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
        if (row.Section.empty()) continue;
        const std::string section = Lower(row.Section);
        // A number or an address has one key that serves both ways. A choice row is kept under the
        // keys of its choices instead, which are added below.
        if (row.Kind != TSettingKind::Choice) {
            EXPECT_TRUE(written[section].insert(Lower(row.Key)).second) << row.Key;
            EXPECT_TRUE(read[section].insert(Lower(row.Key)).second) << row.Key;
        }
        if (row.Switch != nullptr) {
            EXPECT_TRUE(written[section].insert(Lower(row.Switch->Key)).second) << row.Switch->Key;
            EXPECT_TRUE(read[section].insert(Lower(row.Switch->Key)).second) << row.Switch->Key;
        }
        for (const nrf::TChoice& c : row.Choices) {
            if (!c.SaveKey.empty()) {
                EXPECT_TRUE(written[section].insert(Lower(c.SaveKey)).second) << c.SaveKey;
            }
            if (!c.LoadKey.empty()) {
                EXPECT_TRUE(read[section].insert(Lower(c.LoadKey)).second) << c.LoadKey;
            }
        }
    }
    std::size_t keys = 0;
    for (const auto& [section, sectionKeys] : written) keys += sectionKeys.size();
    EXPECT_EQ(written.size(), 9u);  // the file's 9 sections and 25 keys
    EXPECT_EQ(keys, 25u);
}

TEST(SettingTable, ChoicesHaveDistinctWordsValuesAndCodesThatFitTheirBits) {
    for (const TSettingRow& row : kSettingTable) {
        EXPECT_EQ(row.Choices.empty(), row.Kind != TSettingKind::Choice) << row.Name;
        std::set<std::string_view> words;
        std::set<int> values;
        std::set<unsigned> codes;
        // The word for off shares one set with the choices' words, because SetText has to tell
        // them apart by text alone: a choice with the same word would be ambiguous.
        if (row.Switch != nullptr) words.insert(row.Switch->OffWord);
        for (const nrf::TChoice& c : row.Choices) {
            EXPECT_TRUE(words.insert(c.Word).second) << row.Name << " " << c.Word;
            EXPECT_TRUE(values.insert(c.Value).second) << row.Name << " " << c.Word;
            EXPECT_TRUE(codes.insert(c.Code).second) << row.Name << " " << c.Word;
            // The shift gives the number of values the field can hold. For a field of one bit,
            // such as bit 13, it is 1 << 1 = 2, so the codes may be 0 and 1.
            EXPECT_LT(c.Code, 1u << (row.Bits.High - row.Bits.Low + 1)) << row.Name << " " << c.Word;
        }
    }
}

TEST(SettingTable, EveryValueATRadioSettingsCanHoldHasAChoice) {
    using nrf::TCrystalFrequency;
    using nrf::TOutputPower;
    // The enumerators are listed by hand, so one added to an enum is covered only once it is added
    // here too. A value without a choice shows up as a null from ChoiceByValue.
    for (auto f : {TCrystalFrequency::Mhz4, TCrystalFrequency::Mhz8, TCrystalFrequency::Mhz12,
                   TCrystalFrequency::Mhz16, TCrystalFrequency::Mhz20}) {
        EXPECT_NE(nrf::ChoiceByValue(TSettingId::Crystal, static_cast<int>(f)), nullptr);
    }
    for (auto p : {TOutputPower::Minus20dBm, TOutputPower::Minus10dBm, TOutputPower::Minus5dBm,
                   TOutputPower::Zero_dBm}) {
        EXPECT_NE(nrf::ChoiceByValue(TSettingId::Power, static_cast<int>(p)), nullptr);
    }
    for (auto r : {nrf::TDataRate::Kbps250, nrf::TDataRate::Mbps1}) {
        EXPECT_NE(nrf::ChoiceByValue(TSettingId::Rate, static_cast<int>(r)), nullptr);
    }
}

// ---- TRadioSettings::Text and SetText --------------------------------------

struct TextCase {
    const char* name;
    TSettingId id;
    std::string text;
    std::function<void(TRadioSettings&)> expected;  // the defaults changed as SetText must change them
};
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingText : public testing::TestWithParam<TextCase> {};

TEST_P(SettingText, SetsItsFieldAndReadsBack) {
    TRadioSettings s;
    s.SetText(GetParam().id, GetParam().text);
    TRadioSettings expected;
    GetParam().expected(expected);
    // The expected settings start from the defaults and whole objects are compared, so a SetText
    // that also touches some other field fails, not just one that misses its own.
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.Text(GetParam().id), GetParam().text);
}

// Number and address texts are kept as typed, even when they are empty, negative or not a number,
// while a choice's text has to be one of its words. An address is cut into pairs from the left:
// 122334455 has nine characters and gives 12 23 34 45 and a lone 5.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingText,
    testing::Values(
        TextCase{"NumberAsTyped", TSettingId::Ch1Payload, "007",
                 [](auto& s) { s.RXChannel1PayloadLength = "007"; }},
        TextCase{"NumberNotANumber", TSettingId::RFChannel, "abc", [](auto& s) { s.RFChannel = "abc"; }},
        TextCase{"Width", TSettingId::AddressWidth, "-7", [](auto& s) { s.AddressWidth = "-7"; }},
        TextCase{"Payload2", TSettingId::Ch2Payload, "", [](auto& s) { s.RXChannel2PayloadLength = ""; }},
        TextCase{
            "AddressKeepsCase", TSettingId::Ch2Address, "a1B2c3D4e5",
            [](auto& s) { s.RXChannel2Address = nrf::test::AddressTexts("a1", "B2", "c3", "D4", "e5"); }},
        TextCase{"ShortAddressCutByPosition", TSettingId::Ch1Address, "122334455",
                 [](auto& s) { s.RXChannel1Address = nrf::test::AddressTexts("12", "23", "34", "45", "5"); }},
        TextCase{"EmptyAddress", TSettingId::Ch1Address, "",
                 [](auto& s) { s.RXChannel1Address = nrf::test::AddressTexts("", "", "", "", ""); }},
        TextCase{"Direct", TSettingId::Mode, "direct", [](auto& s) { s.Shockburst = false; }},
        TextCase{"TwoChannel", TSettingId::TwoChannel, "on", [](auto& s) { s.TwoChannelReceiver = true; }},
        TextCase{"Crc8", TSettingId::Crc, "8", [](auto& s) { s.CRCOnOff = true; }},
        TextCase{"Crc16", TSettingId::Crc, "16",
                 [](auto& s) {
                     s.CRCOnOff = true;
                     s.CRC16Bit = true;
                 }},
        TextCase{"Transmit", TSettingId::Direction, "tx", [](auto& s) { s.RX = false; }},
        TextCase{"Crystal4", TSettingId::Crystal, "4",
                 [](auto& s) { s.CrystalFrequency = nrf::TCrystalFrequency::Mhz4; }},
        TextCase{"PowerMinus5", TSettingId::Power, "-5",
                 [](auto& s) { s.OutputPower = nrf::TOutputPower::Minus5dBm; }},
        TextCase{"Rate1m", TSettingId::Rate, "1m", [](auto& s) { s.DataRate = nrf::TDataRate::Mbps1; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SettingText, AddressDropsCharactersAfterTheTenth) {
    TRadioSettings s;
    // Fourteen characters are given and the address holds ten, as five pairs; the last four are
    // dropped without an error.
    s.SetText(TSettingId::Ch1Address, "00112233445566");
    EXPECT_EQ(s.RXChannel1Address, (nrf::TAddressTexts{"00", "11", "22", "33", "44"}));
}

TEST(SettingText, CrcOffKeepsTheLength) {
    TRadioSettings s;
    s.SetText(TSettingId::Crc, "16");
    // Switching off clears the switch only, so the length chosen before is remembered. Text goes
    // by the switch and says off, while ChoiceValue still gives the stored 16.
    s.SetText(TSettingId::Crc, "off");
    EXPECT_FALSE(s.CRCOnOff);
    EXPECT_TRUE(s.CRC16Bit);
    EXPECT_EQ(s.Text(TSettingId::Crc), "off");
    EXPECT_EQ(nrf::ChoiceValue(s, TSettingId::Crc), 16);
}

TEST(SettingText, EveryChoiceWordReadsBack) {
    for (const TSettingRow& row : kSettingTable) {
        for (const nrf::TChoice& c : row.Choices) {
            TRadioSettings s;
            s.SetText(row.Id, c.Word);
            EXPECT_EQ(s.Text(row.Id), c.Word) << row.Name;
            EXPECT_EQ(nrf::ChoiceValue(s, row.Id), c.Value) << row.Name;
        }
    }
}

// Each row keeps its value in its own place: setting one row alone leaves
// every other row's text as it was. Only the other reading of a row's bits
// (the chip's rate) moves with that row.
TEST(SettingText, EachRowSetAloneChangesNoOtherRow) {
    // Two rows may move together only if one is marked as another reading and their bit ranges are
    // the same. Equal ranges without the mark do not excuse a change.
    const auto sameBits = [](const TSettingRow& a, const TSettingRow& b) {
        return (a.OtherReading || b.OtherReading) && a.Bits.High == b.Bits.High && a.Bits.Low == b.Bits.Low;
    };
    for (const TSettingRow& row : kSettingTable) {
        const TRadioSettings before;
        std::vector<std::string> texts;  // every text this row can take, at least one away from before's
        switch (row.Kind) {
            case TSettingKind::Number:
                // With two different texts at least one differs from the default, whatever that
                // is; a text equal to the default would change nothing and prove nothing.
                texts = {"7", "123"};
                break;
            case TSettingKind::Address:
                texts = {"0123456789"};
                break;
            case TSettingKind::Choice:
                if (row.Switch != nullptr) texts.emplace_back(row.Switch->OffWord);
                for (const nrf::TChoice& c : row.Choices) texts.emplace_back(c.Word);
                break;
        }
        bool changed = false;
        for (const std::string& text : texts) {
            // A fresh copy for each text keeps an earlier one's effects out of the comparison with
            // before.
            TRadioSettings s = before;
            s.SetText(row.Id, text);
            EXPECT_EQ(s.Text(row.Id), text) << row.Name;
            changed = changed || s.Text(row.Id) != before.Text(row.Id);
            for (const TSettingRow& other : kSettingTable) {
                if (other.Id == row.Id || sameBits(row, other)) continue;
                EXPECT_EQ(s.Text(other.Id), before.Text(other.Id))
                    << row.Name << " " << text << " moved " << other.Name;
            }
        }
        EXPECT_TRUE(changed) << row.Name;
    }
}

// Every row says where its value is kept, and a choice row's value and
// switch read back what was set through them.
TEST(SettingTable, EachRowsStorageReadsBackWhatItSets) {
    for (const TSettingRow& row : kSettingTable) {
        TRadioSettings s;
        switch (row.Kind) {
            case TSettingKind::Number:
                ASSERT_NE(row.Stored.Number, nullptr) << row.Name;
                // Writes through the row's member pointer, bypassing SetText. Text giving the same
                // value shows that the pointer names the field the accessor reads. The null check
                // has to come first, as using a null member pointer is undefined.
                s.*row.Stored.Number = "42";
                EXPECT_EQ(s.Text(row.Id), "42") << row.Name;
                break;
            case TSettingKind::Address:
                ASSERT_NE(row.Stored.Address, nullptr) << row.Name;
                s.*row.Stored.Address = {"0A", "1B", "2C", "3D", "4E"};
                EXPECT_EQ(s.Text(row.Id), "0A1B2C3D4E") << row.Name;
                break;
            case TSettingKind::Choice:
                for (const nrf::TChoice& c : row.Choices) {
                    nrf::SetChoiceValue(s, row.Id, c.Value);
                    EXPECT_EQ(nrf::ChoiceValue(s, row.Id), c.Value) << row.Name << " " << c.Word;
                }
                if (row.Switch != nullptr) {
                    // Off and then on, so that both states are seen to be set whichever of them
                    // was the default.
                    nrf::SetSwitchedOn(s, row.Id, false);
                    EXPECT_FALSE(nrf::SwitchedOn(s, row.Id)) << row.Name;
                    nrf::SetSwitchedOn(s, row.Id, true);
                    EXPECT_TRUE(nrf::SwitchedOn(s, row.Id)) << row.Name;
                }
                break;
        }
    }
}

// The units the texts show come from the rows: a number's unit fits its
// bits per unit, and the one number counted in channels gives the frequency.
// The window's tool tips are the rows' words: every setting it shows, and
// every switch it shows as a check box, has one.
TEST(SettingTable, EveryShownSettingAndSwitchHasItsToolTip) {
    for (const TSettingRow& row : kSettingTable) {
        // Works both ways: a row that is another reading must have no tip, and any other row must
        // have one.
        EXPECT_EQ(row.Tip.empty(), row.OtherReading) << row.Name;
        if (row.Switch != nullptr) {
            EXPECT_FALSE(row.Switch->Tip.empty()) << row.Name;
        }
    }
}

TEST(SettingTable, UnitsFitTheirBits) {
    for (const TSettingRow& row : kSettingTable) {
        EXPECT_EQ(row.Unit == nrf::TUnit::Bytes, row.BitsPerUnit == 8) << row.Name;
        // A field of w bits holds up to 2^w - 1. With 8 bits and 8 bits per unit, for example, a
        // Max of 31 needs 248, which is within 255. Integer division then gives 255 / 8 = 31, no
        // more than Max, so the limit cannot be passed and Beyond must be empty.
        if (row.Kind == TSettingKind::Number) {
            // The word's bits hold the whole range of the number.
            EXPECT_LE(static_cast<long long>(row.Limit.Max) * row.BitsPerUnit, (1LL << row.Bits.Width()) - 1)
                << row.Name;
            // A limit the bits can pass names what lies beyond it, for the decoder's finding.
            const bool passable = ((1LL << row.Bits.Width()) - 1) / row.BitsPerUnit > row.Limit.Max;
            EXPECT_EQ(passable, !row.Words.Beyond.empty()) << row.Name;
        }
        if (row.Kind == TSettingKind::Address) {
            EXPECT_EQ(row.Bits.Width(), 40) << row.Name;
        }
        // A choice whose codes leave some of its bits' values unnamed names what it is.
        if (row.Kind == TSettingKind::Choice && !row.OtherReading) {
            // The test on choices checks that codes are distinct and fit their bits, so fewer
            // choices than the field has values means some value is unnamed. Five choices in 3
            // bits, for example, would leave 8 - 5 = 3.
            const bool gaps = row.Choices.size() < (std::size_t{1} << row.Bits.Width());
            EXPECT_EQ(gaps, !row.Words.Noun.empty()) << row.Name;
        }
    }
    EXPECT_EQ(nrf::UnitName(nrf::Setting(TSettingId::RFChannel).Unit), "MHz above 2400");
    EXPECT_EQ(nrf::ChannelMhz(124), 2524);
}

// An unknown word is refused with a message that lists the row's words. The same object goes
// through all three failures and must still equal the defaults at the end, so a SetText that
// stored part of a refused text would show up.
TEST(SettingText, AWordOffTheRowIsAnErrorAndChangesNothing) {
    TRadioSettings s;
    try {
        s.SetText(TSettingId::Mode, "burst");
        FAIL() << "no error";
    } catch (const nrf::ESettingTextError& e) {
        EXPECT_STREQ(e.what(), "'burst' is not a mode (shockburst, direct)");
    }
    EXPECT_THROW(s.SetText(TSettingId::Crc, "32"), nrf::ESettingTextError);
    EXPECT_THROW(s.SetText(TSettingId::Rate, "1M"), nrf::ESettingTextError);  // words are lower case
    EXPECT_EQ(s, TRadioSettings{});
}

}  // namespace
