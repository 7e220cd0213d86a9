// The word's fields as the pictures show them, and the pictures themselves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/WordFields.h"
#include "formats/WordPicture.h"
#include "word/WordDecode.h"

namespace {

using nrf::TWordBytes;

// The design's full example: " 00 20 A1 B2 C3 D4 E5 12 34 56 78 9A A3 91 C8".
constexpr TWordBytes kFull = {0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12,
                              0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8};

// Flattens a word's field views into plain values, so that one word can be checked as a table of
// rows and the drawings checked apart from it. A row holds the field's name, its highest and
// lowest bit in the 120-bit word, its hex text and its description.
struct View {
    std::string name;
    int msb;
    int lsb;
    std::string hex;
    std::string words;
};

// Keeps the order WordFieldViews gives, highest bits first, which the tests below index by. Hex()
// is called here, so a row compares the finished text and not the number.
std::vector<View> Views(const TWordBytes& bytes) {
    std::vector<View> views;
    for (const auto& f : nrf::formats::WordFieldViews(bytes))
        views.push_back({std::string(f.Name), f.Msb, f.Lsb, f.Hex(), f.Words});
    return views;
}

// Compares row by row, so a failure names the field and not just the table.
void ExpectViews(const TWordBytes& bytes, const std::vector<View>& expected) {
    const std::vector<View> got = Views(bytes);
    // Ends this helper on a mismatch, before the loop could index past the shorter list.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Labelled with the index, since the name is what may be wrong here; the later checks can
        // use the name.
        EXPECT_EQ(got[i].name, expected[i].name) << i;
        EXPECT_EQ(got[i].msb, expected[i].msb) << got[i].name;
        EXPECT_EQ(got[i].lsb, expected[i].lsb) << got[i].name;
        EXPECT_EQ(got[i].hex, expected[i].hex) << got[i].name;
        EXPECT_EQ(got[i].words, expected[i].words) << got[i].name;
    }
}

TEST(WordFieldViews, FullExample) {
    // The rows run from bit 119 down to bit 0 with no gap. Byte 13, 0xA3 = 1010 0011, holds bits
    // 23 to 16: the top six give ADDR_W = 101000 = 0x28 = 40 bits, or 5 bytes, and the last two
    // set CRC_L and CRC_EN. The last byte, 0xC8 = 1100 1000, gives RF_CH = 1100100 = 100 and RXEN
    // = 0.
    ExpectViews(kFull, {
                           {"DATA2_W", 119, 112, "0x00", "channel 2 payload, 0 bytes"},
                           {"DATA1_W", 111, 104, "0x20", "channel 1 payload, 4 bytes"},
                           {"ADDR2", 103, 64, "0xA1B2C3D4E5", "channel 2 address"},
                           {"ADDR1", 63, 24, "0x123456789A", "channel 1 address"},
                           {"ADDR_W", 23, 18, "0x28", "address 5 bytes"},
                           {"CRC_L", 17, 17, "0x1", "16-bit CRC"},
                           {"CRC_EN", 16, 16, "0x1", "CRC on"},
                           {"RX2_EN", 15, 15, "0x1", "two channels"},
                           {"CM", 14, 14, "0x0", "Direct Mode"},
                           {"RFDR_SB", 13, 13, "0x0", "250 kbps (chip)"},
                           {"XO_F", 12, 10, "0x4", "20 MHz"},
                           {"RF_PWR", 9, 8, "0x1", "-10 dBm"},
                           {"RF_CH", 7, 1, "0x64", "100 (2500 MHz)"},
                           {"RXEN", 0, 0, "0x0", "transmit"},
                       });
}

// Fields the window cannot produce say what they hold.
TEST(WordFieldViews, FieldsNoWindowMakes) {
    // The last three bytes cover bits 23 to 0. 0xFF puts 63 in ADDR_W; 0xF5 = 1111 0101 sets bit
    // 13 and puts 101 in XO_F; the final 0xFF puts 127 in RF_CH, hence 2400 + 127 = 2527 MHz.
    const TWordBytes bytes = nrf::ParseWordText("07 08 00 00 00 00 00 00 00 00 00 00 FF F5 FF");
    // The indexes below are positions in the order of FullExample: 4 is ADDR_W, 9 RFDR_SB, 10
    // XO_F, 12 RF_CH. A field added or moved shifts them.
    const std::vector<View> got = Views(bytes);
    EXPECT_EQ(got[0].words, "channel 2 payload, 7 bits (not whole bytes)");
    EXPECT_EQ(got[1].words, "channel 1 payload, 1 byte");
    // 63 is also above 40, but the broken byte count is what gets reported.
    EXPECT_EQ(got[4].words, "63 bits (not whole bytes)");
    EXPECT_EQ(got[9].words, "1 Mbps (chip)");  // bit 13 set
    EXPECT_EQ(got[10].words, "none (code 101)");
    EXPECT_EQ(got[12].words, "127 (2527 MHz), above 124");
    // 0xC0 = 1100 0000 gives ADDR_W = 110000 = 48, six whole bytes, so here the limit of 40 is
    // reported.
    EXPECT_EQ(Views(nrf::ParseWordText("00 00 00 00 00 00 00 00 00 00 00 00 C0 00 00"))[4].words,
              "48 bits (more than 40)");
}

// Compares the whole text, so a change of spacing fails too. The fields come in the reverse of the
// view order, RXEN first, because WaveDrom lays out a register from its lowest bit. The bits add
// up to the 120 of the config, 24 to each of the 5 lanes, and the one-bit fields are the ones with
// a rotated label.
TEST(WordWaveDrom, FullExample) {
    EXPECT_EQ(
        nrf::formats::WordWaveDrom(kFull),
        "{\"reg\": [\n"
        "  {\"name\": \"RXEN\", \"bits\": 1, \"attr\": [\"transmit\", \"0x0\"], \"type\": 6, \"rotate\": "
        "-90},\n"
        "  {\"name\": \"RF_CH\", \"bits\": 7, \"attr\": [\"100 (2500 MHz)\", \"0x64\"], \"type\": 6},\n"
        "  {\"name\": \"RF_PWR\", \"bits\": 2, \"attr\": [\"-10 dBm\", \"0x1\"], \"type\": 5},\n"
        "  {\"name\": \"XO_F\", \"bits\": 3, \"attr\": [\"20 MHz\", \"0x4\"], \"type\": 5},\n"
        "  {\"name\": \"RFDR_SB\", \"bits\": 1, \"attr\": [\"250 kbps (chip)\", \"0x0\"], \"type\": 5, "
        "\"rotate\": -90},\n"
        "  {\"name\": \"CM\", \"bits\": 1, \"attr\": [\"Direct Mode\", \"0x0\"], \"type\": 5, \"rotate\": "
        "-90},\n"
        "  {\"name\": \"RX2_EN\", \"bits\": 1, \"attr\": [\"two channels\", \"0x1\"], \"type\": 5, "
        "\"rotate\": "
        "-90},\n"
        "  {\"name\": \"CRC_EN\", \"bits\": 1, \"attr\": [\"CRC on\", \"0x1\"], \"type\": 4, \"rotate\": "
        "-90},\n"
        "  {\"name\": \"CRC_L\", \"bits\": 1, \"attr\": [\"16-bit CRC\", \"0x1\"], \"type\": 4, \"rotate\": "
        "-90},\n"
        "  {\"name\": \"ADDR_W\", \"bits\": 6, \"attr\": [\"address 5 bytes\", \"0x28\"], \"type\": 4},\n"
        "  {\"name\": \"ADDR1\", \"bits\": 40, \"attr\": [\"channel 1 address\", \"0x123456789A\"], "
        "\"type\": 3},\n"
        "  {\"name\": \"ADDR2\", \"bits\": 40, \"attr\": [\"channel 2 address\", \"0xA1B2C3D4E5\"], "
        "\"type\": 3},\n"
        "  {\"name\": \"DATA1_W\", \"bits\": 8, \"attr\": [\"channel 1 payload, 4 bytes\", \"0x20\"], "
        "\"type\": "
        "2},\n"
        "  {\"name\": \"DATA2_W\", \"bits\": 8, \"attr\": [\"channel 2 payload, 0 bytes\", \"0x00\"], "
        "\"type\": "
        "2}\n"
        "],\n"
        "\"config\": {\"bits\": 120, \"lanes\": 5, \"hspace\": 864, \"fontsize\": 12}}\n");
}

// Every field's name and every byte is in the drawing; the two addresses,
// which span two and three lanes, carry their whole value once.
TEST(WordSvg, ShowsEveryFieldAndByte) {
    const std::string svg = nrf::formats::WordSvg(kFull);
    // With a start position of 0, rfind can match only at the beginning, so this is a test of the
    // prefix.
    EXPECT_EQ(
        svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"", 0),
        0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // The angle brackets make each match a complete text element. A one-bit field has its value in
    // the label, while an address has one full label and one for each further part: two more for
    // ADDR2, one for ADDR1.
    for (const char* name : {">DATA2_W<", ">DATA1_W<", ">ADDR2  (bits 103-64)<", ">ADDR1  (bits 63-24)<",
                             ">ADDR2 (continues below)<", ">ADDR2 (continued)<", ">ADDR1 (continues below)<",
                             ">ADDR_W<", ">CRC_L = 0x1<", ">CRC_EN = 0x1<", ">RX2_EN = 0x1<", ">CM = 0x0<",
                             ">RFDR_SB = 0x0<", ">XO_F<", ">RF_PWR<", ">RF_CH<", ">RXEN = 0x0<"}) {
        EXPECT_NE(svg.find(name), std::string::npos) << name;
    }
    EXPECT_NE(svg.find(">0xA1B2C3D4E5<"), std::string::npos);
    EXPECT_NE(svg.find(">0x123456789A<"), std::string::npos);
    const char* bytes[] = {"00", "20", "A1", "B2", "C3", "D4", "E5", "12",
                           "34", "56", "78", "9A", "A3", "91", "C8"};
    for (int i = 0; i < 15; ++i) {
        // Bytes are numbered from 1 in the drawing, so i = 13 looks for "byte 14: 91".
        const std::string cell = ">byte " + std::to_string(i + 1) + ": " + bytes[i] + "<";
        EXPECT_NE(svg.find(cell), std::string::npos) << cell;
    }
    // Byte 14 is 0x91 = 1001 0001, whose bit 13 is 0, so the note must appear; its quotes are
    // expected in escaped form.
    EXPECT_NE(svg.find("Bit 13 (RFDR_SB) is clear: the tool's &quot;1 Mbps&quot; choice, which the chip "
                       "reads as 250 kbps."),
              std::string::npos);
}

}  // namespace
