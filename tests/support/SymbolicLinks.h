#pragma once
// Symbolic links for the file tests, on the calls of the build: symlink and
// lstat, or CreateSymbolicLinkW and the reparse-point attribute.

#include <string>

namespace nrf::test {

// A link at `link` to `target` (relative to the link's folder). Made false
// says why in Why; Refusable says that the system may refuse links (Windows
// without the right, or Wine, which says yes and makes none), so that the
// test is skipped rather than failed.
struct TLinkMade {
    bool Made;
    bool Refusable;
    std::string Why;
};
TLinkMade MakeSymbolicLink(const std::string& target, const std::string& link);

// Whether the path itself is a symbolic link (not what it names).
bool IsSymbolicLink(const std::string& path);

}  // namespace nrf::test
