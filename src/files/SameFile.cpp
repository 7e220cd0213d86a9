#include "files/SameFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "files/FileSystem.h"

namespace nrf {

namespace {

// Device and inode of the file, or of its folder with the last part of the
// name when the file does not exist.
struct TIdentity {
    dev_t Device;
    ino_t Inode;
    std::string NewName;  // empty for an existing file

    bool operator==(const TIdentity&) const = default;
};

std::optional<TIdentity> IdentityOf(const std::string& path) {
    const TFileSystem& fs = CurrentFileSystem();
    struct stat info = {};
    if (fs.Stat(path.c_str(), &info) == 0) return TIdentity{info.st_dev, info.st_ino, {}};
    if (errno != ENOENT || path.empty() || path.back() == '/') return std::nullopt;
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : path.substr(0, slash);
    if (fs.Stat(folder.c_str(), &info) != 0) return std::nullopt;
    return TIdentity{info.st_dev, info.st_ino, path.substr(slash == std::string::npos ? 0 : slash + 1)};
}

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
    const auto first = IdentityOf(a);
    return first && first == IdentityOf(b);
}

}  // namespace nrf
