/*
 * Tries random names in the system's temporary folder until one can be newly created, and throws
 * after 100 attempts.
 */
#include "TempFolderWin32.h"

#include <filesystem>
#include <random>
#include <stdexcept>

#include "files/PathsWin32.h"

namespace nrf::test {

std::string NewTempFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(random()));
        // create_directory returns false for a folder that already exists, so an existing one is
        // never reused.
        if (fs::create_directory(folder)) return nrf::win32::WideToUtf8(folder.wstring());
    }
    throw std::runtime_error("no new temporary folder");
}

}  // namespace nrf::test
