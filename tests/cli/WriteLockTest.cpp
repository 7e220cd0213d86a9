// Two writers of one file: set's read, change and write back, and every
// in-place write, hold the file's lock, so that a second writer waits or
// gives up and never leaves a mix of both. Replacements by rename need no
// lock.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "CliRun.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "files/AtomicFile.h"
#include "files/ConfigFile.h"
#include "files/ErrorCodes.h"
#include "files/FileSystem.h"

namespace {

using nrf::test::Nrf2401;
constexpr auto ReadFile = nrf::test::ReadBytes;
constexpr auto WriteFile = nrf::test::WriteBytes;

// Another program's lock on the file, taken as any writer takes it.
class TOtherWriter {
public:
    explicit TOtherWriter(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~TOtherWriter() { Release(); }
    void Release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

class WriteLock : public testing::Test {
protected:
    WriteLock() {
        original = Nrf2401({"new", "-o", "-", "--rf-channel", "2"}).Out;
        WriteFile(file, original);
        // A second name: the file is written in place.
        EXPECT_EQ(::link(file.c_str(), (dir / "link.nrf").c_str()), 0);
    }
    nrf::test::TTempDir dir;
    std::string file = dir / "radio.nrf";
    std::string original;
};

TEST_F(WriteLock, SetGivesUpWhileAnotherWriterHoldsTheFile) {
    TOtherWriter other(file);
    const auto r = Nrf2401({"set", file, "--rf-channel", "5"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Err, "nrf2401: error: " + file + " is being written by another program; nothing written\n");
    EXPECT_EQ(ReadFile(file), original);
}

TEST_F(WriteLock, SetWaitsForAWriterThatFinishes) {
    TOtherWriter other(file);
    std::thread done([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Release();
    });
    const auto r = Nrf2401({"set", file, "--rf-channel", "5"});
    done.join();
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(Nrf2401({"word", file}).Out, Nrf2401({"word", "--rf-channel", "5"}).Out);
}

// The window's Save and the include file go through the same in-place write.
TEST_F(WriteLock, AnInPlaceWriteGivesUpAndARenameNeedsNoLock) {
    {
        TOtherWriter other(file);
        EXPECT_EQ(nrf::WriteFileAtomically(file, "changed"), nrf::ErrnoError(EWOULDBLOCK));
        EXPECT_EQ(ReadFile(file), original);
    }
    const std::string single = dir / "single.nrf";
    WriteFile(single, original);
    TOtherWriter other(single);
    EXPECT_EQ(nrf::WriteFileAtomically(single, "changed"), std::error_code());
    EXPECT_EQ(ReadFile(single), "changed");
}

// Two sets at once on a file with two names, each slowed down before it
// writes and before it cuts the file to its length: both changes land, one
// after the other, and the file is whole.
TEST_F(WriteLock, TwoSetsAtOnceLeaveAWholeFileWithBothChanges) {
    nrf::TFileSystem slow = nrf::CurrentFileSystem();
    slow.Write = [](int fd, const void* buffer, std::size_t count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return nrf::RealFileSystem().Write(fd, buffer, count);
    };
    slow.Ftruncate = [](int fd, off_t length) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return nrf::RealFileSystem().Ftruncate(fd, length);
    };
    const nrf::TFileSystemOverride guard(slow);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto r = Nrf2401({"set", file, "--rate", "1m"});
        ::_exit(r.Code);
    }
    const auto r = Nrf2401({"set", dir / "link.nrf", "--ch1-address", "E7D3C2B1A0", "--ch1-payload", "4"});
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string text = ReadFile(file);
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(Nrf2401({"word", file}).Out, Nrf2401({"word", "--rf-channel", "2", "--rate", "1m",
                                                    "--ch1-address", "E7D3C2B1A0", "--ch1-payload", "4"})
                                               .Out);
}

}  // namespace
