// WriteFileAtomically and ReadWholeFile on the system calls of the build,
// where POSIX and Win32 behave alike: one body for each test, the faults
// from the platform's table (tests/support/FileFaults*.cpp). What differs
// is in AtomicFileTest.cpp and AtomicFileWin32Test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "FileFaults.h"
#include "SymbolicLinks.h"
#include "TestSupport.h"
#include "files/AtomicFile.h"

namespace {

using nrf::ReadWholeFile;
using nrf::WriteFileAtomically;
using nrf::test::TFaultInjector;
using nrf::test::TStepFault;
using nrf::test::TTempDir;
using Names = std::set<std::string>;

// Well above every file these tests read; the cap has tests of its own.
constexpr std::size_t kCap = std::size_t{1} << 20;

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
