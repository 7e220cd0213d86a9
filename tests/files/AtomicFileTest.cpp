#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>

#include "AtomicFileNames.h"
#include "TestSupport.h"
#include "files/AtomicFile.h"
#include "files/ErrorCodes.h"
#include "files/FileSystem.h"

namespace {

using namespace nrf::test::atomic;

struct stat StatOf(const std::string& path) {
    struct stat info = {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

mode_t ModeOf(const std::string& path) {
    // The mask drops the file type and keeps the permissions together with the set-user-ID,
    // set-group-ID and sticky bits: 0100640 becomes 0640. A mask of 0777 would hide the very bits
    // that one of the tests below looks for.
    return StatOf(path).st_mode & 07777;
}

TEST(WriteFileAtomically, CreatesTheFileWithTheUmaskMode) {
    TTempDir dir;
    // The umask belongs to the whole process, so it is fixed for one call and put back at once.
    // The save is checked with EXPECT, not ASSERT, as an early return would leave the changed mask
    // to later tests. The expected mode is 0666 without the bits of 022, which is 0644.
    const mode_t mask = ::umask(022);
    EXPECT_EQ(WriteFileAtomically(dir / "new.h", "abc\r\n"), std::error_code());
    ::umask(mask);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "new.h"), "abc\r\n");
    EXPECT_EQ(ModeOf(dir / "new.h"), 0644u);
    EXPECT_EQ(dir.Entries(), Names{"new.h"});
}

TEST(WriteFileAtomically, ReplacesAllOfALongerFileAndKeepsItsMode) {
    TTempDir dir;
    const std::string path = dir / "old.nrf";
    // With 10000 old bytes against 5 new ones, any tail left over would show. Mode 0640 is chosen
    // because a new file under the common umask 022 would get 0644, so a mode that was not carried
    // over shows as well.
    nrf::test::WriteBytes(path, std::string(10000, 'o'));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_EQ(WriteFileAtomically(path, "short"), std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(path), "short");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(dir.Entries(), Names{"old.nrf"});
}

// Set-user-ID and set-group-ID on a file anyone may have edited would hand
// the owner's rights to its new content; sticky means nothing on a file.
TEST(WriteFileAtomically, DropsSetUserIdSetGroupIdAndStickyBits) {
    TTempDir dir;
    // Only the last three octal digits may survive: 04755 becomes 0755, 02750 becomes 0750, 01644
    // becomes 0644 and 07777 becomes 0777.
    for (const mode_t mode : {04755u, 02750u, 01644u, 07777u}) {
        const std::string path = dir / "special";
        nrf::test::WriteBytes(path, "old");
        // The mode is set after the content, since a write by an ordinary user can clear the
        // set-ID bits and the case would then test nothing.
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        EXPECT_EQ(WriteFileAtomically(path, "new"), std::error_code());
        EXPECT_EQ(ModeOf(path), mode & 0777) << std::oct << mode;
        EXPECT_EQ(nrf::test::ReadBytes(path), "new");
    }
}

// Root saving a user's file (sudo make) leaves it the user's. Needs root to
// give the file away in the first place; system_faults.sh tries it between
// real users.
TEST(WriteFileAtomically, KeepsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file away";
    TTempDir dir;
    const std::string path = dir / "theirs.nrf";
    nrf::test::WriteBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    // Keeping the owner would be no feat for a write in place. The inode number shows that a new
    // file took over the name and was given the old owner; the old file still exists while the new
    // one is made, so its number cannot be reused.
    const ino_t inode = StatOf(path).st_ino;
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::error_code());
    const struct stat after = StatOf(path);
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_NE(after.st_ino, inode) << "replaced, not written in place";
    EXPECT_EQ(nrf::test::ReadBytes(path), "new");
}

// A file with several names is written in place, so every name shows the
// new content; the inode, its links and its mode stay.
TEST(WriteFileAtomically, WritesAHardLinkedFileInPlace) {
    TTempDir dir;
    // Each case needs a different end of the write: "Longer" makes the file grow, "Shorter" has to
    // cut it from 5000 bytes to 5, and "Empty" has to cut it to nothing with no byte to write.
    const struct {
        const char* name;
        std::string old;
        std::string next;
    } cases[] = {{"Longer", "old", "new and longer"},
                 {"Shorter", std::string(5000, 'o'), "short"},
                 {"Empty", "old", ""}};
    for (const auto& c : cases) {
        const std::string a = dir / "a.nrf";
        const std::string b = dir / "b.nrf";
        nrf::test::WriteBytes(a, c.old);
        ASSERT_EQ(::chmod(a.c_str(), 0640), 0);
        ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
        const ino_t inode = StatOf(a).st_ino;
        EXPECT_EQ(WriteFileAtomically(a, c.next), std::error_code()) << c.name;
        EXPECT_EQ(nrf::test::ReadBytes(a), c.next) << c.name;
        // The second name is the real check. A rename would give the new content to a.nrf alone
        // and leave b.nrf with the old file.
        EXPECT_EQ(nrf::test::ReadBytes(b), c.next) << c.name;
        EXPECT_EQ(StatOf(a).st_ino, inode) << c.name;
        EXPECT_EQ(StatOf(a).st_nlink, 2u) << c.name;
        EXPECT_EQ(ModeOf(b), 0640u) << c.name;
        EXPECT_EQ(dir.Entries(), (Names{"a.nrf", "b.nrf"})) << c.name;
        // Both names go before the next case, because link fails with EEXIST when the second name
        // is still there.
        ASSERT_EQ(::unlink(a.c_str()), 0);
        ASSERT_EQ(::unlink(b.c_str()), 0);
    }
}

// A user who may write another user's file, but not give a new file that
// owner (fchown refused), writes it in place: the owner keeps the file.
TEST(WriteFileAtomically, WritesInPlaceWhenTheOwnerCannotBeKept) {
    TTempDir dir;
    const std::string path = dir / "theirs.nrf";
    nrf::test::WriteBytes(path, "old content, longer than the new");
    const ino_t inode = StatOf(path).st_ino;
    // EPERM is the refusal that leads to the write in place. Other errors of the same call, EIO
    // and EROFS in the fault table below, are reported and leave the old file alone.
    TFaultInjector notOurs(TStep::Fchown, EPERM);
    EXPECT_EQ(WriteFileAtomically(path, "new"), std::error_code());
    EXPECT_EQ(notOurs.Hits(), 1);
    EXPECT_EQ(nrf::test::ReadBytes(path), "new");
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(dir.Entries(), Names{"theirs.nrf"});
}

// A file system without space reservation still gets its in-place write.
TEST(WriteFileAtomically, InPlaceWithoutSpaceReservation) {
    TTempDir dir;
    nrf::test::WriteBytes(dir / "a", "old");
    ASSERT_EQ(::link((dir / "a").c_str(), (dir / "b").c_str()), 0);
    // EOPNOTSUPP says only that space cannot be reserved ahead, so the write goes on without it.
    // ENOSPC and EDQUOT from the same step stop the write, as the in-place faults below expect.
    TFaultInjector unsupported(TStep::Reserve, EOPNOTSUPP);
    EXPECT_EQ(WriteFileAtomically(dir / "a", "new and longer"), std::error_code());
    EXPECT_EQ(unsupported.Hits(), 1);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "b"), "new and longer");
}

// Empty content is a valid save and must replace the old bytes, not pass for nothing to do.
TEST(WriteFileAtomically, WritesEmptyContent) {
    TTempDir dir;
    nrf::test::WriteBytes(dir / "f", "old");
    EXPECT_EQ(WriteFileAtomically(dir / "f", ""), std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(dir / "f"), "");
}

TEST(WriteFileAtomically, CreatesTheFileADanglingLinkNames) {
    TTempDir dir;
    ASSERT_EQ(::mkdir((dir / "real").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("real/config.nrf", (dir / "link.nrf").c_str()), 0);
    ASSERT_EQ(::symlink("link.nrf", (dir / "chain.nrf").c_str()), 0);
    EXPECT_EQ(WriteFileAtomically(dir / "chain.nrf", "new"), std::error_code());
    struct stat info = {};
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
    // The results are kept and checked only after the return to the previous folder, since the
    // working folder is shared by the whole process. The two calls cover creating and replacing
    // under a name without any folder part.
    const std::error_code created = WriteFileAtomically("rel.nrf", "one");
    const std::error_code replaced = WriteFileAtomically("rel.nrf", "two");
    ASSERT_EQ(::chdir(previous), 0);
    EXPECT_EQ(created, std::error_code());
    EXPECT_EQ(replaced, std::error_code());
    EXPECT_EQ(nrf::test::ReadBytes(dir / "rel.nrf"), "two");
    EXPECT_EQ(dir.Entries(), Names{"rel.nrf"});
}

// A temporary name taken, every temporary name taken, random temporary
// names, short writes, paths that are no file to write, every call failing
// in turn, reading every byte, the read's cap and injected read failures:
// AtomicFileSharedTest.cpp.

// The in-place write of a hard-linked file: a fault before the first byte
// is written leaves the file as it was (a full disk shows at the
// reservation); a fault after it is still reported, and the file then holds
// the new bytes, perhaps followed by old ones. Links stay, no file is made.
struct InPlaceFault {
    TStep step;
    int err;
    // True where the file must still hold its old bytes. That includes the failing Write, because
    // the injected fault strikes before any byte has landed.
    bool beforeWriting;
};

void PrintTo(const InPlaceFault& f, std::ostream* os) {
    *os << nrf::test::StepName(f.step) << " fails with " << f.err;
}

class WriteInPlaceFault : public ::testing::TestWithParam<InPlaceFault> {};

TEST_P(WriteInPlaceFault, ReportedAndTheLinksStay) {
    const InPlaceFault fault = GetParam();
    TTempDir dir;
    const std::string old = "old content\r\n";
    const std::string next = "new content, longer than the old\r\n";
    // The second name is what sends the save down the in-place way; with a single name, steps such
    // as Reserve would not come into play.
    nrf::test::WriteBytes(dir / "a", old);
    ASSERT_EQ(::link((dir / "a").c_str(), (dir / "b").c_str()), 0);

    TFaultInjector injector(fault.step, fault.err);
    EXPECT_EQ(WriteFileAtomically(dir / "a", next), nrf::ErrnoError(fault.err));
    EXPECT_GT(injector.Hits(), 0) << "fault never reached";
    EXPECT_EQ(dir.Entries(), (Names{"a", "b"}));
    EXPECT_EQ(StatOf(dir / "a").st_nlink, 2u);
    // Read through the other name, which shows that both still lead to the same content.
    const std::string now = nrf::test::ReadBytes(dir / "b");
    if (fault.beforeWriting) {
        EXPECT_EQ(now, old);
    } else {
        // Only the beginning is compared, since a fault at the cut to length may leave old bytes
        // behind the new ones. A file shorter than the new content still fails.
        EXPECT_EQ(now.substr(0, next.size()), next);
    }
}

// The rows follow the course of the write: open, look at the file, reserve space, write, cut,
// flush, close. The flag turns false at the cut, which comes after the new bytes are in the file.
INSTANTIATE_TEST_SUITE_P(
    EachStep, WriteInPlaceFault,
    ::testing::Values(InPlaceFault{TStep::OpenWrite, EACCES, true}, InPlaceFault{TStep::Fstat, EIO, true},
                      InPlaceFault{TStep::Reserve, ENOSPC, true}, InPlaceFault{TStep::Reserve, EDQUOT, true},
                      InPlaceFault{TStep::Write, ENOSPC, true}, InPlaceFault{TStep::Ftruncate, EIO, false},
                      InPlaceFault{TStep::Fsync, EIO, false}, InPlaceFault{TStep::Close, EIO, false}),
    [](const auto& row) { return nrf::test::FaultName(row.param.step, row.param.err, "linked"); });

// ---- Reading ---------------------------------------------------------------

// A file whose size the system does not tell (st_size 0, as /proc files) or
// that grows while it is read is read only one byte past the limit.
TEST(ReadWholeFile, ReadsNoFurtherThanOneBytePastTheLimit) {
    // Static for the same reason as the list of names above: the replaced calls capture nothing.
    // Both are set again for each case.
    static std::size_t bytesRead;
    static off_t reportedSize;
    nrf::TFileSystem lying = nrf::CurrentFileSystem();
    lying.Fstat = [](int fd, struct stat* info) {
        const int result = nrf::RealFileSystem().Fstat(fd, info);
        // Only the size is falsified, after the real call, so the file still counts as a regular
        // one.
        info->st_size = reportedSize;
        return result;
    };
    lying.Read = [](int fd, void* buffer, std::size_t count) {
        const ssize_t n = nrf::RealFileSystem().Read(fd, buffer, count);
        // Adds what was really delivered, not what was asked for, so a large buffer at the end of
        // a short file does not count against the limit.
        if (n > 0) bytesRead += static_cast<std::size_t>(n);
        return n;
    };
    TTempDir dir;
    const std::size_t limit = 100000;
    // The sizes reported, 0 and 10, are both under the limit and give no reason to refuse. The
    // files of 300000 bytes can therefore be caught only while they are read.
    const struct {
        const char* name;
        std::size_t real;
        off_t reported;
        int err;
    } cases[] = {{"NoSizeUnderTheLimit", 30000, 0, 0},
                 {"NoSizeAtTheLimit", limit, 0, 0},
                 {"NoSizeAboveTheLimit", 3 * limit, 0, EFBIG},
                 {"GrownSinceItsSize", 3 * limit, 10, EFBIG}};
    for (const auto& c : cases) {
        nrf::test::WriteBytes(dir / "f", std::string(c.real, 'x'));
        bytesRead = 0;
        reportedSize = c.reported;
        std::string got;
        {
            nrf::TFileSystemOverride guard(lying);
            EXPECT_EQ(ReadWholeFile(dir / "f", got, limit), nrf::ErrnoError(c.err)) << c.name;
        }
        // The one extra byte is needed to tell a file of exactly 100000 bytes from a longer one;
        // reading further would let an endless source fill the memory.
        EXPECT_LE(bytesRead, limit + 1) << c.name;
        if (c.err == 0) {
            EXPECT_EQ(got.size(), c.real) << c.name;
        }
    }
}

}  // namespace
