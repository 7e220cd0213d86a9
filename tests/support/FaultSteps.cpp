// The POSIX calls a fault can hit: the table whose calls strike
// (FaultInjector.cpp holds the plan).
#include "FaultSteps.h"

#include <fcntl.h>

#include <cerrno>

namespace nrf::test {

// Wraps the POSIX file calls so that each first asks Strike whether to fail. If it says yes, errno
// is already set through SetFaultError and the wrapper returns the call's own failure value
// without touching the file; otherwise the arguments go on to the real call.
void SetFaultError(int err) {
    errno = err;
}

// The lambdas capture nothing, since the entries are plain function pointers; they therefore fetch
// the real table anew and cannot use fs.
TFileSystem FaultyFileSystem() {
    TFileSystem fs = RealFileSystem();
    fs.Stat = [](const char* p, struct stat* s) {
        return Strike(TStep::Stat) ? -1 : RealFileSystem().Stat(p, s);
    };
    fs.Fstat = [](int fd, struct stat* s) {
        return Strike(TStep::Fstat) ? -1 : RealFileSystem().Fstat(fd, s);
    };
    fs.Access = [](const char* p, int m) {
        return Strike(TStep::Access) ? -1 : RealFileSystem().Access(p, m);
    };
    fs.RealPath = [](const char* p, char* r) {
        return Strike(TStep::RealPath) ? nullptr : RealFileSystem().RealPath(p, r);
    };
    fs.Open = [](const char* p, int flags, mode_t m) {
        // O_CREAT is tested first because a file being created is opened for writing too: O_WRONLY
        // | O_CREAT is OpenCreate, O_WRONLY alone OpenWrite. The access mode is a value under a
        // mask, not a flag, hence O_ACCMODE.
        const TStep kind = (flags & O_CREAT) != 0            ? TStep::OpenCreate
                           : (flags & O_ACCMODE) != O_RDONLY ? TStep::OpenWrite
                                                             : TStep::OpenRead;
        return Strike(kind) ? -1 : RealFileSystem().Open(p, flags, m);
    };
    fs.Read = [](int fd, void* b, std::size_t n) {
        return Strike(TStep::Read) ? ssize_t{-1} : RealFileSystem().Read(fd, b, n);
    };
    fs.Write = [](int fd, const void* b, std::size_t n) {
        return Strike(TStep::Write) ? ssize_t{-1} : RealFileSystem().Write(fd, b, n);
    };
    fs.Fchmod = [](int fd, mode_t m) { return Strike(TStep::Fchmod) ? -1 : RealFileSystem().Fchmod(fd, m); };
    fs.Fsync = [](int fd) { return Strike(TStep::Fsync) ? -1 : RealFileSystem().Fsync(fd); };
    // A failed close still releases the descriptor, as on Linux.
    fs.Close = [](int fd) {
        // Strike is asked just once per call, as each yes uses up one of the planned failures.
        if (!Strike(TStep::Close)) return RealFileSystem().Close(fd);
        // The real close may change errno, so the injected value is kept across it for the caller
        // to read.
        const int saved = errno;
        (void)RealFileSystem().Close(fd);
        errno = saved;
        return -1;
    };
    fs.Rename = [](const char* a, const char* b) {
        return Strike(TStep::Rename) ? -1 : RealFileSystem().Rename(a, b);
    };
    fs.Fchown = [](int fd, uid_t u, gid_t g) {
        return Strike(TStep::Fchown) ? -1 : RealFileSystem().Fchown(fd, u, g);
    };
    fs.Ftruncate = [](int fd, off_t n) {
        return Strike(TStep::Ftruncate) ? -1 : RealFileSystem().Ftruncate(fd, n);
    };
    fs.Reserve = [](int fd, off_t n) {
        return Strike(TStep::Reserve) ? -1 : RealFileSystem().Reserve(fd, n);
    };
    fs.GetRandom = [](void* b, std::size_t n) {
        return Strike(TStep::GetRandom) ? ssize_t{-1} : RealFileSystem().GetRandom(b, n);
    };
    return fs;
}

}  // namespace nrf::test
