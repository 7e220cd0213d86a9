// The small text forms every output shares.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "word/TextForms.h"

namespace {

// A value wider than a byte is cut, not refused: 0x1FF keeps its low eight bits and prints as
// "FF".
TEST(TextForms, HexByteIsTwoUpperCaseDigitsOfTheLowByte) {
    EXPECT_EQ(nrf::HexByte(0x00), "00");
    EXPECT_EQ(nrf::HexByte(0x0A), "0A");
    EXPECT_EQ(nrf::HexByte(0xE7), "E7");
    EXPECT_EQ(nrf::HexByte(0x1FF), "FF");
}

TEST(TextForms, HexDigitValueReadsEitherCaseAndNothingElse) {
    // Going through every byte value also covers the upper half, which is negative where plain
    // char is signed.
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        int expected = -1;
        if (ch >= '0' && ch <= '9') expected = ch - '0';
        if (ch >= 'a' && ch <= 'f') expected = ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') expected = ch - 'A' + 10;
        EXPECT_EQ(nrf::HexDigitValue(ch), expected) << c;
    }
}

TEST(TextForms, DecimalIsPlain) {
    EXPECT_EQ(nrf::Decimal(0), "0");
    EXPECT_EQ(nrf::Decimal(-12), "-12");
    EXPECT_EQ(nrf::Decimal(1000000), "1000000");
    EXPECT_EQ(nrf::Decimal(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(TextForms, BinaryDigitsAndBitRanges) {
    // The second argument fixes the number of digits: zero is padded to "00", and 5 in one digit
    // is cut to "1", not widened.
    EXPECT_EQ(nrf::BinaryDigits(5, 3), "101");
    EXPECT_EQ(nrf::BinaryDigits(5, 1), "1");
    EXPECT_EQ(nrf::BinaryDigits(0, 2), "00");
    EXPECT_EQ(nrf::BitRangeText(119, 112), "119-112");
    EXPECT_EQ(nrf::BitRangeText(13, 13), "13");
}

TEST(TextForms, QuotedAndQuotedStart) {
    EXPECT_EQ(nrf::Quoted(""), "''");
    EXPECT_EQ(nrf::Quoted("ab c"), "'ab c'");
    // Twenty characters still fit whole; the twenty-first brings the cut and the three dots, which
    // stay inside the quotes.
    EXPECT_EQ(nrf::QuotedStart("12345678901234567890"), "'12345678901234567890'");
    EXPECT_EQ(nrf::QuotedStart("123456789012345678901"), "'12345678901234567890...'");
}

}  // namespace
