#include "files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "files/ErrorCodes.h"
#include "files/FileLockInternal.h"
#include "files/FileSystem.h"

namespace nrf {

namespace {

// The layer's failures are errnos, and these for a node that is no regular
// file: no errno says what it is (EINVAL, "invalid argument", is no reason
// the system gave). Below 0, apart from every errno.
constexpr int kNamedPipe = -1;
constexpr int kDevice = -2;
constexpr int kSocket = -3;

// Non-regular files are refused: renaming over /dev/null or a pipe would
// replace the node itself, and reading a pipe could block for ever.
int KindError(mode_t mode) noexcept {
    if (S_ISDIR(mode)) return EISDIR;
    if (S_ISFIFO(mode)) return kNamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return kDevice;
    if (S_ISSOCK(mode)) return kSocket;
    if (!S_ISREG(mode)) return EINVAL;
    return 0;
}

std::error_code Failure(int err) noexcept {
    switch (err) {
        case kNamedPipe:
            return FileKindError(TFileKind::NamedPipe);
        case kDevice:
            return FileKindError(TFileKind::Device);
        case kSocket:
            return FileKindError(TFileKind::Socket);
        default:
            return ErrnoError(err);
    }
}

// A saved file gets the old file's read, write and execute bits only:
// set-user-ID and set-group-ID on a file that anyone may have edited would
// hand its owner's rights to whatever it now holds.
constexpr mode_t kPermissionBits = 0777;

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

// 16 hex digits from the kernel's random source: 64 bits no other user can
// guess, so nobody can take the name ahead of us and block the save.
int RandomSuffix(const TFileSystem& fs, std::string& suffix) {
    std::uint8_t bytes[8];
    std::size_t have = 0;
    while (have < sizeof bytes) {
        const ssize_t n = fs.GetRandom(bytes + have, sizeof bytes - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        have += static_cast<std::size_t>(n);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    suffix.clear();
    for (const std::uint8_t b : bytes) {
        suffix += kHex[b >> 4];
        suffix += kHex[b & 0xF];
    }
    return 0;
}

// Random names never collide by chance; a name taken this many times over
// means something in the folder is wrong, and the save gives up.
constexpr int kTemporaryNameTries = 16;

// Creates "<folder>/.<name>.<random>.tmp" (hidden, the name cut so that it
// stays within NAME_MAX) with O_EXCL, so an existing file or link is never
// opened. 0 and fd/temp set, or errno; EEXIST when every try was taken.
int CreateTemporary(const TFileSystem& fs, const std::string& target, std::string& temp, int& fd) {
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 200);
    std::string suffix;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        if (const int err = RandomSuffix(fs, suffix); err != 0) return err;
        temp = folder + "." + name + "." + suffix + ".tmp";
        fd = fs.Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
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

// The in-place write of WriteFileAtomically (see AtomicFile.h for when and
// why). Everything that can refuse without touching the content comes
// first: the open, the mode, the space on the disk.
int WriteInPlace(const TFileSystem& fs, const std::string& target, std::string_view contents) {
    // target is the resolved name: a link put there meanwhile is refused.
    const int fd = fs.Open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0);
    if (fd < 0) return errno;
    int err = 0;
    struct stat info {};
    if (fs.Fstat(fd, &info) != 0) {
        err = errno;
    } else {
        err = KindError(info.st_mode);
    }
    // Another writer in the middle of its own in-place write would mix
    // its bytes with these: wait for it.
    if (err == 0) err = LockForWriting(fd, info.st_dev, info.st_ino);
    if (err == 0 && (info.st_mode & ~(S_IFMT | kPermissionBits)) != 0 &&
        fs.Fchmod(fd, info.st_mode & kPermissionBits) != 0)
        err = errno;
    const auto size = static_cast<off_t>(contents.size());
    if (err == 0 && size > info.st_size && fs.Reserve(fd, size) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        err = errno;
    if (err == 0) err = WriteAll(fs, fd, contents);
    // Cut after writing, not before: an interruption then leaves the new
    // bytes with some old ones after them rather than an empty file.
    if (err == 0 && fs.Ftruncate(fd, size) != 0) err = errno;
    if (err == 0 && fs.Fsync(fd) != 0) err = errno;
    if (fs.Close(fd) != 0 && err == 0) err = errno;
    return err;
}

int WriteAtomically(const std::string& path, std::string_view contents) {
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

    // A replacement would leave the file's other names with the old content.
    if (exists && old.st_nlink > 1) return WriteInPlace(fs, target, contents);

    std::string temp;
    int fd = -1;
    if (const int err = CreateTemporary(fs, target, temp, fd); err != 0) return err;

    int err = 0;
    bool inPlace = false;
    if (exists) {
        // Root saving a user's file must leave it the user's. The call is
        // made even when nothing changes: it is the one reliable test of
        // whether this process may give a file that owner and group.
        if (fs.Fchown(fd, old.st_uid, old.st_gid) != 0) {
            err = errno;
            inPlace = err == EPERM;
        }
        // After the owner: changing it may clear bits on some systems.
        if (err == 0 && fs.Fchmod(fd, old.st_mode & kPermissionBits) != 0) err = errno;
    }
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
        if (inPlace) return WriteInPlace(fs, target, contents);
        return err;
    }
    return 0;
}

int ReadWhole(const std::string& path, std::string& contents, std::size_t maxSize, std::size_t spare) {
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
    // Refused from its size alone, before a byte is read.
    if (err == 0 && info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxSize) err = EFBIG;

    // One buffer of the size the file says it has, plus a byte that shows
    // whether it has grown since; files that report no size (some system
    // files) grow the buffer as they are read, never beyond maxSize + 1.
    std::string data;
    std::size_t have = 0;
    try {
        if (err == 0) {
            const std::size_t expected = std::min(static_cast<std::size_t>(info.st_size), maxSize) + 1;
            data.reserve(expected + spare);  // exact: the string is empty
            data.resize(expected);
        }
        while (err == 0) {
            if (have == data.size()) {
                if (have > maxSize) {
                    err = EFBIG;
                    break;
                }
                data.resize(std::min(std::max<std::size_t>(2 * have, 8192), maxSize + 1));
            }
            const ssize_t n = fs.Read(fd, data.data() + have, data.size() - have);
            if (n < 0) {
                if (errno != EINTR) err = errno;
                continue;
            }
            if (n == 0) break;
            have += static_cast<std::size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        err = ENOMEM;
    }
    (void)fs.Close(fd);  // read-only: everything has been read, nothing to lose
    if (err == 0 && have > maxSize) err = EFBIG;
    if (err == 0) {
        data.resize(have);
        contents = std::move(data);
    }
    return err;
}

}  // namespace

// The layer works in errno values and says so at its edge.
std::error_code WriteFileAtomically(const std::string& path, std::string_view contents) {
    return Failure(WriteAtomically(path, contents));
}

std::error_code ReadWholeFile(const std::string& path, std::string& contents, std::size_t maxSize,
                              std::size_t spare) {
    return Failure(ReadWhole(path, contents, maxSize, spare));
}

std::error_code RemoveFile(const std::string& path) {
    return CurrentFileSystem().Unlink(path.c_str()) == 0 ? std::error_code() : ErrnoError(errno);
}

}  // namespace nrf
