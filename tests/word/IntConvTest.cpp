/*
 * Pins down which texts convert to a 32-bit integer and which are refused, through two tables and
 * one separate case. Accepted texts go through the throwing conversion alone. Refused ones go
 * through both forms: the optional one has to come back empty, and the exception has to carry the
 * whole text. Leading spaces pass, trailing ones do not.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "word/Errors.h"
#include "word/IntConv.h"

namespace {

struct Accepted {
    const char* text;
    std::int32_t value;
};
// The text, not bytes, in the test lists.
void PrintTo(const Accepted& c, std::ostream* os) {
    *os << '"' << c.text << "\" gives " << c.value;
}

class IntConvAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(IntConvAccepts, GivesTheValue) {
    EXPECT_EQ(nrf::StrToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hexadecimal texts may fill all 32 bits, so $FFFFFFFF is -1 and its negation -$FFFFFFFF is 1.
// Decimal ones must fit the signed range, which 2147483648 in the refused table misses by one.
INSTANTIATE_TEST_SUITE_P(
    Table, IntConvAccepts,
    ::testing::Values(Accepted{"0", 0}, Accepted{"7", 7}, Accepted{"007", 7}, Accepted{"+7", 7},
                      Accepted{"-7", -7}, Accepted{"   7", 7}, Accepted{" -7", -7}, Accepted{"$7", 7},
                      Accepted{"x1F", 31}, Accepted{"X1f", 31}, Accepted{"0x7C", 124}, Accepted{"0X7c", 124},
                      Accepted{"-$10", -16}, Accepted{"+0x10", 16}, Accepted{"$FFFFFFFF", -1},
                      Accepted{"$80000000", INT32_MIN}, Accepted{"$000000000000001", 1},
                      Accepted{"-$FFFFFFFF", 1}, Accepted{"2147483647", INT32_MAX},
                      Accepted{"-2147483648", INT32_MIN}, Accepted{"-00000000002147483648", INT32_MIN},
                      Accepted{"0", 0}, Accepted{"-0", 0}));

class IntConvRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(IntConvRejects, NamesTheWholeText) {
    const std::string text = GetParam();
    EXPECT_FALSE(nrf::TryStrToInt(text).has_value());
    try {
        nrf::StrToInt(text);
        FAIL() << "accepted \"" << text << '"';
    } catch (const nrf::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
        EXPECT_EQ(e.Text(), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntConvRejects,
                         ::testing::Values("", " ", "+", "-", "$", "x", "0x", "-$", "7 ", "\t7", "- 7", "+-7",
                                           "$ 5", "$-1", "$x5", "$0x", "0x$5", "1e3", "12a", "abc",
                                           "2147483648", "-2147483649", "99999999999", "$100000000",
                                           "0x1FFFFFFFF", "7\n", "\xff"));

TEST(IntConv, NulByteIsShownInTheMessage) {
    // The literal is split so that \0 and the 2 do not join into one octal escape, and the length
    // 3 keeps the string from ending at the NUL byte.
    const std::string text(
        "1\0"
        "2",
        3);
    try {
        nrf::StrToInt(text);
        FAIL() << "accepted";
    } catch (const nrf::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1\\02' is not a valid integer value");
        EXPECT_EQ(e.Text(), text);
    }
}

}  // namespace
