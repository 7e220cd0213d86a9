/*
 * Checks the conversions between numbers, hex text and strings of binary digits against tables of
 * fixed cases. Numbers and hex bytes become digit strings, highest bit first, with bits above the
 * wanted width dropped; BinToHex turns such strings back into hex. Bad hex text must raise
 * EConvertError with an exact message.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "word/BitText.h"
#include "word/Errors.h"

namespace {

TEST(IntToBin, KeepsBitsTopDownToZero) {
    // The second number is the highest bit kept, so the text has one digit more than it: 2 with
    // top 6 gives seven digits. 256 needs bit 8 and so reads as zeros with top 7.
    const std::tuple<std::int32_t, int, const char*> cases[] = {
        {2, 6, "0000010"},   {40, 5, "101000"},
        {32, 7, "00100000"}, {256, 7, "00000000"},
        {-1, 6, "1111111"},  {-8, 7, "11111000"},
        {1, 0, "1"},         {INT32_MIN, 31, "10000000000000000000000000000000"},
    };
    for (const auto& [value, top, bits] : cases) EXPECT_EQ(nrf::IntToBin(value, top), bits) << value;
}

TEST(ByteToBin, IsTheLowEightBits) {
    // 300 is 256 + 44, and 44 remains as 00101100. Negative numbers show their two's complement
    // bits.
    const std::pair<std::int32_t, const char*> cases[] = {
        {5, "00000101"}, {255, "11111111"}, {300, "00101100"}, {-1, "11111111"}, {INT32_MIN, "00000000"}};
    for (const auto& [value, bits] : cases) EXPECT_EQ(nrf::ByteToBin(value), bits) << value;
}

TEST(HexByteToBin, ReadsHexOfEitherCase) {
    const std::pair<const char*, const char*> cases[] = {{"a1", "10100001"},  {"A1", "10100001"},
                                                         {"F", "00001111"},   {"0", "00000000"},
                                                         {"1FF", "11111111"}, {"FFFFFFFF", "11111111"}};
    for (const auto& [text, bits] : cases) EXPECT_EQ(nrf::HexByteToBin(text), bits) << text;
}

TEST(HexByteToBin, ErrorNamesTheTextWithItsDollar) {
    // The dollar is put in front before the text is converted, so it shows in the message, even
    // alone for an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"", "'$' is not a valid integer value"},     {" 5", "'$ 5' is not a valid integer value"},
        {"-1", "'$-1' is not a valid integer value"}, {"g", "'$g' is not a valid integer value"},
        {"G1", "'$G1' is not a valid integer value"}, {"x5", "'$x5' is not a valid integer value"},
        {"0x", "'$0x' is not a valid integer value"}};
    for (const auto& [text, message] : cases) {
        try {
            nrf::HexByteToBin(text);
            // Reached only when nothing was thrown; without it an accepted bad text would pass
            // unnoticed.
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const nrf::EConvertError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(BinToHex, OneDigitPerFourPaddedInFront) {
    // "10110" is filled up to 00010110 and gives 16, while an empty text has no group of four and
    // stays empty.
    const std::pair<const char*, const char*> cases[] = {{"00000101", "05"}, {"11111111", "FF"},
                                                         {"10110", "16"},    {"1", "1"},
                                                         {"", ""},           {"1010101111001101", "ABCD"}};
    for (const auto& [bits, hex] : cases) EXPECT_EQ(nrf::BinToHex(bits), hex) << bits;
}

}  // namespace
