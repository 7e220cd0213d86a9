/*
 * Creates a uniquely named folder on construction, lists its entries on request and deletes the
 * tree on destruction.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#ifdef _WIN32
#include "TempFolderWin32.h"
#endif

namespace nrf::test {

TTempDir::TTempDir() {
#ifdef _WIN32
    path_ = NewTempFolder("nrf-test-");
#else
    char pattern[] = "/tmp/nrf-test-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so pattern must be a writable array.
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
#endif
}

TTempDir::~TTempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> TTempDir::Entries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace nrf::test
