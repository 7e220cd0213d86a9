#pragma once
// Advisory locks for writers of one file. Two programs that change one file
// in place at once (a file with several hard links is written where it
// stands, see AtomicFile.h) would leave a mix of their bytes, and two that
// read, change and write it back would lose one change. Each writer takes
// the file's lock first; a second one waits for the first, for a bounded
// time, and then gives up with nothing written. Readers and replacements by
// rename need no lock: they never see a part of a file.
//
// On POSIX the lock is flock(); on Windows LockFileEx on a byte far beyond
// any content, so that it stops other writers but no reader nor this
// process's own writes. Windows will not rename over an open file, so there
// a TFileLock is first a mutex named after the file's full path, taken
// whatever the link count, and for a file with several names (written in
// place) the locked byte as well. A process that holds a file's lock may
// write the file again through another descriptor: the lock is the process's.

#include <chrono>
#include <memory>
#include <string>

#include "word/Errors.h"

namespace nrf {

// How long a writer waits for another one to finish with the file.
inline constexpr std::chrono::milliseconds kFileLockWait{2000};

// A file whose lock another writer kept beyond kFileLockWait. Message:
// "<file> is being written by another program; nothing written".
class EFileBusyError : public Error {
public:
    explicit EFileBusyError(const std::string& fileName);
};

// The lock of one file, held from construction to destruction.
class TFileLock {
public:
    // Locks the file that path names (a symbolic link is followed), waiting
    // up to kFileLockWait. Busy() tells whether another writer kept it; a
    // file that does not exist or cannot be opened is not locked, and not
    // busy: the write that follows reports what is wrong with it.
    explicit TFileLock(const std::string& path);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Busy() const noexcept { return busy_; }

    struct THeld;

private:
    std::unique_ptr<THeld> held_;
    bool busy_ = false;
};

}  // namespace nrf
