// nrf2401 set changes settings in a configuration file as the window's Open
// and Save would, keeping everything else; new and decode -o write into
// configuration files only.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRun.h"
#include "Examples.h"
#include "TempDir.h"
#include "TestSupport.h"

namespace {

constexpr auto CrLf = [](const std::vector<std::string>& lines) { return nrf::test::CrLfLines(lines); };
constexpr auto FileExists = nrf::test::Exists;
using nrf::test::Nrf2401;
constexpr auto ReadFile = nrf::test::ReadBytes;
using TScratch = nrf::test::TTempDir;
constexpr auto WriteFile = nrf::test::WriteBytes;

// A hand-kept file: a comment, a section of its own, a key of its own in a
// configuration section, and an LF-only line among CR LF ones.
std::string HandKept(const std::string& channel = "9", const std::string& direction = "RX=1\r\nTX=0") {
    std::string text = "; bench radio, rev B\r\n[Board]\r\nSerial=0042\r\n" +
                       CrLf(nrf::test::DefaultConfigurationLines()) + "[Notes]\nkept as it is\n";
    text.replace(text.find("RF Channel=0"), 12, "RF Channel=" + channel);
    text.replace(text.find("RX=1\r\nTX=0"), 10, direction);
    text.replace(text.find("[CRC]\r\n"), 7, "[CRC]\r\nOwn=1\r\n");
    return text;
}

class Set : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) const {
        WriteFile(dir / name, text);
        return dir / name;
    }
    TScratch dir;
};

TEST_F(Set, ChangesTheSettingsAndKeepsEverythingElse) {
    const std::string file = Write("radio.nrf", HandKept());
    const auto r = Nrf2401({"set", file, "--rf-channel", "5", "--direction", "tx"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(ReadFile(file), HandKept("5", "RX=0\r\nTX=1"));
    EXPECT_EQ(Nrf2401({"word", file}).Out, "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 0A\n");
}

TEST_F(Set, WithoutOptionsWritesTheSameSettings) {
    const std::string file = Write("radio.nrf", HandKept());
    EXPECT_EQ(Nrf2401({"set", file}).Code, 0);
    EXPECT_EQ(ReadFile(file), HandKept());
}

// Numbers that change are saved in plain decimal, as a save does; a key
// whose value stays keeps its text.
TEST_F(Set, NumbersAsASaveWritesThem) {
    const std::string file = Write("radio.nrf", HandKept("0x7C"));
    EXPECT_EQ(Nrf2401({"set", file, "--ch1-payload", "007"}).Code, 0);
    const std::string text = ReadFile(file);
    EXPECT_NE(text.find("\r\nRF Channel=0x7C\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[RXChannel 1]\r\nPayload length=7\r\n"), std::string::npos) << text;
    EXPECT_EQ(Nrf2401({"set", file, "--rf-channel", "124"}).Code, 0);
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_EQ(Nrf2401({"set", file, "--rf-channel", "0x7B"}).Code, 0);
    EXPECT_NE(ReadFile(file).find("\r\nRF Channel=123\r\n"), std::string::npos) << ReadFile(file);
}

// A field check that fails, in an option or in the file, changes nothing.
TEST_F(Set, FailedCheckChangesNothing) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> options;
        std::string err;  // "{file}" for the file's name
    } cases[] = {
        {"OptionOutOfRange",
         HandKept(),
         {"--rf-channel", "125"},
         "nrf2401: error: --rf-channel: '125' is out of range (0 to 124)\n"},
        {"AddressOption",
         HandKept(),
         {"--ch1-address", "C2C2"},
         "nrf2401: error: --ch1-address: 'C2C2' is not an address: 5 hex bytes, as C0FFEE1234, "
         "C0:FF:EE:12:34, C0 FF EE 12 34, C0-FF-EE-12-34 or 0xC0FFEE1234\n"},
        {"FileValue",
         HandKept("abc"),
         {"--direction", "tx"},
         "{file}:12: error: rf-channel: 'abc' is not a valid integer value\n"},
    };
    for (const auto& c : cases) {
        const std::string file = Write("radio.nrf", c.text);
        const auto r = Nrf2401([&] {
            std::vector<std::string> args{"set", file};
            args.insert(args.end(), c.options.begin(), c.options.end());
            return args;
        }());
        std::string err = c.err;
        if (const auto at = err.find("{file}"); at != std::string::npos) err.replace(at, 6, file);
        EXPECT_EQ(r.Code, 1) << c.name;
        EXPECT_EQ(r.Err, err) << c.name;
        EXPECT_EQ(ReadFile(file), c.text) << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / ""), {}), 1) << c.name;
    }
    // The option that mends the file's value lets it through.
    const std::string file = Write("radio.nrf", HandKept("abc"));
    EXPECT_EQ(Nrf2401({"set", file, "--rf-channel", "9"}).Code, 0);
    EXPECT_EQ(ReadFile(file), HandKept());
}

TEST_F(Set, NeedsAConfigurationFile) {
    const std::string missing = dir / "missing.nrf";
    auto r = Nrf2401({"set", missing, "--rf-channel", "2"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: " + missing + ": File not found\n");
    EXPECT_FALSE(FileExists(missing));

    const std::string header = Write("nRF2401.h", "#define TX_MODE 4\r\n");
    r = Nrf2401({"set", header, "--rf-channel", "2"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: " + header + " is not an nRF2401 configuration file\n");
    EXPECT_EQ(ReadFile(header), "#define TX_MODE 4\r\n");
}

TEST_F(Set, OutputElsewhere) {
    const std::string file = Write("radio.nrf", HandKept());
    EXPECT_EQ(Nrf2401({"set", file, "--rf-channel", "5", "-o", dir / "copy.nrf"}).Code, 0);
    EXPECT_EQ(ReadFile(dir / "copy.nrf"), HandKept("5"));
    EXPECT_EQ(ReadFile(file), HandKept());

    // Over another configuration file: replaced whole. Over anything else: refused.
    WriteFile(dir / "copy.nrf", CrLf({"[CRC]", "Mine=1"}));
    EXPECT_EQ(Nrf2401({"set", file, "--rf-channel", "6", "-o", dir / "copy.nrf"}).Code, 0);
    EXPECT_EQ(ReadFile(dir / "copy.nrf"), HandKept("6"));
    const std::string header = Write("nRF2401.h", "#define TX_MODE 4\r\n");
    const auto r = Nrf2401({"set", file, "-o", header});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: " + header +
                         " exists and is not an nRF2401 configuration file; nothing written\n");
    EXPECT_EQ(ReadFile(header), "#define TX_MODE 4\r\n");
}

TEST_F(Set, ThroughALinkChangesTheFileItNames) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links are POSIX's here";
#endif
    const std::string file = Write("radio.nrf", HandKept());
    std::filesystem::create_symlink("radio.nrf", dir / "link.nrf");
    EXPECT_EQ(Nrf2401({"set", dir / "link.nrf", "--rf-channel", "5"}).Code, 0);
    EXPECT_EQ(ReadFile(file), HandKept("5"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.nrf"));
}

// new -o and decode -o onto a file that is not a configuration file (a C
// header given by mistake) write nothing; an empty file is fine.
TEST_F(Set, NewAndDecodeWriteIntoConfigurationFilesOnly) {
    const std::string word = "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05";
    const std::vector<std::vector<std::string>> commands = {{"new", "--rf-channel", "2", "-o"},
                                                            {"decode", word, "-o"}};
    for (std::vector<std::string> args : commands) {
        const std::string header = Write("nRF2401.h", "#define TX_MODE 4\r\n");
        args.push_back(header);
        const auto r = Nrf2401(args);
        EXPECT_EQ(r.Code, 1) << args[0];
        EXPECT_EQ(r.Err, "nrf2401: error: " + header +
                             " exists and is not an nRF2401 configuration file; nothing written\n");
        EXPECT_EQ(ReadFile(header), "#define TX_MODE 4\r\n") << args[0];

        const std::string empty = Write("empty.nrf", "");
        args.back() = empty;
        EXPECT_EQ(Nrf2401(args).Code, 0) << args[0];
        EXPECT_EQ(Nrf2401({"word", empty}).Out, word + "\n") << args[0];
    }
}

}  // namespace
