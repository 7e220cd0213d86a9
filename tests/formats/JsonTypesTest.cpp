// The JSON type of each setting follows from its row of the settings table,
// the same in every output: numbers are numbers, on/off is a boolean, a
// choice of numbers a number, any other choice its word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/JsonTypes.h"
#include "word/SettingTable.h"

namespace {

using nrf::TChoice;
using nrf::TSettingId;
using nrf::formats::TJsonType;

TEST(JsonTypes, OfEachSetting) {
    const struct {
        TSettingId id;
        TJsonType type;
    } cases[] = {
        {TSettingId::Ch1Payload, TJsonType::Integer},   {TSettingId::Ch1Address, TJsonType::String},
        {TSettingId::AddressWidth, TJsonType::Integer}, {TSettingId::RFChannel, TJsonType::Integer},
        {TSettingId::Mode, TJsonType::String},          {TSettingId::TwoChannel, TJsonType::Boolean},
        {TSettingId::Crc, TJsonType::Boolean},          {TSettingId::Direction, TJsonType::String},
        {TSettingId::Crystal, TJsonType::Integer},      {TSettingId::Power, TJsonType::Integer},
        {TSettingId::Rate, TJsonType::String},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nrf::formats::JsonTypeOf(nrf::Setting(c.id)), c.type) << nrf::Setting(c.id).Name;
    }
    // The CRC's length, kept while it is off.
    EXPECT_EQ(nrf::formats::ChoicesJsonType(nrf::Setting(TSettingId::Crc).Choices), TJsonType::Integer);
}

// The rule, for rows yet to come.
TEST(JsonTypes, OfAnyChoices) {
    const TChoice numbers[] = {{"-3", 0, 0, "", "", ""}, {"0", 1, 1, "", "", ""}, {"250", 2, 2, "", "", ""}};
    const TChoice notQuiteNumbers[] = {{"1", 0, 0, "", "", ""}, {"01", 1, 1, "", "", ""}};
    const TChoice words[] = {{"250k", 0, 0, "", "", ""}, {"1m", 1, 1, "", "", ""}};
    const TChoice onOff[] = {{"off", 0, 0, "", "", ""}, {"on", 1, 1, "", "", ""}};
    EXPECT_EQ(nrf::formats::ChoicesJsonType(numbers), TJsonType::Integer);
    EXPECT_EQ(nrf::formats::ChoicesJsonType(notQuiteNumbers), TJsonType::String);
    EXPECT_EQ(nrf::formats::ChoicesJsonType(words), TJsonType::String);
    EXPECT_EQ(nrf::formats::ChoicesJsonType(onOff), TJsonType::Boolean);
    EXPECT_EQ(nrf::formats::JsonChoiceValue(numbers, numbers[0]), "-3");
    EXPECT_EQ(nrf::formats::JsonChoiceValue(words, words[1]), "\"1m\"");
    EXPECT_EQ(nrf::formats::JsonChoiceValue(onOff, onOff[1]), "true");
    EXPECT_EQ(nrf::formats::JsonChoiceValue(onOff, onOff[0]), "false");
}

}  // namespace
