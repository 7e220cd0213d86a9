#pragma once
// Windows has no mkdtemp: a new empty folder with a random name in the
// system's temporary folder, as UTF-8.
#include <string>

namespace nrf::test {

std::string NewTempFolder(const std::string& prefix);

}  // namespace nrf::test
