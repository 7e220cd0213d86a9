#include <gtest/gtest.h>

#include "word/Errors.h"
#include "word/FieldChecks.h"

namespace {

using nrf::TFieldCheck;
using nrf::TNumberField;

struct CheckCase {
    TNumberField field;
    const char* text;
    TFieldCheck result;
};

TEST(CheckNumberField, LimitsOfEachField) {
    const CheckCase cases[] = {
        {TNumberField::RXChannel1PayloadLength, "", TFieldCheck::Empty},
        {TNumberField::RXChannel1PayloadLength, "0", TFieldCheck::InRange},
        {TNumberField::RXChannel1PayloadLength, "31", TFieldCheck::InRange},
        {TNumberField::RXChannel1PayloadLength, "32", TFieldCheck::OutOfRange},
        {TNumberField::RXChannel2PayloadLength, "230", TFieldCheck::OutOfRange},
        {TNumberField::RXChannel2PayloadLength, "-1", TFieldCheck::OutOfRange},
        {TNumberField::AddressWidth, "5", TFieldCheck::InRange},
        {TNumberField::AddressWidth, "6", TFieldCheck::OutOfRange},
        {TNumberField::AddressWidth, "x6", TFieldCheck::OutOfRange},
        {TNumberField::AddressWidth, "-7", TFieldCheck::OutOfRange},
        {TNumberField::RFChannel, "124", TFieldCheck::InRange},
        {TNumberField::RFChannel, "$7C", TFieldCheck::InRange},
        {TNumberField::RFChannel, "0x7D", TFieldCheck::OutOfRange},
        {TNumberField::RFChannel, "125", TFieldCheck::OutOfRange},
        {TNumberField::RFChannel, "$FFFFFFFF", TFieldCheck::OutOfRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nrf::CheckNumberField(c.field, c.text), c.result) << static_cast<int>(c.field) << " " << c.text;
}

TEST(CheckNumberField, MessagesAndConversionErrors) {
    EXPECT_STREQ(nrf::FieldLimit(TNumberField::RXChannel2PayloadLength).Message, "Payload length is out of range !");
    EXPECT_STREQ(nrf::FieldLimit(TNumberField::AddressWidth).Message, "Address Width is out of range !");
    EXPECT_STREQ(nrf::FieldLimit(TNumberField::RFChannel).Message, "RF Channel is out of range !");
    EXPECT_THROW(nrf::CheckNumberField(TNumberField::RFChannel, "-"), nrf::EConvertError);
    EXPECT_THROW(nrf::CheckNumberField(TNumberField::AddressWidth, "a"), nrf::EConvertError);
}

}  // namespace
