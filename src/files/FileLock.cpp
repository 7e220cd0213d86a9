#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "files/FileLockInternal.h"

namespace nrf {

namespace {

using TKey = std::pair<dev_t, ino_t>;

// The files whose lock this process holds through a TFileLock: their own
// in-place writes go on without locking again (flock locks of two
// descriptors of one process would wait for each other).
std::mutex heldMutex;
std::set<TKey>& HeldFiles() {
    static std::set<TKey> held;
    return held;
}

bool HeldHere(const TKey& key) {
    const std::lock_guard<std::mutex> guard(heldMutex);
    return HeldFiles().count(key) > 0;
}

// flock(LOCK_EX) that gives up at the deadline: 0, EWOULDBLOCK or the errno
// of the call.
int LockBy(int fd, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int LockWithin(int fd) {
    return LockBy(fd, std::chrono::steady_clock::now() + kFileLockWait);
}

}  // namespace

struct TFileLock::THeld {
    int Fd;
    TKey Key;
};

EFileBusyError::EFileBusyError(const std::string& fileName)
    : Error(fileName + " is being written by another program; nothing written") {}

TFileLock::TFileLock(const std::string& path) {
    // The lock's own descriptor, outside the file layer's table: it reads
    // and writes nothing, and the faults injected there are meant for the
    // write itself. One deadline for all tries: many writers in a row may
    // each replace the file under this one, and it never goes on unlocked.
    const auto deadline = std::chrono::steady_clock::now() + kFileLockWait;
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || HeldHere({info.st_dev, info.st_ino})) {
            ::close(fd);
            return;
        }
        const int err = LockBy(fd, deadline);
        if (err != 0) {
            ::close(fd);
            busy_ = err == EWOULDBLOCK;
            return;
        }
        // A writer that replaced the file by rename while this one waited
        // leaves the lock on a file that no longer has the name: lock the
        // new one, unless the deadline has passed.
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && (now.st_dev != info.st_dev || now.st_ino != info.st_ino)) {
            ::close(fd);
            if (std::chrono::steady_clock::now() >= deadline) {
                busy_ = true;
                return;
            }
            continue;
        }
        held_ = std::make_unique<THeld>(THeld{fd, {info.st_dev, info.st_ino}});
        const std::lock_guard<std::mutex> guard(heldMutex);
        HeldFiles().insert(held_->Key);
        return;
    }
}

TFileLock::~TFileLock() {
    if (!held_) return;
    {
        const std::lock_guard<std::mutex> guard(heldMutex);
        HeldFiles().erase(held_->Key);
    }
    ::close(held_->Fd);  // releases the lock
}

int LockForWriting(int fd, dev_t device, ino_t inode) {
    if (HeldHere({device, inode})) return 0;
    return LockWithin(fd);
}

}  // namespace nrf
