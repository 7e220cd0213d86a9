// WriteFileAtomically and ReadWholeFile on the system calls of the build,
// where POSIX and Win32 behave alike: one body for each test, the faults
// from the platform's table (tests/support/FileFaults*.cpp). What differs
// is in AtomicFileTest.cpp (modes, owners, hard links, the in-place write's
// faults, a size the system does not tell) and AtomicFileWin32Test.cpp
// (attributes, files in use, names Windows cannot hold, long paths).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "AtomicFileNames.h"
#include "FileFaults.h"
#include "SymbolicLinks.h"
#include "TestSupport.h"
#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/FileSystem.h"

namespace {

using namespace nrf::test::atomic;
using nrf::test::TStepFault;

TEST(WriteFileAtomically, TriesAnotherNameWhenTheTemporaryNameIsTaken) {
    const nrf::test::TNameTaken name = nrf::test::NameTaken();
    TTempDir dir;
    {
        TFaultInjector taken(name.step, name.err, 3);
        EXPECT_EQ(WriteFileAtomically(dir / "f", "data"), std::error_code());
        EXPECT_EQ(taken.Hits(), 3);
    }
    {
        TFaultInjector alwaysTaken(name.step, name.err);
        EXPECT_EQ(WriteFileAtomically(dir / "f", "other"), name.everyNameTaken);
        EXPECT_EQ(alwaysTaken.Hits(), 16);
    }
    EXPECT_EQ(nrf::test::ReadBytes(dir / "f"), "data");
    EXPECT_EQ(dir.Entries(), Names{"f"});
}

// Taken names are tried again with new random names, a bounded number of
// times: then the save gives up with the platform's error ("File access
// denied" either way).
TEST(WriteFileAtomically, GivesUpWhenEveryTemporaryNameIsTaken) {
    const nrf::test::TNameTaken name = nrf::test::NameTaken();
    TTempDir dir;
    nrf::test::WriteBytes(dir / "f", "old");
    TFaultInjector taken(name.step, name.err);
    EXPECT_EQ(WriteFileAtomically(dir / "f", "new"), name.everyNameTaken);
    EXPECT_EQ(taken.Hits(), 16);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "f"), "old");
    EXPECT_EQ(dir.Entries(), Names{"f"});
}

// Names another user cannot foresee, so nobody can create one first to
// block a save: ".<name>.<16 random hex digits>.tmp" beside the target.
TEST(WriteFileAtomically, TemporaryNamesAreRandomAndBesideTheTarget) {
    TTempDir dir;
    std::vector<std::string>& created = nrf::test::CreatedFiles();
    created.clear();
    {
        const nrf::TFileSystemOverride watching(nrf::test::CreationWatchingFileSystem());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(WriteFileAtomically(dir / "radio.nrf", "x"), std::error_code());
    }
    ASSERT_EQ(created.size(), 3u);
    const std::string prefix = dir / ".radio.nrf.";
    const std::regex random(R"([0-9a-f]{16}\.tmp)");
    for (const std::string& name : created) {
        EXPECT_EQ(name.substr(0, prefix.size()), prefix);
        EXPECT_TRUE(name.size() > prefix.size() && std::regex_match(name.substr(prefix.size()), random))
            << name;
    }
    EXPECT_EQ(Names(created.begin(), created.end()).size(), 3u) << "a name came twice";
    EXPECT_EQ(dir.Entries(), Names{"radio.nrf"});
}

// Short writes (and on POSIX interrupted ones) are carried on from where
// they stopped.
TEST(WriteFileAtomically, CarriesOnAfterShortWrites) {
    TTempDir dir;
    const nrf::TFileSystemOverride stuttering(nrf::test::ShortWritingFileSystem());
    const std::string text = "one byte at a time\r\n";
    EXPECT_EQ(WriteFileAtomically(dir / "f", text), std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(dir / "f"), text);
}

// A folder, a path through a missing folder or a file, no name and (per
// platform) a device, a pipe or a name too long: refused before a byte is
// written, and nothing left behind.
TEST(WriteFileAtomically, RefusesPathsThatAreNoFileToWrite) {
    TTempDir dir;
    ASSERT_TRUE(std::filesystem::create_directory(dir / "folder"));
    nrf::test::WriteBytes(dir / "plain", "x");
    const std::vector<nrf::test::TWriteRefusal> refusals = nrf::test::WriteRefusals(dir.Path());
    const Names before = dir.Entries();
    for (const nrf::test::TWriteRefusal& row : refusals)
        EXPECT_EQ(WriteFileAtomically(row.path, "data"), row.err) << row.path;
    EXPECT_EQ(dir.Entries(), before);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "plain"), "x");
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TTempDir dir;
    ASSERT_TRUE(std::filesystem::create_directory(dir / "real"));
    nrf::test::WriteBytes(dir / "real/config.nrf", "old");
    const nrf::test::TLinkMade link = nrf::test::MakeSymbolicLink("real/config.nrf", dir / "link.nrf");
    if (!link.Made && link.Refusable) GTEST_SKIP() << link.Why;
    ASSERT_TRUE(link.Made) << link.Why;
    EXPECT_EQ(WriteFileAtomically(dir / "link.nrf", "new"), std::error_code());
    EXPECT_TRUE(nrf::test::IsSymbolicLink(dir / "link.nrf"));
    EXPECT_EQ(nrf::test::ReadBytes(dir / "real/config.nrf"), "new");
    EXPECT_EQ(dir.Entries(), (Names{"link.nrf", "real"}));
}

// Every call of a replacement failing in turn: its error comes back, the
// old file (if any) is byte for byte what it was and the folder holds
// nothing new.
class WriteFileAtomicallyFault : public ::testing::TestWithParam<std::tuple<TStepFault, bool>> {};

TEST_P(WriteFileAtomicallyFault, LeavesTheFolderAsItWas) {
    const auto [fault, existing] = GetParam();
    TTempDir dir;
    const std::string path = dir / "target";
    const std::string old = "old content\r\nkept\r\n";
    if (existing) nrf::test::WriteBytes(path, old);
    const Names before = dir.Entries();

    TFaultInjector injector(fault.step, fault.err);
    EXPECT_EQ(WriteFileAtomically(path, "new content that must not land"),
              nrf::test::SystemErrorOf(fault.err));
    EXPECT_GT(injector.Hits(), 0) << "fault never reached";
    EXPECT_EQ(dir.Entries(), before);
    if (existing) {
        EXPECT_EQ(nrf::test::ReadBytes(path), old);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, WriteFileAtomicallyFault,
    ::testing::ValuesIn(nrf::test::ForNewAndExistingFile(nrf::test::AtomicWriteFaults())),
    [](const auto& row) {
        const TStepFault& f = std::get<0>(row.param);
        return nrf::test::FaultName(f.step, f.err, std::get<1>(row.param) ? "existing" : "new");
    });

TEST(ReadWholeFile, ReadsEveryByte) {
    TTempDir dir;
    std::string big;
    for (int i = 0; i < 40000; ++i) big += static_cast<char>(i % 251);
    nrf::test::WriteBytes(dir / "big", big);
    std::string got = "previous";
    EXPECT_EQ(ReadWholeFile(dir / "big", got, kCap), std::error_code());
    EXPECT_EQ(got, big);
}

// Up to the cap a file is read; one byte more is too large. A file above
// the cap is refused from its size alone, before a byte is read: also a
// huge one (sparse: 128 MiB cost no disk).
TEST(ReadWholeFile, RefusesFilesAboveTheCap) {
    TTempDir dir;
    const struct {
        const char* name;
        std::uintmax_t size;
        bool tooLarge;
    } cases[] = {
        {"AtTheCap", 4096, false}, {"OneByteMore", 4097, true}, {"Huge", std::uintmax_t{128} << 20, true}};
    const nrf::test::TCallFault readFault = nrf::test::ReadFaults().back();
    ASSERT_EQ(readFault.step, nrf::test::TStep::Read);
    for (const auto& c : cases) {
        if (c.size <= 4097) {
            nrf::test::WriteBytes(dir / "f", std::string(c.size, 'x'));
        } else {
            nrf::test::WriteBytes(dir / "f", "");
            std::filesystem::resize_file(dir / "f", c.size);
        }
        std::optional<TFaultInjector> noRead;
        if (c.tooLarge) noRead.emplace(readFault.step, readFault.err);
        std::string got = "previous";
        const std::error_code err = ReadWholeFile(dir / "f", got, 4096);
        if (c.tooLarge) {
            EXPECT_EQ(err, nrf::test::TooLargeError()) << c.name;
            EXPECT_EQ(err, nrf::kFileTooLarge) << c.name;
            EXPECT_EQ(got, "previous") << c.name;
            EXPECT_EQ(noRead->Hits(), 0) << c.name << ": read before refusing";
        } else {
            EXPECT_EQ(err, std::error_code()) << c.name;
            EXPECT_EQ(got, std::string(4096, 'x')) << c.name;
        }
    }
}

TEST(ReadWholeFile, FailuresLeaveTheOutputAlone) {
    TTempDir dir;
    std::filesystem::create_directory(dir / "folder");
    nrf::test::WriteBytes(dir / "plain", "x");
    for (const nrf::test::TReadRefusal& row : nrf::test::ReadRefusals(dir.Path())) {
        std::string got = "previous";
        EXPECT_EQ(ReadWholeFile(row.path, got, kCap), row.err) << row.path;
        EXPECT_EQ(got, "previous");
    }
}

TEST(ReadWholeFile, InjectedFailures) {
    TTempDir dir;
    nrf::test::WriteBytes(dir / "f", "content");
    for (const nrf::test::TCallFault& fault : nrf::test::ReadFaults()) {
        TFaultInjector injector(fault.step, fault.err);
        std::string got = "previous";
        EXPECT_EQ(ReadWholeFile(dir / "f", got, kCap), nrf::test::SystemErrorOf(fault.err))
            << nrf::test::StepName(fault.step);
        EXPECT_EQ(got, "previous");
        EXPECT_GT(injector.Hits(), 0);
    }
}

}  // namespace
