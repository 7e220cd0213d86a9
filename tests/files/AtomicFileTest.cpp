#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "TestSupport.h"
#include "files/AtomicFile.h"
#include "files/FileSystem.h"

namespace {

using nrf::ReadWholeFile;
using nrf::WriteFileAtomically;
using nrf::test::TFaultInjector;
using nrf::test::TStep;
using nrf::test::TTempDir;
using Names = std::set<std::string>;

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(WriteFileAtomically, CreatesTheFileWithTheUmaskMode) {
    TTempDir dir;
    const mode_t mask = ::umask(022);
    EXPECT_EQ(WriteFileAtomically(dir / "new.h", "abc\r\n"), 0);
    ::umask(mask);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "new.h"), "abc\r\n");
    EXPECT_EQ(ModeOf(dir / "new.h"), 0644u);
    EXPECT_EQ(dir.Entries(), Names{"new.h"});
}

TEST(WriteFileAtomically, ReplacesAllOfALongerFileAndKeepsItsMode) {
    TTempDir dir;
    const std::string path = dir / "old.nrf";
    nrf::test::WriteBytes(path, std::string(10000, 'o'));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_EQ(WriteFileAtomically(path, "short"), 0);
    EXPECT_EQ(nrf::test::ReadBytes(path), "short");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(dir.Entries(), Names{"old.nrf"});
}

TEST(WriteFileAtomically, WritesEmptyContent) {
    TTempDir dir;
    nrf::test::WriteBytes(dir / "f", "old");
    EXPECT_EQ(WriteFileAtomically(dir / "f", ""), 0);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "f"), "");
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TTempDir dir;
    ASSERT_EQ(::mkdir((dir / "real").c_str(), 0755), 0);
    nrf::test::WriteBytes(dir / "real/config.nrf", "old");
    ASSERT_EQ(::symlink("real/config.nrf", (dir / "link.nrf").c_str()), 0);
    EXPECT_EQ(WriteFileAtomically(dir / "link.nrf", "new"), 0);
    struct stat info {};
    ASSERT_EQ(::lstat((dir / "link.nrf").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(nrf::test::ReadBytes(dir / "real/config.nrf"), "new");
    EXPECT_EQ(dir.Entries(), (Names{"link.nrf", "real"}));
}

TEST(WriteFileAtomically, CreatesTheFileADanglingLinkNames) {
    TTempDir dir;
    ASSERT_EQ(::mkdir((dir / "real").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("real/config.nrf", (dir / "link.nrf").c_str()), 0);
    ASSERT_EQ(::symlink("link.nrf", (dir / "chain.nrf").c_str()), 0);
    EXPECT_EQ(WriteFileAtomically(dir / "chain.nrf", "new"), 0);
    struct stat info {};
    ASSERT_EQ(::lstat((dir / "chain.nrf").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::lstat((dir / "link.nrf").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(nrf::test::ReadBytes(dir / "real/config.nrf"), "new");
    EXPECT_EQ(dir.Entries(), (Names{"chain.nrf", "link.nrf", "real"}));
}

TEST(WriteFileAtomically, RelativeNameLandsInTheWorkingFolder) {
    TTempDir dir;
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
    const int created = WriteFileAtomically("rel.nrf", "one");
    const int replaced = WriteFileAtomically("rel.nrf", "two");
    ASSERT_EQ(::chdir(previous), 0);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "rel.nrf"), "two");
    EXPECT_EQ(dir.Entries(), Names{"rel.nrf"});
}

TEST(WriteFileAtomically, RefusesPathsThatAreNoFileToWrite) {
    TTempDir dir;
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    nrf::test::WriteBytes(dir / "plain", "x");
    const struct {
        std::string path;
        int err;
    } table[] = {{dir / "folder", EISDIR},
                 {dir / "folder/", EISDIR},
                 {dir / "pipe", EINVAL},
                 {dir / "missing/f.nrf", ENOENT},
                 {dir / "plain/f.nrf", ENOTDIR},
                 {"", ENOENT},
                 {dir / std::string(300, 'n'), ENAMETOOLONG}};
    for (const auto& row : table) EXPECT_EQ(WriteFileAtomically(row.path, "data"), row.err) << row.path;
    EXPECT_EQ(dir.Entries(), (Names{"folder", "pipe", "plain"}));
    EXPECT_EQ(nrf::test::ReadBytes(dir / "plain"), "x");
}

TEST(WriteFileAtomically, TriesAnotherNameWhenTheTemporaryNameIsTaken) {
    TTempDir dir;
    TFaultInjector taken(TStep::OpenCreate, EEXIST, 3);
    EXPECT_EQ(WriteFileAtomically(dir / "f", "data"), 0);
    EXPECT_EQ(taken.Hits(), 3);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "f"), "data");
    EXPECT_EQ(dir.Entries(), Names{"f"});
}

TEST(WriteFileAtomically, CarriesOnAfterShortAndInterruptedWrites) {
    TTempDir dir;
    nrf::TFileSystem stuttering = nrf::CurrentFileSystem();
    stuttering.Write = [](int fd, const void* buffer, std::size_t) -> ssize_t {
        static bool interrupt = true;
        interrupt = !interrupt;
        if (interrupt) {
            errno = EINTR;
            return -1;
        }
        return nrf::RealFileSystem().Write(fd, buffer, 1);
    };
    nrf::TFileSystemOverride guard(stuttering);
    const std::string text = "one byte at a time\r\n";
    EXPECT_EQ(WriteFileAtomically(dir / "f", text), 0);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "f"), text);
}

// Every step that can fail: the errno comes back, the old file (if any) is
// byte for byte what it was and the folder holds nothing new.
struct Fault {
    TStep step;
    int err;
    bool onlyForExistingFile;
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << nrf::test::StepName(f.step) << " fails with " << f.err;
}

class WriteFileAtomicallyFault : public ::testing::TestWithParam<std::tuple<Fault, bool>> {};

TEST_P(WriteFileAtomicallyFault, LeavesTheFolderAsItWas) {
    const auto [fault, existing] = GetParam();
    TTempDir dir;
    const std::string path = dir / "target";
    const std::string old = "old content\r\nkept\r\n";
    if (existing) nrf::test::WriteBytes(path, old);
    const Names before = dir.Entries();

    TFaultInjector injector(fault.step, fault.err);
    EXPECT_EQ(WriteFileAtomically(path, "new content that must not land"), fault.err);
    EXPECT_GT(injector.Hits(), 0) << "fault never reached";
    EXPECT_EQ(dir.Entries(), before);
    if (existing) {
        EXPECT_EQ(nrf::test::ReadBytes(path), old);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, WriteFileAtomicallyFault,
    ::testing::ValuesIn(nrf::test::ForNewAndExistingFile<Fault>(
        {Fault{TStep::Stat, EIO, false}, Fault{TStep::Access, EACCES, true},
         Fault{TStep::Access, EROFS, true}, Fault{TStep::RealPath, ENOMEM, true},
         Fault{TStep::OpenCreate, EACCES, false}, Fault{TStep::OpenCreate, EMFILE, false},
         Fault{TStep::Fchmod, EPERM, true}, Fault{TStep::Write, ENOSPC, false},
         Fault{TStep::Write, EDQUOT, false}, Fault{TStep::Fsync, EIO, false}, Fault{TStep::Close, EIO, false},
         Fault{TStep::Rename, EXDEV, false}, Fault{TStep::Rename, EBUSY, false}})),
    [](const auto& row) {
        const Fault f = std::get<0>(row.param);
        return nrf::test::FaultName(f.step, f.err, std::get<1>(row.param) ? "existing" : "new");
    });

// ---- Reading ---------------------------------------------------------------

TEST(ReadWholeFile, ReadsEveryByte) {
    TTempDir dir;
    std::string big;
    for (int i = 0; i < 40000; ++i) big += static_cast<char>(i % 251);
    nrf::test::WriteBytes(dir / "big", big);
    std::string got = "previous";
    EXPECT_EQ(ReadWholeFile(dir / "big", got), 0);
    EXPECT_EQ(got, big);
}

TEST(ReadWholeFile, FailuresLeaveTheOutputAlone) {
    TTempDir dir;
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);  // must not block
    nrf::test::WriteBytes(dir / "plain", "x");
    const struct {
        std::string path;
        int err;
    } table[] = {{dir / "missing", ENOENT},
                 {dir / "folder", EISDIR},
                 {dir / "pipe", EINVAL},
                 {dir / "plain/x", ENOTDIR},
                 {"", ENOENT}};
    for (const auto& row : table) {
        std::string got = "previous";
        EXPECT_EQ(ReadWholeFile(row.path, got), row.err) << row.path;
        EXPECT_EQ(got, "previous");
    }
}

TEST(ReadWholeFile, InjectedFailures) {
    TTempDir dir;
    nrf::test::WriteBytes(dir / "f", "content");
    for (const auto& [step, err] :
         {std::pair{TStep::OpenRead, EACCES}, std::pair{TStep::Fstat, EIO}, std::pair{TStep::Read, EIO}}) {
        TFaultInjector injector(step, err);
        std::string got = "previous";
        EXPECT_EQ(ReadWholeFile(dir / "f", got), err) << nrf::test::StepName(step);
        EXPECT_EQ(got, "previous");
        EXPECT_GT(injector.Hits(), 0);
    }
}

}  // namespace
