#pragma once
// The file named on the window's command line ("nrf2401-config.exe
// radio.nrf", or a .nrf file opened from Explorer), which opens at start
// as File > Open configuration ... opens it.

#include <optional>
#include <string>
#include <vector>

namespace nrf::win32 {

// args: the arguments after the program's name, UTF-8. The first one that
// is no option; "--" ends the options, "-" alone is a name. Further names
// are left unopened: the window opens one file at a time.
std::optional<std::string> StartFile(const std::vector<std::string>& args);

}  // namespace nrf::win32
