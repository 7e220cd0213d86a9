// The chip's own rules, one case per rule and per edge of it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AddressTexts.h"
#include "word/ChipChecks.h"

namespace {

using nrf::TChipSeverity;
using nrf::TRadioSettings;
using nrf::TSettingId;

// A ShockBurst set-up the chip is happy with; each case spoils one thing.
TRadioSettings Good() {
    // Fields not set here keep their defaults, and the cases below lean on those: ShockBurst on,
    // one channel received, CRC off, a 16 MHz crystal and bit 13 set. A changed default therefore
    // shifts the expected findings of many cases at once.
    TRadioSettings s;
    s.RXChannel1PayloadLength = "4";
    // The texts run from the highest address byte to the lowest, and a shorter width drops texts
    // from the front: width 2 leaves 56 78, width 1 leaves 78. What remains still changes level at
    // least twice, so narrowing the address brings in no address warning by itself.
    s.RXChannel1Address = {"E7", "12", "34", "56", "78"};
    s.RXChannel2PayloadLength = "4";
    s.RXChannel2Address = {"C2", "12", "34", "56", "78"};
    s.AddressWidth = "5";
    s.RFChannel = "2";
    return s;
}

struct Expected {
    TChipSeverity severity;
    TSettingId setting;
    std::string message;
};

// One row of a table: the change is applied to a fresh Good(), and the findings are what the
// checks must then report. They are compared by position and with their full message, so both the
// order of the rules and their wording are part of the test.
struct RuleCase {
    const char* name;
    std::function<void(TRadioSettings&)> change;
    std::vector<Expected> findings;
};
// Names, not bytes, in the test lists.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class ChipRules : public testing::TestWithParam<RuleCase> {};

// The errors and warnings; the notes on the time on air have their own
// cases (AirTimeNotes).
std::vector<nrf::TChipFinding> Faults(const TRadioSettings& s) {
    std::vector<nrf::TChipFinding> faults;
    // The loop variable is a non-const reference, so a kept finding is moved out of the list
    // rather than copied. The filter keeps the order of the findings, which the comparison by
    // index depends on.
    for (nrf::TChipFinding& f : nrf::CheckChipRules(s)) {
        if (f.Severity != TChipSeverity::Note) faults.push_back(std::move(f));
    }
    return faults;
}

TEST_P(ChipRules, FindExactlyThese) {
    TRadioSettings s = Good();
    GetParam().change(s);
    const auto found = Faults(s);
    // This has to be an ASSERT: the loop below indexes the expected list up to the found list's
    // size, so a mismatch must end the test before it reads past the end.
    ASSERT_EQ(found.size(), GetParam().findings.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].Severity, GetParam().findings[i].severity) << i;
        EXPECT_EQ(found[i].Setting, GetParam().findings[i].setting) << i;
        EXPECT_EQ(found[i].Message, GetParam().findings[i].message) << i;
    }
}

constexpr auto E = TChipSeverity::Error;
constexpr auto W = TChipSeverity::Warning;
constexpr auto N = TChipSeverity::Note;

// The CRC off with an address of 2 bytes or less.
std::string CrcOffShort(int bytes) {
    return "leaves the packets unchecked with an address of " + std::to_string(bytes) +
           (bytes == 1 ? " byte" : " bytes") +
           ": random noise passes as packets (use a 16-bit CRC or a longer address)";
}

// Chip notes: channels above 83 fall outside 2400-2483.5 MHz.
std::string AboveBand(int channel) {
    // Channel n sits at 2400 + n MHz: channel 83 is 2483 MHz and still inside the band, channel 84
    // is 2484 MHz and past its end.
    return "is above 83: " + std::to_string(2400 + channel) +
           " MHz lies outside 2400-2483.5 MHz, restricted in some countries";
}

// Many rows sit on either side of one limit, at the last value that passes and the first that does
// not. The lambda at the end turns each row's name into the gtest name, so a new row needs a
// unique name without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChipRules,
    testing::Values(
        RuleCase{"GoodSetUp", [](TRadioSettings&) {}, {}},
        // 256 = 200 payload + 40 address + 16 CRC: fits exactly.
        RuleCase{"PacketFullToTheBit",
                 [](TRadioSettings& s) {
                     s.RXChannel1PayloadLength = "25";
                     // Both flags are needed for 16 bits: CRCOnOff makes the packet carry a CRC at
                     // all and CRC16Bit picks its length.
                     s.CRCOnOff = s.CRC16Bit = true;
                 },
                 {}},
        RuleCase{
            "PacketOneByteOver",
            [](TRadioSettings& s) {
                // One byte past the case above: 26 x 8 = 208, and 208 + 40 + 16 = 264. The hint in
                // the message is the room left, (256 - 40 - 16) / 8 = 25 bytes.
                s.RXChannel1PayloadLength = "26";
                s.CRCOnOff = s.CRC16Bit = true;
            },
            {{E, TSettingId::Ch1Payload,
              "does not fit a ShockBurst packet: 208 payload + 40 address + 16 CRC bits = 264, more than 256 "
              "(25 bytes fit)"}}},
        RuleCase{
            "PacketCountsTheEightBitCrc",
            [](TRadioSettings& s) {
                // With CRC16Bit left off the CRC takes 8 bits, so one more byte fits than with 16:
                // (256 - 40 - 8) / 8 = 26.
                s.RXChannel1PayloadLength = "27";
                s.CRCOnOff = true;
            },
            {{E, TSettingId::Ch1Payload,
              "does not fit a ShockBurst packet: 216 payload + 40 address + 8 CRC bits = 264, more than 256 "
              "(26 bytes fit)"}}},
        RuleCase{"PacketIgnoresCrcLengthWhenCrcOff",
                 [](TRadioSettings& s) {
                     // 27 x 8 + 40 = 256 fits exactly as long as no CRC is counted. If CRC16Bit
                     // counted without CRCOnOff, the sum would be 272 and an error would appear.
                     s.RXChannel1PayloadLength = "27";
                     s.CRC16Bit = true;
                 },
                 {}},
        RuleCase{"PacketRuleSleepsInDirectMode",
                 [](TRadioSettings& s) {
                     s.RXChannel1PayloadLength = "31";
                     s.CRCOnOff = s.CRC16Bit = true;
                     s.Shockburst = false;
                 },
                 {}},
        RuleCase{"Channel2PacketOnlyWithTwoChannels",
                 [](TRadioSettings& s) {
                     // The same sum fails in the next case, 248 + 40 + 8 = 296, but channel 2's
                     // payload is not looked at while TwoChannelReceiver is off.
                     s.RXChannel2PayloadLength = "31";
                     s.CRCOnOff = true;
                 },
                 {}},
        RuleCase{
            "Channel2PacketWithTwoChannels",
            [](TRadioSettings& s) {
                s.RXChannel2PayloadLength = "31";
                s.CRCOnOff = true;
                s.TwoChannelReceiver = true;
            },
            {{E, TSettingId::Ch2Payload,
              "does not fit a ShockBurst packet: 248 payload + 40 address + 8 CRC bits = 296, more than 256 "
              "(26 bytes fit)"}}},
        RuleCase{"PacketRuleSkipsOutOfRangePayload",
                 [](TRadioSettings& s) { s.RXChannel1PayloadLength = "40"; },
                 {}},
        RuleCase{"PacketRuleSkipsBadWidth",
                 [](TRadioSettings& s) {
                     // At width 5 this payload would not fit (248 + 40 = 288). A width that is not
                     // a number gives no address length to add, so the rule stays silent.
                     s.RXChannel1PayloadLength = "31";
                     s.AddressWidth = "x";
                 },
                 {}},
        // Bit 13 as the chip reads it: the window's "250 kbps" (the default,
        // bit set) runs the chip at 1 Mbps, which needs 16 MHz; its "1 Mbps"
        // (bit clear) runs the chip at 250 kbps, fine on any crystal.
        RuleCase{"BitSetRunsTheChipAt1MbpsOffSixteen",
                 [](TRadioSettings& s) { s.CrystalFrequency = nrf::TCrystalFrequency::Mhz4; },
                 {{W, TSettingId::Rate,
                   "sets bit 13, which the chip reads as 1 Mbps; 1 Mbps needs a 16 MHz crystal, not 4 MHz"}}},
        RuleCase{
            "BitSetOnTwenty",
            [](TRadioSettings& s) { s.CrystalFrequency = nrf::TCrystalFrequency::Mhz20; },
            {{W, TSettingId::Rate,
              "sets bit 13, which the chip reads as 1 Mbps; 1 Mbps needs a 16 MHz crystal, not 20 MHz"}}},
        RuleCase{"BitSetOnSixteen", [](TRadioSettings&) {}, {}},
        RuleCase{"BitClearRunsTheChipAt250kOnTwenty",
                 [](TRadioSettings& s) {
                     s.DataRate = nrf::TDataRate::Mbps1;
                     s.CrystalFrequency = nrf::TCrystalFrequency::Mhz20;
                 },
                 {}},
        RuleCase{"BitClearOnFour",
                 [](TRadioSettings& s) {
                     s.DataRate = nrf::TDataRate::Mbps1;
                     s.CrystalFrequency = nrf::TCrystalFrequency::Mhz4;
                 },
                 {}},
        RuleCase{"Channel2At124",
                 [](TRadioSettings& s) {
                     // Channel 2 is 116 + 8 = 124, the highest it may reach, so only channel 1's
                     // place outside the band is reported. The warning for channel 2 above 83 is
                     // not added when channel 1 is above 83 itself; compare Channel2Above83.
                     s.TwoChannelReceiver = true;
                     s.RFChannel = "116";
                 },
                 {{W, TSettingId::RFChannel, AboveBand(116)}}},
        RuleCase{"Channel2At125",
                 [](TRadioSettings& s) {
                     // 117 + 8 = 125 passes the limit by one. Two rules now report on the same
                     // setting, and the one on channel 2 comes first.
                     s.TwoChannelReceiver = true;
                     s.RFChannel = "117";
                 },
                 {{W, TSettingId::RFChannel,
                   "puts channel 2 on 125, above 124 (two-channel receive listens 8 MHz higher)"},
                  {W, TSettingId::RFChannel, AboveBand(117)}}},
        RuleCase{"HighChannelOneChannel",
                 [](TRadioSettings& s) { s.RFChannel = "124"; },
                 {{W, TSettingId::RFChannel, AboveBand(124)}}},
        RuleCase{"Channel83IsTheBandsLast", [](TRadioSettings& s) { s.RFChannel = "83"; }, {}},
        RuleCase{"Channel84IsOutsideTheBand",
                 [](TRadioSettings& s) { s.RFChannel = "84"; },
                 {{W, TSettingId::RFChannel, AboveBand(84)}}},
        RuleCase{"Channel84InDirectModeToo",
                 [](TRadioSettings& s) {
                     s.RFChannel = "84";
                     s.Shockburst = false;
                 },
                 {{W, TSettingId::RFChannel, AboveBand(84)}}},
        RuleCase{"Channel2Above83",
                 [](TRadioSettings& s) {
                     s.TwoChannelReceiver = true;
                     s.RFChannel = "76";
                 },
                 {{W, TSettingId::RFChannel,
                   "puts channel 2 on 84, above 83: outside 2400-2483.5 MHz, restricted in some countries"}}},
        RuleCase{"Channel2At83",
                 [](TRadioSettings& s) {
                     s.TwoChannelReceiver = true;
                     s.RFChannel = "75";
                 },
                 {}},
        // Chip notes: users report false packets when the CRC is off or
        // 8-bit and the address is short.
        RuleCase{"CrcOffTwoByteAddress",
                 [](TRadioSettings& s) { s.AddressWidth = "2"; },
                 {{W, TSettingId::Crc,
                   "leaves the packets unchecked with an address of 2 bytes: random noise passes as packets "
                   "(use a 16-bit CRC or a longer address)"}}},
        RuleCase{"Crc8OneByteAddress",
                 [](TRadioSettings& s) {
                     s.AddressWidth = "1";
                     s.CRCOnOff = true;
                 },
                 {{W, TSettingId::Crc,
                   "is only 8 bits with an address of 1 byte: random noise passes as packets (use a 16-bit "
                   "CRC or a longer address)"}}},
        RuleCase{"Crc16TwoByteAddressIsFine",
                 [](TRadioSettings& s) {
                     s.AddressWidth = "2";
                     s.CRCOnOff = s.CRC16Bit = true;
                 },
                 {}},
        RuleCase{"CrcOffThreeByteAddressIsFine", [](TRadioSettings& s) { s.AddressWidth = "3"; }, {}},
        RuleCase{"CrcOffShortAddressInDirectMode",
                 [](TRadioSettings& s) {
                     s.AddressWidth = "2";
                     s.Shockburst = false;
                 },
                 {}},
        RuleCase{"NoAddress",
                 [](TRadioSettings& s) { s.AddressWidth = "0"; },
                 {{W, TSettingId::Crc,
                   "leaves the packets unchecked with an address of 0 bytes: random noise passes as packets "
                   "(use a 16-bit CRC or a longer address)"},
                  {W, TSettingId::AddressWidth, "leaves ShockBurst without an address"}}},
        RuleCase{"NoAddressInDirectMode",
                 [](TRadioSettings& s) {
                     s.AddressWidth = "0";
                     s.Shockburst = false;
                 },
                 {}},
        RuleCase{"EmptyPayload1",
                 [](TRadioSettings& s) { s.RXChannel1PayloadLength = "0"; },
                 {{W, TSettingId::Ch1Payload, "leaves the ShockBurst payload empty"}}},
        RuleCase{"EmptyPayload2OnlyWithTwoChannels",
                 [](TRadioSettings& s) { s.RXChannel2PayloadLength = "0"; },
                 {}},
        RuleCase{"EmptyPayload2WithTwoChannels",
                 [](TRadioSettings& s) {
                     // $0 is zero in hexadecimal notation: the rule goes by the parsed number, not
                     // by the text "0".
                     s.RXChannel2PayloadLength = "$0";
                     s.TwoChannelReceiver = true;
                 },
                 {{W, TSettingId::Ch2Payload, "leaves the ShockBurst payload empty"}}},
        RuleCase{"EqualAddressBytes",
                 [](TRadioSettings& s) {
                     s.RXChannel1Address = nrf::test::AddressTexts("c2", "C2", "C2", "C2", "C2");
                 },
                 {{W, TSettingId::Ch1Address, "has all 5 address bytes equal (C2)"}}},
        // Only the low `width` bytes are the address.
        RuleCase{"EqualBytesWithinTheWidth",
                 [](TRadioSettings& s) {
                     s.AddressWidth = "3";
                     s.RXChannel1Address = {"12", "34", "C2", "C2", "C2"};
                 },
                 {{W, TSettingId::Ch1Address, "has all 3 address bytes equal (C2)"}}},
        RuleCase{"EqualBytesOutsideTheWidthDoNotCount",
                 [](TRadioSettings& s) {
                     // The three equal texts stand at the front, so at width 3 the address is C2
                     // 12 34 and its bytes differ.
                     s.AddressWidth = "3";
                     s.RXChannel1Address = {"C2", "C2", "C2", "12", "34"};
                 },
                 {}},
        RuleCase{"AddressContinuesPreamble55",
                 [](TRadioSettings& s) {
                     s.RXChannel1Address = nrf::test::AddressTexts("55", "12", "34", "56", "78");
                 },
                 {{W, TSettingId::Ch1Address, "continues the preamble's alternating bits (55)"}}},
        RuleCase{"AddressContinuesPreambleAA",
                 [](TRadioSettings& s) {
                     // At width 2 the address begins at the fourth text, so aa is the byte that
                     // follows the preamble although it is not the first in the list. The short
                     // width also brings the CRC warning, which is reported before the address
                     // ones.
                     s.AddressWidth = "2";
                     s.RXChannel1Address = {"12", "34", "56", "aa", "78"};
                 },
                 {{W, TSettingId::Crc, CrcOffShort(2)},
                  {W, TSettingId::Ch1Address, "continues the preamble's alternating bits (AA)"}}},
        RuleCase{"AllFiftyFivesIsBoth",
                 [](TRadioSettings& s) {
                     // 55 is 01010101, so it both repeats and carries on the preamble's pattern;
                     // the two rules report independently, the equal bytes first.
                     s.RXChannel1Address = nrf::test::AddressTexts("55", "55", "55", "55", "55");
                 },
                 {{W, TSettingId::Ch1Address, "has all 5 address bytes equal (55)"},
                  {W, TSettingId::Ch1Address, "continues the preamble's alternating bits (55)"}}},
        RuleCase{"OneLevelChange",
                 [](TRadioSettings& s) {
                     // The bits are twelve zeros followed by twenty-eight ones, a single change
                     // from 0 to 1 in all 40.
                     s.RXChannel1Address = nrf::test::AddressTexts("00", "0F", "FF", "FF", "FF");
                 },
                 {{W, TSettingId::Ch1Address, "changes level only once in its address bits"}}},
        RuleCase{"TwoLevelChanges",
                 [](TRadioSettings& s) {
                     s.RXChannel1Address = nrf::test::AddressTexts("00", "0F", "FF", "FF", "FE");
                 },
                 {}},
        RuleCase{"OneByteAddressWithoutChange",
                 [](TRadioSettings& s) {
                     // Only FF counts at width 1: eight ones and no change. A single byte is not
                     // reported as having all its bytes equal.
                     s.AddressWidth = "1";
                     s.RXChannel1Address = {"12", "34", "56", "78", "FF"};
                 },
                 {{W, TSettingId::Crc, CrcOffShort(1)},
                  {W, TSettingId::Ch1Address, "never changes level in its address bits"}}},
        RuleCase{"Address2OnlyWithTwoChannels",
                 [](TRadioSettings& s) {
                     s.RXChannel2Address = nrf::test::AddressTexts("00", "00", "00", "00", "00");
                 },
                 {}},
        RuleCase{"Address2WithTwoChannels",
                 [](TRadioSettings& s) {
                     s.TwoChannelReceiver = true;
                     // Zeros throughout never change level either, but the warning on equal bytes
                     // stands alone; the level rule does not repeat it.
                     s.RXChannel2Address = {"00", "00", "00", "00", "00"};
                 },
                 {{W, TSettingId::Ch2Address, "has all 5 address bytes equal (00)"}}},
        RuleCase{"AddressRulesSkipBadBytes",
                 [](TRadioSettings& s) {
                     // With a readable last byte the leading 55 would draw the preamble warning.
                     // One unreadable byte within the width silences the address rules for the
                     // whole address.
                     s.RXChannel1Address = nrf::test::AddressTexts("55", "55", "55", "55", "zz");
                 },
                 {}}),
    [](const auto& p) { return std::string(p.param.name); });

// Chip notes, "The packet on the air": preamble, address, payload and CRC
// over the rate the chip runs at, bit 13 as the chip reads it (the window's
// "250 kbps" choice, bit set, runs it at 1 Mbps).
class AirTimeNotes : public testing::TestWithParam<RuleCase> {};

// The counterpart of Faults: only the notes are kept, and errors or warnings for the same settings
// are left aside. Severity is not compared, as the filter has already fixed it.
TEST_P(AirTimeNotes, SayEachPacketsTime) {
    TRadioSettings s = Good();
    GetParam().change(s);
    std::vector<nrf::TChipFinding> notes;
    for (nrf::TChipFinding& f : nrf::CheckChipRules(s)) {
        if (f.Severity == TChipSeverity::Note) notes.push_back(std::move(f));
    }
    ASSERT_EQ(notes.size(), GetParam().findings.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].Setting, GetParam().findings[i].setting) << i;
        EXPECT_EQ(notes[i].Message, GetParam().findings[i].message) << i;
    }
}

// No name generator is given, so gtest numbers these cases and PrintTo supplies the name shown
// with them. At 1 Mbps a bit lasts 1 microsecond, which makes the time equal the number of bits.
INSTANTIATE_TEST_SUITE_P(
    Notes, AirTimeNotes,
    testing::Values(
        RuleCase{
            "FiveByteAddressFourBytePayload",
            [](TRadioSettings&) {},
            {{N, TSettingId::Ch1Payload,
              "makes a ShockBurst packet of 8 preamble + 40 address + 32 payload + 0 CRC bits = 80 bits, "
              "80 \xC2\xB5s on the air at 1 Mbps"}}},
        // The chip notes' own figure: 256 bits with the preamble 264 us.
        RuleCase{"FullPacketIs264Microseconds",
                 [](TRadioSettings& s) {
                     // 25 bytes fill the 256 bits a packet may have. The 8 preamble bits come on
                     // top: the size limit leaves them out, but the time on the air counts them.
                     s.RXChannel1PayloadLength = "25";
                     s.CRCOnOff = s.CRC16Bit = true;
                 },
                 {{N, TSettingId::Ch1Payload,
                   "makes a ShockBurst packet of 8 preamble + 40 address + 200 payload + 16 CRC bits = 264 "
                   "bits, 264 \xC2\xB5s on the air at 1 Mbps"}}},
        RuleCase{
            "BitClearRunsAt250k",
            [](TRadioSettings& s) {
                // Mbps1 runs the chip at 250 kbps, where a bit lasts 4 microseconds: 88 x 4 = 352.
                s.DataRate = nrf::TDataRate::Mbps1;
                s.CRCOnOff = true;
            },
            {{N, TSettingId::Ch1Payload,
              "makes a ShockBurst packet of 8 preamble + 40 address + 32 payload + 8 CRC bits = 88 bits, "
              "352 \xC2\xB5s on the air at 250 kbps"}}},
        RuleCase{
            "TwoChannelsTwoPackets",
            [](TRadioSettings& s) {
                // Each received channel gets a note, channel 1 first. Address width and CRC are
                // shared, so the two packets differ only in payload: 10 x 8 = 80 bits makes 8 + 40
                // + 80 = 128.
                s.TwoChannelReceiver = true;
                s.RXChannel2PayloadLength = "10";
            },
            {{N, TSettingId::Ch1Payload,
              "makes a ShockBurst packet of 8 preamble + 40 address + 32 payload + 0 CRC bits = 80 bits, "
              "80 \xC2\xB5s on the air at 1 Mbps"},
             {N, TSettingId::Ch2Payload,
              "makes a ShockBurst packet of 8 preamble + 40 address + 80 payload + 0 CRC bits = 128 bits, "
              "128 \xC2\xB5s on the air at 1 Mbps"}}},
        RuleCase{"NoneInDirectMode", [](TRadioSettings& s) { s.Shockburst = false; }, {}},
        RuleCase{
            "NoneForAPacketThatDoesNotFit", [](TRadioSettings& s) { s.RXChannel1PayloadLength = "31"; }, {}},
        RuleCase{"NoneWithoutPayload", [](TRadioSettings& s) { s.RXChannel1PayloadLength = "0"; }, {}},
        RuleCase{"NoneWithoutAddress", [](TRadioSettings& s) { s.AddressWidth = "0"; }, {}}));

}  // namespace
