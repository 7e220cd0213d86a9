#pragma once

#ifdef _WIN32
// The same door with the Win32 calls and UTF-16 names.
#include "files/FileSystemWin32.h"
#else

// The one door through which the file layer reaches the operating system.
//
// Every system call of src/files goes through the table that CurrentFileSystem()
// returns, so a test (or a fault-injection run of the command-line tool) can
// make any single call fail with a chosen errno without root tricks: tests run
// as root, where chmod cannot make a file read-only.
//
//     nrf::TFileSystem faulty = nrf::CurrentFileSystem();
//     faulty.Fsync = [](int) { errno = EIO; return -1; };
//     nrf::TFileSystemOverride guard(faulty);   // restored when guard ends
//
// Each entry has the shape and the errno convention of the POSIX call of the
// same name: -1 (or nullptr) and errno set on failure. Replacements must keep
// that convention. Reserve and GetRandom stand for Linux calls (fallocate,
// getrandom); their notes below say what another system must provide. The table is process-wide and not
// locked: install and remove overrides from one thread, while no file operation runs.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace nrf {

struct TFileSystem {
    int (*Open)(const char* path, int flags, mode_t mode);
    ssize_t (*Read)(int fd, void* buffer, std::size_t count);
    ssize_t (*Write)(int fd, const void* buffer, std::size_t count);
    int (*Fsync)(int fd);
    int (*Close)(int fd);
    int (*Rename)(const char* from, const char* to);
    int (*Fchmod)(int fd, mode_t mode);
    int (*Unlink)(const char* path);
    int (*Stat)(const char* path, struct stat* info);   // follows symbolic links
    int (*Lstat)(const char* path, struct stat* info);  // does not follow a final symbolic link
    ssize_t (*ReadLink)(const char* path, char* buffer, std::size_t size);
    int (*Fstat)(int fd, struct stat* info);
    int (*Access)(const char* path, int mode);            // effective ids, as open() checks
    char* (*RealPath)(const char* path, char* resolved);  // resolved == nullptr: malloc'd result
    // Gives the file this owner and group (a replacement keeps the old
    // file's). EPERM where the process may not: another user's file, or a
    // group the user is not in.
    int (*Fchown)(int fd, uid_t owner, gid_t group);
    // Cuts (or extends) the file to length bytes; an in-place write ends
    // with it.
    int (*Ftruncate)(int fd, off_t length);
    // Reserves disk space for the file's first length bytes without
    // changing its size or content (Linux fallocate with
    // FALLOC_FL_KEEP_SIZE), so that a full disk shows before an in-place
    // write changes a byte. EOPNOTSUPP where the file system cannot; callers
    // then go on without.
    int (*Reserve)(int fd, off_t length);
    // Fills buffer with random bytes from the kernel (getrandom with no
    // flags: blocks only until the pool is first ready, early at boot). The
    // temporary files' names come from it, so that no other user can
    // foresee and take them.
    ssize_t (*GetRandom)(void* buffer, std::size_t count);
};

// The plain POSIX calls.
const TFileSystem& RealFileSystem() noexcept;

// The table in use now: RealFileSystem() unless an override is active.
const TFileSystem& CurrentFileSystem() noexcept;

// Installs a table for its lifetime and puts the previous one back when it
// ends. Overrides nest; end them in reverse order of creation.
class TFileSystemOverride {
public:
    explicit TFileSystemOverride(const TFileSystem& replacement) noexcept;
    ~TFileSystemOverride();
    TFileSystemOverride(const TFileSystemOverride&) = delete;
    TFileSystemOverride& operator=(const TFileSystemOverride&) = delete;

private:
    TFileSystem previous_;
};

}  // namespace nrf

#endif  // _WIN32
