// The memory a load and a save take, counted by the test allocator, and
// what happens when there is none: the file is named, nothing changes.

#include <gtest/gtest.h>

#include <string>

#include "Examples.h"
#include "TestAllocator.h"
#include "TestSupport.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"
#include "files/HeaderWord.h"

namespace {

using nrf::TRadioSettings;
using nrf::test::PeakHeap;
using nrf::test::ReadBytes;
using nrf::test::TTempDir;
using nrf::test::WriteBytes;

constexpr std::size_t kCap = nrf::kMaxConfigurationFileSize;

std::string DefaultFile() {
    std::string text;
    for (const std::string& line : nrf::test::DefaultConfigurationLines()) text += line + "\r\n";
    return text;
}

// Lines of one kind up to near the cap (a save may grow the file by a few
// bytes), the configuration at the end.
std::string Filled(const std::string& line) {
    const std::string tail = DefaultFile();
    std::string text;
    while (text.size() + line.size() + tail.size() + 100 <= kCap) text += line;
    return text + tail;
}

// Heap taken on top of what was held before.
template <class F>
std::size_t PeakOf(F&& operation) {
    const std::size_t before = nrf::test::HeapInUse();
    nrf::test::ResetPeak();
    operation();
    return PeakHeap() - before;
}

// A load costs the file's bytes plus an index of a few bytes per section
// or key line; a save adds the keys it writes. The worst files for the
// index are all short section or key lines.
TEST(Memory, LoadAndSaveTakeAFewTimesTheFileSize) {
    const struct {
        const char* name;
        std::string text;
        double loadAtMost;  // times the file's size
        double saveAtMost;
    } cases[] = {
        {"LongLine", "; " + std::string(kCap - 2000, 'x') + "\r\n" + DefaultFile(), 1.1, 1.1},
        {"EmptyLines", Filled("\n"), 1.1, 1.1},
        {"Comments", Filled("; a comment of forty bytes or so......\r\n"), 1.1, 1.1},
        {"ShortSections", Filled("[a]\n"), 5.5, 5.5},
        {"ShortKeys", "[RXChannel 1]\n" + Filled("a=\n"), 5.5, 5.5},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        ASSERT_LE(c.text.size(), kCap) << c.name;
        WriteBytes(dir / "f.nrf", c.text);
        const double size = static_cast<double>(c.text.size());
        TRadioSettings s;
        const std::size_t load = PeakOf([&] { nrf::LoadConfiguration(dir / "f.nrf", s); });
        EXPECT_LE(static_cast<double>(load), c.loadAtMost * size) << c.name << ": " << load << " bytes";
        const std::size_t save =
            PeakOf([&] { nrf::SaveConfiguration(nrf::test::FullExampleSettings(), dir / "f.nrf"); });
        EXPECT_LE(static_cast<double>(save), c.saveAtMost * size) << c.name << ": " << save << " bytes";
        std::cout << "[ memory   ] " << c.name << ": load " << load << " bytes, save " << save
                  << " bytes for " << c.text.size() << "\n";
    }
}

// An ordinary C source of nearly the cap: functions, comments, directives
// and other arrays, then the configuration array, as a firmware file that
// decode reads holds them.
std::string OrdinaryCFile() {
    const std::string chunk =
        "/* Clock one byte out on the radio's data line, most significant bit first. */\n"
        "static void send_byte(uint8_t value)\n{\n"
        "    for (int8_t bit = 7; bit >= 0; --bit) {\n"
        "        RADIO_DATA = (value >> bit) & 1u;  // data before the clock edge\n"
        "        RADIO_CLK1 = 1;\n        RADIO_CLK1 = 0;\n    }\n}\n"
        "#define RADIO_PINS(x) ((x) << 2)\n"
        "static const uint8_t masks[8] = { 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80 };\n"
        "static const char greeting[] = \"configuration[] = { 1 }\";\n\n";
    const std::string tail =
        "const uint8_t configuration[15] = { 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, "
        "0x78, "
        "0x9A, 0xA3, 0x91, 0xC8 };\n";
    std::string text;
    while (text.size() + chunk.size() + tail.size() <= kCap) text += chunk;
    return text + tail;
}

// Taking the configuration array out of a C file costs the file's bytes and
// little more: the tokens are looked at one at a time, never kept in a list.
TEST(Memory, DecodeOfACFileTakesAtMostTwiceItsSize) {
    TTempDir dir;
    const std::string text = OrdinaryCFile();
    WriteBytes(dir / "radio.c", text);
    nrf::TWordBytes bytes{};
    const std::size_t peak = PeakOf([&] { bytes = nrf::ReadConfigurationArray(dir / "radio.c"); });
    EXPECT_EQ(bytes[2], 0xA1);
    EXPECT_LE(static_cast<double>(peak), 2.0 * static_cast<double>(text.size())) << peak << " bytes";
    std::cout << "[ memory   ] decode of " << text.size() << " bytes of C: " << peak << " bytes\n";
}

// Out of memory while loading: the message names the file, the settings
// stay. While saving: the save's own message, the old file stays.
TEST(Memory, OutOfMemoryNamesTheFile) {
    TTempDir dir;
    const std::string path = dir / "radio.nrf";
    const std::string old = Filled("; note\r\n");
    WriteBytes(path, old);
    const TRadioSettings start = nrf::test::FullExampleSettings();
    {
        nrf::test::TRefuseLargeAllocations refuse(64 * 1024);
        TRadioSettings s = start;
        try {
            nrf::LoadConfiguration(path, s);
            ADD_FAILURE() << "loaded";
        } catch (const nrf::ELoadError& e) {
            EXPECT_EQ(e.what(), path + ": Out of memory");
        }
        EXPECT_EQ(s, start);
        try {
            nrf::SaveConfiguration(s, path);
            ADD_FAILURE() << "saved";
        } catch (const nrf::EIniWriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + path);
            EXPECT_EQ(e.SystemError(), nrf::kOutOfMemory);
        }
        EXPECT_GT(refuse.Refused(), 0);
    }
    EXPECT_TRUE(ReadBytes(path) == old);
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"radio.nrf"});
}

}  // namespace
