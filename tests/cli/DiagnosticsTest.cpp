// Findings about settings in the layout compilers use, so that editors can
// jump to them: "FILE:LINE: severity: message" for a value read from a file,
// "nrf2401: severity: --option: message" for an option. check prints them,
// or the same findings as JSON.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "cli/Diagnostics.h"

namespace {

using nrf::TSettingId;
using nrf::cli::FindingLine;
using nrf::cli::TFinding;
using nrf::cli::TPlace;
using nrf::cli::TSeverity;
// The parameter type is spelled out, so the tests below can pass a braced list of string literals
// and have it converted to a vector at the call.
constexpr auto CrLf = [](const std::vector<std::string>& lines) { return nrf::test::CrLfLines(lines); };
using nrf::test::Nrf2401;
using TScratch = nrf::test::TTempDir;
constexpr auto WriteFile = nrf::test::WriteBytes;

TEST(FindingLine, EachPlace) {
    const struct {
        TFinding finding;
        std::string line;
    } cases[] = {
        {{TSeverity::Error,
          TSettingId::RFChannel,
          {TPlace::TKind::File, "radio.nrf", 4},
          "125",
          "'125' is out of range (0 to 124)"},
         "radio.nrf:4: error: rf-channel: '125' is out of range (0 to 124)\n"},
        {{TSeverity::Warning,
          TSettingId::Rate,
          {TPlace::TKind::File, "radio.nrf", 0},
          "1m",
          "'1m' needs ..."},
         "radio.nrf: warning: rate: '1m' needs ...\n"},
        {{TSeverity::Error, TSettingId::Ch1Address, {TPlace::TKind::Option, "", 0}, "C2", "'C2' is not ..."},
         "nrf2401: error: --ch1-address: 'C2' is not ...\n"},
        {{TSeverity::Warning, TSettingId::AddressWidth, {}, "0", "'0' leaves ..."},
         "nrf2401: warning: address-width: '0' leaves ...\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(FindingLine(c.finding), c.line);
}

// What a file holds never reaches the terminal as control characters.
TEST(FindingLine, ControlCharactersAsEscapes) {
    // Control characters sit in the file name as well as in the message, because both end up in
    // the printed line. Each hex escape in these literals ends at the first character that is not
    // a hex digit, here '[', ']' or a quote.
    const TFinding f{TSeverity::Error,
                     TSettingId::RFChannel,
                     {TPlace::TKind::File, "a\x1b[2Jb.nrf", 2},
                     "\x1b]0;pwned\x07",
                     "'\x1b]0;pwned\x07' is not a valid integer value"};
    // Each control byte becomes a backslash, an x and two uppercase hex digits, so byte 1b prints
    // as \x1B. The printable rest of the sequence, such as "[2J", stays as it is.
    EXPECT_EQ(FindingLine(f),
              "a\\x1B[2Jb.nrf:2: error: rf-channel: '\\x1B]0;pwned\\x07' is not a valid integer value\n");
}

// Every line check prints about a file matches gcc's "file:line: severity:
// message" (the pattern of editors' error formats, vim's %f:%l: %m), and its
// line is the line of the key that holds the value.
TEST(Diagnostics, FileFindingsInTheCompilersLayout) {
    TScratch dir;
    const std::vector<std::string> lines = {
        "; hand-made",               // 1
        "[RXChannel 1]",             // 2
        "Payload length=30",         // 3
        "Address Width=5555555555",  // 4
        "[RXChannel 2]",             // 5
        "Payload length=0",          // 6
        "Address Width=0000000000",  // 7
        "[Address Width & Channel]",
        "Address Width=5",  // 8, 9
        "RF Channel=125",   // 10
        "[CRC]",
        "CRCOnOff=1",
        "8 Bit=1",  // 11-13
        "[Crystal Frequency]",
        "8Mhz=1",  // 14, 15
        "[Data Rate]",
        "250 kbps=1",  // 16, 17
    };
    const std::string file = dir / "radio.nrf";
    WriteFile(file, CrLf(lines));
    // Findings come out by severity, not by file line: errors at 10 and 3, then warnings, then the
    // note. The payload error adds 30 * 8 = 240, 5 * 8 = 40 and 8 to get 288; 256 - 48 leaves 208
    // bits, hence 26 bytes. One address can earn two warnings, since 55 is both repeated and
    // alternating in its bits.
    const auto r = Nrf2401({"check", file});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(
        r.Out,
        file + ":10: error: rf-channel: '125' is out of range (0 to 124)\n" + file +
            ":3: error: ch1-payload: '30' does not fit a ShockBurst packet: 240 payload + 40 address + "
            "8 CRC bits = 288, more than 256 (26 bytes fit)\n" +
            file +
            ":17: warning: rate: '250k' sets bit 13, which the chip reads as 1 Mbps; 1 Mbps needs a 16 MHz "
            "crystal, not 8 MHz\n" +
            file + ":4: warning: ch1-address: '5555555555' has all 5 address bytes equal (55)\n" + file +
            ":4: warning: ch1-address: '5555555555' continues the preamble's alternating bits (55)\n" + file +
            ":17: note: rate: '250k' is the window's 250 kbps label: the chip runs at 1 Mbps (bit 13 set)\n");

    // The file name may hold a colon itself (a Windows drive).
    const std::regex gcc(R"(^(.+):([0-9]+): (error|warning|note): ([a-z0-9-]+): (.+)$)");
    std::istringstream out(r.Out);
    int count = 0;
    for (std::string line; std::getline(out, line); ++count) {
        std::smatch m;
        // A fatal assertion, because the groups read below exist only after a match.
        ASSERT_TRUE(std::regex_match(line, m, gcc)) << line;
        EXPECT_EQ(m[1], file);
        const std::size_t at = std::stoul(m[2]);
        ASSERT_LE(at, lines.size());
        // The key's line holds the value the message quotes, or the key that set the choice.
        const std::string& key = lines[at - 1];
        // A line with '=' is a key, so this fails if a finding points at a section header or the
        // leading remark.
        EXPECT_NE(key.find('='), std::string::npos) << line;
        if (m[4] != "rate") {
            EXPECT_NE(m[5].str().find("'" + key.substr(key.find('=') + 1) + "'"), std::string::npos);
        }
    }
    // Without this count, empty output would pass the loop unnoticed.
    EXPECT_EQ(count, 6);
}

TEST(Diagnostics, WordStopsOnTheFieldChecksWithTheSameLines) {
    TScratch dir;
    const std::string file = dir / "radio.nrf";
    WriteFile(file, CrLf({"[RXChannel 1]", "Payload length=40", "Address Width=E7E7E7E7E7", "[RXChannel 2]",
                          "Payload length=0", "Address Width=00000000ZZ", "[Address Width & Channel]",
                          "Address Width=5"}));
    // The channel comes from an option, so its error names the option instead of the file. The
    // repeated E7 address would be a warning under check, but word reports only the field errors,
    // on stderr, and leaves stdout empty.
    const auto r = Nrf2401({"word", file, "--rf-channel", "200"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err,
              file + ":2: error: ch1-payload: '40' is out of range (0 to 31)\n" + file +
                  ":6: error: ch2-address: '00000000ZZ' is not 10 hex digits: byte 5, 'ZZ', is not hex\n"
                  "nrf2401: error: --rf-channel: '200' is out of range (0 to 124)\n");
}

TEST(CheckJson, ListsEachFindingWithItsPlace) {
    TScratch dir;
    const std::string file = dir / "radio.nrf";
    std::string jsonFile;  // as JSON writes it: backslashes (Windows) escaped
    for (const char c : file) jsonFile += c == '\\' ? std::string("\\\\") : std::string(1, c);
    WriteFile(file, CrLf({"[RXChannel 1]", "Payload length=30", "Address Width=E712345678",
                          "[Address Width & Channel]", "Address Width=5", "RF Channel=abc"}));
    // Unlike word, check goes on to the rules across settings after field errors, so the payload
    // of 30 is still reported: 240 + 40 + 0 = 280 bits, and (256 - 40) / 8 = 27 bytes fit. Values
    // from options have null for both file and line; the missing address names the file but has a
    // null line and an empty value.
    const auto r = Nrf2401(
        {"check", file, "--ch2-payload", "40", "--format", "json", "--rate", "250k", "--crystal", "8"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(
        r.Out,
        "[\n"
        "  {\"severity\": \"error\", \"setting\": \"ch2_payload\", \"value\": \"40\", \"message\": \"'40' is "
        "out of range (0 to 31)\", \"file\": null, \"line\": null},\n"
        "  {\"severity\": \"error\", \"setting\": \"ch2_address\", \"value\": \"\", \"message\": "
        "\"missing from the file (key 'Address Width' in section [RXChannel 2])\", \"file\": \"" +
            jsonFile +
            "\", \"line\": null},\n"
            "  {\"severity\": \"error\", \"setting\": \"rf_channel\", \"value\": \"abc\", \"message\": "
            "\"'abc' is not a valid integer value\", \"file\": \"" +
            jsonFile +
            "\", \"line\": 6},\n"
            "  {\"severity\": \"error\", \"setting\": \"ch1_payload\", \"value\": \"30\", \"message\": "
            "\"'30' "
            "does not fit a ShockBurst packet: 240 payload + 40 address + 0 CRC bits = 280, more than 256 "
            "(27 bytes fit)\", \"file\": \"" +
            jsonFile +
            "\", \"line\": 2},\n"
            "  {\"severity\": \"warning\", \"setting\": \"rate\", \"value\": \"250k\", \"message\": "
            "\"'250k' sets bit 13, which the chip reads as 1 Mbps; 1 Mbps needs a 16 MHz crystal, not 8 "
            "MHz\", "
            "\"file\": null, \"line\": null},\n"
            "  {\"severity\": \"note\", \"setting\": \"rate\", \"value\": \"250k\", \"message\": "
            "\"'250k' is the window's 250 kbps label: the chip runs at 1 Mbps (bit 13 set)\", \"file\": "
            "null, "
            "\"line\": null}\n"
            "]\n");
}

TEST(CheckJson, NoFindingsIsAnEmptyList) {
    // Direct Mode: no ShockBurst packet, so no note on its time on the air.
    const auto r = Nrf2401({"check", "--format", "json", "--ch1-payload", "4", "--address-width", "5",
                            "--ch1-address", "E712345678", "--mode", "direct"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out, "[]\n");
    // Warnings alone fail only with --strict, as in text.
    EXPECT_EQ(Nrf2401({"check", "--format", "json"}).Code, 0);
    // Same command as above plus the flag, so the changed exit code comes from --strict alone.
    EXPECT_EQ(Nrf2401({"check", "--format", "json", "--strict"}).Code, 1);
}

}  // namespace
