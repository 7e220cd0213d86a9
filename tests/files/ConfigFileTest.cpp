/*
 * Saves radio settings to a sectioned text file, loads them back, and compares the exact bytes and
 * the resulting settings. Most tests share two fixed points: the default lines and one example
 * whose choices all differ from the defaults, so a value that is not carried over shows up as a
 * mismatch. Files live in a scratch folder made by the test itself, whose entries are often
 * compared too, so that a leftover temporary file is noticed. Loads overlay a settings object
 * supplied by the caller; saves merge into whatever text the file already holds. The later tests
 * feed both directions refused numbers, foreign files, odd line ends and sizes around the cap, and
 * check that a refusal leaves file and settings as they were.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AddressTexts.h"
#include "Examples.h"
#include "TestSupport.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/IncludeFile.h"
#include "word/Errors.h"

namespace {

using namespace std::string_literals;
using nrf::TRadioSettings;
using nrf::test::CrLfLines;
using nrf::test::ReadBytes;
using nrf::test::TFaultInjector;
using nrf::test::TStep;
using nrf::test::TTempDir;
using nrf::test::WriteBytes;
using Names = std::set<std::string>;
using Lines = std::vector<std::string>;

// Section headers count as lines here, so an index is a position in the whole file: 0 is
// "[RXChannel 1]" and 8 is the RF channel. This must stay above kExampleFile, which is built from
// it during static initialization; within one source file that runs in order of definition.
const Lines& kDefaultLines = nrf::test::DefaultConfigurationLines();

// The last line gets its CR LF as well, so the result can be extended with further lines without
// adding a line end first.
std::string Joined(const Lines& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// The default lines with some of them replaced: {index, text}.
std::string DefaultsWith(std::initializer_list<std::pair<std::size_t, std::string>> changes) {
    // A copy, because kDefaultLines is shared by all the tests and must keep its text.
    Lines lines = kDefaultLines;
    // at() throws on an index past the last line, so a wrong index cannot silently write outside
    // the list. The text replaces the whole line, key included.
    for (const auto& [index, text] : changes) lines.at(index) = text;
    return Joined(lines);
}

// All eight choices differ from the defaults, so a load that skips one of them cannot compare
// equal. The payload lengths, the address width and the second channel's address are left at their
// defaults.
TRadioSettings Example() {
    TRadioSettings s;
    s.RXChannel1Address = {"C2", "C2", "C2", "C2", "C2"};
    s.RFChannel = "2";
    s.RX = false;
    s.DataRate = nrf::TDataRate::Mbps1;
    s.CrystalFrequency = nrf::TCrystalFrequency::Mhz20;
    s.OutputPower = nrf::TOutputPower::Minus10dBm;
    s.CRCOnOff = true;
    s.CRC16Bit = true;
    s.Shockburst = false;
    s.TwoChannelReceiver = true;
    return s;
}

// The full text expected for Example(). A choice spread over several keys needs two edits, one to
// clear the default and one to set the new key: the crystal turns "16Mhz=1" into 0 at index 24 and
// "20Mhz=0" into 1 at index 25. Lines not listed keep their default text.
const std::string kExampleFile = DefaultsWith({{2, "Address Width=C2C2C2C2C2"},
                                               {8, "RF Channel=2"},
                                               {10, "Shockburst=0"},
                                               {11, "Direct Mode=1"},
                                               {12, "2 Channel Mode=1"},
                                               {14, "CRCOnOff=1"},
                                               {15, "8 Bit=0"},
                                               {16, "16 Bit=1"},
                                               {18, "RX=0"},
                                               {19, "TX=1"},
                                               {24, "16Mhz=0"},
                                               {25, "20Mhz=1"},
                                               {28, "-10dBm=1"},
                                               {30, "0dbm=0"},
                                               {32, "250 kbps=0"},
                                               {33, "1 Mbps=1"}});

// The settings are taken by value, so the load overlays a copy and the caller's object stays as it
// was. A start that differs from the file shows which fields the load sets and which it leaves. An
// ELoadError passes through to the test.
TRadioSettings Loaded(const std::string& path, TRadioSettings start = {}) {
    nrf::LoadConfiguration(path, start);
    return start;
}

// ---- Saving into a new file ---------------------------------------------

TEST(SaveConfiguration, DefaultsGiveTheThirtyFourLines) {
    TTempDir dir;
    nrf::SaveConfiguration(TRadioSettings{}, dir / "default.nrf");
    const std::string bytes = ReadBytes(dir / "default.nrf");
    EXPECT_EQ(bytes, Joined(kDefaultLines));
    EXPECT_EQ(kDefaultLines.size(), 34u);
    std::size_t crLf = 0;
    // Steps two characters past each hit, so each CR LF is counted once.
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++crLf;
    EXPECT_EQ(crLf, 34u);
    EXPECT_EQ(bytes.size(), 466u);
    // Also proves that no temporary file outlives the save.
    EXPECT_EQ(dir.Entries(), Names{"default.nrf"});
}

TEST(SaveConfiguration, ExampleAndItsReload) {
    TTempDir dir;
    nrf::SaveConfiguration(Example(), dir / "example.nrf");
    EXPECT_EQ(ReadBytes(dir / "example.nrf"), kExampleFile);
    // Loaded starts from the defaults here, so each choice of the example has to come from the
    // file.
    EXPECT_EQ(Loaded(dir / "example.nrf"), Example());
}

// Numbers are written as their value in plain decimal and come back so.
struct NumberCase {
    // A pointer to the text member under test, so one loop can cover different fields.
    nrf::TTextMember field;
    const char* typed;
    // Index into kDefaultLines of the one line that should change.
    std::size_t line;
    const char* written;
    const char* reloaded;
};

TEST(SaveConfiguration, NumbersInPlainDecimal) {
    // The number is read as a signed 32-bit value, in decimal or in hex after "$" or "0x", and
    // written back in decimal. So "0x7C" gives 7 * 16 + 12 = 124, and "$FFFFFFFF" has all 32 bits
    // set and comes out as -1. The range of the setting is not checked: -5 and 1000000 are saved
    // as they are.
    const NumberCase cases[] = {
        {&TRadioSettings::RXChannel1PayloadLength, "007", 1, "Payload length=7", "7"},
        {&TRadioSettings::RXChannel1PayloadLength, "-5", 1, "Payload length=-5", "-5"},
        {&TRadioSettings::RXChannel2PayloadLength, "+7", 4, "Payload length=7", "7"},
        {&TRadioSettings::RXChannel2PayloadLength, "   7", 4, "Payload length=7", "7"},
        {&TRadioSettings::AddressWidth, "$1F", 7, "Address Width=31", "31"},
        {&TRadioSettings::AddressWidth, "-2147483648", 7, "Address Width=-2147483648", "-2147483648"},
        {&TRadioSettings::RFChannel, "0x7C", 8, "RF Channel=124", "124"},
        {&TRadioSettings::RFChannel, "$FFFFFFFF", 8, "RF Channel=-1", "-1"},
        {&TRadioSettings::RFChannel, "1000000", 8, "RF Channel=1000000", "1000000"},
    };
    TTempDir dir;
    for (const NumberCase& c : cases) {
        TRadioSettings s;
        s.*c.field = c.typed;
        // The cases share one file, so from the second on this saves over the previous case. Each
        // expected text has a single changed line, which means the earlier case's value must have
        // gone back to its default.
        nrf::SaveConfiguration(s, dir / "n.nrf");
        EXPECT_EQ(ReadBytes(dir / "n.nrf"), DefaultsWith({{c.line, c.written}})) << c.typed;
        EXPECT_EQ(Loaded(dir / "n.nrf").*c.field, c.reloaded) << c.typed;
    }
}

// Addresses are joined as held and cut by position on the way back. Where
// the joined value is shorter than 9 characters the cut goes on by position:
// index i gets characters 2i+1 and 2i+2 as far as they exist.
TEST(SaveConfiguration, AddressesJoinedAsHeldAndCutByPosition) {
    // The joined value holds no boundaries between the five parts, so a round trip returns the
    // same parts only if each had two characters. "1" to "5" are written as "12345" and come back
    // as "12", "34", "5" and two empty texts.
    const struct {
        nrf::TAddressTexts typed;
        const char* written;
        nrf::TAddressTexts reloaded;
    } cases[] = {
        {{"ab", "CD", "eF", "01", "23"}, "abCDeF0123", {"ab", "CD", "eF", "01", "23"}},
        {{"1", "22", "33", "44", "55"}, "122334455", {"12", "23", "34", "45", "5"}},
        {{"1", "2", "3", "4", "5"}, "12345", {"12", "34", "5", "", ""}},
        {{"", "", "", "", ""}, "", {"", "", "", "", ""}},
        {{"ABC", "", "", "", "D"}, "ABCD", {"AB", "CD", "", "", ""}},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        TRadioSettings s;
        s.RXChannel2Address = c.typed;
        nrf::SaveConfiguration(s, dir / "a.nrf");
        EXPECT_EQ(ReadBytes(dir / "a.nrf"), DefaultsWith({{5, std::string("Address Width=") + c.written}}));
        EXPECT_EQ(Loaded(dir / "a.nrf").RXChannel2Address, c.reloaded) << c.written;
    }
}

// ---- Saving onto an existing file ----------------------------------------

TEST(SaveConfiguration, KeepsWhatElseTheFileHolds) {
    TTempDir dir;
    const std::string path = dir / "mine.nrf";
    // "[crc]" lacks the "8 Bit" key and most sections are absent, so this save has to do three
    // things: replace values in place, complete a section and append new ones.
    WriteBytes(path,
               "; my radio\r\n"
               "[Mine]\r\n"
               "owner=me\r\n"
               "\r\n"
               "[crc]\n"       // other case, LF line ends
               "16 bit = 1\n"  // its value replaced where it stands
               "Note=keep\n"
               "CRCOnOff=1\n"
               "\n"
               "[Data Rate]\r\n"
               "1 Mbps=1\r\n"
               "250 kbps=0");  // no line end at the very end
    nrf::SaveConfiguration(TRadioSettings{}, path);
    // The added "8 Bit=1" goes after the last key of [crc] and before the blank line that ends the
    // block, with CR LF although its neighbours use LF. The old last line had no line end and gets
    // one, or the first appended header would run on from "250 kbps=1". Absent sections follow in
    // the order of the default file.
    EXPECT_EQ(ReadBytes(path),
              "; my radio\r\n"
              "[Mine]\r\n"
              "owner=me\r\n"
              "\r\n"
              "[crc]\n"
              "16 bit = 0\n"
              "Note=keep\n"
              "CRCOnOff=0\n"
              "8 Bit=1\r\n"
              "\n"
              "[Data Rate]\r\n"
              "1 Mbps=0\r\n"
              "250 kbps=1\r\n" +
                  CrLfLines({"[RXChannel 1]",
                             "Payload length=0",
                             "Address Width=0000000000",
                             "[RXChannel 2]",
                             "Payload length=0",
                             "Address Width=0000000000",
                             "[Address Width & Channel]",
                             "Address Width=0",
                             "RF Channel=0",
                             "[Communication Mode]",
                             "Shockburst=1",
                             "Direct Mode=0",
                             "2 Channel Mode=0",
                             "[Radio Direction]",
                             "RX=1",
                             "TX=0",
                             "[Crystal Frequency]",
                             "4Mhz=0",
                             "8Mhz=0",
                             "12Mhz=0",
                             "16Mhz=1",
                             "20Mhz=0",
                             "[Output Power]",
                             "-20dBm=0",
                             "-10dBm=0",
                             "-5dBm=0",
                             "0dbm=1"}));
    EXPECT_EQ(Loaded(path), TRadioSettings{});
    EXPECT_EQ(dir.Entries(), Names{"mine.nrf"});
}

// A file tidied by hand: a byte-order mark, names in other letter cases,
// blanks and tabs around names and values, a header with a note after it,
// every kind of line end, a value with no line end. A save changes the
// values and nothing else: each key keeps its spelling and its blanks, each
// line its line end; the keys the file lacks are added with CR LF.
TEST(SaveConfiguration, WritesOnlyTheValuesOfAHandWrittenFile) {
    TTempDir dir;
    const std::string path = dir / "hand.nrf";
    const std::string before =
        "\xEF\xBB\xBF; edited by hand\r\n"
        "  [ rxchannel 1 ]  old note\r\n"
        "PAYLOAD LENGTH   =   07   \r\n"
        "\taddress width=c2c2c2c2c2\n"
        "[RXCHANNEL 2]\r"
        "payload Length=\r"
        "  Address WIDTH =  \t\r\n"
        "[address width & channel]\n"
        "rf channel = 0x02\n"
        "address width= 5\n"
        "[Communication MODE]\r\n"
        "SHOCKBURST =1\r\n"
        "direct mode= 0\r\n"
        "2 channel mode =0\r\n"
        "[crc]\r\n"
        "crconoff\t=\t0\r\n"
        "16 BIT=0\r\n"
        "8 bit=1\r\n"
        "[radio direction]\r\n"
        "rx=1\r\n"
        "tx=0\r\n"
        "[CRYSTAL FREQUENCY]\r\n"
        "16MHZ=1\r\n"
        "[output power]\r\n"
        "0DBM = 1\r\n"
        "[data rate]\r\n"
        "250 KBPS=1";
    WriteBytes(path, before);
    nrf::SaveConfiguration(Example(), path);
    // Only the characters of the value are exchanged: "=   07   " becomes "=   0   ", and for the
    // empty "Address WIDTH" the value goes in after the blanks and the tab. Keys a section lacks
    // are added at its end in default order, so "20Mhz=1" comes after 4, 8 and 12 although "16MHZ"
    // stands first.
    EXPECT_EQ(ReadBytes(path),
              "\xEF\xBB\xBF; edited by hand\r\n"
              "  [ rxchannel 1 ]  old note\r\n"
              "PAYLOAD LENGTH   =   0   \r\n"
              "\taddress width=C2C2C2C2C2\n"
              "[RXCHANNEL 2]\r"
              "payload Length=0\r"
              "  Address WIDTH =  \t0000000000\r\n"
              "[address width & channel]\n"
              "rf channel = 2\n"
              "address width= 0\n"
              "[Communication MODE]\r\n"
              "SHOCKBURST =0\r\n"
              "direct mode= 1\r\n"
              "2 channel mode =1\r\n"
              "[crc]\r\n"
              "crconoff\t=\t1\r\n"
              "16 BIT=1\r\n"
              "8 bit=0\r\n"
              "[radio direction]\r\n"
              "rx=0\r\n"
              "tx=1\r\n"
              "[CRYSTAL FREQUENCY]\r\n"
              "16MHZ=0\r\n"
              "4Mhz=0\r\n"
              "8Mhz=0\r\n"
              "12Mhz=0\r\n"
              "20Mhz=1\r\n"
              "[output power]\r\n"
              "0DBM = 0\r\n"
              "-20dBm=0\r\n"
              "-10dBm=1\r\n"
              "-5dBm=0\r\n"
              "[data rate]\r\n"
              "250 KBPS=0\r\n"
              "1 Mbps=1\r\n");
    // The names in other letter cases must be found by the load too, not only by the save.
    EXPECT_EQ(Loaded(path), Example());
    // Saved again: the same bytes.
    const std::string once = ReadBytes(path);
    // All keys exist by now, so this save has nothing to add and must not append a key or a
    // section a second time.
    nrf::SaveConfiguration(Example(), path);
    EXPECT_EQ(ReadBytes(path), once);
}

// Notepad puts a byte-order mark before the first section. It is not part
// of the first line, so "[RXChannel 1]" counts; a save keeps the mark and
// writes into that section instead of adding a second one. A UTF-16 file
// (as Notepad's "Unicode") is no configuration file.
TEST(LoadConfiguration, ByteOrderMark) {
    TTempDir dir;
    const std::string bom = "\xEF\xBB\xBF";
    WriteBytes(dir / "bom.nrf", bom + kExampleFile);
    EXPECT_EQ(Loaded(dir / "bom.nrf"), Example());
    nrf::SaveConfiguration(TRadioSettings{}, dir / "bom.nrf");
    // A second "[RXChannel 1]" section would make this text longer, so the comparison also shows
    // that the section behind the mark was recognised.
    EXPECT_EQ(ReadBytes(dir / "bom.nrf"), bom + Joined(kDefaultLines));

    WriteBytes(dir / "bom-only.nrf", bom);
    nrf::SaveConfiguration(Example(), dir / "bom-only.nrf");
    // The mark alone does not count as a line without an end, so no CR LF comes between it and the
    // first header.
    EXPECT_EQ(ReadBytes(dir / "bom-only.nrf"), bom + kExampleFile);

    // A mark anywhere else is part of its line: this is no section header.
    WriteBytes(dir / "inner.nrf", "[Data Rate]\r\n" + bom + "[RXChannel 1]\r\nPayload length=5\r\n");
    // The "[Data Rate]" header makes the file a configuration file, so the load succeeds. The
    // marked line opens no section, the payload line therefore stays under [Data Rate], and the
    // payload length of channel 1 reads as empty because its key is absent.
    EXPECT_EQ(Loaded(dir / "inner.nrf").RXChannel1PayloadLength, "");

    // Widens each byte of the example to two, with the NUL first for big endian and last for
    // little endian. That is valid UTF-16 because the example is plain ASCII.
    for (const bool bigEndian : {false, true}) {
        std::string utf16 = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : kExampleFile) {
            utf16 += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        }
        WriteBytes(dir / "utf16.nrf", utf16);
        TRadioSettings s = Example();
        try {
            nrf::LoadConfiguration(dir / "utf16.nrf", s);
            ADD_FAILURE() << "UTF-16 loaded, big endian: " << bigEndian;
        } catch (const nrf::ELoadError& e) {
            // The slash joins the folder and the text after it, so the file name and the rest of
            // the message fit in one literal.
            EXPECT_EQ(e.what(), dir / "utf16.nrf is not an nRF2401 configuration file");
        }
        // The settings started as the example and not as the defaults, so a load that had reset
        // them before failing would be noticed.
        EXPECT_EQ(s, Example());
    }
}

TEST(SaveConfiguration, SavingTwiceGivesTheSameBytes) {
    TTempDir dir;
    nrf::SaveConfiguration(TRadioSettings{}, dir / "f.nrf");
    // The first file already holds all the keys, so this save only replaces values and must end
    // with the same bytes as a save into a new file.
    nrf::SaveConfiguration(Example(), dir / "f.nrf");
    EXPECT_EQ(ReadBytes(dir / "f.nrf"), kExampleFile);
}

// ---- Loading ---------------------------------------------------------------

struct ChoiceCase {
    // Also becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::string section;  // the file: this section holding these lines
    Lines lines;
    // Sets up the settings before the load; when empty, the load starts from the defaults. Cases
    // that expect no change often start from the other value, since a change to the default would
    // otherwise go unseen.
    std::function<void(TRadioSettings&)> start;
    std::function<void(TRadioSettings&)> change;  // what the load does to start; empty: nothing
};

// GoogleTest finds this by the parameter's type and uses it in its messages. Without it a failing
// case would be printed as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries no state: each case gets its own scratch folder inside the test body.
class LoadChoices : public ::testing::TestWithParam<ChoiceCase> {};

// The file holds the case's section alone: the six text fields load empty
// and only the case's keys can move a choice.
TEST_P(LoadChoices, Apply) {
    const ChoiceCase& c = GetParam();
    std::string text;
    for (const std::string& line : c.lines) text += line + "\r\n";
    TTempDir dir;
    WriteBytes(dir / "c.nrf", "[" + c.section + "]\r\n" + text);

    TRadioSettings start;
    if (c.start) c.start(start);
    // The expectation grows from the same start the load gets, so a choice the case does not
    // mention must keep its starting value and not fall back to the default.
    TRadioSettings expected = start;
    // Text fields behave differently from choices: a key that is absent empties the text, even
    // where the default is "0", while an absent choice key changes nothing.
    expected.RXChannel1PayloadLength = expected.RXChannel2PayloadLength = expected.AddressWidth =
        expected.RFChannel = "";
    expected.RXChannel1Address = expected.RXChannel2Address = {"", "", "", "", ""};
    // Applied after the text fields are emptied, so a case only has to describe the choice it
    // moves.
    if (c.change) c.change(expected);
    EXPECT_EQ(Loaded(dir / "c.nrf", start), expected);
}

using S = TRadioSettings;
// Where several keys of one choice hold 1, the order in which the load asks for them decides, not
// their order in the file: "16Mhz=1" before "8Mhz=1" still gives 16 MHz, and "0dBm" beats "-20dBm"
// standing below it. For one key given twice the first line counts, so "TX=0" then "TX=1" changes
// nothing. Only the exact values 1 and 0 match; "01", "1.0", "true" and "yes" do not. Shockburst
// and "250 kbps" are the keys where 0 also selects the other option.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LoadChoices,
    ::testing::Values(
        ChoiceCase{"SavedZeroDbmKey",
                   "Output Power",
                   {"0dbm=1"},
                   [](S& s) { s.OutputPower = nrf::TOutputPower::Minus20dBm; },
                   [](S& s) { s.OutputPower = nrf::TOutputPower::Zero_dBm; }},
        ChoiceCase{"UpperCaseKey",
                   "Output Power",
                   {"0DBM=1"},
                   [](S& s) { s.OutputPower = nrf::TOutputPower::Minus20dBm; },
                   [](S& s) { s.OutputPower = nrf::TOutputPower::Zero_dBm; }},
        ChoiceCase{"LowerCaseSection",
                   "output power",
                   {"-10dBm=1"},
                   {},
                   [](S& s) { s.OutputPower = nrf::TOutputPower::Minus10dBm; }},
        ChoiceCase{"LastPowerWins",
                   "Output Power",
                   {"0dBm=1", "-20dBm=1"},
                   [](S& s) { s.OutputPower = nrf::TOutputPower::Minus10dBm; },
                   [](S& s) { s.OutputPower = nrf::TOutputPower::Zero_dBm; }},
        ChoiceCase{"ShockburstZeroIsDirectMode",
                   "Communication Mode",
                   {"Shockburst=0"},
                   {},
                   [](S& s) { s.Shockburst = false; }},
        ChoiceCase{"DirectModeIsNeverRead", "Communication Mode", {"Direct Mode=1"}, {}, {}},
        ChoiceCase{"ShockburstTrueMatchesNothing",
                   "Communication Mode",
                   {"Shockburst=true"},
                   [](S& s) { s.Shockburst = false; },
                   {}},
        ChoiceCase{"ZeroTurnsOff",
                   "Communication Mode",
                   {"2 Channel Mode=0"},
                   [](S& s) { s.TwoChannelReceiver = true; },
                   [](S& s) { s.TwoChannelReceiver = false; }},
        ChoiceCase{"OneDotZeroMatchesNothing", "Communication Mode", {"2 Channel Mode=1.0"}, {}, {}},
        ChoiceCase{"OhOneMatchesNothing", "CRC", {"CRCOnOff=01"}, {}, {}},
        ChoiceCase{"CrcOn", "CRC", {"CRCOnOff=1"}, {}, [](S& s) { s.CRCOnOff = true; }},
        ChoiceCase{
            "BothCrcWidthsGiveSixteen", "CRC", {"8 Bit=1", "16 Bit=1"}, {}, [](S& s) { s.CRC16Bit = true; }},
        ChoiceCase{"CrcWidthZeroesChangeNothing",
                   "CRC",
                   {"8 Bit=0", "16 Bit=0"},
                   [](S& s) { s.CRC16Bit = true; },
                   {}},
        ChoiceCase{"EightBitOne",
                   "CRC",
                   {"8 Bit=1"},
                   [](S& s) { s.CRC16Bit = true; },
                   [](S& s) { s.CRC16Bit = false; }},
        ChoiceCase{"BothDirectionsGiveTransmit",
                   "Radio Direction",
                   {"RX=1", "TX=1"},
                   {},
                   [](S& s) { s.RX = false; }},
        ChoiceCase{"NoDirectionChangesNothing", "Radio Direction", {"RX=0", "TX=0"}, {}, {}},
        ChoiceCase{"ReceiveFromTransmit",
                   "Radio Direction",
                   {"RX=1"},
                   [](S& s) { s.RX = false; },
                   [](S& s) { s.RX = true; }},
        ChoiceCase{"YesMatchesNothing", "Radio Direction", {"TX=yes"}, {}, {}},
        ChoiceCase{
            "BlanksAroundValueDoNotCount", "Radio Direction", {"TX = 1 "}, {}, [](S& s) { s.RX = false; }},
        ChoiceCase{"FirstOfRepeatedKeysCounts", "Radio Direction", {"TX=0", "TX=1"}, {}, {}},
        ChoiceCase{"AllCrystalsZeroChangeNothing",
                   "Crystal Frequency",
                   {"4Mhz=0", "8Mhz=0", "12Mhz=0", "16Mhz=0", "20Mhz=0"},
                   [](S& s) { s.CrystalFrequency = nrf::TCrystalFrequency::Mhz8; },
                   {}},
        ChoiceCase{"LastCrystalWins",
                   "Crystal Frequency",
                   {"16Mhz=1", "8Mhz=1"},
                   [](S& s) { s.CrystalFrequency = nrf::TCrystalFrequency::Mhz4; },
                   [](S& s) { s.CrystalFrequency = nrf::TCrystalFrequency::Mhz16; }},
        ChoiceCase{"Crystal12",
                   "Crystal Frequency",
                   {"12MHZ=1"},
                   {},
                   [](S& s) { s.CrystalFrequency = nrf::TCrystalFrequency::Mhz12; }},
        ChoiceCase{"Rate250ZeroIsOneMbps",
                   "Data Rate",
                   {"250 kbps=0"},
                   {},
                   [](S& s) { s.DataRate = nrf::TDataRate::Mbps1; }},
        ChoiceCase{"Rate250One",
                   "Data Rate",
                   {"250 kbps=1"},
                   [](S& s) { s.DataRate = nrf::TDataRate::Mbps1; },
                   [](S& s) { s.DataRate = nrf::TDataRate::Kbps250; }},
        ChoiceCase{"OneMbpsIsNeverRead", "Data Rate", {"1 Mbps=1"}, {}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The six text fields are taken as text, whatever they hold; a missing key
// reads as empty. Each case edits the default file, whose lines these are:
constexpr std::size_t kPayload1 = 1, kAddress1 = 2, kPayload2 = 4, kAddress2 = 5, kWidth = 7, kRFChannel = 8;

// One change to the default file, paired with the change it should make to the loaded settings.
struct TextCase {
    const char* name;
    // Gets a private copy of the default lines and may replace, remove or append lines.
    std::function<void(Lines&)> edit;
    // A case that expects no difference passes a function that does nothing. This one is called
    // without a check, so it must not be left empty.
    std::function<void(TRadioSettings&)> expect;  // on the default settings
};

// Shows the case's name in failure messages in place of its raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// A fixture without members; the parameter carries the whole case.
class LoadTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(LoadTexts, Apply) {
    Lines lines = kDefaultLines;
    GetParam().edit(lines);
    TTempDir dir;
    WriteBytes(dir / "t.nrf", Joined(lines));
    TRadioSettings expected;  // the default file's choices replace the example's
    GetParam().expect(expected);
    // Starting from the example means that a field the load passes over would keep the example's
    // value and fail the comparison.
    EXPECT_EQ(Loaded(dir / "t.nrf", Example()), expected);
}

// Later lines move up by one, so the index constants above are no longer right for them; the cases
// that drop a line do nothing else to the list. The index must be within the list. The cast is
// there because iterator arithmetic takes a signed offset.
void Drop(Lines& lines, std::size_t index) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
}

// The loaded text is what stands in the file, cut but not converted, so a value that a save would
// refuse can still be loaded.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LoadTexts,
    ::testing::Values(
        TextCase{"TakenUncheckedAndUnconverted",
                 [](Lines& l) {
                     l[kPayload1] = "Payload length=231";
                     // Leading zeros survive a load, unlike a save, which writes the number's
                     // value and would turn this into 7.
                     l[kPayload2] = "Payload length=007";
                     // The blank after the equals sign is dropped, so the expected text is "5".
                     l[kWidth] = "Address Width= 5";
                     l[kRFChannel] = "RF Channel=abc";
                 },
                 [](S& s) {
                     s.RXChannel1PayloadLength = "231";
                     s.RXChannel2PayloadLength = "007";
                     s.AddressWidth = "5";
                     s.RFChannel = "abc";
                 }},
        TextCase{"MissingRFChannelEmptiesOnlyIt", [](Lines& l) { Drop(l, kRFChannel); },
                 [](S& s) { s.RFChannel = ""; }},
        TextCase{"MissingPayloadLength", [](Lines& l) { Drop(l, kPayload2); },
                 [](S& s) { s.RXChannel2PayloadLength = ""; }},
        TextCase{"LongAddressCutAfterTen", [](Lines& l) { l[kAddress1] = "Address Width=00112233445566"; },
                 [](S& s) { s.RXChannel1Address = nrf::test::AddressTexts("00", "11", "22", "33", "44"); }},
        TextCase{"NineCharacters", [](Lines& l) { l[kAddress2] = "Address Width=122334455"; },
                 [](S& s) { s.RXChannel2Address = nrf::test::AddressTexts("12", "23", "34", "45", "5"); }},
        TextCase{"ShortAddressCutByPosition", [](Lines& l) { l[kAddress1] = "Address Width=abcDE"; },
                 [](S& s) { s.RXChannel1Address = nrf::test::AddressTexts("ab", "cD", "E", "", ""); }},
        TextCase{"EmptyAddress", [](Lines& l) { l[kAddress2] = "Address Width="; },
                 [](S& s) { s.RXChannel2Address = nrf::test::AddressTexts("", "", "", "", ""); }},
        TextCase{"MissingAddressEmptiesAllFive", [](Lines& l) { Drop(l, kAddress1); },
                 [](S& s) { s.RXChannel1Address = nrf::test::AddressTexts("", "", "", "", ""); }},
        TextCase{"AddressCaseKept", [](Lines& l) { l[kAddress1] = "Address Width=aBcDeFaBcD"; },
                 [](S& s) { s.RXChannel1Address = nrf::test::AddressTexts("aB", "cD", "eF", "aB", "cD"); }},
        TextCase{"WidthKeyOfTheChannelSectionsIsTheAddress", [](Lines& l) { Drop(l, kWidth); },
                 [](S& s) { s.AddressWidth = ""; }},
        // Hostile values: taken as bytes, whatever they hold.
        TextCase{"NulBytesInValuesKept",
                 [](Lines& l) {
                     // An octal escape takes at most three digits, so this is a NUL followed by
                     // the character 2. The s suffix keeps the full length; a plain literal turned
                     // into a string would stop at the NUL.
                     l[kRFChannel] = "RF Channel=1\0002"s;  // '1', NUL, '2'
                     // The value has eleven characters with the NUL counted as one. Cut in pairs
                     // it gives "E7", NUL with "E", then "7E" three times, and the final "7" falls
                     // off after the tenth character.
                     l[kAddress1] = "Address Width=E7\0E7E7E7E7"s;
                 },
                 [](S& s) {
                     s.RFChannel = "1\0002"s;
                     s.RXChannel1Address = {"E7", "\0E"s, "7E", "7E", "7E"};
                 }},
        TextCase{"NulByteInAKeyNameMakesAnotherKey", [](Lines& l) { l[kRFChannel] = "RF Channel\0=5"s; },
                 [](S& s) { s.RFChannel = ""; }},
        TextCase{"NulByteInASectionNameMakesAnotherSection",
                 [](Lines& l) { l[kWidth - 1] = "[Address Width & Channel\0]"s; },
                 [](S& s) { s.AddressWidth = s.RFChannel = ""; }},
        TextCase{"ValueReadAsAtMost2047Characters",
                 [](Lines& l) { l[kRFChannel] = "RF Channel=" + std::string(3000, '7'); },
                 [](S& s) { s.RFChannel = std::string(2047, '7'); }},
        // Full-width digits; euro signs cut by byte, across characters.
        TextCase{"NonAsciiValuesTakenAsBytes",
                 [](Lines& l) {
                     l[kRFChannel] = "RF Channel=\xEF\xBC\x91\xEF\xBC\x92";
                     // Four signs of three bytes make twelve, of which the first ten are used. The
                     // second pair is therefore the last byte of one sign and the first byte of
                     // the next.
                     l[kAddress2] = "Address Width=\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC";
                 },
                 [](S& s) {
                     s.RFChannel = "\xEF\xBC\x91\xEF\xBC\x92";
                     s.RXChannel2Address = {"\xE2\x82", "\xAC\xE2", "\x82\xAC", "\xE2\x82", "\xAC\xE2"};
                 }},
        // A no-break space (U+00A0) is no blank: the key's name holds it.
        TextCase{"NoBreakSpaceIsPartOfTheName", [](Lines& l) { l[kRFChannel] = "RF Channel\xC2\xA0=9"; },
                 [](S& s) { s.RFChannel = ""; }},
        TextCase{"RepeatedSectionFirstBlockCounts",
                 [](Lines& l) {
                     // The first block still holds the channel and width of the default file, so
                     // the values appended here must have no effect.
                     l.push_back("[Address Width & Channel]");
                     l.push_back("RF Channel=9");
                     l.push_back("Address Width=3");
                 },
                 [](S&) {}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- Mend: conversion errors write nothing ----------------------------------

TEST(SaveConfiguration, BadNumberWritesNothing) {
    // Each number field is covered once, each with its own kind of bad text. The empty one matters
    // in practice: it is what a load leaves in AddressWidth when the file has no such key, and
    // such settings cannot be saved until a number is put in.
    const struct {
        nrf::TTextMember field;
        const char* text;
    } cases[] = {{&TRadioSettings::RXChannel1PayloadLength, "12a"},
                 {&TRadioSettings::RXChannel2PayloadLength, "$"},
                 {&TRadioSettings::AddressWidth, ""},
                 {&TRadioSettings::RFChannel, "abc"}};
    for (const auto& c : cases) {
        // Run without and with an old file, since a refused save must neither create the first nor
        // touch the second.
        for (const bool existing : {false, true}) {
            TTempDir dir;
            const std::string path = dir / "bad.nrf";
            const std::string old = "[Mine]\r\nx=1\r\n";
            if (existing) WriteBytes(path, old);
            TRadioSettings s = Example();
            s.*c.field = c.text;
            try {
                nrf::SaveConfiguration(s, path);
                ADD_FAILURE() << "saved '" << c.text << "'";
            } catch (const nrf::EConvertError& e) {
                EXPECT_EQ(e.what(), "'" + std::string(c.text) + "' is not a valid integer value");
            }
            // The folder is checked even when there was no file before, so an empty or temporary
            // file left by the refused save would show.
            EXPECT_EQ(dir.Entries(), existing ? Names{"bad.nrf"} : Names{});
            if (existing) {
                EXPECT_EQ(ReadBytes(path), old);
            }
        }
    }
}

TEST(SaveConfiguration, FirstBadNumberInKeyOrderIsNamed) {
    TTempDir dir;
    TRadioSettings s;
    // The three bad fields are set in the reverse of file order. The payload length of channel 2
    // comes first in the file, at index 4 against 7 and 8, so it is the one that must be named.
    s.RFChannel = "rf";
    s.AddressWidth = "w";
    s.RXChannel2PayloadLength = "p2";
    // The inner catch checks which text was refused, and the rethrow lets EXPECT_THROW confirm
    // that an exception of this type was raised at all. With the catch alone, a save that
    // succeeded would pass the test.
    EXPECT_THROW(
        {
            try {
                nrf::SaveConfiguration(s, dir / "f.nrf");
            } catch (const nrf::EConvertError& e) {
                EXPECT_EQ(e.Text(), "p2");
                throw;
            }
        },
        nrf::EConvertError);
}

// ---- Mend: a failed write leaves the old file whole ------------------------

// The faults of each step: ConfigFileFaultsTest.cpp.

TEST(SaveConfiguration, PathsThatCannotBeWritten) {
    TTempDir dir;
    // A folder that does not exist, a path that is itself a folder, and an empty path. All three
    // must give the same kind of error with the path as it was passed in, even when that is empty.
    for (const std::string& path : {dir / "missing/radio.nrf", dir.Path(), std::string()}) {
        try {
            nrf::SaveConfiguration(TRadioSettings{}, path);
            ADD_FAILURE() << path;
        } catch (const nrf::EIniWriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + path);
        }
    }
    // The save must not create the absent folder on its way.
    EXPECT_EQ(dir.Entries(), Names{});
}

TEST(SaveConfiguration, AddressWithALineBreakIsNotWritten) {
    TTempDir dir;
    TRadioSettings s;
    // Written out, the line break would end the address early and the rest would start with "[" on
    // a line of its own, where a later load would look for a section header.
    s.RXChannel1Address[2] = "\n[";
    EXPECT_THROW(nrf::SaveConfiguration(s, dir / "f.nrf"), nrf::EIniWriteError);
    EXPECT_EQ(dir.Entries(), Names{});
}

// ---- The text functions that the file functions wrap ------------------------

TEST(ConfigurationText, IsWhatASaveWrites) {
    // With no old text given, the result is that of a save into a new file.
    EXPECT_EQ(nrf::ConfigurationText(TRadioSettings{}), Joined(kDefaultLines));
    EXPECT_EQ(nrf::ConfigurationText(Example()), kExampleFile);

    // Onto an old file: the same bytes as a save onto it.
    const std::string old = CrLfLines({"; notes", "[Extra]", "a=1", "[CRC]", "16 Bit=1", "Own=2"});
    TTempDir dir;
    WriteBytes(dir / "old.nrf", old);
    nrf::SaveConfiguration(Example(), dir / "old.nrf");
    // The text function gets the original old text and the save got it from the file, so both
    // start from the same input and the merge must agree to the byte.
    EXPECT_EQ(nrf::ConfigurationText(Example(), old), ReadBytes(dir / "old.nrf"));
}

TEST(ConfigurationText, ErrorsNameTheTextOrTheSetting) {
    TRadioSettings s;
    s.AddressWidth = "q";
    // Both faults are present for the first call. It must report the number, and only after that
    // is corrected does the second call reach the address.
    s.RXChannel1Address[2] = "\n[";  // also wrong, but the number comes first
    try {
        (void)nrf::ConfigurationText(s);
        FAIL() << "no error";
    } catch (const nrf::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'q' is not a valid integer value");
    }
    s.AddressWidth = "5";
    try {
        (void)nrf::ConfigurationText(s);
        FAIL() << "no error";
    } catch (const nrf::EConfigValueError& e) {
        // The message names the setting and shows the joined value: "00" and "00", then the line
        // break with "[", then "00" and "00". A save reports the same address as a write error on
        // its path, as tested above.
        EXPECT_STREQ(e.what(), "ch1-address: '0000\n[0000' cannot be written to a configuration file");
    }
}

TEST(LoadConfigurationText, OverlaysOrRefusesAWholeText) {
    TRadioSettings s;
    // ASSERT and not EXPECT, because comparing the settings says nothing once the load has been
    // refused.
    ASSERT_TRUE(nrf::LoadConfigurationText(kExampleFile, s));
    EXPECT_EQ(s, Example());

    // Holds values that differ from the defaults, so either refused call below would be caught if
    // it cleared or reset them first.
    TRadioSettings untouched = Example();
    EXPECT_FALSE(nrf::LoadConfigurationText("just some text\r\n", untouched));
    EXPECT_FALSE(nrf::LoadConfigurationText("", untouched));
    EXPECT_EQ(untouched, Example());
}

// ---- Mend: a file that cannot be loaded changes nothing --------------------

// A file that cannot be read: ConfigFileFaultsTest.cpp.

TEST(LoadConfiguration, FileWithNoneOfTheNineSectionsChangesNothing) {
    TTempDir dir;
    TRadioSettings defaults;
    const std::string include = nrf::IncludeFileText(defaults, "0x00, 0x05\r\n", 5);
    // Key names alone are not enough: "RX=0" outside a section, or inside "[Other]", does not make
    // a configuration file, and neither does a section header behind a semicolon. An empty file is
    // refused by a load, although a save accepts one.
    const std::string texts[] = {"",
                                 "\r\n\r\n",
                                 include,
                                 "[Other]\r\nRX=1\r\n",
                                 "RX=0\r\nShockburst=0\r\n",
                                 "; [CRC]\r\n",
                                 "\x7f"
                                 "ELF\x02\x01\x01\0\0[",
                                 std::string(5000, '\0')};
    for (const std::string& text : texts) {
        WriteBytes(dir / "other.nrf", text);
        TRadioSettings s = Example();
        try {
            nrf::LoadConfiguration(dir / "other.nrf", s);
            // Only the first 40 characters are shown, in escaped form, since one of the texts is
            // 5,000 NUL bytes.
            ADD_FAILURE() << testing::PrintToString(text.substr(0, 40));
        } catch (const nrf::ELoadError& e) {
            EXPECT_EQ(e.what(), dir / "other.nrf is not an nRF2401 configuration file");
        }
        EXPECT_EQ(s, Example());
    }
}

TEST(LoadConfiguration, FileWithSomeSectionsLoadsAsDesigned) {
    TTempDir dir;
    WriteBytes(dir / "part.nrf", "[radio direction]\nTX=1\n");
    TRadioSettings expected;
    // The direction is the one choice the file gives; the others keep the defaults that Loaded
    // starts from. The text fields below are emptied, because their keys are absent.
    expected.RX = false;
    expected.RXChannel1PayloadLength = expected.RXChannel2PayloadLength = expected.AddressWidth =
        expected.RFChannel = "";
    expected.RXChannel1Address = expected.RXChannel2Address = {"", "", "", "", ""};
    EXPECT_EQ(Loaded(dir / "part.nrf"), expected);
}

// ---- Hostile input ---------------------------------------------------------

// The example file with its line ends replaced: CR LF, LF only, CR only and
// a mix, with and without a line end after the last line. Each loads as the
// example. A save onto it replaces the values where they stand; every line
// keeps its own line end.
TEST(LoadConfiguration, AnyLineEnds) {
    const struct {
        const char* name;
        std::vector<std::string> ends;  // used in turn, line after line
        bool lastLineEnded;
    } cases[] = {{"CrLf", {"\r\n"}, true},           {"LfOnly", {"\n"}, true},
                 {"CrOnly", {"\r"}, true},           {"Mixed", {"\r", "\n", "\r\n"}, true},
                 {"CrOnlyNoLastEnd", {"\r"}, false}, {"LfOnlyNoLastEnd", {"\n"}, false}};
    Lines example;
    // Splits the example at its CR LF pairs. The text ends with one, so the search succeeds in
    // each round and no partial line is left over.
    for (std::size_t at = 0, next; at < kExampleFile.size(); at = next + 2) {
        next = kExampleFile.find("\r\n", at);
        example.push_back(kExampleFile.substr(at, next - at));
    }
    // The loop below pairs lines of both lists by index, so they must be equally long.
    ASSERT_EQ(example.size(), kDefaultLines.size());
    TTempDir dir;
    for (const auto& c : cases) {
        std::string text;
        std::string saved;  // what a save of the defaults leaves
        for (std::size_t i = 0; i < example.size(); ++i) {
            const bool last = i + 1 == example.size();
            const std::string end = last && !c.lastLineEnded ? "" : c.ends[i % c.ends.size()];
            text += example[i] + end;
            saved += kDefaultLines[i] + end;
        }
        const std::string path = dir / (std::string(c.name) + ".nrf");
        WriteBytes(path, text);
        EXPECT_EQ(Loaded(path), Example()) << c.name;
        nrf::SaveConfiguration(TRadioSettings{}, path);
        // The file holds all the keys, so nothing is appended and a last line without an end stays
        // without one.
        EXPECT_EQ(ReadBytes(path), saved) << c.name;
        // Starts from the example, so each choice has to be moved back by the file.
        EXPECT_EQ(Loaded(path, Example()), TRadioSettings{}) << c.name;
    }
}

// Bytes from a fixed seed: the same "random" file on every run.
std::string RandomBytes(std::size_t size) {
    // The standard fixes the number sequence of this generator for a given seed, so the bytes are
    // the same with any library.
    std::mt19937 rng(2401);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; i += 4) {
        const std::uint32_t four = static_cast<std::uint32_t>(rng());
        // Takes each number apart from its low byte upwards by shifting, which does not depend on
        // the machine's byte order. The second condition cuts the last group: for a size of 6 the
        // second number supplies only two bytes.
        for (std::size_t k = 0; k < 4 && i + k < size; ++k) bytes[i + k] = static_cast<char>(four >> (8 * k));
    }
    return bytes;
}

// The largest size that still loads; one byte more is refused.
constexpr std::size_t kCap = nrf::kMaxConfigurationFileSize;

// The example after filler lines that bring the file to `size` bytes.
std::string ExampleOfSize(std::size_t size, const std::string& fillerLine) {
    // Builds filler lines, then one comment line padded to the exact length, then the example. The
    // size must be at least the example plus 4 bytes, or the unsigned subtraction for the padding
    // wraps round.
    std::string text;
    text.reserve(size);
    while (text.size() + fillerLine.size() + kExampleFile.size() + 4 <= size) text += fillerLine;
    // The 4 is the "; " and the CR LF of this line, which the loop above left room for. The dashes
    // fill what is too short for another filler line: up to 7 for the 8-byte "; note" line, none
    // for a bare LF.
    text += "; " + std::string(size - text.size() - kExampleFile.size() - 4, '-') + "\r\n";
    return text + kExampleFile;
}

// Files up to the cap load, however their bytes are laid out: long lines,
// many short lines, thousands of sections, binary bytes.
TEST(LoadConfiguration, HugeFiles) {
    // The "[many]" case asks for 7 bytes less because its header, with the LF, takes 7.
    const struct {
        const char* name;
        std::string text;
        bool isConfiguration;  // else ELoadError "... is not an nRF2401 configuration file"
    } cases[] = {
        {"OneLineBeforeTheSections", ExampleOfSize(kCap, "; note\r\n"), true},
        {"EmptyLinesBeforeTheSections", ExampleOfSize(kCap, "\n"), true},
        {"ManySectionsBeforeTheSections", ExampleOfSize(kCap, "[a]\n"), true},
        {"ManyKeysBeforeTheSections", "[many]\n" + ExampleOfSize(kCap - 7, "a=\n"), true},
        {"SectionsThenRandomBytes", kExampleFile + RandomBytes(kCap - kExampleFile.size()), true},
        {"RandomBytes", RandomBytes(kCap), false},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        // Checked first, because a text that missed the cap by a byte would no longer test the
        // limit.
        ASSERT_EQ(c.text.size(), kCap) << c.name;
        WriteBytes(dir / "huge.nrf", c.text);
        TRadioSettings s;
        try {
            nrf::LoadConfiguration(dir / "huge.nrf", s);
            // Reached only when the load did not throw, so here it must have been a configuration;
            // the catch below checks the opposite.
            EXPECT_TRUE(c.isConfiguration) << c.name;
            EXPECT_EQ(s, Example()) << c.name;
        } catch (const nrf::ELoadError& e) {
            EXPECT_FALSE(c.isConfiguration) << c.name;
            EXPECT_EQ(e.what(), dir / "huge.nrf is not an nRF2401 configuration file") << c.name;
            EXPECT_EQ(s, TRadioSettings{}) << c.name;
        }
    }
}

// A file above the cap is refused, named, and nothing changes; a huge one
// at once, from its size, without a byte read.
TEST(LoadConfiguration, RefusesFilesAboveTheCap) {
    TTempDir dir;
    const std::string path = dir / "big.nrf";
    const std::string message = path + " is too large to be an nRF2401 configuration file";
    // One byte above the cap, and 128 MiB.
    for (const std::size_t size : {kCap + 1, std::size_t{128} << 20}) {
        if (size == kCap + 1) {
            WriteBytes(path, ExampleOfSize(size, "; note\r\n"));
        } else {
            // Begins as a valid example and is then stretched with zero bytes, so the size is the
            // reason left for refusing it.
            WriteBytes(path, kExampleFile);
            ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);  // sparse: no disk taken
        }
        // Installed after the file is written and gone at the end of the round. A read attempt
        // would fail and be counted, so zero hits prove that the size was judged before any
        // content was fetched.
        TFaultInjector noRead(TStep::Read, EIO);
        TRadioSettings s;
        try {
            nrf::LoadConfiguration(path, s);
            ADD_FAILURE() << size << " bytes loaded";
        } catch (const nrf::ELoadError& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(s, TRadioSettings{});
        EXPECT_EQ(noRead.Hits(), 0) << size;
    }
}

// The save reads the old file under the same cap, and does not write a file
// the load would refuse: the old file stays as it was.
TEST(SaveConfiguration, RefusesFilesAboveTheCap) {
    TTempDir dir;
    const std::string path = dir / "big.nrf";
    // The first file is refused for its own size. The second is one comment line of 2 + (kCap - 4)
    // + 2 = kCap bytes, which is still allowed as an old file, so it is the merged result that
    // goes over the limit.
    const struct {
        const char* name;
        std::string old;
    } cases[] = {
        {"AboveTheCap", ExampleOfSize(kCap + 1, "; note\r\n")},
        // Just under the cap without the nine sections: they would not fit.
        {"WouldGrowAboveTheCap", "; " + std::string(kCap - 4, '-') + "\r\n"},
    };
    for (const auto& c : cases) {
        WriteBytes(path, c.old);
        try {
            nrf::SaveConfiguration(TRadioSettings{}, path);
            ADD_FAILURE() << c.name;
        } catch (const nrf::EIniWriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + path) << c.name;
            // The size limit is reported through the field that otherwise carries the system's
            // error, so a caller can tell it from a failed system call.
            EXPECT_EQ(e.SystemError(), nrf::kFileTooLarge) << c.name;
        }
        // Compared inside EXPECT_TRUE so that a failure does not print both huge texts.
        EXPECT_TRUE(ReadBytes(path) == c.old) << c.name;
        EXPECT_EQ(dir.Entries(), Names{"big.nrf"}) << c.name;
    }
}

// Saving onto a file that holds no configuration keeps every byte of it and
// adds the nine sections after them (after a CR LF when its last line has
// no line end).
TEST(SaveConfiguration, KeepsTheBytesOfAForeignFile) {
    // The random case stays below the cap by the example's length and 2 more bytes, the room for a
    // CR LF that may have to go in between.
    const struct {
        const char* name;
        std::string old;
    } cases[] = {
        {"Empty", ""},
        {"ElfHeader",
         "\x7f"
         "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0>\0"s},
        {"NulBytes", std::string(5000, '\0')},
        {"IncludeFile", nrf::IncludeFileText(TRadioSettings{}, "0x00, 0x05\r\n", 5)},
        {"RandomBytesUpToTheCap", RandomBytes(kCap - kExampleFile.size() - 2)},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir / "foreign.nrf";
        WriteBytes(path, c.old);
        nrf::SaveConfiguration(Example(), path);
        // An empty file counts as ended, so no blank line is put before the first header. A file
        // ending in NUL is not ended and gets a CR LF.
        const bool ended = c.old.empty() || c.old.back() == '\r' || c.old.back() == '\n';
        EXPECT_TRUE(ReadBytes(path) == c.old + (ended ? "" : "\r\n") + kExampleFile) << c.name;
        // The foreign bytes stay in front of the new sections, and the load must still find those
        // sections behind them.
        EXPECT_EQ(Loaded(path), Example()) << c.name;
        EXPECT_EQ(dir.Entries(), Names{"foreign.nrf"}) << c.name;
    }
}

// The command-line tool writes only into files that are configuration
// files already (or empty, or missing); anything else stays byte for byte.
TEST(SaveConfiguration, OntoConfigurationFilesOnlyWhenAsked) {
    const struct {
        const char* name;
        // No value and an empty text are different cases: the first leaves the path without a
        // file, the second creates one of zero length.
        std::optional<std::string> old;  // none: no file
        bool written;
    } cases[] = {
        {"Missing", std::nullopt, true},
        {"Empty", "", true},
        {"Configuration", CrLfLines({"; mine", "[CRC]", "Own=2"}), true},
        {"SectionInOtherLetters", CrLfLines({"[data rate]"}), true},
        {"IncludeFile", nrf::IncludeFileText(TRadioSettings{}, "0x00, 0x05\r\n", 5), false},
        {"OneBlank", " ", false},
        {"CommentOnly", "; [CRC]\r\n", false},
    };
    for (const auto& c : cases) {
        TTempDir dir;
        const std::string path = dir / "f.nrf";
        if (c.old) WriteBytes(path, *c.old);
        if (c.written) {
            nrf::SaveConfiguration(Example(), path, nrf::TSaveOnto::ConfigurationFile);
            // A file that does not exist is merged like an empty one, hence the empty text in its
            // place.
            EXPECT_EQ(ReadBytes(path), nrf::ConfigurationText(Example(), c.old.value_or(""))) << c.name;
        } else {
            try {
                nrf::SaveConfiguration(Example(), path, nrf::TSaveOnto::ConfigurationFile);
                ADD_FAILURE() << c.name << ": written";
            } catch (const nrf::EForeignFileError& e) {
                EXPECT_EQ(e.what(),
                          path + " exists and is not an nRF2401 configuration file; nothing written");
            }
            // The old text can be read without a check here, because the one case without a file
            // is among those that are written.
            EXPECT_EQ(ReadBytes(path), *c.old) << c.name;
            EXPECT_EQ(dir.Entries(), Names{"f.nrf"}) << c.name;
        }
        // The window's Save writes into any of them.
        nrf::SaveConfiguration(Example(), path);
        EXPECT_EQ(Loaded(path), Example()) << c.name;
    }
}

TEST(IsConfigurationText, AnyOfTheNineSections) {
    EXPECT_TRUE(nrf::IsConfigurationText(kExampleFile));
    // One section is enough, and blanks inside the brackets do not count.
    EXPECT_TRUE(nrf::IsConfigurationText("[ Output Power ]\n"));
    EXPECT_FALSE(nrf::IsConfigurationText(""));
    // A known key does not help when its section is not one of the nine.
    EXPECT_FALSE(nrf::IsConfigurationText("[Mine]\r\nRX=1\r\n"));
}

// Where each value came from, for messages: the line of its key, for a
// choice of the last key that set it.
TEST(LoadConfigurationText, TellsTheLineOfEachValue) {
    using nrf::TSettingId;
    const std::string text = CrLfLines({
        "; radio",                    // 1
        "[Address Width & Channel]",  // 2
        "RF Channel=abc",             // 3
        "[CRC]",                      // 4
        "CRCOnOff=1",                 // 5
        "8 Bit=1",                    // 6
        "16 Bit=0",                   // 7: "0" sets nothing
        "[Crystal Frequency]",        // 8
        "8Mhz=1",                     // 9
        "16Mhz=1",                    // 10: the later key wins
        "[Data Rate]",                // 11
        "250 kbps=0",                 // 12: "0" of the one key read sets 1 Mbps
        "[Radio Direction]",          // 13
        "RX=yes",                     // 14: neither "1" nor "0"
    });
    TRadioSettings s;
    nrf::TSettingLines lines;
    // A value that no line below can have, so an entry the load forgot to set differs from the 0
    // that stands for "no line".
    lines.fill(99);
    ASSERT_TRUE(nrf::LoadConfigurationText(text, s, lines));
    // The setting's id, as a number, is the index into the array.
    const auto line = [&lines](TSettingId id) { return lines[static_cast<std::size_t>(id)]; };
    EXPECT_EQ(line(TSettingId::RFChannel), 3u);
    EXPECT_EQ(line(TSettingId::AddressWidth), 0u);  // no key
    EXPECT_EQ(line(TSettingId::Ch1Payload), 0u);
    EXPECT_EQ(line(TSettingId::Crc), 6u);
    EXPECT_EQ(line(TSettingId::Crystal), 10u);
    EXPECT_EQ(line(TSettingId::Rate), 12u);
    // The key is there, but its value matched nothing, which reads the same as having no key.
    EXPECT_EQ(line(TSettingId::Direction), 0u);
    EXPECT_EQ(line(TSettingId::Power), 0u);
    // The same settings as without the lines.
    TRadioSettings plain;
    ASSERT_TRUE(nrf::LoadConfigurationText(text, plain));
    EXPECT_EQ(s, plain);

    lines.fill(99);
    EXPECT_FALSE(nrf::LoadConfigurationText("nothing\r\n", s, lines));
    // A refused text clears the line numbers although it leaves the settings alone, so lines of an
    // earlier load cannot be mistaken for those of this one.
    EXPECT_EQ(lines, nrf::TSettingLines{});
}

TEST(ReadConfigurationFile, BytesOrTheLoadError) {
    TTempDir dir;
    WriteBytes(dir / "a.nrf", kExampleFile);
    // The bytes come back unparsed, with their line ends as they stand in the file.
    EXPECT_EQ(nrf::ReadConfigurationFile(dir / "a.nrf"), kExampleFile);
    try {
        (void)nrf::ReadConfigurationFile(dir / "none.nrf");
        FAIL() << "no error";
    } catch (const nrf::ELoadError& e) {
        // The same message as a load of an absent file, so callers that read first and parse later
        // report it alike.
        EXPECT_EQ(e.what(), dir / "none.nrf" + ": File not found");
    }
}

}  // namespace
