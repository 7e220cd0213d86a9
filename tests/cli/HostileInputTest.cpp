// Hostile input that the command line took wrongly: a braced word past the
// first piece of standard input, a NUL byte in a C array, quoted values, an
// empty option value, and the text of keys that set does not change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "Examples.h"
#include "TempDir.h"
#include "TestSupport.h"

namespace {

using nrf::test::Nrf2401;
using TScratch = nrf::test::TTempDir;
constexpr auto ReadFile = nrf::test::ReadBytes;
constexpr auto WriteFile = nrf::test::WriteBytes;

const std::string kReadmeHex = "00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05";
const std::string kReadmeC =
    "{0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE7, 0xD3, 0xC2, 0xB1, 0xA0, 0xA3, "
    "0x6F, 0x05};";

// Standard input is read in pieces of 4 KiB; a brace is part of a word
// wherever it falls, as it is in an argument.
TEST(DecodeStandardInput, BracedWordAcrossThePieces) {
    const std::string expected = Nrf2401({"decode", kReadmeHex}).Out;
    for (const std::size_t blanks :
         {std::size_t{0}, std::size_t{4050}, std::size_t{4095}, std::size_t{9000}}) {
        const std::string text = std::string(blanks, ' ') + kReadmeC + "\n";
        const auto piped = Nrf2401({"decode", "-"}, text);
        EXPECT_EQ(piped.Code, 0) << blanks << ": " << piped.Err;
        EXPECT_EQ(piped.Out, expected) << blanks;
        EXPECT_EQ(Nrf2401({"decode", text}).Out, expected) << blanks;
    }
    // Still stopped at the first character no word holds.
    const auto r = Nrf2401({"decode", "-"}, std::string(5000, ' ') + "{0x00, g}" + std::string(100000, '0'));
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err.rfind("nrf2401: error: not a configuration word: ", 0), 0u) << r.Err;
}

// A whole declaration, with comments, reads on standard input as in an
// argument, wherever the pieces of 4 KiB cut it; what follows a comment's
// opening is no foreign character. A head with no "{" after it is no word,
// and standard input is not read to its end for it.
TEST(DecodeStandardInput, DeclarationWithCommentsAcrossThePieces) {
    const std::string expected = Nrf2401({"decode", kReadmeHex}).Out;
    const std::string declaration =
        "/* radio 1: 250 kbps label, \xC2\xB5"
        "C pins; g h */\n"
        "static const uint8_t radio1_configuration[15] = // the word\n" +
        kReadmeC.substr(0, kReadmeC.size() - 1) + " /* end */;\n";
    for (const std::size_t blanks : {std::size_t{0}, std::size_t{4050}, std::size_t{4090}}) {
        const std::string text = std::string(blanks, ' ') + declaration;
        const auto piped = Nrf2401({"decode", "-"}, text);
        EXPECT_EQ(piped.Code, 0) << blanks << ": " << piped.Err;
        EXPECT_EQ(piped.Out, expected) << blanks;
        EXPECT_EQ(Nrf2401({"decode", text}).Out, expected) << blanks;
    }
    // As a shell splits it, unquoted.
    EXPECT_EQ(Nrf2401({"decode", "char", "configuration[]", "=", kReadmeC}).Out, expected);

    const auto endless = Nrf2401({"decode", "-"}, "char " + std::string(100000, 'y'));
    EXPECT_EQ(endless.Code, 1);
    EXPECT_EQ(endless.Err,
              "nrf2401: error: not a configuration word: unexpected character 'h' at position 2\n");
    const auto digits = Nrf2401({"decode", "-"}, "char x[] = {" + std::string(100000, '0'));
    EXPECT_EQ(digits.Err, "nrf2401: error: not a configuration word: more than 120 digits on <stdin>\n");
}

// Inside braces the text is C: the suffixes of its integer constants and
// the backslashes of its line splices are no foreign characters, wherever
// the pieces cut them, and a line comment that a backslash continues hides
// the next line too.
TEST(DecodeStandardInput, CInitializerAcrossThePieces) {
    const std::string expected = Nrf2401({"decode", kReadmeHex}).Out;
    const std::string declaration =
        "const uint8_t cfg[15] = { 0u, 32U, 0, 0, 0, 0, 0, 231ul, 211L, // was: \\\n 0xFF, 0xFF,\n 194lu, "
        "1\\\n77, "
        "160, 163, 0157, 5 };\n";
    for (const std::size_t blanks : {std::size_t{0}, std::size_t{4060}, std::size_t{4080}}) {
        const std::string text = std::string(blanks, ' ') + declaration;
        const auto piped = Nrf2401({"decode", "-"}, text);
        EXPECT_EQ(piped.Code, 0) << blanks << ": " << piped.Err;
        EXPECT_EQ(piped.Out, expected) << blanks;
        EXPECT_EQ(Nrf2401({"decode", text}).Out, expected) << blanks;
    }
}

TEST(DecodeCFile, NulByteInAnItemIsShown) {
    TScratch dir;
    WriteFile(dir / "zero.h", "char configuration[] = { 0x00, " + std::string(1, '\0') +
                                  ", 0x00, 0x00, 0x00, 0x00, 0x00, 0xE7, 0xD3, 0xC2, 0xB1, 0xA0, 0xA3, 0x6F, "
                                  "0x05 };\n");
    const auto r = Nrf2401({"decode", dir / "zero.h"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: " + (dir / "zero.h") +
                         ": configuration: item 2 '\\0' is not a byte (0 to 255)\n");
}

// A value in double quotes reads as Windows reads it, without them; the
// tool itself never writes quotes.
TEST(QuotedValues, ReadAsWindowsReadsThem) {
    TScratch dir;
    std::string text = nrf::test::CrLfLines(nrf::test::DefaultConfigurationLines());
    text.replace(text.find("RF Channel=0"), 12, "RF Channel=\"5\"");
    text.replace(text.find("Shockburst=1"), 12, "Shockburst=\"0\"");
    text.replace(text.find("Direct Mode=0"), 13, "Direct Mode=\"1\"");
    WriteFile(dir / "quoted.nrf", text);
    EXPECT_EQ(Nrf2401({"word", dir / "quoted.nrf"}).Out,
              Nrf2401({"word", "--rf-channel", "5", "--mode", "direct"}).Out);
    const auto check = Nrf2401({"check", dir / "quoted.nrf"});
    EXPECT_EQ(check.Err.find("rf-channel"), std::string::npos) << check.Err;

    // Changed keys are written plain; the others keep their text.
    ASSERT_EQ(Nrf2401({"set", dir / "quoted.nrf", "--rf-channel", "7"}).Code, 0);
    const std::string after = ReadFile(dir / "quoted.nrf");
    EXPECT_NE(after.find("\r\nRF Channel=7\r\n"), std::string::npos) << after;
    EXPECT_NE(after.find("\r\nShockburst=\"0\"\r\n"), std::string::npos) << after;
    EXPECT_EQ(Nrf2401({"new", "-o", "-", "--rf-channel", "5"}).Out.find('"'), std::string::npos);
}

// set writes the keys whose values change; a key whose text already reads
// as its value keeps the text, a note after an address included.
TEST(SetKeepsText, OfKeysThatDoNotChange) {
    TScratch dir;
    std::string text = nrf::test::CrLfLines(nrf::test::DefaultConfigurationLines());
    text.replace(text.find("Address Width=0000000000"), 24, "Address Width=E7D3C2B1A0 ; note");
    text.replace(text.find("Payload length=0"), 16, "Payload length=004");
    WriteFile(dir / "radio.nrf", text);
    ASSERT_EQ(Nrf2401({"set", dir / "radio.nrf", "--rf-channel", "9", "--ch1-payload", "4"}).Code, 0);
    std::string expected = text;
    expected.replace(expected.find("RF Channel=0"), 12, "RF Channel=9");
    EXPECT_EQ(ReadFile(dir / "radio.nrf"), expected);
    // A changed address is written as the tool writes it.
    ASSERT_EQ(Nrf2401({"set", dir / "radio.nrf", "--ch1-address", "E7D3C2B1A1"}).Code, 0);
    EXPECT_NE(ReadFile(dir / "radio.nrf").find("\r\nAddress Width=E7D3C2B1A1\r\n"), std::string::npos);
}

// An empty value is the same usage error whether it follows "=" or stands
// as an argument of its own.
TEST(EmptyOptionValue, OneErrorHoweverSpelled) {
    const std::vector<std::vector<std::string>> spellings[] = {
        {{"word", "--rf-channel="}, {"word", "--rf-channel", ""}},
        {{"check", "--ch1-address="}, {"check", "--ch1-address", ""}},
        {{"word", "--mode="}, {"word", "--mode", ""}},
    };
    for (const auto& pair : spellings) {
        const auto joined = Nrf2401(pair[0]);
        const auto apart = Nrf2401(pair[1]);
        EXPECT_EQ(joined.Code, 2) << pair[0][1];
        EXPECT_EQ(apart.Code, 2) << pair[1][1];
        EXPECT_EQ(apart.Err, joined.Err);
    }
    EXPECT_EQ(
        Nrf2401({"word", "--rf-channel", ""}).Err,
        "nrf2401: error: --rf-channel needs a value (N)\nRun 'nrf2401 word --help' for more information.\n");
}

}  // namespace
