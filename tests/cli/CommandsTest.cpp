// nrf2401 run in process: golden output of every command and format, exit
// codes and the messages that go with them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "Examples.h"
#include "TestSupport.h"
#include "Version.h"

namespace {

using nrf::test::CrLfLines;
using nrf::test::Exists;
using nrf::test::Nrf2401;
using nrf::test::ReadBytes;
using nrf::test::TTempDir;
using nrf::test::WriteBytes;

// Every setting away from its default, as options. The window would show
// the design's full example with channel 2's payload 0 (its "32" is out of
// range now, and wraps to 0 in the word anyway).
const std::vector<std::string> kFullOptions = {
    "--ch1-payload", "4",          "--ch1-address",   "123456789A", "--ch2-payload", "0",
    "--ch2-address", "a1B2c3D4e5", "--address-width", "5",          "--rf-channel",  "100",
    "--mode",        "direct",     "--two-channel",   "on",         "--crc",         "16",
    "--direction",   "tx",         "--crystal",       "20",         "--power",       "-10",
    "--rate",        "1m"};

// Traced from kFullOptions: payload 0 gives 00 and payload 4 gives 4 * 8 = 32 bits, 20. Channel
// 2's address comes before channel 1's. A3 is the address width in bits shifted past two CRC bits,
// 40 * 4 = A0, plus 3 for a 16-bit CRC switched on. 91 is 1001 0001: two channels on, direct mode
// 0, rate bit 0, crystal code 100 for 20 MHz, power code 01 for -10 dBm. C8 is channel 100 * 2
// with the receive bit clear.
const std::string kFullHex = "00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8";

// The include file's example: payload "010", mixed-case address bytes.
const std::string kDesignNrf = CrLfLines({
    "[RXChannel 1]",
    "Payload length=010",
    "Address Width=E7e7070001",
    "[RXChannel 2]",
    "Payload length=5",
    "Address Width=C2C2C2C2C2",
    "[Address Width & Channel]",
    "Address Width=5",
    "RF Channel=100",
    "[Radio Direction]",
    "RX=0",
    "TX=1",
});

// Takes args by value, so the caller's list, often a shared constant, stays as it was. The extra
// options go to the end: the command stays first, and an option repeated in more overrides the
// earlier one, because the tool lets the later of two equal options win (see LaterOptionsWin).
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// ---------------------------------------------------------------- word

struct WordCase {
    // Becomes the last part of the GoogleTest name through the lambda at the end of the
    // instantiation, so it must be unique in the suite and made of letters and digits.
    const char* name;
    // The whole command line after the program name, with the command itself as the first element.
    std::vector<std::string> args;
    // Compared whole with standard output, so it includes the line feed that ends the word.
    std::string out;
};
// Names, not bytes, in the test lists.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds nothing to the base: it exists to tie the WordCase parameter to the suite name that TEST_P
// and INSTANTIATE_TEST_SUITE_P share.
class WordGolden : public testing::TestWithParam<WordCase> {};

// The note quotes the option in lower case, and the same text is expected of a case that gives
// "1M". It is written for 1m alone: a case with 250k would print other words and needs its own
// expectation.
const std::string kRate1mNote =
    "nrf2401: note: --rate 1m is the window's 1 Mbps label: the chip runs at 250 kbps (bit 13 clear); "
    "--chip-rate 250k gives the same word by the chip's reading\n";

// Runs one row of the table through the tool and compares exit code, output and messages exactly.
// A row here has to succeed; command lines that fail belong to ExitCodes.
TEST_P(WordGolden, PrintsExactly) {
    const std::vector<std::string>& args = GetParam().args;
    const auto r = Nrf2401(args);
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out, GetParam().out);
    // The rate of the cases that give one is "1m": the note says what the chip makes of it.
    const bool rate = std::find(args.begin(), args.end(), "--rate") != args.end();
    // A case without --rate must leave standard error empty, so a stray warning fails it too. The
    // search above compares whole elements: a row written as "--rate=1m" would not be found and
    // would wrongly be expected to be silent.
    EXPECT_EQ(r.Err, rate ? kRate1mNote : "");
}

// The single-option rows start from the default bytes 6F 01. 6F is 0110 1111: --two-channel on
// sets the top bit (EF), direct mode clears the next (2F) and 1m the one after (4F). The crystal's
// three bits go from 000 for 4 MHz (63) to 100 for 20 MHz (73), and the power's two from 00 for
// -20 (6C) to 11 for 0 dBm. The last byte is channel * 2 + 1 when receiving, so $7C = 124 gives
// 249 = F9. Payload "010" is decimal ten, 80 bits = 50, not octal eight.
INSTANTIATE_TEST_SUITE_P(
    Formats, WordGolden,
    testing::Values(
        WordCase{"Defaults", {"word"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01\n"},
        WordCase{
            "ChannelTwo", {"word", "--rf-channel", "2"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05\n"},
        WordCase{"FullHex", With({"word"}, kFullOptions), kFullHex + "\n"},
        WordCase{"FullHexNamed", With({"word", "--format", "hex"}, kFullOptions), kFullHex + "\n"},
        WordCase{
            "FullC", With({"word", "--format", "c"}, kFullOptions),
            "0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8\n"},
        WordCase{
            "FullBits", With({"word", "--format", "bits"}, kFullOptions),
            "000000000010000010100001101100101100001111010100111001010001001000110100010101100111100010011010"
            "101000111001000111001000\n"},
        WordCase{
            "FullJson", With({"word", "--format", "json"}, kFullOptions),
            "{\n"
            "  \"bytes\": \"00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8\",\n"
            "  \"c_array\": \"0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, "
            "0x91, 0xC8\",\n"
            "  \"bits\": \"0000000000100000101000011011001011000011110101001110010100010010001101000101011001"
            "11100010011010101000111001000111001000\",\n"
            "  \"channel_byte\": 200,\n"
            "  \"tx_mode\": 200,\n"
            "  \"rx_mode\": 201\n"
            "}\n"},
        WordCase{
            "FormatAnyCase",
            {"word", "--format", "C", "--rf-channel", "2"},
            "0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F, 0x05\n"},
        // Each choice moves its own bits: byte 14 (and 15) from the defaults 6F 01.
        WordCase{
            "DirectMode", {"word", "--mode", "direct"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 2F 01\n"},
        WordCase{
            "TwoChannel", {"word", "--two-channel", "on"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 EF 01\n"},
        WordCase{"Rate1m", {"word", "--rate", "1m"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 4F 01\n"},
        WordCase{"Crystal4", {"word", "--crystal", "4"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 63 01\n"},
        WordCase{"Crystal8", {"word", "--crystal", "8"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 67 01\n"},
        WordCase{"Crystal12", {"word", "--crystal", "12"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 6B 01\n"},
        WordCase{"Crystal20", {"word", "--crystal", "20"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 73 01\n"},
        WordCase{
            "PowerMinus20", {"word", "--power", "-20"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 6C 01\n"},
        WordCase{
            "PowerMinus10", {"word", "--power", "-10"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 6D 01\n"},
        WordCase{"PowerMinus5", {"word", "--power=-5"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 6E 01\n"},
        WordCase{"Crc8", {"word", "--crc", "8"}, "00 00 00 00 00 00 00 00 00 00 00 00 01 6F 01\n"},
        WordCase{"Crc16", {"word", "--crc", "16"}, "00 00 00 00 00 00 00 00 00 00 00 00 03 6F 01\n"},
        WordCase{"Transmit", {"word", "--direction", "tx"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 00\n"},
        WordCase{"ChoicesAnyCase",
                 {"word", "--mode", "Direct", "--rate", "1M"},
                 "00 00 00 00 00 00 00 00 00 00 00 00 00 0F 01\n"},
        // Numbers by the integer conversion rule.
        WordCase{
            "LaterOptionsWin",
            {"word", "--rf-channel", "3", "--mode", "direct", "--rf-channel", "2", "--mode", "shockburst"},
            "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05\n"},
        WordCase{
            "HexChannel", {"word", "--rf-channel", "$7C"}, "00 00 00 00 00 00 00 00 00 00 00 00 00 6F F9\n"},
        WordCase{"LeadingBlankChannel",
                 {"word", "--rf-channel", " 7"},
                 "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 0F\n"},
        WordCase{"OctalLookingPayload",
                 {"word", "--ch1-payload", "010"},
                 "00 50 00 00 00 00 00 00 00 00 00 00 00 6F 01\n"},
        WordCase{"AddressesKeepTheirOrder",
                 {"word", "--ch1-address", "0102030405", "--ch2-address", "0a0b0c0d0e"},
                 "00 00 0A 0B 0C 0D 0E 01 02 03 04 05 00 6F 01\n"}),
    [](const auto& p) { return std::string(p.param.name); });

// Fixture for the tests that read or write files. GoogleTest builds a new fixture object for each
// test, so each has its own scratch folder and the same names, such as radio.h, can be used again
// without clashing.
class Files : public testing::Test {
protected:
    // Gives the path without creating anything, which is what a test needs for an output file the
    // tool itself has to create. An empty name stands for the folder itself.
    std::string Path(const std::string& name) const { return dir / name; }
    // Returns the path of the file just written, so the call can stand directly inside a command
    // line, as in Nrf2401({"header", Write(...), "-o", "-"}): the file is there before the tool
    // starts.
    std::string Write(const std::string& name, const std::string& text) const {
        WriteBytes(dir / name, text);
        return dir / name;
    }
    // Member of the fixture, so it outlives each run of the tool in the test body and the files
    // can still be read back afterwards.
    TTempDir dir;
};

TEST_F(Files, WordReadsTheFileAndOptionsOverlayIt) {
    const std::string file = Write("design.nrf", kDesignNrf);
    // 28 and 50 are the payloads in bits, 5 * 8 = 40 and 10 * 8 = 80, channel 2 first. A0 is the
    // address width, 40 bits * 4, with no CRC bits because the file has no CRC section. C8 is
    // channel 100 * 2 with the receive bit clear, as the file says TX=1.
    EXPECT_EQ(Nrf2401({"word", file}).Out, "28 50 C2 C2 C2 C2 C2 E7 E7 07 00 01 A0 6F C8\n");
    // Each option replaces just its own setting: the second payload byte and both addresses still
    // come from the file, while channel 2 and receive make the last byte 2 * 2 + 1 = 05.
    const auto r = Nrf2401({"word", file, "--rf-channel", "2", "--direction", "rx", "--ch2-payload", "0"});
    EXPECT_EQ(r.Out, "00 50 C2 C2 C2 C2 C2 E7 E7 07 00 01 A0 6F 05\n");
    EXPECT_EQ(r.Code, 0);
}

// File > Open reads onto the defaults: a file holding only the text keys
// leaves every choice at its default.
TEST_F(Files, WordKeepsDefaultChoicesTheFileDoesNotName) {
    const std::string file =
        Write("partial.nrf", CrLfLines({"[Address Width & Channel]", "Address Width=5", "RF Channel=9",
                                        "[RXChannel 1]", "Payload length=1", "Address Width=0000000000",
                                        "[RXChannel 2]", "Payload length=1", "Address Width=0000000000"}));
    // One byte of payload is 8 bits, so both payload bytes are 08. The file has no CRC, mode,
    // crystal, power, rate or direction keys: A0 has its two CRC bits clear, 6F is the default
    // byte, and 13 is 9 * 2 + 1, the 1 being the default direction, receive.
    EXPECT_EQ(Nrf2401({"word", file}).Out, "08 08 00 00 00 00 00 00 00 00 00 00 A0 6F 13\n");
}

// ---------------------------------------------------------------- header

const std::string kDesignHeader =
    "/*\r\n\r\n nRF2401 Configuration file \r\n\r\n This file was automatically generated by using the \r\n"
    " nRF2401 Varnwick.\r\n\r\n*/\r\n\r\n\r\n" +
    CrLfLines({"#define PAYLOAD_CH1_SIZE 10",
               "#define PAYLOAD_CH2_SIZE 5",
               "#define ADDRESS_SIZE 5",
               "#define TX_MODE 200",
               "#define RX_MODE 201",
               "",
               "char configuration[] =",
               "{",
               "",
               " 0x28,",
               " 0x50,",
               " 0xC2,",
               " 0xC2,",
               " 0xC2,",
               " 0xC2,",
               " 0xC2,",
               " 0xE7,",
               " 0xE7,",
               " 0x07,",
               " 0x00,",
               " 0x01,",
               " 0xA0,",
               " 0x6F,",
               " 0xC8",
               "",
               "};",
               "",
               "char address_ch1[ADDRESS_SIZE] = { 0xE7, 0xe7, 0x07, 0x00, 0x01 };",
               "char address_ch2[ADDRESS_SIZE] = { 0xC2, 0xC2, 0xC2, 0xC2, 0xC2 };",
               "",
               "char payload_ch1[PAYLOAD_CH1_SIZE];"}) +
    "char payload_ch2[PAYLOAD_CH2_SIZE];";

TEST_F(Files, HeaderWritesTheIncludeFile) {
    const std::string file = Write("design.nrf", kDesignNrf);
    // With a file named after -o the include text goes there and standard output has to stay
    // empty, so a script can rely on output appearing just when "-" is asked for.
    const auto r = Nrf2401({"header", file, "-o", Path("radio.h")});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    // Compared byte for byte, line ends included: the text ends at the last semicolon without CR
    // LF. TX_MODE and RX_MODE are the channel byte with the receive bit clear and set, 200 and
    // 201. The address arrays keep the letter case of the file (0xe7), whereas the configuration
    // array is written from the bytes in upper case (0xE7).
    EXPECT_EQ(ReadBytes(Path("radio.h")), kDesignHeader);
}

TEST_F(Files, HeaderToStandardOutputIsTheSameBytes) {
    // "-" as the output name selects standard output. The expected text is the one the file test
    // uses, so neither route may convert the CR LF line ends.
    const auto r = Nrf2401({"header", Write("design.nrf", kDesignNrf), "-o", "-"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out, kDesignHeader);
}

TEST_F(Files, HeaderOfChannelTwoIsThe608Bytes) {
    // No configuration file is given, so everything but the channel is a default.
    const auto r = Nrf2401({"header", "--rf-channel", "2", "-o", "-"});
    // The size check is an assertion that ends the test: if the text has another length, the
    // searches below would only add noise.
    ASSERT_EQ(r.Out.size(), 608u);
    // Channel 2 gives 2 * 2 = 4 for transmit and 4 + 1 = 5 for receive. The CR LF on both sides
    // makes the match cover whole lines, so a value such as 45 would not pass.
    EXPECT_NE(r.Out.find("\r\n#define TX_MODE 4\r\n#define RX_MODE 5\r\n"), std::string::npos);
    // The last entry of the array has no comma after it, and the default direction is receive,
    // hence 0x05.
    EXPECT_NE(r.Out.find("\r\n 0x6F,\r\n 0x05\r\n\r\n};\r\n"), std::string::npos);
}

TEST_F(Files, HeaderGoesToNRF2401DotHByDefault) {
    // The tool runs in this process, so it resolves its default output name against the current
    // folder of the whole test program. That folder is saved here and put back right after the
    // run, before the checks, so that the paths below and the tests that follow see the folder
    // they started with.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(Path(""));
    const auto r = Nrf2401({"header", "--rf-channel", "2"});
    std::filesystem::current_path(before);
    EXPECT_EQ(r.Code, 0) << r.Err;
    // The 608 bytes are those of the channel 2 header checked above; finding them under this name
    // shows both where the file went and that it is complete.
    EXPECT_EQ(ReadBytes(Path("nRF2401.h")).size(), 608u);
}

TEST_F(Files, HeaderReplacesAWholeLongerFile) {
    // The old content is longer than the new text. Writing over it without cutting it off would
    // leave a tail of x characters behind, which the exact comparison below would catch.
    WriteBytes(Path("radio.h"), std::string(5000, 'x'));
    EXPECT_EQ(Nrf2401({"header", Write("design.nrf", kDesignNrf), "-o", Path("radio.h")}).Code, 0);
    EXPECT_EQ(ReadBytes(Path("radio.h")), kDesignHeader);
}

TEST_F(Files, HeaderFailureLeavesTheOldFile) {
    WriteBytes(Path("radio.h"), "old");
    // Channel 300 is above 124, so the command fails on its settings. They have to be checked
    // before the output file is opened for writing: opening first would empty radio.h and lose the
    // old include file although nothing new can be written.
    const auto r = Nrf2401({"header", "--rf-channel", "300", "-o", Path("radio.h")});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(ReadBytes(Path("radio.h")), "old");
}

// ---------------------------------------------------------------- new

const std::string kDefaultNrf = CrLfLines(nrf::test::DefaultConfigurationLines());

// The full example as a save writes it (addresses as given, case kept).
const std::string kFullNrf = CrLfLines({
    "[RXChannel 1]",
    "Payload length=4",
    "Address Width=123456789A",
    "[RXChannel 2]",
    "Payload length=0",
    "Address Width=a1B2c3D4e5",
    "[Address Width & Channel]",
    "Address Width=5",
    "RF Channel=100",
    "[Communication Mode]",
    "Shockburst=0",
    "Direct Mode=1",
    "2 Channel Mode=1",
    "[CRC]",
    "CRCOnOff=1",
    "8 Bit=0",
    "16 Bit=1",
    "[Radio Direction]",
    "RX=0",
    "TX=1",
    "[Crystal Frequency]",
    "4Mhz=0",
    "8Mhz=0",
    "12Mhz=0",
    "16Mhz=0",
    "20Mhz=1",
    "[Output Power]",
    "-20dBm=0",
    "-10dBm=1",
    "-5dBm=0",
    "0dbm=0",
    "[Data Rate]",
    "250 kbps=0",
    "1 Mbps=1",
});

TEST_F(Files, NewWritesTheDefaults) {
    // Without any setting options, new writes the full set of keys at their defaults, and says
    // nothing on standard output because the result goes to a file.
    const auto r = Nrf2401({"new", "-o", Path("a.nrf")});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(ReadBytes(Path("a.nrf")), kDefaultNrf);
}

TEST_F(Files, NewWritesTheOptions) {
    EXPECT_EQ(Nrf2401(With({"new", "-o", Path("a.nrf")}, kFullOptions)).Code, 0);
    // The address keeps the mixed case it was typed in, a1B2c3D4e5, because the file stores the
    // text of the setting and not its bytes.
    EXPECT_EQ(ReadBytes(Path("a.nrf")), kFullNrf);
    // Closes the loop: the saved file, read back by word, must give the same bytes as the options
    // did directly, which shows that the keys new writes are the ones word reads.
    EXPECT_EQ(Nrf2401({"word", Path("a.nrf")}).Out, kFullHex + "\n");
}

TEST_F(Files, NewToStandardOutput) {
    // The same text as in the file, CR LF included, so redirecting the output gives an equal
    // configuration file.
    EXPECT_EQ(Nrf2401(With({"new", "-o", "-"}, kFullOptions)).Out, kFullNrf);
}

TEST_F(Files, NewWritesNumbersInPlainDecimal) {
    // Both spellings are accepted as input but must not reach the file: 0x7C is 7 * 16 + 12 = 124,
    // and 007 is 7.
    EXPECT_EQ(Nrf2401({"new", "-o", Path("a.nrf"), "--rf-channel", "0x7C", "--ch1-payload", "007"}).Code, 0);
    const std::string text = ReadBytes(Path("a.nrf"));
    // The line ends around the key and value stop a longer number, such as 1240, from matching.
    EXPECT_NE(text.find("\r\nRF Channel=124\r\n"), std::string::npos);
    // The section line is part of the search because "Payload length" occurs under both channels;
    // without it, channel 2's key could match.
    EXPECT_NE(text.find("[RXChannel 1]\r\nPayload length=7\r\n"), std::string::npos);
}

// As File > Save onto an existing file: the keys are replaced where they
// stand, and what else the file holds stays.
TEST_F(Files, NewOntoAnExistingFileKeepsItsOtherKeys) {
    WriteBytes(Path("a.nrf"),
               CrLfLines({"[Notes]", "Board=rev B", "[Address Width & Channel]", "RF Channel=9"}));
    EXPECT_EQ(Nrf2401({"new", "-o", Path("a.nrf"), "--rf-channel", "2"}).Code, 0);
    const std::string text = ReadBytes(Path("a.nrf"));
    // rfind with start 0 tries position 0 alone, so this is a test that the file begins with these
    // lines. The foreign section and the order survive, and RF Channel is changed from 9 to 2 in
    // its place rather than added a second time. What new adds after these lines is left open
    // here.
    EXPECT_EQ(
        text.rfind(CrLfLines({"[Notes]", "Board=rev B", "[Address Width & Channel]", "RF Channel=2"}), 0), 0u)
        << text;
    // The section that is not a setting does not disturb reading, and the other keys were written
    // with their defaults: just the channel shows, as 2 * 2 + 1 = 05.
    EXPECT_EQ(Nrf2401({"word", Path("a.nrf")}).Out, "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05\n");
}

// ---------------------------------------------------------------- decode

TEST_F(Files, DecodePrintsTheConfigurationFile) {
    // The word is passed as one argument with blanks in it, and no --format is given, so the
    // configuration file text is the default output.
    const auto r = Nrf2401({"decode", kFullHex});
    EXPECT_EQ(r.Code, 0) << r.Err;
    // As the options gave it, but with the canonical address spelling.
    std::string expected = kFullNrf;
    // A word holds five bytes and not their spelling, so the lower-case letters of the option
    // cannot come back. The 10 is the length of the address in hex digits. If kFullNrf no longer
    // held this spelling, find would give npos and replace would throw, so the two must be changed
    // together.
    expected.replace(expected.find("a1B2c3D4e5"), 10, "A1B2C3D4E5");
    EXPECT_EQ(r.Out, expected);
    EXPECT_EQ(r.Err, "");
}

TEST_F(Files, DecodeWritesTheConfigurationFile) {
    // The word may also come as fifteen separate arguments, and the output option may stand before
    // them. These bytes are the default word, so the file must equal the one new writes from no
    // options at all.
    const auto r = Nrf2401({"decode", "-o", Path("back.nrf"), "00", "00", "00", "00", "00", "00", "00", "00",
                            "00", "00", "00", "00", "00", "6F", "01"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(ReadBytes(Path("back.nrf")), kDefaultNrf);
}

TEST_F(Files, DecodeReadsStandardInput) {
    // The C form, with 0x prefixes and commas, is used as input on purpose: decode has to accept
    // what word prints in that format, closing line feed included.
    const std::string word = Nrf2401(With({"word", "--format", "c"}, kFullOptions)).Out;
    // The second argument of Nrf2401 is the text the tool finds on standard input, and "-" in
    // place of the word tells decode to read it from there.
    const auto r = Nrf2401({"decode", "-", "--format", "json"}, word);
    EXPECT_EQ(r.Code, 0) << r.Err;
    // The word is printed back in the plain hex form whatever form it came in; only this member is
    // searched for, as the Json test covers the rest.
    EXPECT_NE(r.Out.find("\"word\": \"" + kFullHex + "\""), std::string::npos) << r.Out;
}

TEST(Decode, Json) {
    // The word made by kFullOptions is read back field by field. Bytes become numbers again (20
    // hex is 32 bits, 4 bytes), the frequency is 2400 + 100 = 2500 MHz, and the clear rate bit
    // appears twice with opposite meanings: "rate" is the window's label, 1m, and "chip_rate" what
    // the chip does, 250k. The whole text is compared, so the order of the members is fixed as
    // well.
    const auto r = Nrf2401({"decode", "--format", "json", kFullHex});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out,
              "{\n"
              "  \"word\": \"00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8\",\n"
              "  \"ch1_payload\": 4,\n"
              "  \"ch1_address\": \"123456789A\",\n"
              "  \"ch2_payload\": 0,\n"
              "  \"ch2_address\": \"A1B2C3D4E5\",\n"
              "  \"address_width\": 5,\n"
              "  \"rf_channel\": 100,\n"
              "  \"frequency_mhz\": 2500,\n"
              "  \"mode\": \"direct\",\n"
              "  \"two_channel\": true,\n"
              "  \"crc\": true,\n"
              "  \"crc_length\": 16,\n"
              "  \"direction\": \"tx\",\n"
              "  \"crystal\": 20,\n"
              "  \"power\": -10,\n"
              "  \"rate\": \"1m\",\n"
              "  \"chip_rate\": \"250k\",\n"
              "  \"test_field\": null,\n"
              "  \"form_note\": null,\n"
              "  \"ch1_time_on_air_us\": null,\n"
              "  \"ch2_time_on_air_us\": null,\n"
              "  \"findings\": []\n"
              "}\n");
}

TEST(Decode, JsonListsTheFindings) {
    // Differs from kFullHex in two bytes. 0D is 13 bits, and 13 / 8 gives 1 whole byte with 5 bits
    // left over. FF is 127 * 2 + 1, so the channel is 127 and the direction receive.
    const auto r = Nrf2401({"decode", "--format", "json", "0D 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 FF"});
    // The findings make the exit status 1, yet the decoded values are still printed, so a caller
    // can use the output and must look at the status to learn that the word has faults.
    EXPECT_EQ(r.Code, 1);
    const std::string tail =
        "  \"rf_channel\": 127,\n"
        "  \"frequency_mhz\": 2527,\n";
    // The channel is reported as found, 127 and 2400 + 127 = 2527 MHz, and is not cut down to the
    // highest valid one.
    EXPECT_NE(r.Out.find(tail), std::string::npos) << r.Out;
    // Each finding has the raw number from the word in "bits", so it can be told from the decoded
    // value: 13 against the 1 in the message. The findings follow the order of the fields in the
    // word.
    EXPECT_NE(
        r.Out.find("  \"findings\": [\n"
                   "    {\"setting\": \"ch2_payload\", \"bits\": 13, \"message\": \"13 bits is not a whole "
                   "number of bytes; decoded as 1\"},\n"
                   "    {\"setting\": \"rf_channel\", \"bits\": 127, \"message\": \"127 is above 124, the "
                   "chip's last channel\"}\n"
                   "  ]\n"
                   "}\n"),
        std::string::npos)
        << r.Out;
}

TEST(Decode, Table) {
    // The rows run from bit 119, the top bit of the first byte, down to bit 0, the lowest of the
    // last. A3 is 1010 0011: its upper six bits are 40, the address width in bits, and the two
    // below are the CRC length and enable. Bit 13 has two rows because the window's label and the
    // chip's reading of it disagree.
    const auto r = Nrf2401({"decode", "--format", "table", kFullHex});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out,
              "Bits     Field    Setting        Value\n"
              "119-112  DATA2_W  ch2-payload    0 bytes (0 bits)\n"
              "111-104  DATA1_W  ch1-payload    4 bytes (32 bits)\n"
              "103-64   ADDR2    ch2-address    A1 B2 C3 D4 E5\n"
              "63-24    ADDR1    ch1-address    12 34 56 78 9A\n"
              "23-18    ADDR_W   address-width  5 bytes (40 bits)\n"
              "17       CRC_L    crc            16-bit\n"
              "16       CRC_EN   crc            on\n"
              "15       RX2_EN   two-channel    on\n"
              "14       CM       mode           Direct Mode\n"
              "13       RFDR_SB  rate           1 Mbps (bit clear)\n"
              "13       RFDR_SB  chip-rate      250 kbps (the chip's reading)\n"
              "12-10    XO_F     crystal        20 MHz\n"
              "9-8      RF_PWR   power          -10 dBm\n"
              "7-1      RF_CH    rf-channel     100 (2500 MHz)\n"
              "0        RXEN     direction      transmit\n");
}

TEST(Decode, TableOfTheDefaults) {
    // The default word except for the thirteenth byte, 08 instead of 00. Its upper six bits are
    // then 000010, an address of 2 bits, which is 0 whole bytes. The CRC length row still says
    // 8-bit while the CRC is off, since the two bits are decoded independently.
    const auto r = Nrf2401({"decode", "--format", "table", "00 00 00 00 00 00 00 00 00 00 00 00 08 6F 01"});
    EXPECT_EQ(r.Out,
              "Bits     Field    Setting        Value\n"
              "119-112  DATA2_W  ch2-payload    0 bytes (0 bits)\n"
              "111-104  DATA1_W  ch1-payload    0 bytes (0 bits)\n"
              "103-64   ADDR2    ch2-address    00 00 00 00 00\n"
              "63-24    ADDR1    ch1-address    00 00 00 00 00\n"
              "23-18    ADDR_W   address-width  0 bytes (2 bits)\n"
              "17       CRC_L    crc            8-bit\n"
              "16       CRC_EN   crc            off\n"
              "15       RX2_EN   two-channel    off\n"
              "14       CM       mode           ShockBurst\n"
              "13       RFDR_SB  rate           250 kbps (bit set)\n"
              "13       RFDR_SB  chip-rate      1 Mbps (the chip's reading)\n"
              "12-10    XO_F     crystal        16 MHz\n"
              "9-8      RF_PWR   power          0 dBm\n"
              "7-1      RF_CH    rf-channel     0 (2400 MHz)\n"
              "0        RXEN     direction      receive\n");
    // The fault goes to standard error, apart from the table, which stays complete on standard
    // output; the exit status is still 1.
    EXPECT_EQ(r.Err, "nrf2401: error: address-width: 2 bits is not a whole number of bytes; decoded as 0\n");
    EXPECT_EQ(r.Code, 1);
}

// A word no window makes is decoded as far as it goes, and every field at
// fault is named.
TEST(Decode, ReportsEachFieldTheWindowCannotProduce) {
    // Chosen so that five fields are at fault: 07 is 7 bits and 21 is 33 bits, neither a multiple
    // of 8; the first FF has 63 in its upper six bits; F5 is 1111 0101 with crystal code 101,
    // where 100 for 20 MHz is the highest in use; and the last FF is channel 127, receiving.
    const auto r = Nrf2401({"decode", "--format", "table", "07 21 A1 B2 C3 D4 E5 12 34 56 78 9A FF F5 FF"});
    EXPECT_EQ(r.Code, 1);
    // The table shows the code as it is in the word, while the message below tells which frequency
    // is used in its place, 16 MHz.
    EXPECT_NE(r.Out.find("12-10    XO_F     crystal        none (code 101)\n"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("7-1      RF_CH    rf-channel     127 (2527 MHz)\n"), std::string::npos) << r.Out;
    // The messages follow the word from its first byte to its last. Lengths are rounded down: 33
    // bits become 4 bytes and 63 become 7, even though 7 is more than the 5 bytes a setting
    // allows.
    EXPECT_EQ(r.Err,
              "nrf2401: error: ch2-payload: 7 bits is not a whole number of bytes; decoded as 0\n"
              "nrf2401: error: ch1-payload: 33 bits is not a whole number of bytes; decoded as 4\n"
              "nrf2401: error: address-width: 63 bits is not a whole number of bytes; decoded as 7\n"
              "nrf2401: error: crystal: code 101 names no crystal frequency; decoded as 16 MHz\n"
              "nrf2401: error: rf-channel: 127 is above 124, the chip's last channel\n");
}

// ---------------------------------------------------------------- file names

// A file name is bytes to the tool: blanks, UTF-8 letters and bytes that are
// no UTF-8 at all reach the system unchanged when a configuration file is
// loaded or saved and when the include file is written, and a message names
// the file as given, with the bytes that are no UTF-8 shown as escapes.
TEST_F(Files, NamesWithBlanksAndNonAsciiCharacters) {
#ifdef _WIN32
    // Ends the test at this point on Windows, so none of the folders below is created there.
    GTEST_SKIP() << "POSIX names; Windows names are tested in CliWin32Test.cpp";
#endif
    // Each row gives a folder and a file name as raw bytes, then both again as messages print
    // them; just the NotUtf8 row differs, where byte E9 is shown as the four characters \xE9. The
    // name "r\xC3\xA0" "dio" is split in two literals because d is a hex digit: written in one
    // piece, the escape would run on into it.
    const struct {
        // Added to the failure messages, as the rows share one test and could not be told apart
        // otherwise.
        const char* name;
        std::string folder;
        std::string file;
        std::string shownFolder;  // as messages show them
        std::string shownFile;
    } cases[] = {
        {"Blanks", "with blanks", "radio file.nrf", "with blanks", "radio file.nrf"},
        {"BlanksAtTheEnds", " padded ", " radio.nrf ", " padded ", " radio.nrf "},
        {"Utf8", "\xC3\x84 \xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
         "r\xC3\xA0"
         "dio \xE2\x82\xAC.nrf",
         "\xC3\x84 \xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
         "r\xC3\xA0"
         "dio \xE2\x82\xAC.nrf"},
        {"NotUtf8", "latin \xE9t\xE9", "\xFF\xFE.nrf", "latin \\xE9t\\xE9", "\\xFF\\xFE.nrf"},
    };
    // Kept without a line feed because it serves both as the argument of decode and, with one
    // added, as the expected output of word.
    const std::string word = "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05";
    for (const auto& c : cases) {
        const std::string folder = Path(c.folder);
        // Asserted, as nothing after it can work without the folder. create_directory also returns
        // false for a folder that is already there, so the rows need different folder names.
        ASSERT_TRUE(std::filesystem::create_directory(folder)) << c.name;
        const std::string nrf = folder + "/" + c.file;
        // The suffix goes after the whole name, so the header never shares a name with the
        // configuration file it is made from.
        const std::string header = nrf + ".h";
        const std::string decoded = folder + "/decoded " + c.file;

        // Creates the file that the word and header runs below read, and that the decoded file is
        // compared with, so this step has to come first.
        auto r = Nrf2401({"new", "-o", nrf, "--rf-channel", "2"});
        EXPECT_EQ(r.Code, 0) << c.name << ": " << r.Err;
        r = Nrf2401({"word", nrf});
        // Reading the name back through the tool shows that saving and loading treat the same
        // bytes alike; a file saved under an altered name would also fail here if loading did not
        // alter it the same way.
        EXPECT_EQ(r.Out, word + "\n") << c.name << ": " << r.Err;
        r = Nrf2401({"header", nrf, "-o", header});
        EXPECT_EQ(r.Code, 0) << c.name << ": " << r.Err;
        // The same 608 bytes as for any other channel 2 header: the file name does not become part
        // of the text.
        EXPECT_EQ(ReadBytes(header).size(), 608u) << c.name;
        r = Nrf2401({"decode", "-o", decoded, word});
        EXPECT_EQ(r.Code, 0) << c.name << ": " << r.Err;
        // Equality holds because the addresses are all zeros. An address with lower-case letters
        // would come back from decode in upper case.
        EXPECT_EQ(ReadBytes(decoded), ReadBytes(nrf)) << c.name;

        // A name of the same kind that is never created, used first as an input file and then,
        // with /x.h added, as a missing folder in an output path.
        const std::string missing = folder + "/missing " + c.file;
        // Built from the printable forms, since the message replaces bytes that are not UTF-8 but
        // leaves blanks and UTF-8 letters as they are.
        const std::string shown = Path(c.shownFolder) + "/missing " + c.shownFile;
        EXPECT_EQ(Nrf2401({"word", missing}).Err, "nrf2401: error: " + shown + ": File not found\n")
            << c.name;
        // No input file is given, so the defaults are used and the failure can only come from the
        // output path.
        EXPECT_EQ(Nrf2401({"header", "-o", missing + "/x.h"}).Err,
                  "nrf2401: error: " + shown + "/x.h: Invalid filename" +
                      nrf::test::SystemReason("no such file or directory") + "\n")
            << c.name;
    }
}

// ---------------------------------------------------------------- check

struct CheckCase {
    // Used as the test's name suffix, with the same limits as in WordCase: unique, letters and
    // digits.
    const char* name;
    // Starts with "check"; most rows build it from kGoodRadio and append the options that spoil
    // it.
    std::vector<std::string> args;
    // 1 when an error is among the findings, or a warning under --strict; 0 otherwise, even if
    // warnings or notes are listed.
    int code;
    // The full list of findings in order, one line each, compared exactly: a finding too many
    // fails the case as much as a missing one.
    std::string out;
};
// Names, not bytes, in the test lists.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries the CheckCase parameter for the suite and needs no state of its own, as the rows work
// without files.
class CheckGolden : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckGolden, ListsEachFinding) {
    const auto r = Nrf2401(GetParam().args);
    EXPECT_EQ(r.Code, GetParam().code);
    EXPECT_EQ(r.Out, GetParam().out);
    // For check the findings are the result, so they belong on standard output and standard error
    // stays empty even when the exit code is 1.
    EXPECT_EQ(r.Err, "");
}

// A configuration that draws no warning: the payload is not empty, the address has its full five
// bytes and the CRC is 16 bits. Rows append to it, and because the later option wins they can also
// change a value it already has, as PacketTooLong does with --ch1-payload 26.
const std::vector<std::string> kGoodRadio = {
    "check", "--ch1-payload", "4", "--address-width", "5", "--ch1-address", "E712345678", "--crc", "16"};

// Its packet's time on the air, at the rate the chip runs at.
const std::string kAirNote1m =
    "nrf2401: note: --ch1-payload: '4' makes a ShockBurst packet of 8 preamble + 40 address + 32 payload + "
    "16 "
    "CRC bits = 96 bits, 96 \xC2\xB5s on the air at 1 Mbps\n";
// The packet is the same 8 + 40 + 32 + 16 = 96 bits; a bit takes 4 microseconds at 250 kbps, so 96
// bits take 384. The micro sign is written as its two UTF-8 bytes.
const std::string kAirNote250k =
    "nrf2401: note: --ch1-payload: '4' makes a ShockBurst packet of 8 preamble + 40 address + 32 payload + "
    "16 "
    "CRC bits = 96 bits, 384 \xC2\xB5s on the air at 250 kbps\n";
// Names the setting as "crc" without dashes because the value is a default; a value given on the
// command line is reported as "--crc".
const std::string kDefaultsCrc =
    "nrf2401: warning: crc: 'off' leaves the packets unchecked with an address of 0 bytes: random noise "
    "passes "
    "as packets (use a 16-bit CRC or a longer address)\n";

// Errors come first, then warnings, then notes. A packet may have 256 bits without the preamble:
// payload 26 gives 208 + 40 + 16 = 264, while 25 gives exactly 256. No air-time note follows when
// the packet does not fit or the address width is invalid. In TwoChannels the second channel
// listens at 120 + 8 = 128, above 124, and 55 is 0101 0101 in binary, the alternating pattern of a
// preamble. Address 00000FFFFF is twenty zeros and then twenty ones, a single change.
INSTANTIATE_TEST_SUITE_P(
    Findings, CheckGolden,
    testing::Values(
        CheckCase{"Clean", kGoodRadio, 0, kAirNote1m},
        CheckCase{"DefaultsWarn",
                  {"check"},
                  0,
                  kDefaultsCrc + "nrf2401: warning: address-width: '0' leaves ShockBurst without an address\n"
                                 "nrf2401: warning: ch1-payload: '0' leaves the ShockBurst payload empty\n"},
        CheckCase{"StrictFailsOnWarnings",
                  {"check", "--strict"},
                  1,
                  kDefaultsCrc + "nrf2401: warning: address-width: '0' leaves ShockBurst without an address\n"
                                 "nrf2401: warning: ch1-payload: '0' leaves the ShockBurst payload empty\n"},
        CheckCase{"StrictCleanPasses", With(kGoodRadio, {"--strict"}), 0, kAirNote1m},
        CheckCase{"PacketTooLong", With(kGoodRadio, {"--ch1-payload", "26"}), 1,
                  "nrf2401: error: --ch1-payload: '26' does not fit a ShockBurst packet: 208 payload + 40 "
                  "address + 16 CRC "
                  "bits = 264, more than 256 (25 bytes fit)\n"},
        CheckCase{"FieldErrorsFirst",
                  With(kGoodRadio,
                       {"--rf-channel", "125", "--address-width", "x", "--rate", "250k", "--crystal", "8"}),
                  1,
                  "nrf2401: error: --address-width: 'x' is not a valid integer value\n"
                  "nrf2401: error: --rf-channel: '125' is out of range (0 to 124)\n"
                  "nrf2401: warning: --rate: '250k' sets bit 13, which the chip reads as 1 Mbps; 1 Mbps "
                  "needs a 16 MHz "
                  "crystal, not 8 MHz\n"
                  "nrf2401: note: --rate: '250k' is the window's 250 kbps label: the chip runs at 1 Mbps "
                  "(bit 13 set)\n"},
        // The chip's reading of bit 13 decides: "250k" runs it at 1 Mbps,
        // "1m" at 250 kbps.
        CheckCase{"Bit13SetOffFourFailsStrict",
                  With(kGoodRadio, {"--rate", "250k", "--crystal", "4", "--strict"}), 1,
                  "nrf2401: warning: --rate: '250k' sets bit 13, which the chip reads as 1 Mbps; 1 Mbps "
                  "needs a 16 MHz "
                  "crystal, not 4 MHz\n" +
                      kAirNote1m +
                      "nrf2401: note: --rate: '250k' is the window's 250 kbps label: the chip runs at 1 Mbps "
                      "(bit 13 set)\n"},
        // A note fails nothing, not even a strict check.
        CheckCase{"Bit13ClearOnTwentyIsFine",
                  With(kGoodRadio, {"--rate", "1m", "--crystal", "20", "--strict"}), 0,
                  kAirNote250k +
                      "nrf2401: note: --rate: '1m' is the window's 1 Mbps label: the chip runs at 250 kbps "
                      "(bit 13 clear)\n"},
        // Given as the chip reads it, the finding names that option.
        CheckCase{"ChipRate1mOffFour", With(kGoodRadio, {"--chip-rate", "1m", "--crystal", "4"}), 0,
                  "nrf2401: warning: --chip-rate: '1m' sets bit 13, which the chip reads as 1 Mbps; 1 Mbps "
                  "needs a 16 MHz "
                  "crystal, not 4 MHz\n" +
                      kAirNote1m},
        CheckCase{"ChipRate250kOnTwentyIsFine",
                  With(kGoodRadio, {"--chip-rate", "250k", "--crystal", "20", "--strict"}), 0, kAirNote250k},
        CheckCase{"MalformedAddressOption", With(kGoodRadio, {"--ch2-address", "C2C2"}), 1,
                  "nrf2401: error: --ch2-address: 'C2C2' is not an address: 5 hex bytes, as C0FFEE1234, "
                  "C0:FF:EE:12:34, C0 FF EE 12 34, C0-FF-EE-12-34 or 0xC0FFEE1234\n" +
                      kAirNote1m},
        CheckCase{
            "TwoChannels",
            With(kGoodRadio, {"--two-channel", "on", "--rf-channel", "120", "--ch2-payload", "0",
                              "--ch2-address", "5555555555"}),
            0,
            "nrf2401: warning: --rf-channel: '120' puts channel 2 on 128, above 124 (two-channel receive "
            "listens 8 MHz "
            "higher)\n"
            "nrf2401: warning: --rf-channel: '120' is above 83: 2520 MHz lies outside 2400-2483.5 MHz, "
            "restricted in some countries\n"
            "nrf2401: warning: --ch2-payload: '0' leaves the ShockBurst payload empty\n"
            "nrf2401: warning: --ch2-address: '5555555555' has all 5 address bytes equal (55)\n"
            "nrf2401: warning: --ch2-address: '5555555555' continues the preamble's alternating bits (55)\n" +
                kAirNote1m},
        // Chip notes: channels above 83 lie outside 2400-2483.5 MHz; a short
        // address with the CRC off or 8-bit lets noise pass as packets.
        CheckCase{"ChannelAbove83", With(kGoodRadio, {"--rf-channel", "100"}), 0,
                  "nrf2401: warning: --rf-channel: '100' is above 83: 2500 MHz lies outside 2400-2483.5 MHz, "
                  "restricted in some countries\n" +
                      kAirNote1m},
        CheckCase{
            "ShortAddressWithoutCrc", With(kGoodRadio, {"--address-width", "1", "--crc", "off"}), 0,
            "nrf2401: warning: --crc: 'off' leaves the packets unchecked with an address of 1 byte: "
            "random noise passes as packets (use a 16-bit CRC or a longer address)\n"
            "nrf2401: note: --ch1-payload: '4' makes a ShockBurst packet of 8 preamble + 8 address + 32 "
            "payload + 0 CRC bits = 48 bits, 48 \xC2\xB5s on the air at 1 Mbps\n"},
        CheckCase{
            "ShortAddressWith8BitCrc", With(kGoodRadio, {"--address-width", "2", "--crc", "8"}), 0,
            "nrf2401: warning: --crc: '8' is only 8 bits with an address of 2 bytes: random noise passes "
            "as packets (use a 16-bit CRC or a longer address)\n"
            "nrf2401: note: --ch1-payload: '4' makes a ShockBurst packet of 8 preamble + 16 address + 32 "
            "payload + 8 CRC bits = 64 bits, 64 \xC2\xB5s on the air at 1 Mbps\n"},
        CheckCase{
            "LevelChanges", With(kGoodRadio, {"--ch1-address", "00000FFFFF"}), 0,
            "nrf2401: warning: --ch1-address: '00000FFFFF' changes level only once in its address bits\n" +
                kAirNote1m}),
    [](const auto& p) { return std::string(p.param.name); });

// --rate says on standard error, once, what the chip makes of it, on every
// command that takes it but check; the word, the files, the output and the
// exit status are those of --chip-rate, which needs no note.
TEST_F(Files, RateOptionSaysWhatTheChipRunsAt) {
    // Needed by the set command in the list, which works on an existing file.
    const std::string file = Write("radio.nrf", kDesignNrf);
    // The commands below give the value as "250K"; the note has it in lower case, so it is made
    // from the recognised choice and not from the text typed.
    const std::string note =
        "nrf2401: note: --rate 250k is the window's 250 kbps label: the chip runs at 1 Mbps (bit 13 set); "
        "--chip-rate 1m gives the same word by the chip's reading\n";
    // Takes each command by value, since the loop body appends to it. The last one has an invalid
    // channel, to cover a run that fails.
    for (std::vector<std::string> command :
         std::vector<std::vector<std::string>>{{"word"},
                                               {"word", "--format", "json"},
                                               {"header", "-o", "-"},
                                               {"new", "-o", "-"},
                                               {"set", file, "-o", "-"},
                                               {"word", "--rf-channel", "125"}}) {
        // Copied before --rate is added: the tool refuses a command line that has both --rate and
        // --chip-rate as a usage error.
        std::vector<std::string> chip = command;
        // The chip's 1m and the window's 250k both set bit 13, so the two runs must agree in
        // everything but the note.
        chip.insert(chip.end(), {"--chip-rate", "1m"});
        command.insert(command.end(), {"--rate", "250K"});
        const auto byChip = Nrf2401(chip);
        const auto r = Nrf2401(command);
        EXPECT_EQ(r.Code, byChip.Code) << command[0];
        EXPECT_EQ(r.Out, byChip.Out) << command[0];
        // The note comes before other messages. With channel 125 the run by --chip-rate prints a
        // range error, and the same error has to follow the note here.
        EXPECT_EQ(r.Err, note + byChip.Err) << command[0];
        // Without this check, a note wrongly printed for --chip-rate would also be part of the
        // expected text above and go unnoticed.
        EXPECT_EQ(byChip.Err.find("note"), std::string::npos) << command[0];
    }
    // check says it once, as a note among its findings.
    const auto check = Nrf2401({"check", "--rate", "250k", "--format", "json"});
    // Unlike the commands above, check puts the note in its output; an empty standard error shows
    // that it is not said a second time there.
    EXPECT_EQ(check.Err, "");
    // File and line are null because the rate came from an option and not from a configuration
    // file.
    EXPECT_NE(check.Out.find("{\"severity\": \"note\", \"setting\": \"rate\", \"value\": \"250k\", "
                             "\"message\": \"'250k' is the window's 250 kbps label: the chip runs at 1 Mbps "
                             "(bit 13 set)\", \"file\": null, \"line\": null}"),
              std::string::npos)
        << check.Out;
}

// The note is for a rate chosen by the window's label: --rate, or a key of
// the file's [Data Rate], at its line. Not for --chip-rate over the file's
// key, nor for the default or a file without the key, which chose nothing.
TEST_F(Files, CheckNotesARateChosenByItsLabel) {
    const std::string keyed = Write("keyed.nrf", CrLfLines({"[Data Rate]", "250 kbps=0", "1 Mbps=1"}));
    const std::string keyless =
        Write("keyless.nrf", CrLfLines({"[Address Width & Channel]", "RF Channel=1"}));
    // Keeps just the note lines, as the default address width and payload also draw warnings that
    // do not matter here. A payload of 0 has no air-time note either, so what remains is about the
    // rate. getline drops the line feed, and the lambda puts it back so the result compares with
    // the tool's text.
    const auto notes = [](const nrf::test::TRun& r) {
        std::string lines;
        std::istringstream out(r.Out);
        for (std::string line; std::getline(out, line);) {
            if (line.find(": note: ") != std::string::npos) lines += line + "\n";
        }
        return lines;
    };
    EXPECT_EQ(notes(Nrf2401({"check", keyed})),
              keyed +
                  ":2: note: rate: '1m' is the window's 1 Mbps label: the chip runs at 250 kbps (bit 13 "
                  "clear)\n");
    // The option overrides the file's choice, so the note names the option, takes its value and no
    // longer points at the file.
    EXPECT_EQ(notes(Nrf2401({"check", keyed, "--rate", "250k"})),
              "nrf2401: note: --rate: '250k' is the window's 250 kbps label: the chip runs at 1 Mbps (bit 13 "
              "set)\n");
    EXPECT_EQ(notes(Nrf2401({"check", keyed, "--chip-rate", "1m"})), "");
    EXPECT_EQ(notes(Nrf2401({"check", keyless})), "");
    EXPECT_EQ(notes(Nrf2401({"check"})), "");
    // The two runs are compared with each other instead of with a fixed number, because the
    // defaults already draw warnings, which count under --strict. Equal codes show that the note
    // adds nothing.
    EXPECT_EQ(Nrf2401({"check", keyed, "--strict"}).Code, Nrf2401({"check", keyless, "--strict"}).Code);
}

TEST_F(Files, CheckNamesTheFileForItsValues) {
    const std::string file =
        Write("radio.nrf",
              CrLfLines({"[RXChannel 1]", "Payload length=30", "Address Width=E712345678", "[RXChannel 2]",
                         "Payload length=0", "Address Width=0000000000", "[Address Width & Channel]",
                         "Address Width=5", "RF Channel=abc", "[CRC]", "CRCOnOff=1", "16 Bit=1"}));
    // Channel 2's payload in the file is valid; the option replaces it with one that is not, so
    // the message must name the option and not the file.
    const auto r = Nrf2401({"check", file, "--ch2-payload", "40"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Out, "nrf2401: error: --ch2-payload: '40' is out of range (0 to 31)\n" + file +
                         ":9: error: rf-channel: 'abc' is not a valid integer value\n" + file +
                         ":2: error: ch1-payload: '30' does not fit a ShockBurst packet: 240 payload + 40 "
                         "address + 16 CRC bits = 296, more than 256 (25 bytes fit)\n");
}

// ---------------------------------------------------------------- exit codes and messages

struct ExitCase {
    // Besides naming the test, this decides where it runs: on Windows, cases with "Device" or
    // "Link" in the name are skipped.
    const char* name;
    std::vector<std::string> args;  // "{dir}" stands for the scratch folder
    // 2 for a command line that cannot be understood, 1 for bad values, unreadable files or words
    // and failed writes, 0 for success.
    int code;
    std::string err;  // "{dir}" likewise
    // Last and with a default, so that rows can leave it out. The rows that succeed set it to
    // false: they print a word, whose content other tests check.
    bool outEmpty = true;
};
// Names, not bytes, in the test lists.
void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

// Fixture with one sample file for each way a configuration file can be wrong. The rows refer to
// the files by name through "{dir}/", since the scratch folder is not known when the table is
// written.
class ExitCodes : public testing::TestWithParam<ExitCase> {
protected:
    // Runs before each case, so a row that writes to one of these names cannot affect another.
    // Line numbers in the expected messages count from these texts: adding or moving a line here
    // changes them.
    void SetUp() override {
        WriteBytes(dir / "design.nrf", kDesignNrf);
        // Readable text with none of the tool's sections, for the message that the file is not a
        // configuration file at all.
        WriteBytes(dir / "foreign.nrf", "just some text\r\n");
        WriteBytes(dir / "bad.nrf",
                   CrLfLines({"[RXChannel 1]", "Payload length=40", "Address Width=E7E7E7E7E7",
                              "[RXChannel 2]", "Payload length=0", "Address Width=0000000000",
                              "[Address Width & Channel]", "Address Width=5", "RF Channel=abc"}));
        // Leaves out the whole section of channel 2; its two settings must then be reported as
        // missing, without a line number, as there is no line to point to.
        WriteBytes(dir / "nokeys.nrf",
                   CrLfLines({"[RXChannel 1]", "Payload length=1", "Address Width=E7E7E7E7E7",
                              "[Address Width & Channel]", "Address Width=5", "RF Channel=1"}));
        WriteBytes(dir / "empty.nrf",
                   CrLfLines({"[RXChannel 1]", "Payload length=", "Address Width=", "[RXChannel 2]",
                              "Payload length=1", "Address Width=E7E7E7E7E7", "[Address Width & Channel]",
                              "Address Width=5", "RF Channel=1"}));
        // E7E7 is two bytes of five, so the message names byte 3 as the first one missing.
        WriteBytes(dir / "short.nrf",
                   CrLfLines({"[RXChannel 1]", "Payload length=1", "Address Width=E7E7", "[RXChannel 2]",
                              "Payload length=1", "Address Width=E7E7E7E7E7", "[Address Width & Channel]",
                              "Address Width=5", "RF Channel=1"}));
        // Full-width digits one and two (U+FF11, U+FF12) as the channel.
        std::string wide = kDesignNrf;
        // 14 is the length of "RF Channel=100". The new value is six bytes of UTF-8 that look like
        // a number, which the integer conversion has to refuse.
        wide.replace(wide.find("RF Channel=100"), 14, "RF Channel=\xEF\xBC\x91\xEF\xBC\x92");
        WriteBytes(dir / "wide.nrf", wide);
        // An existing folder, used where a file is expected, both for reading and for writing.
        std::filesystem::create_directory(dir / "folder");
        // Starts as a valid configuration, so that its size is the only reason to refuse it.
        WriteBytes(dir / "huge.nrf", kDesignNrf);
        // Grows the file to 128 * 1048576 = 134217728 bytes; the added part reads as zeros.
        std::filesystem::resize_file(dir / "huge.nrf", std::uintmax_t{128} << 20);  // sparse: no disk taken
#ifndef _WIN32
        // A relative target is resolved from the folder of the link itself, so this reaches the
        // design.nrf written above.
        std::filesystem::create_symlink("design.nrf", dir / "link.nrf");
        // Points to itself, so following it can never end, and the system reports too many levels
        // of links.
        std::filesystem::create_symlink("loop.nrf", dir / "loop.nrf");
        // The target is not created, so opening the link finds no file, the same result as for a
        // missing name.
        std::filesystem::create_symlink("nowhere.nrf", dir / "dangling.nrf");
#endif
    }
    // Works on its own copy of the text and returns it with every "{dir}/" replaced, so it serves
    // arguments and expected messages alike; text without the mark, such as /dev/null, comes back
    // unchanged.
    std::string Fill(std::string text) const {
        // The mark includes its slash, so the replacement has to bring the separator with it;
        // joining the folder with an empty name gives that.
        const std::string root = dir / "";
        // Searches from the start again after each replacement, which ends as long as the folder's
        // path does not itself contain the mark. 6 is the length of "{dir}/". Messages for two
        // faulty settings hold it twice.
        for (std::size_t at; (at = text.find("{dir}/")) != std::string::npos;) text.replace(at, 6, root);
        return text;
    }
    TTempDir dir;
};

TEST_P(ExitCodes, ExitAndSay) {
#ifdef _WIN32
    // /dev/null and symbolic links are POSIX's; CliWin32Test.cpp has Windows' devices.
    const std::string name = GetParam().name;
    // Chosen by name and not by a field of the case, so a new row that uses a device or a symbolic
    // link needs "Device" or "Link" in its name.
    if (name.find("Device") != std::string::npos || name.find("Link") != std::string::npos)
        GTEST_SKIP() << "POSIX only";
#endif
    std::vector<std::string> args;
    // Filled in here and not in the table, because the folder exists only once the fixture has
    // been built.
    for (const std::string& a : GetParam().args) args.push_back(Fill(a));
    const auto r = Nrf2401(args);
    EXPECT_EQ(r.Code, GetParam().code);
    // The same replacement on the expected text makes the message agree with the path that was
    // passed.
    EXPECT_EQ(r.Err, Fill(GetParam().err));
    // A failing command must not leave half a result on standard output, so for those rows the
    // output has to be empty.
    if (GetParam().outEmpty) {
        EXPECT_EQ(r.Out, "");
    }
}

// Ends the usage errors of word, exit code 2. Errors in a value or a file, exit code 1, come
// without it, as the help would not explain them.
const std::string kUsageWord = "Run 'nrf2401 word --help' for more information.\n";

// A wrong choice is a usage error (2), a wrong number a value error (1). 2147483647 is still read
// and then out of range, while 2147483648 is no valid integer. Eight hex digits are taken as 32
// bits, so $FFFFFFFF becomes -1 and is out of range; nine digits are invalid. In NotHexWord the
// arguments are joined by a blank, "00 2g", which puts the g at position 5. Options are laid over
// the file before the checks, so they mend missing and bad keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitCodes,
    testing::Values(
        // Usage errors: 2.
        ExitCase{"NoCommand",
                 {},
                 2,
                 "nrf2401: error: a command is required (word, header, decode, check, capture, set, new, "
                 "peer, schema, completion or help)\n"
                 "Run 'nrf2401 --help' for more information.\n"},
        ExitCase{"UnknownCommand",
                 {"frob"},
                 2,
                 "nrf2401: error: 'frob' is not a command (word, header, decode, check, capture, set, new, "
                 "peer, schema, completion or help)\n"
                 "Run 'nrf2401 --help' for more information.\n"},
        ExitCase{
            "UnknownOption", {"word", "--frob"}, 2, "nrf2401: error: unknown option '--frob'\n" + kUsageWord},
        ExitCase{"TwoFiles",
                 {"word", "a.nrf", "b.nrf"},
                 2,
                 "nrf2401: error: unexpected argument 'b.nrf'\n" + kUsageWord},
        ExitCase{"BadChoice",
                 {"word", "--mode", "burst"},
                 2,
                 "nrf2401: error: --mode: 'burst' is not one of shockburst, direct\n" + kUsageWord},
        ExitCase{
            "BadCrystal",
            {"word", "--crystal", "15"},
            2,
            "nrf2401: error: --crystal: '15' is not one of 4, 8, 12, 16, 20; did you mean '12' or '16'?\n" +
                kUsageWord},
        ExitCase{
            "BadFormat",
            {"word", "--format", "xml"},
            2,
            "nrf2401: error: --format: 'xml' is not one of hex, c, bits, json, svg, wavedrom\n" + kUsageWord},
        ExitCase{"RateAndChipRate",
                 {"word", "--rate", "1m", "--chip-rate", "250k"},
                 2,
                 "nrf2401: error: --rate excludes --chip-rate\n" + kUsageWord},
        ExitCase{"MissingValue",
                 {"word", "--rf-channel"},
                 2,
                 "nrf2401: error: --rf-channel needs a value (N)\n" + kUsageWord},
        ExitCase{"NewWithoutOutput",
                 {"new"},
                 2,
                 "nrf2401: error: --output is required\nRun 'nrf2401 new --help' for more information.\n"},
        ExitCase{"NewTakesNoFile",
                 {"new", "{dir}/design.nrf", "-o", "x.nrf"},
                 2,
                 "nrf2401: error: unexpected argument '{dir}/design.nrf'\n"
                 "Run 'nrf2401 new --help' for more information.\n"},
        ExitCase{"DecodeWithoutWord",
                 {"decode"},
                 2,
                 "nrf2401: error: WORD is required\nRun 'nrf2401 decode --help' for more information.\n"},
        ExitCase{"DecodeOutputNeedsNrf",
                 {"decode", "--format", "json", "-o", "x.nrf", "00"},
                 2,
                 "nrf2401: error: --output writes a configuration file and needs --format nrf\n"
                 "Run 'nrf2401 decode --help' for more information.\n"},
        ExitCase{"DecodeTakesNoSettings",
                 {"decode", "00", "--rf-channel", "2"},
                 2,
                 "nrf2401: error: unknown option '--rf-channel'\n"
                 "Run 'nrf2401 decode --help' for more information.\n"},
        // Files that cannot be read: 1.
        ExitCase{"MissingFile",
                 {"word", "{dir}/missing.nrf"},
                 1,
                 "nrf2401: error: {dir}/missing.nrf: File not found\n"},
        ExitCase{"ForeignFile",
                 {"header", "{dir}/foreign.nrf", "-o", "{dir}/x.h"},
                 1,
                 "nrf2401: error: {dir}/foreign.nrf is not an nRF2401 configuration file\n"},
        ExitCase{"CheckMissingFile",
                 {"check", "{dir}/missing.nrf"},
                 1,
                 "nrf2401: error: {dir}/missing.nrf: File not found\n"},
        ExitCase{"FolderAsConfigurationFile",
                 {"word", "{dir}/folder"},
                 1,
                 "nrf2401: error: {dir}/folder: Invalid filename" +
                     nrf::test::SystemReason("is a directory") + "\n"},
        ExitCase{
            "DeviceAsConfigurationFile",
            {"word", "/dev/null"},
            1,
            "nrf2401: error: /dev/null: Invalid filename" + nrf::test::SystemReason("is a device") + "\n"},
        ExitCase{"LinkLoopAsConfigurationFile",
                 {"check", "{dir}/loop.nrf"},
                 1,
                 "nrf2401: error: {dir}/loop.nrf: Invalid filename" +
                     nrf::test::SystemReason("too many levels of symbolic links") + "\n"},
        ExitCase{"DanglingLinkAsConfigurationFile",
                 {"word", "{dir}/dangling.nrf"},
                 1,
                 "nrf2401: error: {dir}/dangling.nrf: File not found\n"},
        ExitCase{"ReadThroughALink", {"word", "{dir}/link.nrf"}, 0, "", false},
        ExitCase{"HugeFile",
                 {"check", "{dir}/huge.nrf"},
                 1,
                 "nrf2401: error: {dir}/huge.nrf is too large to be an nRF2401 configuration file\n"},
        ExitCase{"SaveOntoAHugeFile",
                 {"new", "-o", "{dir}/huge.nrf"},
                 1,
                 "nrf2401: error: Unable to write to {dir}/huge.nrf" +
                     nrf::test::SystemReason("file too large") + "\n"},
        // The field checks as errors, naming file, setting and value: 1.
        ExitCase{"BadFile",
                 {"word", "{dir}/bad.nrf"},
                 1,
                 "{dir}/bad.nrf:2: error: ch1-payload: '40' is out of range (0 to 31)\n"
                 "{dir}/bad.nrf:9: error: rf-channel: 'abc' is not a valid integer value\n"},
        ExitCase{
            "MissingKeys",
            {"word", "{dir}/nokeys.nrf"},
            1,
            "{dir}/nokeys.nrf: error: ch2-payload: missing from the file (key 'Payload length' in section "
            "[RXChannel 2])\n"
            "{dir}/nokeys.nrf: error: ch2-address: missing from the file (key 'Address Width' in section "
            "[RXChannel 2])\n"},
        // A key that is there with no value is empty, not missing.
        ExitCase{
            "EmptyKeys",
            {"word", "{dir}/empty.nrf"},
            1,
            "{dir}/empty.nrf:2: error: ch1-payload: '' is not a valid integer value (empty in the file)\n"
            "{dir}/empty.nrf:3: error: ch1-address: '' is not 10 hex digits (empty in the file)\n"},
        ExitCase{"OptionsMendMissingKeys",
                 {"word", "{dir}/nokeys.nrf", "--ch2-payload", "1", "--ch2-address", "C2C2C2C2C2"},
                 0,
                 "",
                 false},
        ExitCase{"OptionsMendABadFile",
                 {"word", "{dir}/bad.nrf", "--ch1-payload", "4", "--rf-channel", "7"},
                 0,
                 "",
                 false},
        ExitCase{"ShortAddressInFile",
                 {"word", "{dir}/short.nrf"},
                 1,
                 "{dir}/short.nrf:3: error: ch1-address: 'E7E7' is not 10 hex digits: byte 3 is missing\n"},
        ExitCase{
            "NonAsciiNumberInFile",
            {"word", "{dir}/wide.nrf"},
            1,
            "{dir}/wide.nrf:9: error: rf-channel: '\xEF\xBC\x91\xEF\xBC\x92' is not a valid integer value\n"},
        ExitCase{"ChannelAboveRange",
                 {"word", "--rf-channel", "125"},
                 1,
                 "nrf2401: error: --rf-channel: '125' is out of range (0 to 124)\n"},
        ExitCase{"NegativeChannel",
                 {"word", "--rf-channel", "-1"},
                 1,
                 "nrf2401: error: --rf-channel: '-1' is out of range (0 to 124)\n"},
        ExitCase{"HexOutOfRange",
                 {"word", "--rf-channel", "0x7D"},
                 1,
                 "nrf2401: error: --rf-channel: '0x7D' is out of range (0 to 124)\n"},
        ExitCase{"WidthAboveRange",
                 {"word", "--address-width", "6"},
                 1,
                 "nrf2401: error: --address-width: '6' is out of range (0 to 5)\n"},
        ExitCase{"PayloadAboveRange",
                 {"header", "--ch2-payload", "32", "-o", "{dir}/x.h"},
                 1,
                 "nrf2401: error: --ch2-payload: '32' is out of range (0 to 31)\n"},
        // Numbers at and beyond the 32-bit limits.
        ExitCase{"ChannelAtTheInt32Limit",
                 {"word", "--rf-channel", "2147483647"},
                 1,
                 "nrf2401: error: --rf-channel: '2147483647' is out of range (0 to 124)\n"},
        ExitCase{"ChannelBeyondTheInt32Limit",
                 {"word", "--rf-channel", "2147483648"},
                 1,
                 "nrf2401: error: --rf-channel: '2147483648' is not a valid integer value\n"},
        ExitCase{"PayloadAtTheNegativeLimit",
                 {"word", "--ch1-payload", "-2147483648"},
                 1,
                 "nrf2401: error: --ch1-payload: '-2147483648' is out of range (0 to 31)\n"},
        ExitCase{"PayloadBeyondTheNegativeLimit",
                 {"word", "--ch1-payload", "-2147483649"},
                 1,
                 "nrf2401: error: --ch1-payload: '-2147483649' is not a valid integer value\n"},
        ExitCase{"EightHexDigitsWrapToMinusOne",
                 {"word", "--address-width", "$FFFFFFFF"},
                 1,
                 "nrf2401: error: --address-width: '$FFFFFFFF' is out of range (0 to 5)\n"},
        ExitCase{"NineHexDigits",
                 {"word", "--address-width", "0x100000000"},
                 1,
                 "nrf2401: error: --address-width: '0x100000000' is not a valid integer value\n"},
        // An empty option value is a missing one, as "--ch1-payload=" is.
        ExitCase{"EmptyNumber",
                 {"word", "--ch1-payload", ""},
                 2,
                 "nrf2401: error: --ch1-payload needs a value (N)\nRun 'nrf2401 word --help' for more "
                 "information.\n"},
        ExitCase{"TrailingBlank",
                 {"new", "-o", "{dir}/x.nrf", "--address-width", "7 "},
                 1,
                 "nrf2401: error: --address-width: '7 ' is not a valid integer value\n"},
        ExitCase{"ShortAddressOption",
                 {"word", "--ch1-address", "12345"},
                 1,
                 "nrf2401: error: --ch1-address: '12345' is not an address: 5 hex bytes, as C0FFEE1234, "
                 "C0:FF:EE:12:34, C0 FF EE 12 34, C0-FF-EE-12-34 or 0xC0FFEE1234\n"},
        ExitCase{"NonHexAddressOption",
                 {"word", "--ch2-address", "12345678ZZ"},
                 1,
                 "nrf2401: error: --ch2-address: '12345678ZZ' is not an address: 5 hex bytes, as C0FFEE1234, "
                 "C0:FF:EE:12:34, C0 FF EE 12 34, C0-FF-EE-12-34 or 0xC0FFEE1234\n"},
        ExitCase{"AllFieldsReported",
                 {"word", "--ch1-payload", "99", "--ch2-payload", "p", "--address-width", "-1"},
                 1,
                 "nrf2401: error: --ch1-payload: '99' is out of range (0 to 31)\n"
                 "nrf2401: error: --ch2-payload: 'p' is not a valid integer value\n"
                 "nrf2401: error: --address-width: '-1' is out of range (0 to 5)\n"},
        // Words that are not words: 1.
        ExitCase{
            "ShortWord",
            {"decode", "00 20 A1"},
            1,
            "nrf2401: error: not a configuration word: expected 15 bytes of hex (or 14 or 18), found 3\n"},
        ExitCase{"NotHexWord",
                 {"decode", "00", "2g"},
                 1,
                 "nrf2401: error: not a configuration word: unexpected character 'g' at position 5\n"},
        // Writing fails: 1.
        ExitCase{"HeaderIntoMissingFolder",
                 {"header", "-o", "{dir}/none/x.h"},
                 1,
                 "nrf2401: error: {dir}/none/x.h: Invalid filename" +
                     nrf::test::SystemReason("no such file or directory") + "\n"},
        ExitCase{"NewIntoMissingFolder",
                 {"new", "-o", "{dir}/none/x.nrf"},
                 1,
                 "nrf2401: error: Unable to write to {dir}/none/x.nrf" +
                     nrf::test::SystemReason("no such file or directory") + "\n"},
        ExitCase{"DecodeIntoMissingFolder",
                 {"decode", "-o", "{dir}/none/x.nrf", "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01"},
                 1,
                 "nrf2401: error: Unable to write to {dir}/none/x.nrf" +
                     nrf::test::SystemReason("no such file or directory") + "\n"},
        ExitCase{"HeaderIntoAFolder",
                 {"header", "-o", "{dir}/folder"},
                 1,
                 "nrf2401: error: {dir}/folder: Invalid filename" +
                     nrf::test::SystemReason("is a directory") + "\n"},
        ExitCase{"NewIntoAFolder",
                 {"new", "-o", "{dir}/folder"},
                 1,
                 "nrf2401: error: Unable to write to {dir}/folder" +
                     nrf::test::SystemReason("is a directory") + "\n"},
        ExitCase{
            "HeaderIntoADevice",
            {"header", "-o", "/dev/null"},
            1,
            "nrf2401: error: /dev/null: Invalid filename" + nrf::test::SystemReason("is a device") + "\n"},
        ExitCase{
            "NewIntoADevice",
            {"new", "-o", "/dev/null"},
            1,
            "nrf2401: error: Unable to write to /dev/null" + nrf::test::SystemReason("is a device") + "\n"},
        ExitCase{"HeaderIntoALinkLoop",
                 {"header", "-o", "{dir}/loop.nrf"},
                 1,
                 "nrf2401: error: {dir}/loop.nrf: Invalid filename" +
                     nrf::test::SystemReason("too many levels of symbolic links") + "\n"},
        ExitCase{"DecodeIntoALinkLoop",
                 {"decode", "-o", "{dir}/loop.nrf", "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01"},
                 1,
                 "nrf2401: error: Unable to write to {dir}/loop.nrf" +
                     nrf::test::SystemReason("too many levels of symbolic links") + "\n"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Help, EveryCommandHasIt) {
    for (const char* command : {"word", "header", "decode", "check", "new"}) {
        // --help wins over missing arguments: new and decode would otherwise fail for want of an
        // output or a word.
        const auto r = Nrf2401({command, "--help"});
        EXPECT_EQ(r.Code, 0) << command;
        // Asked of a command, the help has to be that command's own, so its name is part of the
        // searched usage line.
        EXPECT_NE(r.Out.find(std::string("Usage: nrf2401 ") + command + " [OPTIONS]"), std::string::npos)
            << r.Out;
        EXPECT_EQ(r.Err, "");
    }
    const auto top = Nrf2401({"--help"});
    EXPECT_EQ(top.Code, 0);
    for (const char* command : {"word", "header", "decode", "check", "new"}) {
        // The line feed and two blanks before the name and the blank after it make this match an
        // entry of the command list, not a word such as "new" inside a sentence.
        EXPECT_NE(top.Out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
    }
}

TEST(Help, SettingsCommandsListEverySetting) {
    // Commands that take the settings as options. decode is not among them: it gets its values
    // from the word and refuses such options, as DecodeTakesNoSettings shows.
    for (const char* command : {"word", "header", "check", "new"}) {
        const std::string out = Nrf2401({command, "--help"}).Out;
        // The value or the list of choices is part of each text, so adding or removing a choice in
        // the tool needs a change here as well.
        for (const char* option :
             {"--ch1-payload N", "--ch1-address HEX", "--ch2-payload N", "--ch2-address HEX",
              "--address-width N", "--rf-channel N", "--mode shockburst|direct", "--two-channel on|off",
              "--crc off|8|16", "--direction rx|tx", "--crystal 4|8|12|16|20", "--power -20|-10|-5|0",
              "--rate 250k|1m"}) {
            EXPECT_NE(out.find(option), std::string::npos) << command << " " << option;
        }
    }
}

TEST(Version, PrintsTheProjectVersion) {
    const auto r = Nrf2401({"--version"});
    EXPECT_EQ(r.Code, 0);
    // The first literal is made a std::string so that + joins text; two plain literals cannot be
    // added.
    EXPECT_EQ(r.Out, std::string("nrf2401 ") + NRF_RELEASE_STRING + "\n");
    // Two dots mean three parts. The count runs over the whole output, which works because the
    // program's name has no dot.
    EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '.'), 2) << "three parts: " << r.Out;
}

}  // namespace
