/*
 * Checks how the text of a number field is judged: empty, in range, out of range, or not a number
 * at all. The first test runs a table of texts around the limits of four fields and prints the
 * field and text on a mismatch. The second checks the message kept with a field's limit, and that
 * text which cannot be converted throws instead of giving a result.
 */
#include <gtest/gtest.h>

#include "word/Errors.h"
#include "word/FieldChecks.h"

namespace {

using nrf::TFieldCheck;
using nrf::TSettingId;

struct CheckCase {
    TSettingId field;
    const char* text;
    TFieldCheck result;
};

TEST(CheckNumberField, LimitsOfEachField) {
    // Hexadecimal text is converted before the limit is applied: $7C is 124 and passes, 0x7D is
    // 125 and does not.
    const CheckCase cases[] = {
        {TSettingId::Ch1Payload, "", TFieldCheck::Empty},
        {TSettingId::Ch1Payload, "0", TFieldCheck::InRange},
        {TSettingId::Ch1Payload, "31", TFieldCheck::InRange},
        {TSettingId::Ch1Payload, "32", TFieldCheck::OutOfRange},
        {TSettingId::Ch2Payload, "230", TFieldCheck::OutOfRange},
        {TSettingId::Ch2Payload, "-1", TFieldCheck::OutOfRange},
        {TSettingId::AddressWidth, "5", TFieldCheck::InRange},
        {TSettingId::AddressWidth, "6", TFieldCheck::OutOfRange},
        {TSettingId::AddressWidth, "x6", TFieldCheck::OutOfRange},
        {TSettingId::AddressWidth, "-7", TFieldCheck::OutOfRange},
        {TSettingId::RFChannel, "124", TFieldCheck::InRange},
        {TSettingId::RFChannel, "$7C", TFieldCheck::InRange},
        {TSettingId::RFChannel, "0x7D", TFieldCheck::OutOfRange},
        {TSettingId::RFChannel, "125", TFieldCheck::OutOfRange},
        {TSettingId::RFChannel, "$FFFFFFFF", TFieldCheck::OutOfRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nrf::CheckNumberField(c.field, c.text), c.result)
            << static_cast<int>(c.field) << " " << c.text;
}

TEST(CheckNumberField, MessagesAndConversionErrors) {
    EXPECT_STREQ(nrf::FieldLimit(TSettingId::Ch2Payload).Message, "Payload length is out of range !");
    EXPECT_STREQ(nrf::FieldLimit(TSettingId::AddressWidth).Message, "Address Width is out of range !");
    EXPECT_STREQ(nrf::FieldLimit(TSettingId::RFChannel).Message, "RF Channel is out of range !");
    // Neither text converts: "-" has no digits, and "a" is a hexadecimal digit without the prefix
    // that makes "x6" readable above.
    EXPECT_THROW(nrf::CheckNumberField(TSettingId::RFChannel, "-"), nrf::EConvertError);
    EXPECT_THROW(nrf::CheckNumberField(TSettingId::AddressWidth, "a"), nrf::EConvertError);
}

}  // namespace
