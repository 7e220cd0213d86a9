/*
 * Checks how BuildConfigWord turns radio settings into the 120-bit configuration word and its text
 * forms. The word is tested from three sides: against the setting table's bit positions, against
 * fixed examples and edge values, and against a slow construction from digit strings on random
 * settings. Number and address fields are texts, so the cases also cover wrapping of large values
 * and the error for text that is no number. A change of the word's layout has to be made in the
 * encoder, the table and ReferenceWord together.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Examples.h"
#include "word/BitText.h"
#include "word/ConfigWord.h"
#include "word/Errors.h"
#include "word/IntConv.h"
#include "word/SettingTable.h"
#include "word/WordDecode.h"

namespace {

using nrf::TRadioSettings;

using nrf::test::FullExampleSettings;

// BuildConfigWord packs by hand; the rows say where each field lies. Each
// setting changed alone changes its own bits in the word, to its value times
// the row's bits per unit, its address bytes, its choice's code, or its
// switch bit, and no other bit.
TEST(BuildConfigWord, PacksEachRowIntoTheRowsBits) {
    using nrf::TSettingKind;
    // The word of untouched settings is what each changed word is compared with, so a stray bit
    // shows up even where the default is 1.
    const nrf::TWordBytes base = nrf::WordBytes(nrf::BuildConfigWord(TRadioSettings{}));
    // Compares the bits outside the given field, or outside two fields when a choice also has a
    // switch bit, with the default word. The field itself is checked by the caller.
    const auto expectOnly = [&base](const nrf::TWordBytes& word, const nrf::TWordBits& bits,
                                    const nrf::TWordBits* alsoBits, const std::string& what) {
        for (int b = 0; b < 120; ++b) {
            const bool inField = (b <= bits.High && b >= bits.Low) ||
                                 (alsoBits != nullptr && b <= alsoBits->High && b >= alsoBits->Low);
            if (inField) continue;
            // A field of one bit, with High and Low alike, lets WordBits read single bits.
            const nrf::TWordBits one{"", b, b};
            EXPECT_EQ(nrf::WordBits(word, one), nrf::WordBits(base, one)) << what << ": bit " << b;
        }
    };
    for (const nrf::TSettingRow& row : nrf::kSettingTable) {
        // Null for rows without a switch; the tests of it below keep such rows from being
        // dereferenced.
        const nrf::TWordBits* switchBit = row.Switch != nullptr ? &row.Switch->Bit : nullptr;
        switch (row.Kind) {
            case TSettingKind::Number:
                // Runs through the whole allowed range, both ends included, so nothing wraps here;
                // values beyond it are tested further down.
                for (int value = row.Limit.Min; value <= row.Limit.Max; ++value) {
                    // Fresh settings each time, so that the previous value cannot hide or cause a
                    // difference.
                    TRadioSettings s;
                    s.SetText(row.Id, std::to_string(value));
                    const nrf::TWordBytes word = nrf::WordBytes(nrf::BuildConfigWord(s));
                    EXPECT_EQ(nrf::WordBits(word, row.Bits),
                              static_cast<std::uint64_t>(value * row.BitsPerUnit))
                        << row.Name << " " << value;
                    expectOnly(word, row.Bits, nullptr, std::string(row.Name));
                }
                break;
            case TSettingKind::Address: {
                TRadioSettings s;
                // Five different bytes, so that a swapped byte order or a shifted position changes
                // the value read back.
                s.SetText(row.Id, "E7D3C2B1A0");
                const nrf::TWordBytes word = nrf::WordBytes(nrf::BuildConfigWord(s));
                EXPECT_EQ(nrf::WordBits(word, row.Bits), 0xE7D3C2B1A0u) << row.Name;
                expectOnly(word, row.Bits, nullptr, std::string(row.Name));
                break;
            }
            case TSettingKind::Choice:
                for (const nrf::TChoice& c : row.Choices) {
                    TRadioSettings s;
                    s.SetText(row.Id, c.Word);
                    const nrf::TWordBytes word = nrf::WordBytes(nrf::BuildConfigWord(s));
                    EXPECT_EQ(nrf::WordBits(word, row.Bits), c.Code) << row.Name << " " << c.Word;
                    // Picking a choice must also turn the switch on, which is why expectOnly is
                    // given both fields.
                    if (switchBit != nullptr) {
                        EXPECT_EQ(nrf::WordBits(word, *switchBit), 1u) << row.Name;
                    }
                    expectOnly(word, row.Bits, switchBit, std::string(row.Name) + " " + std::string(c.Word));
                }
                if (switchBit != nullptr) {
                    // The off word must clear the switch bit and leave the row's code bits as in
                    // the default word, so just the switch is exempt.
                    TRadioSettings s;
                    s.SetText(row.Id, row.Switch->OffWord);
                    const nrf::TWordBytes word = nrf::WordBytes(nrf::BuildConfigWord(s));
                    EXPECT_EQ(nrf::WordBits(word, *switchBit), 0u) << row.Name;
                    expectOnly(word, *switchBit, nullptr, std::string(row.Name) + " off");
                }
                break;
        }
    }
}

TEST(BuildConfigWord, Defaults) {
    const auto w = nrf::BuildConfigWord(TRadioSettings{});
    // 13 zero bytes, then 0 1 1 011 11 for one channel, ShockBurst, 250 kbps, 16 MHz and 0 dBm,
    // then channel 0 with the receive bit set.
    EXPECT_EQ(w.Bits, std::string(104, '0') + "01101111" + "00000001");
    EXPECT_EQ(w.ByteCode, " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01");
    EXPECT_EQ(w.CArray,
              "0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F, 0x01");
    EXPECT_EQ(w.ChannelByte, 1);
}

TEST(BuildConfigWord, TypicalActionWithChannelTwo) {
    TRadioSettings s;
    s.RFChannel = "2";
    const auto w = nrf::BuildConfigWord(s);
    // The last two of the 15 bytes begin at digit 13 * 8 = 104.
    EXPECT_EQ(w.Bits.substr(104), "0110111100000101");
    EXPECT_EQ(w.ByteCode, " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05");
    EXPECT_EQ(w.CArray,
              "0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F, 0x05");
    // The channel sits above the receive bit: 2 * 2 + 1 = 5.
    EXPECT_EQ(w.ChannelByte, 5);
}

TEST(BuildConfigWord, FullExample) {
    const auto w = nrf::BuildConfigWord(FullExampleSettings());
    // Read from the front: payload lengths 0 and 32 bits, the address of channel 2, that of
    // channel 1, then A3 for a width of 40 bits with the 16-bit CRC on. 91 is 1 0 0 100 01: two
    // channels, direct mode, 1 Mbps, 20 MHz, -10 dBm.
    EXPECT_EQ(w.ByteCode, " 00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8");
    EXPECT_EQ(w.CArray,
              "0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8");
    // C8 is 200 = 100 * 2 + 0, channel 100 with the receive bit clear.
    EXPECT_EQ(w.ChannelByte, 200);
    EXPECT_EQ(w.Bits.size(), 120u);
    EXPECT_EQ(w.Bits.substr(0, 16), "0000000000100000");
}

// Values wrap into their fields; one byte of ByteCode per case.
struct FieldCase {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*apply)(TRadioSettings&);
    int byteIndex;  // 0-based in ByteCode
    const char* hex;
};

TEST(BuildConfigWord, ValuesWrapIntoTheirBits) {
    // Lengths count in bytes but are stored in bits, so they are multiplied by 8 before the cut to
    // eight bits: 33 * 8 = 264 leaves 8, and 230 * 8 = 1840 leaves 48, hex 30. The width keeps six
    // bits above the two CRC bits, so 5 gives 40 * 4 = A0 and 8 gives 0. The channel keeps seven
    // bits above the receive bit, so 128 leaves just 01.
    const FieldCase cases[] = {
        {"payload 31", [](TRadioSettings& s) { s.RXChannel1PayloadLength = "31"; }, 1, "F8"},
        {"payload 32", [](TRadioSettings& s) { s.RXChannel1PayloadLength = "32"; }, 1, "00"},
        {"payload 33", [](TRadioSettings& s) { s.RXChannel2PayloadLength = "33"; }, 0, "08"},
        {"payload 230", [](TRadioSettings& s) { s.RXChannel2PayloadLength = "230"; }, 0, "30"},
        {"payload -1", [](TRadioSettings& s) { s.RXChannel2PayloadLength = "-1"; }, 0, "F8"},
        {"payload INT_MIN", [](TRadioSettings& s) { s.RXChannel1PayloadLength = "-2147483648"; }, 1, "00"},
        {"payload $FFFFFFFF", [](TRadioSettings& s) { s.RXChannel1PayloadLength = "$FFFFFFFF"; }, 1, "F8"},
        {"width 5", [](TRadioSettings& s) { s.AddressWidth = "5"; }, 12, "A0"},
        {"width 7", [](TRadioSettings& s) { s.AddressWidth = "7"; }, 12, "E0"},
        {"width 8", [](TRadioSettings& s) { s.AddressWidth = "8"; }, 12, "00"},
        {"width -1", [](TRadioSettings& s) { s.AddressWidth = "-1"; }, 12, "E0"},
        {"channel 124 rx", [](TRadioSettings& s) { s.RFChannel = "124"; }, 14, "F9"},
        {"channel 124 tx",
         [](TRadioSettings& s) {
             // 124 * 2 = 248 is F8; the case before has the receive bit on top of it and gives F9.
             s.RFChannel = "124";
             s.RX = false;
         },
         14, "F8"},
        {"channel 127", [](TRadioSettings& s) { s.RFChannel = "127"; }, 14, "FF"},
        {"channel 128", [](TRadioSettings& s) { s.RFChannel = "128"; }, 14, "01"},
        {"channel -1", [](TRadioSettings& s) { s.RFChannel = "-1"; }, 14, "FF"},
        {"channel $7F", [](TRadioSettings& s) { s.RFChannel = "$7F"; }, 14, "FF"},
        {"channel 0x10", [](TRadioSettings& s) { s.RFChannel = "0x10"; }, 14, "21"},
        {"channel ' 7'", [](TRadioSettings& s) { s.RFChannel = " 7"; }, 14, "0F"},
        {"address ff", [](TRadioSettings& s) { s.RXChannel1Address[0] = "ff"; }, 7, "FF"},
        {"address FF", [](TRadioSettings& s) { s.RXChannel1Address[4] = "FF"; }, 11, "FF"},
        {"address F", [](TRadioSettings& s) { s.RXChannel2Address[0] = "F"; }, 2, "0F"},
        {"address 1FF", [](TRadioSettings& s) { s.RXChannel2Address[4] = "1FF"; }, 6, "FF"},
        {"crc 16 on",
         [](TRadioSettings& s) {
             // The width is 0 by default, so the two CRC bits stand alone in the byte.
             s.CRCOnOff = true;
             s.CRC16Bit = true;
         },
         12, "03"},
        {"4 MHz -20 dBm 1 Mbps direct",
         [](TRadioSettings& s) {
             // Each of these choices has code 0 and direct mode clears its bit, so the whole byte
             // falls to zero.
             s.CrystalFrequency = nrf::TCrystalFrequency::Mhz4;
             s.OutputPower = nrf::TOutputPower::Minus20dBm;
             s.DataRate = nrf::TDataRate::Mbps1;
             s.Shockburst = false;
         },
         13, "00"},
        {"8 MHz -5 dBm two-channel",
         [](TRadioSettings& s) {
             // Bit by bit 1 1 1 001 10, which is E6; ShockBurst and 250 kbps stay on from the
             // defaults.
             s.CrystalFrequency = nrf::TCrystalFrequency::Mhz8;
             s.OutputPower = nrf::TOutputPower::Minus5dBm;
             s.TwoChannelReceiver = true;
         },
         13, "E6"},
        {"12 MHz", [](TRadioSettings& s) { s.CrystalFrequency = nrf::TCrystalFrequency::Mhz12; }, 13, "6B"},
    };
    for (const auto& c : cases) {
        TRadioSettings s;
        c.apply(s);
        const auto w = nrf::BuildConfigWord(s);
        // Each byte takes three characters, a blank and two digits, so the digits of byte 14 start
        // at 14 * 3 + 1 = 43.
        EXPECT_EQ(w.ByteCode.substr(static_cast<std::size_t>(c.byteIndex) * 3 + 1, 2), c.hex) << c.name;
    }
}

TEST(BuildConfigWord, ReportsTheFirstBadFieldInConversionOrder) {
    // Cases with two bad fields fix the order of conversion: channel, width, address 1, address 2,
    // then the payload lengths. Address bytes show a dollar in the message, numbers do not.
    // Reordering the conversions in the encoder would change which error the user sees.
    const std::pair<void (*)(TRadioSettings&), const char*> cases[] = {
        {[](TRadioSettings& s) { s.RFChannel = ""; }, "'' is not a valid integer value"},
        {[](TRadioSettings& s) { s.RFChannel = "7 "; }, "'7 ' is not a valid integer value"},
        {[](TRadioSettings& s) { s.RFChannel = "abc"; }, "'abc' is not a valid integer value"},
        {[](TRadioSettings& s) { s.RXChannel1Address[2] = ""; }, "'$' is not a valid integer value"},
        {[](TRadioSettings& s) { s.RXChannel2Address[0] = " 5"; }, "'$ 5' is not a valid integer value"},
        {[](TRadioSettings& s) {
             // Both texts are bad; the channel is converted before the width, so 'x' is named.
             s.RFChannel = "x";
             s.AddressWidth = "q";
         },
         "'x' is not a valid integer value"},
        {[](TRadioSettings& s) {
             // The address of channel 2 is converted before the payload length of channel 1.
             s.RXChannel2Address[3] = "zz";
             s.RXChannel1PayloadLength = "p";
         },
         "'$zz' is not a valid integer value"},
        {[](TRadioSettings& s) {
             s.AddressWidth = "w";
             s.RXChannel1Address[0] = "g";
         },
         "'w' is not a valid integer value"},
        {[](TRadioSettings& s) {
             // The last byte of address 1 still comes before the first byte of address 2.
             s.RXChannel2Address[0] = "h";
             s.RXChannel1Address[4] = "g";
         },
         "'$g' is not a valid integer value"},
        {[](TRadioSettings& s) {
             // The length for channel 2 is valid here, so the error has to come from channel 1.
             s.RXChannel2PayloadLength = "2";
             s.RXChannel1PayloadLength = "1x";
         },
         "'1x' is not a valid integer value"},
        {[](TRadioSettings& s) { s.RXChannel2PayloadLength = "+"; }, "'+' is not a valid integer value"},
    };
    for (const auto& [apply, message] : cases) {
        TRadioSettings s;
        apply(s);
        try {
            nrf::BuildConfigWord(s);
            // Without this a bad text that converts quietly would pass, as the comparison stands
            // in the catch block.
            ADD_FAILURE() << "no error, expected " << message;
        } catch (const nrf::EConvertError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// The word as the bit-text steps build it, digit by digit; the fast encoder
// must agree with it for any settings.
nrf::TConfigWord ReferenceWord(const TRadioSettings& s) {
    // Both tables are indexed by code, so the order of their entries is part of the layout.
    static const char* crystal[] = {"000", "001", "010", "011", "100"};
    static const char* power[] = {"00", "01", "10", "11"};
    // The enum's number is taken as the frequency in MHz: 16 / 4 - 1 = 3 picks "011".
    const int crystalIndex = static_cast<int>(s.CrystalFrequency) / 4 - 1;
    const int powerIndex = s.OutputPower == nrf::TOutputPower::Minus20dBm   ? 0
                           : s.OutputPower == nrf::TOutputPower::Minus10dBm ? 1
                           : s.OutputPower == nrf::TOutputPower::Minus5dBm  ? 2
                                                                            : 3;
    auto times8 = [](std::int32_t v) {
        // Multiplied as unsigned, where overflow wraps by definition; signed overflow would be
        // undefined. -2147483648 comes out as 0.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) * 8u);
    };
    // Top bit 6 gives seven digits, and the receive bit fills the byte.
    const std::string b15 = nrf::IntToBin(nrf::StrToInt(s.RFChannel), 6) + (s.RX ? "1" : "0");
    const std::string b14 = std::string(s.TwoChannelReceiver ? "1" : "0") + (s.Shockburst ? "1" : "0") +
                            (s.DataRate == nrf::TDataRate::Kbps250 ? "1" : "0") + crystal[crystalIndex] +
                            power[powerIndex];
    // The width in bits takes six digits, so width 5 becomes 40 and reads 101000, followed by the
    // two CRC bits.
    const std::string b13 = nrf::IntToBin(times8(nrf::StrToInt(s.AddressWidth)), 5) +
                            (s.CRC16Bit ? "1" : "0") + (s.CRCOnOff ? "1" : "0");
    std::string a1, a2;
    // Entry 0 goes first and so lands in the highest byte of the address.
    for (const auto& t : s.RXChannel1Address) a1 += nrf::HexByteToBin(t);
    for (const auto& t : s.RXChannel2Address) a2 += nrf::HexByteToBin(t);
    const std::string b2 = nrf::IntToBin(times8(nrf::StrToInt(s.RXChannel1PayloadLength)), 7);
    const std::string b1 = nrf::IntToBin(times8(nrf::StrToInt(s.RXChannel2PayloadLength)), 7);
    nrf::TConfigWord w;
    // 8 + 8 + 40 + 40 + 8 + 8 + 8 = 120 digits. The parts are converted from the back of the word
    // for the most part, but joined from the front.
    w.Bits = b1 + b2 + a2 + a1 + b13 + b14 + b15;
    for (int i = 0; i < 15; ++i)
        w.ByteCode += " " + nrf::BinToHex(w.Bits.substr(static_cast<std::size_t>(i) * 8, 8));
    std::string c;
    // Each blank of ByteCode becomes a comma, a blank and 0x, which also puts a separator before
    // the first byte; the cut by 2 below removes it.
    for (char ch : w.ByteCode) c += ch == ' ' ? std::string(", 0x") : std::string(1, ch);
    w.CArray = c.substr(2);
    // Eight binary digits, so the value is at most 255.
    w.ChannelByte = static_cast<std::uint16_t>(std::stoi(b15, nullptr, 2));
    return w;
}

TEST(BuildConfigWord, AgreesWithTheDigitByDigitConstructionOnRandomSettings) {
    // A fixed seed makes the same settings come back on each run, so a failure can be repeated.
    std::mt19937 rng(2401);
    // Makes number texts in four styles: small of either sign, the full 32-bit range, hex with a
    // dollar, and negative with a leading blank. Most lie outside the fields' ranges, which tests
    // the wrapping, but none may be unreadable, or the encoder would throw.
    auto number = [&] {
        const std::int32_t v = static_cast<std::int32_t>(rng());
        switch (rng() % 4) {
            case 0:
                return std::to_string(v % 300);
            case 1:
                return std::to_string(v);
            case 2: {
                char buf[16];
                // At most a dollar, eight digits and the ending zero, ten characters, so the
                // buffer is large enough.
                std::snprintf(buf, sizeof buf, "$%X", static_cast<unsigned>(v));
                return std::string(buf);
            }
            default:
                return std::string(" -") + std::to_string(rng() % 1000);
        }
    };
    // Mixes lower-case digits without padding and capitals padded to two, so one-digit bytes such
    // as "f" occur as well.
    auto hex = [&] {
        char buf[8];
        std::snprintf(buf, sizeof buf, rng() % 2 ? "%x" : "%02X", static_cast<unsigned>(rng() % 256));
        return std::string(buf);
    };
    const nrf::TCrystalFrequency crystals[] = {nrf::TCrystalFrequency::Mhz4, nrf::TCrystalFrequency::Mhz8,
                                               nrf::TCrystalFrequency::Mhz12, nrf::TCrystalFrequency::Mhz16,
                                               nrf::TCrystalFrequency::Mhz20};
    const nrf::TOutputPower powers[] = {nrf::TOutputPower::Minus20dBm, nrf::TOutputPower::Minus10dBm,
                                        nrf::TOutputPower::Minus5dBm, nrf::TOutputPower::Zero_dBm};
    for (int i = 0; i < 2000; ++i) {
        TRadioSettings s;
        s.RXChannel1PayloadLength = number();
        s.RXChannel2PayloadLength = number();
        s.AddressWidth = number();
        s.RFChannel = number();
        for (auto& a : s.RXChannel1Address) a = hex();
        for (auto& a : s.RXChannel2Address) a = hex();
        s.Shockburst = rng() % 2;
        s.TwoChannelReceiver = rng() % 2;
        s.CRCOnOff = rng() % 2;
        s.CRC16Bit = rng() % 2;
        s.RX = rng() % 2;
        s.CrystalFrequency = crystals[rng() % 5];
        s.OutputPower = powers[rng() % 4];
        s.DataRate = rng() % 2 ? nrf::TDataRate::Kbps250 : nrf::TDataRate::Mbps1;
        const auto fast = nrf::BuildConfigWord(s);
        const auto ref = ReferenceWord(s);
        // Assertions that end the test at the first difference, as one fault in a field would
        // otherwise fail hundreds of rounds.
        ASSERT_EQ(fast.Bits, ref.Bits);
        ASSERT_EQ(fast.ByteCode, ref.ByteCode);
        ASSERT_EQ(fast.CArray, ref.CArray);
        ASSERT_EQ(fast.ChannelByte, ref.ChannelByte);
    }
}

}  // namespace
