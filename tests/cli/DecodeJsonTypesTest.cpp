// decode's JSON as the tool prints it follows the JSON type rule of
// formats/JsonTypes.h (tested there) for every row of the settings table.

#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"
#include "word/SettingTable.h"

namespace {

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
