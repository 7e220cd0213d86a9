// The POSIX calls a fault can hit: their names and the table whose calls
// strike (FaultInjector.cpp holds the plan).
#include "FaultSteps.h"

#include <fcntl.h>

#include <cerrno>

namespace nrf::test {

const char* StepName(TStep step) {
    switch (step) {
        case TStep::Stat:
            return "stat";
        case TStep::Access:
            return "access";
        case TStep::RealPath:
            return "realpath";
        case TStep::OpenRead:
            return "open-read";
        case TStep::Fstat:
            return "fstat";
        case TStep::Read:
            return "read";
        case TStep::OpenCreate:
            return "open-create";
        case TStep::Fchmod:
            return "fchmod";
        case TStep::Write:
            return "write";
        case TStep::Fsync:
            return "fsync";
        case TStep::Close:
            return "close";
        case TStep::Rename:
            return "rename";
        case TStep::OpenWrite:
            return "open-write";
        case TStep::Fchown:
            return "fchown";
        case TStep::Ftruncate:
            return "ftruncate";
        case TStep::Reserve:
            return "reserve";
        case TStep::GetRandom:
            return "getrandom";
    }
    return "?";
}

void SetFaultError(int err) {
    errno = err;
}

namespace {

const TFileSystem& Real() {
    return RealFileSystem();
}

}  // namespace

TFileSystem FaultyFileSystem() {
    TFileSystem fs = Real();
    fs.Stat = [](const char* p, struct stat* s) { return Strike(TStep::Stat) ? -1 : Real().Stat(p, s); };
    fs.Fstat = [](int fd, struct stat* s) { return Strike(TStep::Fstat) ? -1 : Real().Fstat(fd, s); };
    fs.Access = [](const char* p, int m) { return Strike(TStep::Access) ? -1 : Real().Access(p, m); };
    fs.RealPath = [](const char* p, char* r) {
        return Strike(TStep::RealPath) ? nullptr : Real().RealPath(p, r);
    };
    fs.Open = [](const char* p, int flags, mode_t m) {
        const TStep kind = (flags & O_CREAT) != 0            ? TStep::OpenCreate
                           : (flags & O_ACCMODE) != O_RDONLY ? TStep::OpenWrite
                                                             : TStep::OpenRead;
        return Strike(kind) ? -1 : Real().Open(p, flags, m);
    };
    fs.Read = [](int fd, void* b, std::size_t n) {
        return Strike(TStep::Read) ? ssize_t{-1} : Real().Read(fd, b, n);
    };
    fs.Write = [](int fd, const void* b, std::size_t n) {
        return Strike(TStep::Write) ? ssize_t{-1} : Real().Write(fd, b, n);
    };
    fs.Fchmod = [](int fd, mode_t m) { return Strike(TStep::Fchmod) ? -1 : Real().Fchmod(fd, m); };
    fs.Fsync = [](int fd) { return Strike(TStep::Fsync) ? -1 : Real().Fsync(fd); };
    // A failed close still releases the descriptor, as on Linux.
    fs.Close = [](int fd) {
        if (!Strike(TStep::Close)) return Real().Close(fd);
        const int saved = errno;
        (void)Real().Close(fd);
        errno = saved;
        return -1;
    };
    fs.Rename = [](const char* a, const char* b) { return Strike(TStep::Rename) ? -1 : Real().Rename(a, b); };
    fs.Fchown = [](int fd, uid_t u, gid_t g) { return Strike(TStep::Fchown) ? -1 : Real().Fchown(fd, u, g); };
    fs.Ftruncate = [](int fd, off_t n) { return Strike(TStep::Ftruncate) ? -1 : Real().Ftruncate(fd, n); };
    fs.Reserve = [](int fd, off_t n) { return Strike(TStep::Reserve) ? -1 : Real().Reserve(fd, n); };
    fs.GetRandom = [](void* b, std::size_t n) {
        return Strike(TStep::GetRandom) ? ssize_t{-1} : Real().GetRandom(b, n);
    };
    return fs;
}

}  // namespace nrf::test
