// "-" as the FILE reads the configuration from standard input, "-o -"
// writes to standard output, and standard input is read up to a cap.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "Examples.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "cli/StandardInput.h"

namespace {

constexpr auto CrLf = [](const std::vector<std::string>& lines) { return nrf::test::CrLfLines(lines); };
using nrf::test::Nrf2401;
constexpr auto ReadFile = nrf::test::ReadBytes;
using TScratch = nrf::test::TTempDir;
constexpr auto WriteFile = nrf::test::WriteBytes;

const std::string kChannel2 = "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05\n";

std::string Channel2File() {
    std::vector<std::string> lines = nrf::test::DefaultConfigurationLines();
    for (std::string& line : lines) {
        if (line == "RF Channel=0") line = "RF Channel=2";
    }
    return CrLf(lines);
}

// Each command that reads a FILE reads "-" from standard input, and gives
// what it gives for the same bytes in a file, named "<stdin>".
TEST(StandardInput, EveryCommandReadsTheFileFromIt) {
    TScratch dir;
    const std::string text = Channel2File();
    WriteFile(dir / "radio.nrf", text);
    const std::vector<std::vector<std::string>> commands = {
        {"word"},
        {"word", "--format", "json"},
        {"header", "-o", "-"},
        {"check", "--strict"},
        {"check", "--format", "json"},
        {"set", "--direction", "tx", "-o", "-"},
    };
    for (const auto& command : commands) {
        std::vector<std::string> fromStdin = command;
        std::vector<std::string> fromFile = command;
        fromStdin.insert(fromStdin.begin() + 1, "-");
        fromFile.insert(fromFile.begin() + 1, dir / "radio.nrf");
        const auto piped = Nrf2401(fromStdin, text);
        auto read = Nrf2401(fromFile);
        // The file's name as the text shows it and as JSON escapes it (its
        // backslashes, on Windows).
        std::string escaped;
        for (const char c : dir / "radio.nrf") escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
        for (const std::string& name : {escaped, dir / "radio.nrf"}) {
            for (std::size_t at; (at = read.Out.find(name)) != std::string::npos;)
                read.Out.replace(at, name.size(), "<stdin>");
        }
        EXPECT_EQ(piped.Code, read.Code) << command[0];
        EXPECT_EQ(piped.Out, read.Out) << command[0];
        EXPECT_FALSE(piped.Out.empty()) << command[0];
    }
    EXPECT_EQ(Nrf2401({"word", "-"}, text).Out, kChannel2);
}

TEST(StandardInput, FindingsNameItAsCompilersDo) {
    std::string text = Channel2File();
    text.replace(text.find("RF Channel=2"), 12, "RF Channel=200");
    const auto r = Nrf2401({"word", "-"}, text);
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "<stdin>:9: error: rf-channel: '200' is out of range (0 to 124)\n");
    EXPECT_EQ(r.Out, "");
}

TEST(StandardInput, SetWithoutOutputWritesStandardOutput) {
    const auto r = Nrf2401({"set", "-", "--rf-channel", "5"}, "; mine\r\n" + Channel2File());
    EXPECT_EQ(r.Code, 0) << r.Err;
    std::string expected = "; mine\r\n" + Channel2File();
    expected.replace(expected.find("RF Channel=2"), 12, "RF Channel=5");
    EXPECT_EQ(r.Out, expected);
}

TEST(StandardInput, WhatIsNoConfigurationIsRefused) {
    for (const std::string& input : {std::string(), std::string("#define X 1\n")}) {
        const auto r = Nrf2401({"header", "-"}, input);
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Err, "nrf2401: error: <stdin> is not an nRF2401 configuration file\n");
    }
}

// Far beyond any configuration file: refused, as a file that size is. (The
// reader itself and decode's reading are tested with the input limits.)
TEST(StandardInput, IsReadUpToACap) {
    const std::string huge = Channel2File() + std::string(nrf::cli::kMaxStandardInput, ';');
    const auto r = Nrf2401({"word", "-"}, huge);
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: <stdin> is too large to be an nRF2401 configuration file\n");
    EXPECT_EQ(r.Out, "");
}

// "-o -" wherever a command writes a file.
TEST(StandardOutput, DashAsTheOutput) {
    TScratch dir;
    WriteFile(dir / "radio.nrf", Channel2File());
    EXPECT_EQ(Nrf2401({"new", "--rf-channel", "2", "-o", "-"}).Out, Channel2File());
    EXPECT_EQ(Nrf2401({"decode", kChannel2, "-o", "-"}).Out, Channel2File());
    EXPECT_EQ(Nrf2401({"set", dir / "radio.nrf", "-o", "-"}).Out, Channel2File());
    EXPECT_EQ(Nrf2401({"header", dir / "radio.nrf", "-o", "-"}).Out.size(), 608u);
    EXPECT_EQ(ReadFile(dir / "radio.nrf"), Channel2File());
}

}  // namespace
