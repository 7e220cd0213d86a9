// decode and word are inverses over the words a window can produce, through
// the real commands: the configuration file decode writes, and the JSON
// whose keys and values are the SETTINGS options.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestSupport.h"

namespace {

using nrf::test::Nrf2401;
using nrf::test::TTempDir;

// A random word the window can produce: payloads and width in whole bytes
// within their ranges, a crystal code that names a frequency, channel <= 124.
std::string RandomWord(std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int bytes[15];
    bytes[0] = pick(0, 31) * 8;
    bytes[1] = pick(0, 31) * 8;
    for (int i = 2; i < 12; ++i) bytes[i] = pick(0, 255);
    bytes[12] = (pick(0, 5) * 8) << 2 | pick(0, 3);
    bytes[13] = pick(0, 7) << 5 | pick(0, 4) << 2 | pick(0, 3);
    bytes[14] = pick(0, 124) << 1 | pick(0, 1);
    std::string hex;
    for (int b : bytes) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X", b);
        hex += (hex.empty() ? "" : " ") + std::string(buf);
    }
    return hex;
}

TEST(RoundTrip, DecodeToFileThenWordGivesTheWordBack) {
    TTempDir dir;
    const std::string file = dir / "decoded.nrf";
    std::mt19937 rng(1234);
    for (int n = 0; n < 300; ++n) {
        const std::string word = RandomWord(rng);
        const auto decoded = Nrf2401({"decode", word, "-o", file});
        ASSERT_EQ(decoded.Code, 0) << word << "\n" << decoded.Err;
        const auto again = Nrf2401({"word", file});
        ASSERT_EQ(again.Code, 0) << word << "\n" << again.Err;
        ASSERT_EQ(again.Out, word + "\n");
    }
}

// The JSON of decode, fed back as options to word: its keys are the
// options' names, its values their words, typed (true and false for on and
// off, the CRC as on or off with its length beside it). The CRC length has
// no option of its own: with the CRC off it comes from a file made with it.
std::vector<std::string> OptionsFromJson(const std::string& json, const std::string& crc16File) {
    std::vector<std::string> args{"word"};
    if (json.find("\"crc\": false,\n  \"crc_length\": 16,") != std::string::npos) args.push_back(crc16File);
    bool crcOn = false;
    std::size_t at = 0;
    while ((at = json.find("\n  \"", at)) != std::string::npos) {
        const std::size_t keyEnd = json.find('"', at + 4);
        std::string key = json.substr(at + 4, keyEnd - at - 4);
        std::size_t valueAt = keyEnd + 3;
        std::size_t valueEnd = json.find_first_of(",\n", valueAt);
        std::string value = json.substr(valueAt, valueEnd - valueAt);
        at = valueEnd;
        // rate and chip_rate read the same bit; the chip's reading goes back
        // through --chip-rate.
        // The form's note and test field and the packets' time on the air
        // are read from the settings, not settings themselves.
        if (key == "word" || key == "frequency_mhz" || key == "rate" || key == "findings" ||
            key == "test_field" || key == "form_note" || key.find("_time_on_air_us") != std::string::npos)
            continue;
        if (key == "crc") {
            crcOn = value == "true";
            continue;
        }
        if (key == "crc_length") {
            key = "crc";
            if (!crcOn) value = "off";
        }
        if (value == "true") value = "on";
        if (value == "false") value = "off";
        if (value.front() == '"') value = value.substr(1, value.size() - 2);
        for (char& c : key) c = c == '_' ? '-' : c;
        args.push_back("--" + key);
        args.push_back(value);
    }
    return args;
}

TEST(RoundTrip, DecodeJsonSpeaksTheOptionsLanguage) {
    TTempDir dir;
    const std::string crc16 = dir / "crc16.nrf";
    ASSERT_EQ(Nrf2401({"new", "-o", crc16, "--crc", "16"}).Code, 0);
    std::mt19937 rng(99);
    int viaFile = 0;
    for (int n = 0; n < 200; ++n) {
        const std::string word = RandomWord(rng);
        const auto json = Nrf2401({"decode", "--format", "json", word});
        ASSERT_EQ(json.Code, 0) << word;
        const std::vector<std::string> args = OptionsFromJson(json.Out, crc16);
        const bool fromFile = args[1] == crc16;
        viaFile += fromFile ? 1 : 0;
        ASSERT_EQ(args.size(), (fromFile ? 2u : 1u) + 2u * 13u) << json.Out;  // every setting once
        const auto again = Nrf2401(args);
        ASSERT_EQ(again.Code, 0) << again.Err;
        ASSERT_EQ(again.Out, word + "\n") << json.Out;
    }
    EXPECT_GT(viaFile, 0);  // the CRC-off, 16-bit case was met
}

// Every form word prints decodes to the same settings.
TEST(RoundTrip, EveryPrintedFormDecodes) {
    std::mt19937 rng(5);
    for (int n = 0; n < 50; ++n) {
        const std::string word = RandomWord(rng);
        const auto file = Nrf2401({"decode", word}).Out;
        ASSERT_FALSE(file.empty());
        TTempDir dir;
        const auto saved = Nrf2401({"decode", word, "-o", dir / "w.nrf"});
        ASSERT_EQ(saved.Code, 0);
        for (const char* format : {"hex", "c", "bits"}) {
            const std::string printed = Nrf2401({"word", dir / "w.nrf", "--format", format}).Out;
            EXPECT_EQ(Nrf2401({"decode", printed}).Out, file) << format << ": " << printed;
        }
    }
}

}  // namespace
