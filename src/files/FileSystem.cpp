/*
 * Holds the process-wide table of POSIX calls, which starts as a copy of kReal and which an
 * override replaces whole until its destructor puts the earlier table back.
 */
#include "files/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace nrf {

namespace {

// open() is variadic; the table wants a fixed signature.
int RealOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
int RealStat(const char* path, struct stat* info) {
    return ::stat(path, info);
}
int RealLstat(const char* path, struct stat* info) {
    return ::lstat(path, info);
}
int RealFstat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}
int RealAccess(const char* path, int mode) {
    // Plain access() would check the real ids, which differ from the effective ones in a
    // set-user-ID program.
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}
char* RealRealPath(const char* path, char* resolved) {
    return ::realpath(path, resolved);
}

// Entries are matched to the struct's members by position, so their order must follow the
// declaration.
constexpr TFileSystem kReal{
    RealOpen, ::read,   ::write,   ::fsync,    ::close,   ::rename,   ::fchmod,
    ::unlink, RealStat, RealLstat, ::readlink, RealFstat, RealAccess, RealRealPath,
};

TFileSystem& Current() noexcept {
    static TFileSystem current = kReal;
    return current;
}

}  // namespace

const TFileSystem& RealFileSystem() noexcept {
    return kReal;
}

const TFileSystem& CurrentFileSystem() noexcept {
    return Current();
}

// previous_ is copied before the body overwrites the table; the other order would lose it.
TFileSystemOverride::TFileSystemOverride(const TFileSystem& replacement) noexcept : previous_(Current()) {
    Current() = replacement;
}

TFileSystemOverride::~TFileSystemOverride() {
    Current() = previous_;
}

}  // namespace nrf
