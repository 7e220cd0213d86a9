#pragma once
// A scratch folder for tests that write files.

#include <set>
#include <string>
#include <string_view>

namespace nrf::test {

// A fresh folder under /tmp, removed with everything in it at the end.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    std::set<std::string> Entries() const;  // names in the folder, "." and ".." left out

private:
    std::string path_;
};

}  // namespace nrf::test
