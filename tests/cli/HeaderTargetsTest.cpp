// What "nrf2401 header" refuses to write over: its own input, through any
// link or spelling, any other configuration file, a header name that C99
// reads as a trigraph, a reserved prefix, a C file too large to put back.
// Each refusal writes nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "TempDir.h"
#include "TestSupport.h"

namespace {

using nrf::test::Nrf2401;
using TScratch = nrf::test::TTempDir;
// constexpr auto deduces a function pointer, which works only while the helper has a single
// overload; default arguments would not carry over to calls made through it.
constexpr auto ReadFile = nrf::test::ReadBytes;
constexpr auto WriteFile = nrf::test::WriteBytes;
constexpr auto FileExists = nrf::test::Exists;

// Ends the refusals that exit with 2, the usage errors; those that exit with 1 stop after their
// own line.
const std::string kUsageHeader = "Run 'nrf2401 header --help' for more information.\n";

// A scratch folder with radio.nrf and other.nrf, and the links the cases
// name: r.c -> radio.nrf (symbolic), same.h -> radio.nrf (hard), y.c = y.h.
struct TFolder {
    // Radio and Other keep the bytes as first written, so a test can tell afterwards whether a run
    // touched either file.
    TScratch Dir;
    std::string Radio;
    std::string Other;

    // The two runs write to standard output, and the differing channels (2 and 9) keep the files
    // from being equal, so one written over the other would show. The links need the files to be
    // there first. EXPECT_EQ is used because ASSERT_EQ returns from its function and does not
    // compile in a constructor; a failed link is reported and the test goes on.
    TFolder() {
        Radio = Nrf2401({"new", "-o", "-", "--rf-channel", "2"}).Out;
        Other = Nrf2401({"new", "-o", "-", "--rf-channel", "9"}).Out;
        WriteFile(Dir / "radio.nrf", Radio);
        WriteFile(Dir / "other.nrf", Other);
        WriteFile(Dir / "y.h", "/* an old header */\n");
        // A relative target is looked up from the folder that holds the link, so this works
        // whatever the current directory is. The hard links below take full paths, since link()
        // resolves both from the current directory.
        EXPECT_EQ(::symlink("radio.nrf", (Dir / "r.c").c_str()), 0);
        EXPECT_EQ(::link((Dir / "radio.nrf").c_str(), (Dir / "same.h").c_str()), 0);
        EXPECT_EQ(::link((Dir / "y.h").c_str(), (Dir / "y.c").c_str()), 0);
    }
};

struct TRefusal {
    const char* name;
    std::vector<std::string> args;  // "{dir}/" stands for the scratch folder
    int code;
    std::string err;  // likewise
};
// GoogleTest finds this by the argument's namespace and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const TRefusal& c, std::ostream* os) {
    *os << c.name;
}

class HeaderTarget : public testing::TestWithParam<TRefusal> {};

// Only the six characters of the mark are replaced, so "{dir}/./x.h" keeps its "./" and still
// reaches the tool as another spelling. The search starts again from the front each time, which
// ends because the folder's path does not hold the mark itself.
std::string InDir(std::string text, const TScratch& dir) {
    for (std::size_t at; (at = text.find("{dir}/")) != std::string::npos;) text.replace(at, 6, dir / "");
    return text;
}

// The listing is taken after the folder is filled and before the run, so that the run alone can
// change it. Listing and contents are both compared: a stray x.h shows in the first, a header
// written over radio.nrf in the second. y.c needs no check of its own, being the same file as y.h.
TEST_P(HeaderTarget, IsRefusedAndNothingIsWritten) {
    TFolder f;
    std::vector<std::string> args;
    for (const std::string& a : GetParam().args) args.push_back(InDir(a, f.Dir));
    const auto before = f.Dir.Entries();
    const auto r = Nrf2401(args);
    EXPECT_EQ(r.Code, GetParam().code);
    EXPECT_EQ(r.Err, InDir(GetParam().err, f.Dir));
    EXPECT_EQ(ReadFile(f.Dir / "radio.nrf"), f.Radio);
    EXPECT_EQ(ReadFile(f.Dir / "other.nrf"), f.Other);
    EXPECT_EQ(ReadFile(f.Dir / "y.h"), "/* an old header */\n");
    EXPECT_EQ(f.Dir.Entries(), before);
}

// Follows the path as the command line gave it, not the file it leads to: the symbolic link case
// expects "{dir}/r.c" in the message, not radio.nrf.
const std::string kOwnInput = " is the configuration file the header is made from; nothing written\n";

// In the case where --source is "./x.h", no x.h exists yet, so the match must come from the paths;
// y.c and y.h share no spelling, so there it must come from the files themselves. The backslash in
// "h?\?=.h" keeps an older compiler from turning the trigraph into # here; the tool receives two
// plain question marks. The last argument names each test after its case, so names must be unique
// and hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderTarget,
    testing::Values(
        TRefusal{"OutputIsFile",
                 {"header", "{dir}/radio.nrf", "-o", "{dir}/radio.nrf"},
                 1,
                 "nrf2401: error: {dir}/radio.nrf" + kOwnInput},
        TRefusal{"OutputIsFileByAnotherSpelling",
                 {"header", "{dir}/radio.nrf", "-o", "{dir}/./radio.nrf"},
                 1,
                 "nrf2401: error: {dir}/./radio.nrf" + kOwnInput},
        TRefusal{"OutputIsAHardLinkOfFile",
                 {"header", "{dir}/radio.nrf", "--style", "portable", "-o", "{dir}/same.h"},
                 1,
                 "nrf2401: error: {dir}/same.h" + kOwnInput},
        TRefusal{"OutputIsAConfigurationFileWithFileForgotten",
                 {"header", "-o", "{dir}/radio.nrf"},
                 1,
                 "nrf2401: error: {dir}/radio.nrf is an nRF2401 configuration file; nothing written\n"},
        TRefusal{
            "SourceLinksToFile",
            {"header", "{dir}/radio.nrf", "--style", "portable", "--source", "{dir}/r.c", "-o", "{dir}/x.h"},
            1,
            "nrf2401: error: {dir}/r.c" + kOwnInput},
        TRefusal{"SourceIsFile",
                 {"header", "{dir}/radio.nrf", "--style", "portable", "--source", "{dir}/radio.nrf", "-o",
                  "{dir}/x.h"},
                 1,
                 "nrf2401: error: {dir}/radio.nrf" + kOwnInput},
        TRefusal{"SourceIsAnotherConfigurationFile",
                 {"header", "{dir}/radio.nrf", "--style", "portable", "--source", "{dir}/other.nrf", "-o",
                  "{dir}/x.h"},
                 1,
                 "nrf2401: error: {dir}/other.nrf is an nRF2401 configuration file; nothing written\n"},
        TRefusal{"SourceIsTheHeaderByAnotherSpelling",
                 {"header", "--style", "portable", "--source", "{dir}/./x.h", "-o", "{dir}/x.h"},
                 2,
                 "nrf2401: error: --source names the header file itself\n" + kUsageHeader},
        TRefusal{"SourceIsAHardLinkOfTheHeader",
                 {"header", "--style", "portable", "--source", "{dir}/y.c", "-o", "{dir}/y.h"},
                 2,
                 "nrf2401: error: --source names the header file itself\n" + kUsageHeader},
        TRefusal{"TrigraphInTheHeaderName",
                 {"header", "--style", "portable", "--source", "{dir}/src.c", "-o", "{dir}/h?\?=.h"},
                 1,
                 "nrf2401: error: 'h?\?=.h' holds ?\?, which C reads as a trigraph\n"},
        TRefusal{"PrefixIsAnUnderscore",
                 {"header", "--style", "portable", "--prefix", "_", "-o", "{dir}/x.h"},
                 2,
                 "nrf2401: error: --prefix: '_' makes reserved names such as __configuration (a leading _ or "
                 "a __ is "
                 "reserved): use a letter first and no _ at the end or twice\n" +
                     kUsageHeader},
        TRefusal{"PrefixBeginsWithAnUnderscore",
                 {"header", "--style", "portable", "--prefix", "_X", "-o", "{dir}/x.h"},
                 2,
                 "nrf2401: error: --prefix: '_X' makes reserved names such as _X_CONFIGURATION_SIZE (a "
                 "leading _ or a __ "
                 "is reserved): use a letter first and no _ at the end or twice\n" +
                     kUsageHeader}),
    [](const auto& p) { return std::string(p.param.name); });

// What stays allowed: a header over an old header, the C file beside it.
TEST(HeaderTarget, AnOldHeaderIsReplaced) {
    // This is TEST, not TEST_P: it shares the suite's name but not its fixture, so GetParam() is
    // not to be had here.
    TFolder f;
    const auto r = Nrf2401({"header", f.Dir / "radio.nrf", "-o", f.Dir / "y.h"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    // Read through y.c, the other hard link to y.h. Finding the new text there shows that the old
    // file was written in place; a new file renamed over y.h would leave y.c with the old comment.
    EXPECT_NE(ReadFile(f.Dir / "y.c").find("#define"), std::string::npos);
    const auto p = Nrf2401({"header", f.Dir / "radio.nrf", "--style", "portable", "--source", f.Dir / "n.c",
                            "-o", f.Dir / "n.h"});
    EXPECT_EQ(p.Code, 0) << p.Err;
    EXPECT_EQ(ReadFile(f.Dir / "radio.nrf"), f.Radio);
}

// The C file is read so that it can be put back when the header fails; one
// above the cap is refused as a configuration file is, by size.
TEST(HeaderTarget, TooLargeSourceIsRefusedBySize) {
    // The size is 1048577 bytes, one more than 1 MiB. Newlines alone do not make a configuration
    // file, so only the size can cause the refusal. x.h must be absent at the end: the C file is
    // judged before the header is created.
    TScratch dir;
    const std::string big(1024 * 1024 + 1, '\n');
    WriteFile(dir / "big.c", big);
    const auto r = Nrf2401({"header", "--style", "portable", "--source", dir / "big.c", "-o", dir / "x.h"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: " + (dir / "big.c") +
                         " is too large to be the C file of an nRF2401 header; nothing written\n");
    EXPECT_EQ(ReadFile(dir / "big.c"), big);
    EXPECT_FALSE(FileExists(dir / "x.h"));
}

}  // namespace
