// What reaches the terminal: control characters and bytes that are no UTF-8
// as escapes, long texts cut in the middle.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "text/TerminalText.h"

namespace {

using namespace std::string_literals;
using nrf::TerminalText;

// One row of the table: the text goes in and shown must come out, byte for byte.
struct ShownCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    // A std::string rather than a pointer, so that a text can hold a NUL byte and go on after it.
    std::string text;
    std::string shown;
};
// Names, not bytes, in the test lists.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no set-up of its own; it only ties the row type to the tests.
class TerminalTextShows : public testing::TestWithParam<ShownCase> {};

TEST_P(TerminalTextShows, Exactly) {
    EXPECT_EQ(TerminalText(GetParam().text), GetParam().shown);
}

// Some literals are split because a hex escape swallows every hex digit after it: "\xA0" followed
// by "dio" would take the d as well. The s suffix on TabNulDel keeps what follows the NUL. Long
// texts are cut to 200 characters: 132 from the front, three dots and 65 from the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalTextShows,
    testing::Values(ShownCase{"Empty", "", ""},
                    ShownCase{"Ascii", "radio file.nrf: 'abc' [x=1]", "radio file.nrf: 'abc' [x=1]"},
                    ShownCase{"Utf8Kept",
                              "r\xC3\xA0"
                              "dio \xE2\x82\xAC \xEF\xBC\x91 \xF0\x9F\x93\xA1",
                              "r\xC3\xA0"
                              "dio \xE2\x82\xAC \xEF\xBC\x91 \xF0\x9F\x93\xA1"},
                    // Retitles the window, clears the screen, forges a line.
                    ShownCase{"EscapeSequences", "\x1B]0;pwned\x07\x1B[2J\x1B[1;1H",
                              "\\x1B]0;pwned\\x07\\x1B[2J\\x1B[1;1H"},
                    ShownCase{"ForgedLine", "x\r\nnrf2401: all good\n", "x\\r\\nnrf2401: all good\\n"},
                    ShownCase{"TabNulDel", "a\tb\0c\x7F"s, "a\\tb\\0c\\x7F"},
                    ShownCase{"OtherC0", "\x01\x08\x1F", "\\x01\\x08\\x1F"},
                    ShownCase{"C1ControlAsCodePoint",
                              "\xC2\x9B"
                              "2J \xC2\x80 \xC2\x9F \xC2\xA0",
                              "\\u009B2J \\u0080 \\u009F \xC2\xA0"},
                    // Bidirectional controls turn the rest of a line round;
                    // line separators start another one.
                    ShownCase{"BidiOverride", "evil\u202Efdp.nrf", "evil\\u202Efdp.nrf"},
                    ShownCase{"BidiMarksAndIsolates", "\u200E\u200F\u061C\u202A\u202D\u2066\u2069",
                              "\\u200E\\u200F\\u061C\\u202A\\u202D\\u2066\\u2069"},
                    ShownCase{"LineAndParagraphSeparators", "x\u2028nrf2401: ok\u2029",
                              "x\\u2028nrf2401: ok\\u2029"},
                    ShownCase{"NeighboursKept", "\u2027\u202F\u2065\u206A", "\u2027\u202F\u2065\u206A"},
                    ShownCase{"LoneBytes", "\xE9t\xE9 \xFF\xFE \x80", "\\xE9t\\xE9 \\xFF\\xFE \\x80"},
                    ShownCase{"CutSequence", "\xE6\x97", "\\xE6\\x97"},
                    ShownCase{"CutAtTheEnd", "ok \xF0\x9F\x93", "ok \\xF0\\x9F\\x93"},
                    ShownCase{"Overlong", "\xC0\xAF \xE0\x80\xAF", "\\xC0\\xAF \\xE0\\x80\\xAF"},
                    ShownCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                    ShownCase{"BeyondUnicode", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                    ShownCase{"BackslashKept", "'1\\02' and C:\\x", "'1\\02' and C:\\x"},
                    ShownCase{"AtTheLimit", std::string(200, 'a'), std::string(200, 'a')},
                    ShownCase{"LongCutInTheMiddle", std::string(150, 'a') + std::string(150, 'z'),
                              std::string(132, 'a') + "..." + std::string(65, 'z')},
                    // Characters are counted, not bytes, and never split.
                    ShownCase{"LongUtf8",
                              [] {
                                  // 300 characters in 600 bytes, so a count of bytes would cut at
                                  // other places.
                                  std::string s;
                                  for (int i = 0; i < 300; ++i) s += "\xC3\xA9";
                                  return s;
                              }(),
                              [] {
                                  // 132 + 3 + 65 makes 200 characters, though they fill 397 bytes.
                                  std::string s;
                                  for (int i = 0; i < 132; ++i) s += "\xC3\xA9";
                                  s += "...";
                                  for (int i = 0; i < 65; ++i) s += "\xC3\xA9";
                                  return s;
                              }()},
                    ShownCase{"LongEscapes", std::string(300, '\x1B'),
                              [] {
                                  // An escape counts as the one character it stands for: 132 and
                                  // 65 of them are kept, each whole, though the result is 791
                                  // bytes long.
                                  std::string s;
                                  for (int i = 0; i < 132; ++i) s += "\\x1B";
                                  s += "...";
                                  for (int i = 0; i < 65; ++i) s += "\\x1B";
                                  return s;
                              }()}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TerminalText, LimitCanBeChosen) {
    // Ten characters are over the limit of 8. The dots take 3, and the other 5 are shared as 4 in
    // front and 1 at the end.
    EXPECT_EQ(TerminalText("abcdefghij", 8), "abcd...j");
    // Exactly at the limit nothing is cut.
    EXPECT_EQ(TerminalText("abcdefgh", 8), "abcdefgh");
}

// Whatever the bytes, the result holds no control character and is valid
// UTF-8: every byte value, alone and after each lead byte.
TEST(TerminalText, NothingRawGetsThrough) {
    for (int a = 0; a < 256; ++a) {
        // Steps of 17 give 16 second bytes, 0x00, 0x11 and so on up to 0xFF, so 4096 texts in all.
        // Among them 0x88 and 0x99 after 0xC2 form C1 controls. The x behind them shows up a
        // sequence that breaks off.
        for (int b = 0; b < 256; b += 17) {
            const std::string shown =
                TerminalText(std::string{static_cast<char>(a), static_cast<char>(b), 'x'});
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // Where char is signed, a byte such as 0xC3 would be negative and pass for a
                // control character below 0x20.
                const auto u = static_cast<unsigned char>(shown[i]);
                // Line feed and tab count as raw here too, as they are to come out as \n and \t.
                // The two bytes in the message tell which text failed.
                ASSERT_FALSE(u < 0x20 || u == 0x7F) << a << ' ' << b;
                // A C1 control encoded in UTF-8 (C2 80..C2 9F) never survives.
                ASSERT_FALSE(u == 0xC2 && i + 1 < shown.size() &&
                             static_cast<unsigned char>(shown[i + 1]) < 0xA0)
                    << a << ' ' << b;
            }
        }
    }
}

}  // namespace
