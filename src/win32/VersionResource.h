#pragma once
// The version label's text from the program's own version information:
// the fixed file version as "major.minor.release.build", or an empty text
// when the file carries none.

#include <string>

namespace nrf::win32 {

std::string OwnFileVersionText();

}  // namespace nrf::win32
