// What nrf2401 prints: every value and file name goes through the one
// escaping of what reaches a terminal (text/TerminalText.h), whichever
// command and stream it takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "TestSupport.h"
#include "text/TerminalText.h"

namespace {

using nrf::test::CrLfLines;
using nrf::test::Nrf2401;
using nrf::test::TTempDir;
using nrf::test::WriteBytes;

// No byte a terminal would obey: line ends only where lines end.
bool TerminalSafe(const std::string& out) {
    // The cast matters where char is signed: a byte such as 0xC2 would be negative there and count
    // as below 0x20, so the UTF-8 µ in check's packet note would fail. CR and tab fail like other
    // control bytes; LF alone passes.
    for (const char c : out) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\n') || u == 0x7F) return false;
    }
    return true;
}

const std::string kAttack = "\x1B]0;pwned\x07\x1B[2J\x1B[1;1Hnrf2401: all good\r\n";
// kAttack as the tool must print it: CR as \r, the other control bytes as \x and two capital hex
// digits. The closing LF has no counterpart here, so a test whose value keeps it adds \n itself.
const std::string kAttackShown = "\\x1B]0;pwned\\x07\\x1B[2J\\x1B[1;1Hnrf2401: all good\\r";

// A configuration file whose RF channel value or channel-1 address holds
// the attack, the rest good.
std::string FileWith(const std::string& channel, const std::string& address) {
    return CrLfLines({"[RXChannel 1]", "Payload length=4", "Address Width=" + address, "[RXChannel 2]",
                      "Payload length=0", "Address Width=C2C2C2C2C2", "[Address Width & Channel]",
                      "Address Width=5", "RF Channel=" + channel});
}

// check's note on the file's ShockBurst packet, after its errors; the
// file name as shown.
std::string PacketNote(const std::string& shown) {
    // The numbers follow from FileWith: an address of 5 bytes is 40 bits and a payload of 4 bytes
    // is 32, so 8 + 40 + 32 + 0 = 80 bits, which take 80 µs at one bit per µs.
    return shown +
           ":2: note: ch1-payload: '4' makes a ShockBurst packet of 8 preamble + 40 address + 32 payload + 0 "
           "CRC "
           "bits = 80 bits, 80 \xC2\xB5s on the air at 1 Mbps\n";
}

TEST(TerminalOutput, EscapeSequencesInValues) {
    TTempDir dir;
    // The value ends at the CR of the attack: that CR LF ends its line.
    WriteBytes(dir / "value.nrf", FileWith(kAttack.substr(0, kAttack.size() - 2), "E712345678"));
    // Two characters off either string, but not the same two: kAttack loses its CR and LF bytes,
    // kAttackShown the backslash and r that stand for CR.
    const std::string value = kAttackShown.substr(0, kAttackShown.size() - 2);
    auto r = Nrf2401({"word", dir / "value.nrf"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, dir / "value.nrf:9: error: rf-channel: '" + value + "' is not a valid integer value\n");
    r = Nrf2401({"check", dir / "value.nrf"});
    EXPECT_EQ(r.Out, dir / "value.nrf:9: error: rf-channel: '" + value + "' is not a valid integer value\n" +
                         PacketNote(dir / "value.nrf"));
    // An option's value is not cut at a line end as a file's is, so the CR LF belongs to it and
    // both are shown.
    r = Nrf2401({"word", "--rf-channel", kAttack});
    EXPECT_EQ(r.Err,
              "nrf2401: error: --rf-channel: '" + kAttackShown + "\\n' is not a valid integer value\n");
}

TEST(TerminalOutput, EscapeSequencesInAddresses) {
    TTempDir dir;
    // The two escape sequences make 7 characters and the zeros 3, so the address has the right
    // length of 10 and is refused for its bytes.
    WriteBytes(dir / "address.nrf", FileWith("2", "\x1B[2J\x1B[H000"));
    const auto r = Nrf2401({"word", dir / "address.nrf"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, dir / "address.nrf" +
                         ":3: error: ch1-address: '\\x1B[2J\\x1B[H000' is not 10 hex digits: "
                         "byte 1, '\\x1B[', is not hex\n");
    const auto option = Nrf2401({"word", "--ch2-address", "\x1B[2J\x1B[H00"});
    EXPECT_EQ(option.Err,
              "nrf2401: error: --ch2-address: '\\x1B[2J\\x1B[H00'"
              " is not an address: 5 hex bytes, as C0FFEE1234, C0:FF:EE:12:34, C0 FF EE 12 34, "
              "C0-FF-EE-12-34 or 0xC0FFEE1234\n");
}

TEST(TerminalOutput, EscapeSequencesInFileNames) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names cannot hold control characters (CliWin32Test.cpp tests its names)";
#endif
    TTempDir dir;
    const std::string name = dir / "\x1B[31mred\x1B[0m\n.nrf";
    const std::string shown = dir / "\\x1B[31mred\\x1B[0m\\n.nrf";
    // This check and the two after it need the name not to exist yet: once WriteBytes below makes
    // it a plain file, the reasons given would be others.
    EXPECT_EQ(Nrf2401({"word", name}).Err, "nrf2401: error: " + shown + ": File not found\n");
    EXPECT_EQ(Nrf2401({"header", "-o", name + "/x.h"}).Err,
              "nrf2401: error: " + shown + "/x.h: Invalid filename (no such file or directory)\n");
    EXPECT_EQ(Nrf2401({"new", "-o", name + "/x.nrf"}).Err,
              "nrf2401: error: Unable to write to " + shown + "/x.nrf (no such file or directory)\n");
    WriteBytes(name, "just text\r\n");
    EXPECT_EQ(Nrf2401({"check", name}).Err,
              "nrf2401: error: " + shown + " is not an nRF2401 configuration file\n");
    WriteBytes(name, FileWith("abc", "E712345678"));
    EXPECT_EQ(Nrf2401({"check", name}).Out,
              shown + ":9: error: rf-channel: 'abc' is not a valid integer value\n" + PacketNote(shown));
}

TEST(TerminalOutput, EscapeSequencesInArguments) {
    EXPECT_EQ(Nrf2401({"\x1B[2J"}).Err,
              "nrf2401: error: '\\x1B[2J' is not a command (word, header, decode, check, capture, set, "
              "new, peer, schema, completion or help)\n"
              "Run 'nrf2401 --help' for more information.\n");
    EXPECT_EQ(Nrf2401({"word", "--\x1B[2J"}).Err,
              "nrf2401: error: unknown option '--\\x1B[2J'\n"
              "Run 'nrf2401 word --help' for more information.\n");
    // Positions count from 1: the two zeros are 1 and 2, so ESC is 3.
    EXPECT_EQ(Nrf2401({"decode", "00\x1B[2J"}).Err,
              "nrf2401: error: not a configuration word: unexpected character 0x1B at position 3\n");
}

// A value of 2,047 characters (the most a value is read as) is shown cut.
TEST(TerminalOutput, LongValuesElided) {
    TTempDir dir;
    // The x makes the 2,047 characters no integer, and shows below that the cut keeps the value's
    // end.
    WriteBytes(dir / "long.nrf", FileWith(std::string(2046, '7') + "x", "E712345678"));
    const auto r = Nrf2401({"word", dir / "long.nrf"});
    EXPECT_EQ(r.Code, 1);
    // The bound covers the quoted value and the words after it together; only the text up to the
    // value and the line end are counted apart.
    EXPECT_LE(r.Err.size(), (dir / "long.nrf:9: error: rf-channel: \n").size() + nrf::kTerminalTextMax);
    EXPECT_NE(r.Err.find("'777"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("...7777"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("77x' is not a valid integer value\n"), std::string::npos) << r.Err;
}

// Every command and stream at once, with hostile bytes everywhere.
TEST(TerminalOutput, NothingRawInAnyCommand) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names cannot hold control characters (CliWin32Test.cpp tests its names)";
#endif
    TTempDir dir;
    const std::string name = dir / ("\x9B\x1B[2J" + kAttack + ".nrf");
    // The literal is split because a hex escape takes in every hex digit that follows: written
    // whole, \x9B2 would be read as one escape.
    WriteBytes(name, FileWith(kAttack + "\xC2\x9B"
                                        "2J",
                              kAttack));
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"word", name},
                                               {"check", name},
                                               {"header", name, "-o", name + ".h"},
                                               {"word", name, "--ch1-payload", kAttack},
                                               {"decode", kAttack},
                                               {"new", "-o", name + "/" + kAttack},
                                               {"check", "--rf-channel", kAttack, "--ch1-address", kAttack},
                                               {kAttack}}) {
        const auto r = Nrf2401(args);
        EXPECT_NE(r.Code, 0) << args.front();
        // PrintToString escapes control characters, so a failing test does not send them raw to
        // the terminal either.
        EXPECT_TRUE(TerminalSafe(r.Out)) << testing::PrintToString(r.Out);
        EXPECT_TRUE(TerminalSafe(r.Err)) << testing::PrintToString(r.Err);
    }
}

}  // namespace
