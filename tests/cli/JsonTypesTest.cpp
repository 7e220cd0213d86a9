// The JSON type of each setting follows from its row of the settings table,
// the same in every output: numbers are numbers, on/off is a boolean, a
// choice of numbers a number, any other choice its word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "cli/JsonTypes.h"
#include "word/SettingTable.h"

namespace {

using nrf::TChoice;
using nrf::TSettingId;
using nrf::cli::TJsonType;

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
        EXPECT_EQ(nrf::cli::JsonTypeOf(nrf::Setting(c.id)), c.type) << nrf::Setting(c.id).Name;
    }
    // The CRC's length, kept while it is off.
    EXPECT_EQ(nrf::cli::ChoicesJsonType(nrf::Setting(TSettingId::Crc).Choices), TJsonType::Integer);
}

// The rule, for rows yet to come.
TEST(JsonTypes, OfAnyChoices) {
    const TChoice numbers[] = {{"-3", 0, 0, "", "", ""}, {"0", 1, 1, "", "", ""}, {"250", 2, 2, "", "", ""}};
    const TChoice notQuiteNumbers[] = {{"1", 0, 0, "", "", ""}, {"01", 1, 1, "", "", ""}};
    const TChoice words[] = {{"250k", 0, 0, "", "", ""}, {"1m", 1, 1, "", "", ""}};
    const TChoice onOff[] = {{"off", 0, 0, "", "", ""}, {"on", 1, 1, "", "", ""}};
    EXPECT_EQ(nrf::cli::ChoicesJsonType(numbers), TJsonType::Integer);
    EXPECT_EQ(nrf::cli::ChoicesJsonType(notQuiteNumbers), TJsonType::String);
    EXPECT_EQ(nrf::cli::ChoicesJsonType(words), TJsonType::String);
    EXPECT_EQ(nrf::cli::ChoicesJsonType(onOff), TJsonType::Boolean);
    EXPECT_EQ(nrf::cli::JsonChoiceValue(numbers, numbers[0]), "-3");
    EXPECT_EQ(nrf::cli::JsonChoiceValue(words, words[1]), "\"1m\"");
    EXPECT_EQ(nrf::cli::JsonChoiceValue(onOff, onOff[1]), "true");
    EXPECT_EQ(nrf::cli::JsonChoiceValue(onOff, onOff[0]), "false");
}

// decode's JSON holds one member per row, typed by the rule.
TEST(JsonTypes, DecodeOutputFollowsThem) {
    const auto off =
        nrf::test::Nrf2401({"decode", "--format", "json", "00 00 00 00 00 00 00 00 00 00 00 00 02 6F 01"});
    EXPECT_NE(off.Out.find("\n  \"two_channel\": false,\n  \"crc\": false,\n  \"crc_length\": 16,\n"),
              std::string::npos)
        << off.Out;
    EXPECT_NE(off.Out.find("\n  \"mode\": \"shockburst\",\n"), std::string::npos) << off.Out;
    EXPECT_NE(off.Out.find("\n  \"crystal\": 16,\n  \"power\": 0,\n  \"rate\": \"250k\",\n"),
              std::string::npos)
        << off.Out;
    for (const nrf::TSettingRow& row : nrf::kSettingTable) {
        std::string key(row.Name);
        for (char& c : key) c = c == '-' ? '_' : c;
        EXPECT_NE(off.Out.find("\n  \"" + key + "\": "), std::string::npos) << key;
    }
}

}  // namespace
