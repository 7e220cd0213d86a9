/*
 * Makes and detects symbolic links; a failure is never marked Refusable, so a test need not skip
 * it.
 */
#include "SymbolicLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nrf::test {

TLinkMade MakeSymbolicLink(const std::string& target, const std::string& link) {
    if (::symlink(target.c_str(), link.c_str()) == 0) return {true, false, ""};
    return {false, false, link + ": " + std::strerror(errno)};
}

bool IsSymbolicLink(const std::string& path) {
    struct stat info = {};
    // lstat does not follow the link, so a dangling one counts.
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace nrf::test
