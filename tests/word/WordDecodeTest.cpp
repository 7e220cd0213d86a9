// Reading words back: the word texts the tool prints, and the bytes back to
// the settings, including words no window can make.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "word/ConfigWord.h"
#include "word/FieldChecks.h"
#include "word/IntConv.h"
#include "word/WordDecode.h"

namespace {

using nrf::TSettingId;
using nrf::TWordBytes;

// The design's full example: " 00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8".
constexpr TWordBytes kFull = {0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12,
                              0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8};

// The bytes of kFull as binary digits, one literal per byte with the highest bit first, so 0xA1 is
// "10100001". The literals join into one run of 120 digits without separators, which the tests use
// whole and cut short.
const std::string kFullBits =
    "00000000"
    "00100000"
    "10100001"
    "10110010"
    "11000011"
    "11010100"
    "11100101"
    "00010010"
    "00110100"
    "01010110"
    "01111000"
    "10011010"
    "10100011"
    "10010001"
    "11001000";

// One spelling of the full example. There is no expected value here because every text in the list
// must give the same bytes, kFull.
struct AcceptCase {
    const char* name;
    std::string text;
};
// Names, not bytes, in the test lists.
void PrintTo(const AcceptCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseWordTextAccepts : public testing::TestWithParam<AcceptCase> {};

// A text that is refused throws out of the expression, and gtest reports the uncaught exception as
// a failure of that case, so no handler is needed here.
TEST_P(ParseWordTextAccepts, GivesTheFullExample) {
    EXPECT_EQ(nrf::ParseWordText(GetParam().text), kFull);
}

// The items in braces follow C: octal 040 is 32 or 0x20, 0170 is 120 or 0x78, and decimal 154 is
// 0x9A. A backslash at a line end joins the lines before the items are read, so "1" and "54"
// become 154, and a line comment swallows the next line, which is why 0x11 and 0x22 do not count.
// The 120 binary digits are read as bits. The last argument makes the test names from the name
// field, so names must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseWordTextAccepts,
    testing::Values(
        AcceptCase{"ByteCode", " 00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8"},
        AcceptCase{"HexFormat", "00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8"},
        AcceptCase{
            "CArray",
            "0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8"},
        AcceptCase{"CArrayNoBlanks",
                   "0x00,0x20,0xA1,0xB2,0xC3,0xD4,0xE5,0x12,0x34,0x56,0x78,0x9A,0xA3,0x91,0xC8"},
        AcceptCase{"UpperPrefix",
                   "0X00 0X20 0XA1 0XB2 0XC3 0XD4 0XE5 0X12 0X34 0X56 0X78 0X9A 0XA3 0X91 0XC8"},
        AcceptCase{"Compact", "0020A1B2C3D4E5123456789AA391C8"},
        AcceptCase{"CompactMixedCase", "0020a1B2c3D4e5123456789aA391c8"},
        AcceptCase{"OnePrefixForAll", "0x0020A1B2C3D4E5123456789AA391C8"},
        AcceptCase{"UnevenGroups", "0020 A1B2C3 D4E5123456 789AA391C8"},
        AcceptCase{"LinesAndTabs", "00\t20 A1\r\nB2 C3 D4 E5\n12 34 56 78 9A A3 91 C8\n"},
        AcceptCase{"IncludeFileBody",
                   " 0x00,\r\n 0x20,\r\n 0xA1,\r\n 0xB2,\r\n 0xC3,\r\n 0xD4,\r\n 0xE5,\r\n 0x12,\r\n"
                   " 0x34,\r\n 0x56,\r\n 0x78,\r\n 0x9A,\r\n 0xA3,\r\n 0x91,\r\n 0xC8\r\n"},
        // A C initializer as firmware holds it.
        AcceptCase{
            "Braces",
            "{0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8}"},
        AcceptCase{
            "BracesTrailingComma",
            "{ 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8, }"},
        AcceptCase{"BracesSemicolonLines",
                   "\n{\n 0x00,\n 0x20,\n 0xA1, 0xB2, 0xC3, 0xD4, 0xE5,\n 0x12, 0x34, 0x56, 0x78, 0x9A,\n"
                   " 0xA3,\n 0x91,\n 0xC8\n};\n"},
        // A whole declaration, as firmware and forum posts hold it: any
        // names before the "=", with or without the ";", C comments as blanks.
        AcceptCase{"WindowsDeclaration",
                   "char configuration[15] = {0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, "
                   "0x78, 0x9A, 0xA3, 0x91, 0xC8};"},
        AcceptCase{"ConstUnsignedNoSize",
                   "const unsigned char cfg[] = { 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, "
                   "0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8 };"},
        AcceptCase{"StaticUint8NoSemicolon",
                   "static const uint8_t x[15] = {0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, "
                   "0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8}"},
        AcceptCase{"StorageMacro",
                   "  __code const uint8_t radio1_configuration[RADIO1_CONFIGURATION_SIZE]={0x00, 0x20, "
                   "0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8};\n"},
        AcceptCase{"MacroWithParentheses",
                   "const uint8_t cfg[15] __attribute__((aligned(4))) PROGMEM = {0x00, 0x20, 0xA1, 0xB2, "
                   "0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8};"},
        AcceptCase{
            "OverLinesWithComments",
            "/* radio 1 */\nstatic const uint8_t cfg[15] = // the word\n{\n  0x00, 0x20, /* payload */ "
            "0xA1, 0xB2, 0xC3, 0xD4, 0xE5,\n  0x12, 0x34, 0x56, 0x78, 0x9A, // address\n  0xA3, 0x91, "
            "0xC8\n}; // end\n"},
        // Inside braces the text is C, read as a compiler reads it:
        // integer constants of any base and suffix, line splices, digraphs.
        AcceptCase{"DecimalItems",
                   "const uint8_t c[15] = { 0, 32, 161, 178, 195, 212, 229, 18, 52, 86, 120, 154, 163, 145, "
                   "200 };"},
        AcceptCase{"OctalHexAndSuffixes",
                   "char cfg[] = { 00, 040u, 0241, 0xb2, 195U, 0XD4l, 229UL, 18lu, 0x34LL, 86ull, 0170, "
                   "0x9a, 163L, 0221, 200uLL };"},
        AcceptCase{"DecimalInBracesAlone",
                   "{0, 32, 161, 178, 195, 212, 229, 18, 52, 86, 120, 154, 163, 145, 200};"},
        AcceptCase{
            "LineSplices",
            "static const uint8_t cfg[15] = \\\n{ 0x00, 0x\\\n20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, "
            "0x56, 0x78, 1\\\r\n54, 0xA3, 0x91, 0xC8 };"},
        AcceptCase{"LineCommentContinuedByABackslash",
                   "char cfg[] = { // old word: \\\n 0x11, 0x22,\n 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, "
                   "0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8 };"},
        AcceptCase{"Digraphs",
                   "char cfg<:15:> = <% 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, "
                   "0x9A, 0xA3, 0x91, 0xC8 %>;"},
        AcceptCase{"CommentsInBareHex", "00 20 A1 B2 C3 /* x */ D4 E5 12 34 56 78 9A A3 91 C8 // y"},
        AcceptCase{"Bits", kFullBits},
        AcceptCase{"BitsInBytes",
                   "00000000 00100000 10100001 10110010 11000011 11010100 11100101 00010010 "
                   "00110100 01010110 01111000 10011010 10100011 10010001 11001000"}),
    [](const auto& p) { return std::string(p.param.name); });

// A text that must be refused and the whole message expected for it. ParseWordTextRejects and
// WordFormsReject share this type; their messages differ because the two parsers accept different
// byte counts.
struct RejectCase {
    const char* name;
    std::string text;
    std::string message;
};
// Names, not bytes, in the test lists.
void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseWordTextRejects : public testing::TestWithParam<RejectCase> {};

// The message is compared in full, so a changed wording, count or position fails the case. An
// exception of another type passes the handler by and fails the test as uncaught.
TEST_P(ParseWordTextRejects, SaysWhatItFound) {
    try {
        nrf::ParseWordText(GetParam().text);
        // Reached when nothing was thrown. FAIL records the failure and returns from the test
        // body; it does not pass through the handler below.
        FAIL() << "accepted";
    } catch (const nrf::EWordTextError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Positions count characters from 1, so the 'g' of "00 2g A1" is at 5. A text that is no
// declaration is read as bare hex: in "char" the 'c' is a digit and the 'h' at 2 is the first
// stray, while "8cfg" gets as far as the 'g' at 4. Cut to 118 digits, kFullBits is no longer read
// as bits but as hex pairs, hence 59 bytes. The NUL case gives its length, 7, since a string built
// from the bare literal would end at the NUL. The "?\?" escapes keep the test's own compiler from
// replacing the trigraphs.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseWordTextRejects,
    testing::Values(
        RejectCase{"Empty", "", "expected 15 bytes of hex, found 0"},
        RejectCase{"OnlySeparators", " ,\t\r\n", "expected 15 bytes of hex, found 0"},
        RejectCase{"Fourteen", "00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91",
                   "expected 15 bytes of hex, found 14"},
        RejectCase{"Sixteen", "00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8 00",
                   "expected 15 bytes of hex, found 16"},
        RejectCase{"BitsOneShort", kFullBits.substr(0, 118), "expected 15 bytes of hex, found 59"},
        RejectCase{"NotHex", "00 2g A1", "unexpected character 'g' at position 5"},
        RejectCase{"DollarPrefix", "$00 20", "unexpected character '$' at position 1"},
        RejectCase{"Semicolon", "0x00;0x20", "unexpected character ';' at position 5"},
        RejectCase{"PrefixInsideGroup", "000x20", "unexpected character 'x' at position 4"},
        RejectCase{"ControlCharacter", "00 \x01", "unexpected character 0x01 at position 4"},
        RejectCase{"HighByte", "00 \xE9", "unexpected character 0xE9 at position 4"},
        RejectCase{"PrefixAlone", "00 0x, 20", "no hex digits after '0x' at position 4"},
        RejectCase{"OddGroup", "00 ABC 12", "odd number of hex digits in 'ABC' at position 4"},
        RejectCase{"OddAfterPrefix", "0x0 0x20", "odd number of hex digits in '0' at position 3"},
        RejectCase{"LongOddGroupShortened", "0020A1B2C3D4E5123456789AA391C",
                   "odd number of hex digits in '0020A1B2C3D4E5123456...' at position 1"},
        RejectCase{"BraceNotClosed", " {0x00, 0x20", "'{' at position 2 has no closing '}'"},
        RejectCase{"BraceAlone", "{", "'{' at position 1 has no closing '}'"},
        RejectCase{"ClosingBraceAlone", "0x00, 0x20}", "unexpected character '}' at position 11"},
        RejectCase{"NestedBraces", "{{0x00}}", "unexpected character '{' at position 2"},
        RejectCase{"EmptyBraces", "{}", "expected 15 items in the braces, found 0"},
        // What is no declaration keeps the error of a text that is no word.
        RejectCase{"NameWithoutInitializer", "char configuration[15];",
                   "unexpected character 'h' at position 2"},
        RejectCase{"DeclarationWithoutBraces", "char cfg[] = 0x00;",
                   "unexpected character 'h' at position 2"},
        RejectCase{"AssignmentOfAString", "char cfg[] = \"{00}\";", "unexpected character 'h' at position 2"},
        RejectCase{"HeadWithAStrayCharacter", "char cfg[%] = {0x00}",
                   "unexpected character 'h' at position 2"},
        RejectCase{"HeadOpeningWithADigit", "8cfg = {0x00}", "unexpected character 'g' at position 4"},
        RejectCase{"HeadEndingInAnOperator", "char cfg[] + = {0x00}",
                   "unexpected character 'h' at position 2"},
        RejectCase{"DeclarationOfTooFewBytes", "char cfg[] = {0x00, 0x20};",
                   "expected 15 items in the braces, found 2"},
        RejectCase{"DeclarationOfNoWord", "char cfg[] = {0x00, g};",
                   "unexpected character 'g' at position 21"},
        RejectCase{"DeclarationNotClosed", "char cfg[] = {0x00", "'{' at position 14 has no closing '}'"},
        RejectCase{"CommentNotClosed", "00 20 /* A1", "'/*' at position 7 has no closing '*/'"},
        RejectCase{"LoneSlash", "00 / 20", "unexpected character '/' at position 4"},
        RejectCase{"MegabyteHead", "char " + std::string(1024 * 1024, 'x') + " = {0x00};",
                   "expected 15 items in the braces, found 1"},
        RejectCase{"NulByte", std::string("00 \0 20", 7), "unexpected character 0x00 at position 4"},
        RejectCase{"MegabyteOfDigits", std::string(1024 * 1024, '0'),
                   "expected 15 bytes of hex, found 524288"},
        // A refusal inside a declaration names the construct refused.
        RejectCase{"Trigraph", "const uint8_t c[15] = ?\?< 0x00 ?\?>;",
                   "the trigraph '?\?<' at position 23 is not read, as compilers differ on it; write '{'"},
        RejectCase{"TrigraphAmongTheItems", "char c[] = { 0x00, 0x20 ?\?> ;",
                   "the trigraph '?\?>' at position 25 is not read, as compilers differ on it; write '}'"},
        RejectCase{"ThreeSemicolons", "char c[] = { 0x00 };;;",
                   "unexpected character ';' at position 21 after the end of the declaration"},
        RejectCase{"WordAfterTheBraces", "{ 0x00 } 0x20",
                   "unexpected character '0' at position 10 after the end of the initializer"},
        RejectCase{"EightInOctal", "char c[] = { 0x00, 08 };",
                   "'08' at position 20 is not a C integer constant"},
        RejectCase{"BadSuffix", "char c[] = { 0x00, 12q };",
                   "'12q' at position 20 is not a C integer constant"},
        RejectCase{"DecimalAboveAByte", "{ 255, 256 }", "'256' at position 8 is not a byte (0 to 255)"},
        RejectCase{
            "ItemsWithoutCommas", "{ 00 20 A1 }",
            "no comma between the items before '20' at position 6 (C reads items separated by commas)"},
        RejectCase{"CommentNotClosedInAnInitializer", "{ 0x00, /* 0x20 }",
                   "'/*' at position 9 has no closing '*/'"},
        RejectCase{"TenThousandBytes",
                   [] {
                       // The text is built in a lambda because the list needs an expression. It
                       // ends in a comma and a blank, which add no item, and the message must give
                       // the full count, not stop at the sixteenth byte.
                       std::string text;
                       for (int i = 0; i < 10000; ++i) text += "0xA5, ";
                       return text;
                   }(),
                   "expected 15 bytes of hex, found 10000"}),
    [](const auto& p) { return std::string(p.param.name); });

// A declaration's items as gcc reads them: "20" is twenty, "0010" eight,
// never the hex bytes 0x20 or 0x00 0x10.
TEST(ParseWordText, ReadsADeclarationsItemsAsCReadsThem) {
    // All items are in range both as C constants and as hex, so a wrong reading would give a wrong
    // word without any error. As decimals, 80, 43 and 10 must come out as 0x50, 0x2B and 0x0A.
    EXPECT_EQ(nrf::ParseWordText(
                  "const uint8_t c[15] = { 00, 20, 00, 00, 00, 00, 00, 00, 00, 00, 00, 00, 80, 43, 10 };"),
              (TWordBytes{0x00, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x50, 0x2B, 0x0A}));
    EXPECT_EQ(nrf::ParseWordText("char c[] = { 0010, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };")[0], 8);
    // Bare, the same digits are the tool's hex forms.
    EXPECT_EQ(nrf::ParseWordText("00 20 00 00 00 00 00 00 00 00 00 00 80 43 10")[1], 0x20);
}

// Traced through kFull: byte 1 is 0x20, 32 bits or 4 bytes of payload. Byte 12 is 0xA3: its upper
// six bits are 40, a width of 5 bytes, and its low two bits turn on the CRC and its 16-bit form.
// Byte 13 is 0x91, binary 1 0 0 100 01: two channels, no ShockBurst, 1 Mbps, crystal code 4 for 20
// MHz, power code 1 for -10 dBm. Byte 14 is 0xC8, 200: halved it is channel 100, and its clear low
// bit means transmit.
TEST(DecodeConfigWord, FullExampleGivesItsSettingsInCanonicalForm) {
    const auto d = nrf::DecodeConfigWord(kFull);
    EXPECT_TRUE(d.Findings.empty());
    nrf::TRadioSettings expected;
    expected.RXChannel1PayloadLength = "4";
    // Channel 1's address comes from bytes 7 to 11, after channel 2's in bytes 2 to 6. Within each
    // address the first element is the byte that stands first in the word.
    expected.RXChannel1Address = {"12", "34", "56", "78", "9A"};
    // A payload of 32 bytes is 256 bits, one more than its byte can hold, so the word has 0 there.
    // Decoding cannot tell the two apart, and no finding is reported.
    expected.RXChannel2PayloadLength = "0";  // the design's "32" wraps to 0 in the word
    expected.RXChannel2Address = {"A1", "B2", "C3", "D4", "E5"};
    expected.AddressWidth = "5";
    expected.RFChannel = "100";
    expected.Shockburst = false;
    expected.TwoChannelReceiver = true;
    expected.CRCOnOff = true;
    expected.CRC16Bit = true;
    expected.RX = false;
    expected.CrystalFrequency = nrf::TCrystalFrequency::Mhz20;
    expected.OutputPower = nrf::TOutputPower::Minus10dBm;
    expected.DataRate = nrf::TDataRate::Mbps1;
    // This compares the settings as a whole, spellings included, so a number with leading zeros or
    // a lower-case address digit would fail.
    EXPECT_EQ(d.Settings, expected);
}

// The defaults go through encoding, bytes and decoding and must return unchanged. As the result is
// compared as text, this also requires the default strings to be in the decoder's own spelling.
TEST(DecodeConfigWord, DefaultWordGivesTheDefaults) {
    const auto d = nrf::DecodeConfigWord(nrf::WordBytes(nrf::BuildConfigWord({})));
    EXPECT_TRUE(d.Findings.empty());
    EXPECT_EQ(d.Settings, nrf::TRadioSettings{});
}

// Each choice on its own, so that a swapped bit shows which one.
struct ChoiceCase {
    // Becomes the end of the test's name through the generator given to the list, so it follows
    // gtest's rules: letters, digits and underscores, and unique in the list.
    const char* name;
    // Index into the word's 15 bytes, counted from 0. It is used without a range check, so a new
    // case must stay at 14 or below.
    std::size_t byte;
    std::uint8_t value;
    // A plain function pointer; the lambdas in the list convert to it because they capture
    // nothing. Each one looks just at the settings its bits are meant to change, or at a neighbour
    // that must stay as it was.
    void (*check)(const nrf::TRadioSettings&);
};
// Names, not bytes, in the test lists.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodeChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(DecodeChoice, ReadsItsBits) {
    // All other bytes are zero, so whatever the check sees set can come from the one byte written
    // below.
    TWordBytes bytes{};
    bytes[GetParam().byte] = GetParam().value;
    const auto d = nrf::DecodeConfigWord(bytes);
    GetParam().check(d.Settings);
}

// The values are the fields shifted into place. In byte 13 the bits from the top are two channels,
// ShockBurst, 250 kbps, three for the crystal and two for the power. In bytes 0 and 1 the largest
// whole payload is 31 bytes, 248 bits, 0xF8. In byte 12 the width stands above the two CRC bits,
// so 40 bits is 40 << 2, 0xA0.
INSTANTIATE_TEST_SUITE_P(
    Bits, DecodeChoice,
    testing::Values(
        ChoiceCase{"Crc16", 12, 0x02,
                   [](const nrf::TRadioSettings& s) {
                       // Bit 1 selects the 16-bit CRC and bit 0 turns the CRC on. They are read
                       // independently, so the length can be 16 bits while the CRC is off.
                       EXPECT_TRUE(s.CRC16Bit);
                       EXPECT_FALSE(s.CRCOnOff);
                   }},
        ChoiceCase{"CrcOn", 12, 0x01,
                   [](const nrf::TRadioSettings& s) {
                       EXPECT_TRUE(s.CRCOnOff);
                       EXPECT_FALSE(s.CRC16Bit);
                   }},
        ChoiceCase{"TwoChannel", 13, 0x80,
                   [](const nrf::TRadioSettings& s) {
                       // Two-channel reception and ShockBurst are neighbouring bits, 7 and 6.
                       // Checking that the other one stays false catches a swap, which checking
                       // the set one alone would leave less clear.
                       EXPECT_TRUE(s.TwoChannelReceiver);
                       EXPECT_FALSE(s.Shockburst);
                   }},
        ChoiceCase{"Shockburst", 13, 0x40,
                   [](const nrf::TRadioSettings& s) {
                       EXPECT_TRUE(s.Shockburst);
                       EXPECT_FALSE(s.TwoChannelReceiver);
                   }},
        ChoiceCase{"Bit13Is250k", 13, 0x20,
                   [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.DataRate, nrf::TDataRate::Kbps250); }},
        ChoiceCase{"Bit13ClearIs1M", 13, 0x00,
                   [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.DataRate, nrf::TDataRate::Mbps1); }},
        ChoiceCase{"Crystal4", 13, 0x00,
                   [](const nrf::TRadioSettings& s) {
                       EXPECT_EQ(s.CrystalFrequency, nrf::TCrystalFrequency::Mhz4);
                   }},
        ChoiceCase{"Crystal8", 13, 0x04,
                   [](const nrf::TRadioSettings& s) {
                       EXPECT_EQ(s.CrystalFrequency, nrf::TCrystalFrequency::Mhz8);
                   }},
        ChoiceCase{"Crystal12", 13, 0x08,
                   [](const nrf::TRadioSettings& s) {
                       EXPECT_EQ(s.CrystalFrequency, nrf::TCrystalFrequency::Mhz12);
                   }},
        ChoiceCase{"Crystal16", 13, 0x0C,
                   [](const nrf::TRadioSettings& s) {
                       // The crystal code is in bits 4 to 2 and the frequency is four times the
                       // code plus one: 0x0C >> 2 is 3, which gives 16 MHz. Codes 0 to 4 have a
                       // frequency.
                       EXPECT_EQ(s.CrystalFrequency, nrf::TCrystalFrequency::Mhz16);
                   }},
        ChoiceCase{"Crystal20", 13, 0x10,
                   [](const nrf::TRadioSettings& s) {
                       EXPECT_EQ(s.CrystalFrequency, nrf::TCrystalFrequency::Mhz20);
                   }},
        ChoiceCase{
            "PowerMinus20", 13, 0x00,
            [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.OutputPower, nrf::TOutputPower::Minus20dBm); }},
        ChoiceCase{
            "PowerMinus10", 13, 0x01,
            [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.OutputPower, nrf::TOutputPower::Minus10dBm); }},
        ChoiceCase{
            "PowerMinus5", 13, 0x02,
            [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.OutputPower, nrf::TOutputPower::Minus5dBm); }},
        ChoiceCase{
            "Power0", 13, 0x03,
            [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.OutputPower, nrf::TOutputPower::Zero_dBm); }},
        ChoiceCase{"Receive", 14, 0x01,
                   [](const nrf::TRadioSettings& s) {
                       // Bit 0 is the direction and must not leak into the channel number in the
                       // seven bits above it.
                       EXPECT_TRUE(s.RX);
                       EXPECT_EQ(s.RFChannel, "0");
                   }},
        ChoiceCase{"Channel124Transmit", 14, 0xF8,
                   [](const nrf::TRadioSettings& s) {
                       // 0xF8 is 248; without the low bit that is channel 124, the highest one
                       // decoded without a finding, and the clear low bit means transmit.
                       EXPECT_FALSE(s.RX);
                       EXPECT_EQ(s.RFChannel, "124");
                   }},
        ChoiceCase{"Width40Bits", 12, 0xA0,
                   [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.AddressWidth, "5"); }},
        ChoiceCase{"Payload1Of31", 1, 0xF8,
                   [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.RXChannel1PayloadLength, "31"); }},
        ChoiceCase{"Payload2Of31", 0, 0xF8,
                   [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.RXChannel2PayloadLength, "31"); }},
        ChoiceCase{"Address1LastByte", 11, 0x0A,
                   [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.RXChannel1Address[4], "0A"); }},
        ChoiceCase{"Address2FirstByte", 2, 0xFE,
                   [](const nrf::TRadioSettings& s) { EXPECT_EQ(s.RXChannel2Address[0], "FE"); }}),
    [](const auto& p) { return std::string(p.param.name); });

// A single byte put into the full example, and the one finding it must cause.
struct FindingCase {
    const char* name;
    std::size_t byte;
    std::uint8_t value;
    TSettingId field;
    // The field's value as it stands in the word, before it is turned into a setting. For a
    // payload or the width it is in bits: 0x27 in byte 12 gives 9, although the width is decoded
    // as 1.
    unsigned raw;
    std::string message;
};
// Names, not bytes, in the test lists.
void PrintTo(const FindingCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodeFinding : public testing::TestWithParam<FindingCase> {};

// The full example has no findings of its own, so after replacing one byte exactly one is
// expected, and it must belong to the field that was changed.
TEST_P(DecodeFinding, NamesTheFieldTheWindowCannotProduce) {
    TWordBytes bytes = kFull;
    bytes[GetParam().byte] = GetParam().value;
    const auto d = nrf::DecodeConfigWord(bytes);
    // This has to stop the test on failure, because the lines below index the first finding, which
    // would be undefined on an empty list.
    ASSERT_EQ(d.Findings.size(), 1u);
    EXPECT_EQ(d.Findings[0].Field, GetParam().field);
    EXPECT_EQ(d.Findings[0].Raw, GetParam().raw);
    EXPECT_EQ(d.Findings[0].Message, GetParam().message);
}

// Each value spoils one field and leaves its neighbours valid. Bits that make no whole byte are
// dropped: 255 bits decode as 31 bytes, with 7 left over. 0xC3 >> 2 is 48 bits, a whole 6 bytes,
// but longer than an address. 0x95 and 0x9D hold crystal codes 5 and 7, which both fall back to 16
// MHz. 0xFA and 0xFF hold channels 125 and 127, whose messages name no replacement because the
// number is kept.
INSTANTIATE_TEST_SUITE_P(
    Fields, DecodeFinding,
    testing::Values(FindingCase{"Payload2OddBits", 0, 0x0D, TSettingId::Ch2Payload, 13,
                                "13 bits is not a whole number of bytes; decoded as 1"},
                    FindingCase{"Payload1OddBits", 1, 0xFF, TSettingId::Ch1Payload, 255,
                                "255 bits is not a whole number of bytes; decoded as 31"},
                    FindingCase{"WidthOddBits", 12, 0x27, TSettingId::AddressWidth, 9,
                                "9 bits is not a whole number of bytes; decoded as 1"},
                    FindingCase{"Width48Bits", 12, 0xC3, TSettingId::AddressWidth, 48,
                                "48 bits is more than the 40 bits of an address; decoded as 6"},
                    FindingCase{"Crystal101", 13, 0x95, TSettingId::Crystal, 5,
                                "code 101 names no crystal frequency; decoded as 16 MHz"},
                    FindingCase{"Crystal111", 13, 0x9D, TSettingId::Crystal, 7,
                                "code 111 names no crystal frequency; decoded as 16 MHz"},
                    FindingCase{"Channel125", 14, 0xFA, TSettingId::RFChannel, 125,
                                "125 is above 124, the chip's last channel"},
                    FindingCase{"Channel127", 14, 0xFF, TSettingId::RFChannel, 127,
                                "127 is above 124, the chip's last channel"}),
    [](const auto& p) { return std::string(p.param.name); });

// Findings come in the order of the fields in the word, and one bad field does not stop the others
// from being decoded. The width here is 0xFF >> 2, 63 bits, which is both uneven and above 40, yet
// it yields a single finding.
TEST(DecodeConfigWord, ReportsEveryBadFieldAndStillDecodesTheRest) {
    const TWordBytes bytes = {0x07, 0x21, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12,
                              0x34, 0x56, 0x78, 0x9A, 0xFF, 0xF5, 0xFF};
    const auto d = nrf::DecodeConfigWord(bytes);
    ASSERT_EQ(d.Findings.size(), 5u);
    EXPECT_EQ(d.Findings[0].Field, TSettingId::Ch2Payload);
    EXPECT_EQ(d.Findings[1].Field, TSettingId::Ch1Payload);
    EXPECT_EQ(d.Findings[2].Field, TSettingId::AddressWidth);
    EXPECT_EQ(d.Findings[3].Field, TSettingId::Crystal);
    EXPECT_EQ(d.Findings[4].Field, TSettingId::RFChannel);
    EXPECT_EQ(d.Settings.RXChannel1Address[0], "12");
    EXPECT_EQ(d.Settings.CrystalFrequency, nrf::TCrystalFrequency::Mhz16);
    // A channel above the limit is kept as read, unlike the crystal code, for which a valid
    // frequency is put in.
    EXPECT_EQ(d.Settings.RFChannel, "127");
}

// Covers the four settings held as number text. It is needed beside the comparison of bytes
// because a width of 6 or a channel of 127 is decoded as it stands, so encoding it again could
// give the same word although the field is out of range.
bool FieldsInRange(const nrf::TRadioSettings& s) {
    using F = nrf::TSettingId;
    return nrf::CheckNumberField(F::Ch1Payload, s.RXChannel1PayloadLength) == nrf::TFieldCheck::InRange &&
           nrf::CheckNumberField(F::Ch2Payload, s.RXChannel2PayloadLength) == nrf::TFieldCheck::InRange &&
           nrf::CheckNumberField(F::AddressWidth, s.AddressWidth) == nrf::TFieldCheck::InRange &&
           nrf::CheckNumberField(F::RFChannel, s.RFChannel) == nrf::TFieldCheck::InRange;
}

// Over arbitrary bytes: no findings exactly when the settings pass the field
// checks and encode to the same bytes.
TEST(DecodeConfigWord, FindingsExactlyWhenTheWordIsNotTheWindows) {
    // The fixed seed makes a failure repeatable with the same standard library. Another library
    // may turn the same engine output into other bytes, so no test may depend on a particular one.
    std::mt19937 rng(20240601);
    // Drawn as int and narrowed below, because the standard does not allow the distribution to be
    // used with 8-bit types.
    std::uniform_int_distribution<int> byte(0, 255);
    int clean = 0;
    for (int n = 0; n < 20000; ++n) {
        TWordBytes bytes;
        for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(rng));
        // Bias half of them towards producible words, so both sides are hit.
        if (n % 2 == 0) {
            // With the low three bits cleared, a payload is a multiple of 8 bits and so a whole
            // number of bytes.
            bytes[0] &= 0xF8;
            bytes[1] &= 0xF8;
            // Keeps the two CRC bits and replaces the width by 0 to 5 whole bytes. For 0xFF, 255 %
            // 6 is 3 bytes, 24 bits, shifted to 0x60, and with the CRC bits 0x63. The largest
            // width, 40 << 2, is 160 and still fits the byte.
            bytes[12] = static_cast<std::uint8_t>((bytes[12] & 0x03) | ((bytes[12] % 6) * 8 << 2));
            // Codes 5 to 7 have no crystal. Clearing bit 4 takes 4 off the code, which leaves 1 to
            // 3 and touches no other field.
            if (((bytes[13] >> 2) & 7) > 4) bytes[13] &= 0xEF;
            // Clearing the top bit takes 64 off the channel, so 125 to 127 become 61 to 63 and the
            // direction bit stays.
            if ((bytes[14] >> 1) > 124) bytes[14] &= 0x7F;
        }
        const auto d = nrf::DecodeConfigWord(bytes);
        // Encoding starts from the decoded settings, so whatever decoding dropped or replaced,
        // such as odd payload bits or an unknown crystal code, shows as a difference in the bytes.
        const bool same = nrf::WordBytes(nrf::BuildConfigWord(d.Settings)) == bytes;
        EXPECT_EQ(d.Findings.empty(), same && FieldsInRange(d.Settings)) << testing::PrintToString(bytes);
        clean += d.Findings.empty() ? 1 : 0;
    }
    // The 10000 adjusted words should have no findings, and few of the purely random ones will be
    // free of them, so the count should lie near 10000. The wide limits show that both outcomes
    // were really tested; without them a decoder that reported nothing, or everything, would be
    // harder to notice.
    EXPECT_GT(clean, 5000);
    EXPECT_LT(clean, 15000);
}

// Over settings as a user may type them ("007", "$1F", lower case): decoding
// their word and encoding again gives the same word.
TEST(DecodeConfigWord, EncodeOfDecodeIsTheWordForTypedSettings) {
    std::mt19937 rng(7);
    // Both ends are included, so pick(0, 31) can return 31. Every random choice in this test draws
    // from the one engine, and adding or moving a call changes all the settings that follow.
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Writes a number in one of four spellings. Every branch has to return std::string, since the
    // lambda's return type is deduced and must be the same in each.
    auto spell = [&](int v) {
        switch (pick(0, 3)) {
            case 0:
                return std::to_string(v);
            case 1:
                return "00" + std::to_string(v);
            case 2:
                // The first digit is upper case and the second lower, so 124 becomes "$7c". Two
                // digits are enough for the values passed in, which stay at 124 or below. The
                // one-character string is needed because adding a char to the literal "$" would
                // move a pointer, not join text.
                return "$" + std::string(1, "0123456789ABCDEF"[v / 16 % 16]) + "0123456789abcdef"[v % 16];
            default:
                return " +" + std::to_string(v);
        }
    };
    auto hexByte = [&]() {
        const int v = pick(0, 255);
        // The cases are mixed the other way round from the numbers: 171 is written "aB".
        std::string t{"0123456789abcdef"[v / 16], "0123456789ABCDEF"[v % 16]};
        // Only a leading zero may be dropped, hence the test for values below 16: 10 is "0A" or,
        // about one time in five, "A".
        return pick(0, 4) == 0 && v < 16 ? t.substr(1) : t;  // one digit now and then
    };
    for (int n = 0; n < 20000; ++n) {
        nrf::TRadioSettings s;
        // The draws stay within what decodes without a finding: payloads up to 31 bytes, widths up
        // to 5 and channels up to 124. The assertion on the findings below depends on these
        // limits.
        s.RXChannel1PayloadLength = spell(pick(0, 31));
        s.RXChannel2PayloadLength = spell(pick(0, 31));
        s.AddressWidth = spell(pick(0, 5));
        s.RFChannel = spell(pick(0, 124));
        for (auto& a : s.RXChannel1Address) a = hexByte();
        for (auto& a : s.RXChannel2Address) a = hexByte();
        s.Shockburst = pick(0, 1) == 1;
        s.TwoChannelReceiver = pick(0, 1) == 1;
        s.CRCOnOff = pick(0, 1) == 1;
        s.CRC16Bit = pick(0, 1) == 1;
        s.RX = pick(0, 1) == 1;
        // The cast takes the enumerators' values to be the frequency in MHz, so 4 times 1 to 5
        // gives the five crystals from 4 to 20.
        s.CrystalFrequency = static_cast<nrf::TCrystalFrequency>(4 * pick(1, 5));
        // Picked from a list of the enumerators, so this line does not depend on their numeric
        // values.
        s.OutputPower = std::array{nrf::TOutputPower::Minus20dBm, nrf::TOutputPower::Minus10dBm,
                                   nrf::TOutputPower::Minus5dBm,
                                   nrf::TOutputPower::Zero_dBm}[static_cast<std::size_t>(pick(0, 3))];
        s.DataRate = pick(0, 1) == 1 ? nrf::TDataRate::Mbps1 : nrf::TDataRate::Kbps250;

        const nrf::TConfigWord word = nrf::BuildConfigWord(s);
        const auto d = nrf::DecodeConfigWord(nrf::WordBytes(word));
        // The assertions end the whole test at the first bad word and print it, where an
        // expectation would go on through the remaining rounds.
        ASSERT_TRUE(d.Findings.empty()) << word.ByteCode;
        const nrf::TConfigWord again = nrf::BuildConfigWord(d.Settings);
        // The words are compared, not the settings, because the typed spelling is not kept: a
        // payload typed as "$1f" comes back as "31".
        ASSERT_EQ(again.Bits, word.Bits) << word.ByteCode;
        ASSERT_EQ(again.ChannelByte, word.ChannelByte);
        // The canonical spelling: plain decimal, two upper-case digits.
        EXPECT_EQ(d.Settings.RFChannel, std::to_string(nrf::StrToInt(s.RFChannel)));
        for (const auto& a : d.Settings.RXChannel1Address) {
            // The size is checked first: a one-digit address byte such as "A" must come back as
            // "0A", and the search for lower-case letters alone would let "A" through.
            ASSERT_EQ(a.size(), 2u);
            EXPECT_EQ(a.find_first_of("abcdef"), std::string::npos);
        }
    }
}

// The word's forms in drivers' code (chip notes): 14 bytes update the low
// end and keep DATA2_W, 18 bytes carry the 24-bit test field above the
// word, and a length byte may stand first. The base here has DATA2_W 28, so
// that what the 14-byte form keeps shows.
constexpr TWordBytes kBase = {0x28, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x6F, 0x01};
// Without the leading blank of the byte code, so that a case can put a length byte or the test
// field in front of it.
const std::string kFullHex = "00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8";
// The full example without its first byte, DATA2_W, which leaves 14 bytes.
const std::string kLowHex = "20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8";
// What those 14 bytes must give on kBase: the base's 0x28 first, then the full example from its
// second byte on.
constexpr TWordBytes kFullOnBase = {0x28, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12,
                                    0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8};

// A text with a byte count the drivers use, and all that must be learnt from it: the word, whether
// a test field came with it, and the exact note about the form.
struct FormCase {
    const char* name;
    std::string text;
    TWordBytes bytes;
    bool testField;
    // Empty when the text is simply the 15 bytes of the word; otherwise the complete note, in
    // which the base is named as the caller named it.
    std::string note;
};
// gtest finds this overload through the parameter's type, so it has to stay in the same namespace
// as FormCase.
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

class WordForms : public testing::TestWithParam<FormCase> {};

TEST_P(WordForms, ReadTheWordAndSayTheForm) {
    // Every case gets the same base. The 15- and 18-byte forms bring their own first byte, 0x00 in
    // most cases, so a 0x28 there would show that the base was wrongly used.
    const nrf::TWordForm form = nrf::ParseWordForms(GetParam().text, kBase, "the base");
    EXPECT_EQ(form.Bytes, GetParam().bytes);
    EXPECT_EQ(form.Note, GetParam().note);
    // Must stop the test on a mismatch, so that a missing or unexpected test field is reported
    // once and the contents are compared only when there are any.
    ASSERT_EQ(form.TestField.has_value(), GetParam().testField);
    if (form.TestField) {
        // The parentheses around the array are needed because the macro would otherwise split its
        // arguments at the commas inside the braces.
        EXPECT_EQ(*form.TestField, (std::array<std::uint8_t, 3>{0x8E, 0x08, 0x1C}));
    }
}

// A length byte counts the bytes after it, not itself: 0x0F stands before 15 bytes and 0x12, 18,
// before the test field and the word, 19 bytes in all. The note gives the length in decimal, but
// the kept DATA2_W in hex, so "(28)" is 0x28.
INSTANTIATE_TEST_SUITE_P(
    Forms, WordForms,
    testing::Values(
        FormCase{"FifteenBytes", kFullHex, kFull, false, ""},
        // Fifteen bytes are the word even when the first could count the
        // other fourteen: DATA2_W is a byte of the word.
        FormCase{"FifteenWhoseFirstIsFourteenAreTheWord", "0E " + kLowHex,
                 [] {
                     // The first byte is 14, and 14 bytes follow it, so the text could also be a
                     // counted low end. The total of 15 decides, and the byte stays in the word.
                     TWordBytes b = kFull;
                     b[0] = 0x0E;
                     return b;
                 }(),
                 false, ""},
        FormCase{"FourteenBytes", kLowHex, kFullOnBase, false,
                 "14 bytes: the low end of the word; DATA2_W kept from the base (28)"},
        FormCase{"LengthByteThenFifteen", "0F " + kFullHex, kFull, false,
                 "a length byte (15) first; then the 15 bytes of the word"},
        FormCase{"TestFieldThenWord", "8E 08 1C " + kFullHex, kFull, true,
                 "18 bytes: the test field 8E 08 1C, then the 15 bytes of the word"},
        // In braces the items are C's: the length byte fifteen is "15".
        FormCase{
            "LengthByteInDecimalInBraces",
            "const uint8_t cfg[] = { 15, 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, "
            "0x9A, 0xA3, 0x91, 0xC8 };",
            kFull, false, "a length byte (15) first; then the 15 bytes of the word"},
        FormCase{
            "LengthByteThenEighteen",
            "{0x12, 0x8E, 0x08, 0x1C, 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, "
            "0x9A, 0xA3, 0x91, 0xC8}",
            kFull, true,
            "a length byte (18) first; 18 bytes: the test field 8E 08 1C, then the 15 bytes of the word"}),
    [](const auto& p) { return std::string(p.param.name); });

class WordFormsReject : public testing::TestWithParam<RejectCase> {};

TEST_P(WordFormsReject, SaysWhatItFound) {
    try {
        // The result is dropped on purpose; the case is about the exception and its message.
        nrf::ParseWordForms(GetParam().text, kBase, "the base");
        FAIL() << "accepted";
    } catch (const nrf::EWordTextError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// With 16 bytes the first must be 15 to be taken as a length. 0x00, 0x10 and 0x15 are not, so the
// count reported is the full 16, with the first byte included. In braces the same rule holds for
// the C value: 0x15 is 21 and is refused, where a decimal 15 would be accepted. The messages name
// all three lengths, and speak of items for braces and of bytes for bare hex.
INSTANTIATE_TEST_SUITE_P(
    Counts, WordFormsReject,
    testing::Values(
        RejectCase{"Thirteen", "A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8",
                   "expected 15 bytes of hex (or 14 or 18), found 13"},
        RejectCase{"SixteenWithoutItsCount", "00 " + kFullHex,
                   "expected 15 bytes of hex (or 14 or 18), found 16"},
        RejectCase{"LengthByteThatCountsWrong", "10 " + kFullHex,
                   "expected 15 bytes of hex (or 14 or 18), found 16"},
        // Bare, "15" is hex: 21, no count of the fifteen after it.
        RejectCase{"FifteenInBareHexIsNoLengthByte", "15 " + kFullHex,
                   "expected 15 bytes of hex (or 14 or 18), found 16"},
        RejectCase{"Seventeen", "00 00 " + kFullHex, "expected 15 bytes of hex (or 14 or 18), found 17"},
        // Braces count C's items.
        RejectCase{"BracesOfTwo", "{ 0x00, 0x20 }", "expected 15 items in the braces (or 14 or 18), found 2"},
        RejectCase{"DeclarationOfSixteen",
                   "char cfg[] = { 0x15, " + std::string("0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, "
                                                         "0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8 };"),
                   "expected 15 items in the braces (or 14 or 18), found 16"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
