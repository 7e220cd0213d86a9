#include "files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/FileSystem.h"

namespace nrf {

namespace {

// Non-regular files are refused: renaming over /dev/null or a pipe would
// replace the node itself, and reading a pipe could block for ever.
int KindError(mode_t mode) noexcept {
    if (S_ISDIR(mode)) return EISDIR;
    if (!S_ISREG(mode)) return EINVAL;
    return 0;
}

int WriteAll(const TFileSystem& fs, int fd, std::string_view data) noexcept {
    while (!data.empty()) {
        const ssize_t n = fs.Write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;  // no progress: stop rather than spin
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// "<folder>/.<name>.<pid>-<n>.tmp": hidden, unique to this process, and with
// the name cut so that it stays within NAME_MAX.
std::string TempNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 200);
    return folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

// The file that a dangling symbolic link names, through further links (at
// most 40, as the system follows), so that a save creates that file instead
// of replacing the link. path is left alone when it is no link. 0 or errno.
int FollowDanglingLink(const TFileSystem& fs, std::string& path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (fs.Lstat(path.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode)) return 0;
        char buffer[4096];
        const ssize_t n = fs.ReadLink(path.c_str(), buffer, sizeof buffer);
        if (n <= 0) return n < 0 ? errno : ENOENT;
        if (static_cast<std::size_t>(n) == sizeof buffer) return ENAMETOOLONG;
        std::string next(buffer, static_cast<std::size_t>(n));
        const auto slash = path.rfind('/');
        if (next.front() != '/' && slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        path = std::move(next);
    }
    return ELOOP;
}

}  // namespace

int WriteFileAtomically(const std::string& path, std::string_view contents) {
    const TFileSystem& fs = CurrentFileSystem();
    if (path.empty()) return ENOENT;

    std::string target = path;
    struct stat old {};
    bool exists = false;
    if (fs.Stat(path.c_str(), &old) == 0) {
        exists = true;
        if (const int err = KindError(old.st_mode)) return err;
        if (fs.Access(path.c_str(), W_OK) != 0) return errno;
        // Write through a symbolic link instead of replacing the link.
        std::unique_ptr<char, decltype(&std::free)> resolved(fs.RealPath(path.c_str(), nullptr), &std::free);
        if (!resolved) return errno;
        target = resolved.get();
    } else if (errno != ENOENT) {
        return errno;
    } else if (const int err = FollowDanglingLink(fs, target); err != 0) {
        return err;
    }

    std::string temp;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0; ++attempt) {
        temp = TempNameFor(target);
        fd = fs.Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100)) return errno;
    }

    int err = 0;
    if (exists && fs.Fchmod(fd, old.st_mode & 07777) != 0) err = errno;
    if (err == 0) err = WriteAll(fs, fd, contents);
    // The data is on the disk before the rename makes it the file, so a crash
    // leaves the old file or the new one, never a torn one. The folder is not
    // flushed (as Qt's QSaveFile does not): that would only make the new
    // name durable sooner, at the cost of a second disk flush per save.
    if (err == 0 && fs.Fsync(fd) != 0) err = errno;
    // The descriptor is gone after close() whatever it returns: never twice.
    if (fs.Close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && fs.Rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
        (void)fs.Unlink(temp.c_str());
        return err;
    }
    return 0;
}

int ReadWholeFile(const std::string& path, std::string& contents) {
    const TFileSystem& fs = CurrentFileSystem();
    if (path.empty()) return ENOENT;
    // O_NONBLOCK: opening a pipe must not wait for a writer; no effect on
    // regular files.
    const int fd = fs.Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) return errno;

    int err = 0;
    struct stat info {};
    if (fs.Fstat(fd, &info) != 0) {
        err = errno;
    } else {
        err = KindError(info.st_mode);
    }
    std::string data;
    char buffer[8192];
    while (err == 0) {
        const ssize_t n = fs.Read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno != EINTR) err = errno;
            continue;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    (void)fs.Close(fd);  // read-only: everything has been read, nothing to lose
    if (err == 0) contents = std::move(data);
    return err;
}

}  // namespace nrf
