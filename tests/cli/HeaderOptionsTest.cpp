// What the portable header takes from the command line into C: a storage,
// a prefix, file names in its comments and the source file's #include line.
// A value the header cannot hold is refused before anything is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TempDir.h"
#include "TestSupport.h"

namespace {

using nrf::test::Nrf2401;
using TScratch = nrf::test::TTempDir;
constexpr auto ReadFile = nrf::test::ReadBytes;

const std::string kStorageIs =
    ": a storage is one identifier such as PROGMEM, __code or __flash, or __attribute__((...))\n"
    "Run 'nrf2401 header --help' for more information.\n";

// Tokens that would make "const uint8_t STORAGE name[15]" no C: a usage
// error, and no file.
TEST(HeaderStorage, WhatNoDeclarationHoldsIsAUsageError) {
    const struct {
        const char* storage;
        const char* why;
    } cases[] = {
        {",", " is not a storage"},
        {"1", " is not a storage"},
        {"()", " is not a storage"},
        {"\"x\"", " is not a storage"},
        {"a b", " is not a storage"},
        {"[1]", " is not a storage"},
        {"typedef", " is a keyword of C or C++"},
        {"static", " is a keyword of C or C++"},
        {"extern", " is a keyword of C or C++"},
        {"sizeof", " is a keyword of C or C++"},
        {"const", " is written by the header already"},
    };
    for (const auto& c : cases) {
        TScratch dir;
        const auto r = Nrf2401({"header", "--style", "portable", "--storage", c.storage, "--source",
                                dir / "radio.c", "-o", dir / "radio.h"});
        EXPECT_EQ(r.Code, 2) << c.storage;
        EXPECT_EQ(r.Err, "nrf2401: error: --storage: '" + std::string(c.storage) + "'" + c.why + kStorageIs);
        EXPECT_EQ(dir.Entries(), std::set<std::string>()) << c.storage;
    }
    for (const char* storage : {"PROGMEM", "__code", "__flash", "__attribute__((section(\".cfg\")))"}) {
        TScratch dir;
        const auto r =
            Nrf2401({"header", "--style", "portable", "--storage", storage, "-o", dir / "radio.h"});
        EXPECT_EQ(r.Code, 0) << storage << ": " << r.Err;
        EXPECT_NE(ReadFile(dir / "radio.h").find("#define NRF2401_STORAGE " + std::string(storage) + "\n"),
                  std::string::npos);
    }
}

// The clocking routine includes PREFIX_pins.h: a prefix whose file name
// would pass 255 bytes is refused, one that fits is taken.
TEST(HeaderPrefix, FileNamesMadeOfItFit) {
    TScratch dir;
    const std::string longest(248, 'r');
    auto r =
        Nrf2401({"header", "--style", "portable", "--driver", "--prefix", longest, "-o", dir / "radio.h"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(ReadFile(dir / "radio.h").find("#include \"" + longest + "_pins.h\""), std::string::npos);
    TScratch other;
    r = Nrf2401({"header", "--style", "portable", "--driver", "--prefix", std::string(300, 'r'), "-o",
                 other / "radio.h"});
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(r.Err.rfind("nrf2401: error: --prefix: a prefix of 300 characters makes the file name rrr", 0),
              0u)
        << r.Err;
    EXPECT_NE(r.Err.find("r_pins.h, longer than the 255 bytes a file name may have\n"), std::string::npos)
        << r.Err;
    EXPECT_EQ(other.Entries(), std::set<std::string>());
}

// A right-to-left override in the configuration file's name: the header
// and the source file name it escaped. In the header's name, which the
// #include line must spell as it is, it is refused.
TEST(HeaderNames, InvisibleCharactersNeverReachTheC) {
    const std::string rlo = "\xE2\x80\xAE";
    TScratch dir;
    const std::string file = dir / ("radio" + rlo + "h.nrf");
    ASSERT_EQ(Nrf2401({"new", "-o", file}).Code, 0);
    auto r =
        Nrf2401({"header", file, "--style", "portable", "--source", dir / "radio.c", "-o", dir / "radio.h"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    for (const char* name : {"radio.h", "radio.c"}) {
        const std::string text = ReadFile(dir / name);
        EXPECT_EQ(text.find(rlo), std::string::npos) << name;
        EXPECT_NE(text.find("radio\\u202Eh.nrf"), std::string::npos) << name;
    }
    TScratch other;
    r = Nrf2401(
        {"header", "--style", "portable", "--source", other / "radio.c", "-o", other / ("r" + rlo + ".h")});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err,
              "nrf2401: error: 'r\\u202E.h' holds U+202E, an invisible character, which cannot be named in "
              "an #include line of the source file\n");
    EXPECT_EQ(other.Entries(), std::set<std::string>());
}

// The #include line of the source file names the header without its
// folders, as Windows separates them too.
TEST(HeaderNames, SourceIncludesTheHeaderByItsOwnName) {
    TScratch dir;
#ifdef _WIN32
    const std::string sep = "\\";
#else
    const std::string sep = "/";
#endif
    const std::string folder = dir.Path() + sep + "include";
    std::filesystem::create_directory(dir / "include");
    const auto r = Nrf2401({"header", "--style", "portable", "-o", folder + sep + "radio.h", "--source",
                            folder + sep + "radio.c"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(ReadFile(dir / "include/radio.c").find("\n#include \"radio.h\"\n"), std::string::npos);
}

#ifndef _WIN32
// A backslash is a character of a POSIX file name, and cannot stand in the
// #include line.
TEST(HeaderNames, BackslashInAPosixNameIsRefused) {
    TScratch dir;
    const auto r =
        Nrf2401({"header", "--style", "portable", "--source", dir / "radio.c", "-o", dir / "in\\radio.h"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err,
              "nrf2401: error: 'in\\radio.h' cannot be named in an #include line of the source file\n");
}
#endif

}  // namespace
