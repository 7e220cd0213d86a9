// nrf2401 peer: the nRF24L01(+) and nRF52 settings for the README's radio
// as the chip notes work them out, the refusals and warnings the notes
// list, and bad input as the other commands take it. The packets
// themselves are compared bit for bit by peer_model_test.py.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TempDir.h"

namespace {

using nrf::test::Nrf2401;

// The README's radio: receives on channel 1 at 2402 MHz, 5-byte address
// E7 D3 C2 B1 A0, 4-byte payload, 16-bit CRC, bit 13 set (1 Mbps as the chip
// reads it), 0 dBm.
const char* const kReadme = "00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05";

// The whole word goes in as one argument, spaces and all, right after "peer"; the options in more
// follow in their given order. BadInputAsTheOtherCommands passes its bytes as separate arguments
// instead, so it doesn't go through here.
std::vector<std::string> Args(std::string word, std::vector<std::string> more) {
    std::vector<std::string> args{"peer", std::move(word)};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The lines of the text output whose first column is these SPI bytes.
std::string LineOf(const std::string& out, const std::string& spi) {
    // Returns the first matching line without its newline, or an empty string when none matches. A
    // search in that empty string gives npos, so a missing register fails the caller's EXPECT_NE.
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end - at);
        // The two spaces end the SPI column, so a shorter byte list can't match a longer one: "30
        // A0" doesn't find "30 A0 B1 C2 D3 E7".
        if (line.rfind(spi + "  ", 0) == 0) return line;
        // On a last line without a newline, end is npos, and end + 1 would wrap to 0 and search
        // the text again from the start; jumping to the size ends the loop.
        at = end == std::string::npos ? out.size() : end + 1;
    }
    return {};
}

// The word ends in 05, binary 101: RXEN is 1 and the channel is 2. It therefore receives, and with
// no --role the peer comes out as the transmitter.
TEST(Peer, ReadmeRadioFromAnNrf24l01pTransmitter) {
    const auto r = Nrf2401(Args(kReadme, {"--chip", "nrf24l01p"}));
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    // Enhanced ShockBurst off: no acknowledgement, no retransmit, static payload.
    EXPECT_NE(LineOf(r.Out, "21 00").find("EN_AA"), std::string::npos) << r.Out;
    EXPECT_NE(LineOf(r.Out, "24 00").find("SETUP_RETR"), std::string::npos) << r.Out;
    EXPECT_NE(LineOf(r.Out, "3C 00").find("DYNPD"), std::string::npos) << r.Out;
    EXPECT_NE(LineOf(r.Out, "3D 00").find("FEATURE"), std::string::npos) << r.Out;
    // SETUP_AW 11 = 5 bytes, RF_CH 2, RF_SETUP 1 Mbps (RF_DR_LOW 0, RF_DR_HIGH 0) at 0 dBm (11).
    EXPECT_NE(LineOf(r.Out, "23 03").find("5-byte address"), std::string::npos) << r.Out;
    // The first byte is the register's number plus 0x20, the write command: RF_CH is register 5,
    // so 0x25, and its value 2 means 2400 + 2 MHz.
    EXPECT_NE(LineOf(r.Out, "25 02").find("2402 MHz"), std::string::npos) << r.Out;
    EXPECT_NE(LineOf(r.Out, "26 06").find("1 Mbps"), std::string::npos) << r.Out;
    // The address least significant byte first (its value is 0xE7D3C2B1A0).
    const std::string address = LineOf(r.Out, "30 A0 B1 C2 D3 E7");
    EXPECT_NE(address.find("TX_ADDR"), std::string::npos) << r.Out;
    EXPECT_NE(address.find("(derived)"), std::string::npos) << address;
    // CONFIG: EN_CRC, CRCO (2 bytes), PWR_UP, PRIM_RX 0; the last write.
    EXPECT_NE(LineOf(r.Out, "20 0E").find("CONFIG"), std::string::npos) << r.Out;
    // The order matters because this CONFIG write carries PWR_UP, so the radio is set up before it
    // is powered. A missing "21 00" would give npos and fail here, and the check above has already
    // shown that "20 0E" is there.
    EXPECT_LT(r.Out.find("\n21 00"), r.Out.find("\n20 0E"));
    EXPECT_LT(r.Out.find("\n30 A0"), r.Out.find("\n20 0E"));
    // The payload is loaded after the registers are described; its 4 bytes are the word's second
    // byte, 0x20 = 32 bits, divided by 8.
    EXPECT_NE(r.Out.find("\nA0 + 4 bytes  "), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\nCE  "), std::string::npos) << r.Out;
}

// Each address byte appears with its bits reversed: E7 stays E7, D3 becomes CB, C2 becomes 43 and
// B1 becomes 8D. These fill BASE0 from its low byte up, giving 0x8D43CBE7, and the last byte, A0,
// becomes the prefix 05. Both chips must give the same values.
TEST(Peer, ReadmeRadioFromAnNrf52) {
    for (const char* chip : {"nrf52832", "nrf52840"}) {
        const auto r = Nrf2401(Args(kReadme, {"--chip", chip}));
        ASSERT_EQ(r.Code, 0) << r.Err;
        // The leading newline pins the register's name to the start of a line, and the two
        // trailing spaces make sure that the value ends there.
        for (const char* line :
             {"\nMODE         0x00000000  ", "\nFREQUENCY    0x00000002  ", "\nPCNF0        0x00000000  ",
              "\nPCNF1        0x01040404  ", "\nBASE0        0x8D43CBE7  ", "\nPREFIX0      0x00000005  ",
              "\nTXADDRESS    0x00000000  ", "\nCRCCNF       0x00000002  ", "\nCRCPOLY      0x00011021  ",
              "\nCRCINIT      0x0000FFFF  "}) {
            EXPECT_NE(r.Out.find(line), std::string::npos) << chip << ": " << line << "\n" << r.Out;
        }
    }
}

TEST(Peer, JsonNamesEachRegisterWithItsValue) {
    const auto r = Nrf2401(Args(kReadme, {"--chip", "nrf52840", "--format", "json"}));
    ASSERT_EQ(r.Code, 0) << r.Err;
    // JSON gives values in decimal: 2370030567 is 0x8D43CBE7, and 17040388 below is 0x01040404.
    // The nRF52's registers aren't written over SPI, hence the null.
    EXPECT_NE(r.Out.find("{\"name\": \"BASE0\", \"value\": 2370030567, \"spi\": null,"), std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("{\"name\": \"PCNF1\", \"value\": 17040388,"), std::string::npos) << r.Out;
    // The member is written even when there is nothing to list, as an empty array.
    EXPECT_NE(r.Out.find("\"unmatched\": []"), std::string::npos) << r.Out;
    const auto nrf24 = Nrf2401(Args(kReadme, {"--chip", "nrf24l01p", "--format", "json"}));
    // The value is the address as one number, 0xE7D3C2B1A0, which needs more than 32 bits; the spi
    // string holds the same address in sending order, low byte first.
    EXPECT_NE(
        nrf24.Out.find("{\"name\": \"TX_ADDR\", \"value\": 995690197408, \"spi\": \"30 A0 B1 C2 D3 E7\","),
        std::string::npos)
        << nrf24.Out;
}

TEST(Peer, TheDefaultRoleTalksToTheWord) {
    // The same radio transmitting (RXEN 0): the other side receives.
    const auto r = Nrf2401(Args("00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 04", {"--chip", "nrf24l01p"}));
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Out.find("receiver for the nRF2401 that transmits"), std::string::npos) << r.Out;
    EXPECT_NE(LineOf(r.Out, "22 01").find("EN_RXADDR"), std::string::npos) << r.Out;
    EXPECT_NE(LineOf(r.Out, "2A A0 B1 C2 D3 E7").find("RX_ADDR_P0"), std::string::npos) << r.Out;
    EXPECT_NE(LineOf(r.Out, "31 04").find("RX_PW_P0"), std::string::npos) << r.Out;
    // 0x0F is the transmitter's 0x0E with PRIM_RX, bit 0, added.
    EXPECT_NE(LineOf(r.Out, "20 0F").find("PRIM_RX 1"), std::string::npos) << r.Out;
    // An empty result means no such line: a receiver gets its address through RX_ADDR_P0 and
    // leaves TX_ADDR unwritten.
    EXPECT_EQ(LineOf(r.Out, "30 A0 B1 C2 D3 E7"), "");
    // --role overrides it.
    EXPECT_EQ(Nrf2401(Args(kReadme, {"--chip", "nrf24l01p", "--role", "rx"})).Out, r.Out);
}

TEST(Peer, ChannelTwoOfATwoChannelWord) {
    // RX2_EN set; channel 2: address C2 C2 C2 C2 C1, 1 byte, 8 MHz above channel 1.
    const auto r = Nrf2401(
        Args("08 20 C2 C2 C2 C2 C1 E7 D3 C2 B1 A0 A3 EF 05", {"--chip", "nrf24l01p", "--channel", "2"}));
    ASSERT_EQ(r.Code, 0) << r.Err;
    // Channel 2 of the receiver sits 8 above the word's RF channel: 2 + 8 = 10, which is 0x0A.
    EXPECT_NE(LineOf(r.Out, "25 0A").find("2410 MHz"), std::string::npos) << r.Out;
    EXPECT_NE(LineOf(r.Out, "30 C1 C2 C2 C2 C2").find("TX_ADDR"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\nA0 + 1 bytes"), std::string::npos) << r.Out;
}

// One row for both the refusals and the warnings. Reason and Fact are each looked for somewhere in
// standard error, so they can be fragments of the message.
struct TNoticeCase {
    const char* Word;
    std::vector<std::string> Options;
    const char* Reason;
    const char* Fact;
};

// What the chip notes say cannot be matched: exit status 1, nothing on
// standard output, the reason and the chip fact on standard error.
TEST(Peer, RefusesWhatCannotBeMatched) {
    // Most rows change one byte of kReadme. The address width is the upper six bits of the
    // thirteenth byte: 0x43 gives 16 and 0x93 gives 36. In the fourteenth byte, 0x2F clears CM,
    // 0xEF sets RX2_EN and 0x4F clears the rate bit. A last byte of 0xCB is channel 101 with RXEN
    // set. The second byte is the payload in bits, so 0x21 is 33.
    const TNoticeCase cases[] = {
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 43 6F 05",
         {"--chip", "nrf24l01p"},
         "ADDR_W: an address of 16 bits: the nRF24L01+ sends 3, 4 or 5 whole bytes",
         "SETUP_AW holds 3, 4 or 5 bytes"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 93 6F 05",
         {"--chip", "nrf52832"},
         "an address of 36 bits",
         "BALEN holds 2 to 4 base bytes"},
        {"00 21 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05",
         {"--chip", "nrf52840"},
         "DATA1_W: a payload of 33 bits is not a whole number of bytes",
         "STATLEN counts whole bytes"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 2F 05",
         {"--chip", "nrf24l01p"},
         "CM: Direct Mode (CM = 0)",
         "ignores the address, width and payload fields"},
        {"08 20 C2 C2 C2 C2 C1 E7 D3 C2 B1 A0 A3 EF 05",
         {"--chip", "nrf24l01p"},
         "RX2_EN: two-channel receive (RX2_EN = 1): the word listens on channel 1 at 2402 MHz and on channel "
         "2 "
         "at 2410 MHz; one nRF24L01+ works on one of them",
         "all pipes of an nRF24L01(+) share one RF channel"},
        {kReadme,
         {"--chip", "nrf24l01p", "--channel", "2"},
         "receive channel 2 is off in this word",
         "only with RX2_EN = 1"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 4F 05",
         {"--chip", "nrf24l01"},
         "RFDR_SB: 250 kbps (bit 13 clear",
         "the non-plus nRF24L01 has no 250 kbps"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 4F 05",
         {"--chip", "nrf52840"},
         "the nRF52840 has no 250 kbit",
         "not on the nRF52833/52840"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F CB",
         {"--chip", "nrf52832"},
         "RF_CH: channel 101 (2501 MHz): the nRF52832 reaches 2500 MHz at most",
         "FREQUENCY with MAP 0 reaches 0 to 100"},
        {"00 00 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05",
         {"--chip", "nrf24l01p"},
         "no payload (0 bits)",
         "RX_PW_Px takes 1 to 32 bytes"},
    };
    for (const TNoticeCase& c : cases) {
        // A refusal must not depend on the output format, and none of the formats may leave a
        // partial result on standard output.
        for (const char* format : {"text", "json", "c"}) {
            std::vector<std::string> options = c.Options;
            options.insert(options.end(), {"--format", format});
            const auto r = Nrf2401(Args(c.Word, options));
            EXPECT_EQ(r.Code, 1) << c.Word << " " << c.Reason;
            EXPECT_EQ(r.Out, "") << c.Word;
            // rfind with position 0 can match only at the start, so this checks that the message
            // comes first in standard error.
            EXPECT_EQ(r.Err.rfind("nrf2401: error: ", 0), 0u) << r.Err;
            EXPECT_NE(r.Err.find(c.Reason), std::string::npos) << r.Err;
            EXPECT_NE(r.Err.find(c.Fact), std::string::npos) << r.Err;
        }
    }
}

// Matched, with what is not quite the same said: exit status 0.
TEST(Peer, WarnsWhereTheMatchIsApproximate) {
    // A thirteenth byte of 0xA1 keeps the 40-bit address and the CRC but clears CRC_L, giving 8
    // bits. The low two bits of the fourteenth byte are the power: 0x6D asks for -10 dBm, 2 dB
    // from -12 and 4 dB from -6, and 0x6E asks for -5 dBm, nearest to -4. The 250 kbps word
    // refused for the nRF52840 is only warned about for the nRF52832.
    const TNoticeCase cases[] = {
        {"00 20 00 00 00 00 00 AA D3 C2 B1 A0 A3 6F 05",
         {"--chip", "nrf24l01p"},
         "ADDR1: the address starts with 0xAA",
         "raise the packet error rate"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A1 6F 05",
         {"--chip", "nrf52840"},
         "CRC_L: an 8-bit CRC: the nRF52840 starts it from 0xFF; the nRF2401's initial value is not "
         "confirmed",
         "try the link on the bench"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6D 05",
         {"--chip", "nrf24l01p"},
         "RF_PWR: the word sends at -10 dBm; the nRF24L01+ sends at -12 dBm, its nearest level",
         "RF_PWR has 0, -6, -12, -18 dBm"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6E 05",
         {"--chip", "nrf52832"},
         "RF_PWR: the word sends at -5 dBm; the nRF52832 sends at -4 dBm",
         "TXPOWER has 0, -4, -8"},
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 4F 05",
         {"--chip", "nrf52832"},
         "MODE Nrf_250Kbit (2), which the vendor deprecates",
         "deprecated (MODE 2)"},
    };
    for (const TNoticeCase& c : cases) {
        const auto r = Nrf2401(Args(c.Word, c.Options));
        EXPECT_EQ(r.Code, 0) << c.Word << " " << r.Err;
        EXPECT_NE(r.Out, "") << c.Word;
        EXPECT_EQ(r.Err.rfind("nrf2401: warning: ", 0), 0u) << r.Err;
        EXPECT_NE(r.Err.find(c.Reason), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find(c.Fact), std::string::npos) << r.Err;
    }
    // A receiver sends nothing: its power is no warning.
    EXPECT_EQ(Nrf2401(Args("00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6D 04", {"--chip", "nrf24l01p"})).Err, "");
}

TEST(Peer, SettingsAsTheOtherCommandsTakeThem) {
    const std::string expected = Nrf2401(Args(kReadme, {"--chip", "nrf52832"})).Out;
    // These are kReadme's settings by option name. Those left out, such as the power and the
    // crystal, take their defaults, so the comparisons also need the defaults to give the same
    // output as the word.
    const std::vector<std::string> settings = {"--ch1-payload",   "4",  "--ch1-address", "E7:D3:C2:B1:A0",
                                               "--address-width", "5",  "--rf-channel",  "2",
                                               "--crc",           "16", "--chip-rate",   "1m",
                                               "--direction",     "rx"};
    std::vector<std::string> args = {"peer", "--chip", "nrf52832"};
    args.insert(args.end(), settings.begin(), settings.end());
    // The same text is expected from a word, options, a file and standard input, so the text
    // output can't name where its settings came from. The C header, by contrast, names its file.
    EXPECT_EQ(Nrf2401(args).Out, expected);
    // From a file, and from standard input.
    const nrf::test::TTempDir dir;
    std::vector<std::string> create = {"new", "-o", dir / "radio.nrf"};
    create.insert(create.end(), settings.begin(), settings.end());
    ASSERT_EQ(Nrf2401(create).Code, 0);
    EXPECT_EQ(Nrf2401({"peer", dir / "radio.nrf", "--chip", "nrf52832"}).Out, expected);
    // Binary mode keeps the line ends as they are on disk, so standard input receives exactly the
    // file's bytes.
    std::ifstream file(dir / "radio.nrf", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Nrf2401({"peer", "-", "--chip", "nrf52832"}, text).Out, expected);
    // Options change a word's settings.
    const auto moved = Nrf2401(Args(kReadme, {"--chip", "nrf24l01p", "--rf-channel", "7"}));
    EXPECT_NE(LineOf(moved.Out, "25 07").find("2407 MHz"), std::string::npos) << moved.Out << moved.Err;
    // A field check fails as in the other commands.
    const auto bad = Nrf2401({"peer", "--chip", "nrf24l01p", "--rf-channel", "125"});
    EXPECT_EQ(bad.Code, 1);
    EXPECT_EQ(bad.Out, "");
    EXPECT_NE(bad.Err.find("--rf-channel: '125' is out of range (0 to 124)"), std::string::npos) << bad.Err;
}

TEST(Peer, BadInputAsTheOtherCommands) {
    // Three separate arguments are counted together as one word that is too short.
    const auto word = Nrf2401({"peer", "00", "20", "A1", "--chip", "nrf24l01p"});
    EXPECT_EQ(word.Code, 1);
    EXPECT_EQ(word.Err, "nrf2401: error: not a configuration word: expected 15 bytes of hex, found 3\n");
    const auto file = Nrf2401({"peer", "no-such-radio.nrf", "--chip", "nrf24l01p"});
    EXPECT_EQ(file.Code, 1);
    EXPECT_NE(file.Err.find("no-such-radio.nrf"), std::string::npos) << file.Err;
    // Two digits are swapped here; the suggestion must pick the nRF52840 and not the equally
    // listed nRF52832.
    const auto chip = Nrf2401(Args(kReadme, {"--chip", "nrf52480"}));
    EXPECT_EQ(chip.Code, 2);
    EXPECT_NE(
        chip.Err.find("--chip: 'nrf52480' is not one of nrf24l01p, nrf24l01, nrf52832, nrf52840; did you "
                      "mean 'nrf52840'?"),
        std::string::npos)
        << chip.Err;
    // Options change a word's settings, so the word must have some.
    const auto odd = Nrf2401(
        Args("00 21 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05", {"--chip", "nrf52840", "--rf-channel", "3"}));
    EXPECT_EQ(odd.Code, 1);
    EXPECT_EQ(odd.Out, "");
    EXPECT_NE(odd.Err.find("ch1-payload: 33 bits is not a whole number of bytes"), std::string::npos)
        << odd.Err;
    EXPECT_NE(odd.Err.find("options cannot change them"), std::string::npos) << odd.Err;
    EXPECT_EQ(Nrf2401(Args(kReadme, {})).Code, 2);  // --chip is required
    // The prefix itself is fine, as the next test shows, but it is refused without --format c. On
    // the next line the format is right and the prefix isn't, since a C identifier can't begin
    // with a digit.
    EXPECT_EQ(Nrf2401(Args(kReadme, {"--chip", "nrf24l01p", "--prefix", "left"})).Code, 2);
    EXPECT_EQ(Nrf2401(Args(kReadme, {"--chip", "nrf24l01p", "--format", "c", "--prefix", "9x"})).Code, 2);
}

TEST(Peer, TheHeaderIsTheSameEveryTimeAndPrefixed) {
    for (const char* chip : {"nrf24l01p", "nrf52840"}) {
        const auto first = Nrf2401(Args(kReadme, {"--chip", chip, "--format", "c", "--prefix", "left"}));
        ASSERT_EQ(first.Code, 0) << first.Err;
        // A second run must repeat the header byte for byte, so nothing that changes between runs,
        // such as a time, can go into it.
        EXPECT_EQ(Nrf2401(Args(kReadme, {"--chip", chip, "--format", "c", "--prefix", "left"})).Out,
                  first.Out);
        // Characters 3 and 4 tell the two names apart: "24" in nrf24l01p, "52" in nrf52840. The
        // prefix is put in capitals, giving LEFT_PEER_NRF24L01P_H for the first.
        const std::string guard =
            std::string("LEFT_PEER_") + (chip[3] == '2' && chip[4] == '4' ? "NRF24L01P_H" : "NRF52840_H");
        EXPECT_NE(first.Out.find("#ifndef " + guard + "\n#define " + guard + "\n"), std::string::npos)
            << first.Out;
        // Unlike the guard, this macro carries the prefix but no chip name, so it is the same for
        // both chips.
        EXPECT_NE(first.Out.find("#define LEFT_PEER_PAYLOAD_SIZE 4u\n"), std::string::npos) << first.Out;
    }
    const auto nrf52 = Nrf2401(Args(kReadme, {"--chip", "nrf52832", "--format", "c"}));
    EXPECT_NE(nrf52.Out.find("    NRF_RADIO->BASE0 = 0x8D43CBE7UL; /*"), std::string::npos) << nrf52.Out;
    EXPECT_NE(nrf52.Out.find("    NRF_RADIO->PREFIX0 = 0x00000005UL; /*"), std::string::npos) << nrf52.Out;
    const auto nrf24 = Nrf2401(Args(kReadme, {"--chip", "nrf24l01p", "--format", "c"}));
    // The leading 6 counts the bytes that follow: the command 0x30 and the five address bytes.
    EXPECT_NE(nrf24.Out.find("    6, 0x30, 0xA0, 0xB1, 0xC2, 0xD3, 0xE7, /* TX_ADDR:"), std::string::npos)
        << nrf24.Out;
    EXPECT_NE(nrf24.Out.find("Derived: the byte order of TX_ADDR"), std::string::npos) << nrf24.Out;
}

}  // namespace

// The header's comment names the file it came from; a name's invisible
// characters are escaped there, as in the portable header's comments.
TEST(Peer, InvisibleCharactersInTheFileNameAreEscapedInTheHeader) {
    // These three bytes are the UTF-8 form of U+202E, the right-to-left override, which can make
    // the rest of a name display reversed.
    const std::string rlo = "\xE2\x80\xAE";
    const nrf::test::TTempDir dir;
    const std::string file = dir / ("radio" + rlo + "h.nrf");
    // Width and payload are given because a new file starts with both at 0, and a payload of 0
    // bits is refused before a header is written.
    ASSERT_EQ(Nrf2401({"new", "-o", file, "--address-width", "5", "--ch1-payload", "4"}).Code, 0);
    const auto r = Nrf2401({"peer", file, "--chip", "nrf24l01p", "--format", "c"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The search covers the whole header, so the raw bytes may not appear anywhere in it, while
    // the line below wants the code point spelled out in ASCII after a single backslash.
    EXPECT_EQ(r.Out.find(rlo), std::string::npos);
    EXPECT_NE(r.Out.find("radio\\u202Eh.nrf"), std::string::npos) << r.Out;
}
