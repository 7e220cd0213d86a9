#pragma once
// The files that "nrf2401 header" would write, checked before anything is
// written.

#include <optional>
#include <string>

#include "cli/Commands.h"

namespace nrf::cli {

// Why the header (or its C file) may not be written where the options say,
// or nothing: a target that is the configuration file being read, through
// whatever link or spelling, or that is any other existing configuration
// file (a C file written over one would lose its settings, as "new -o"
// refuses the reverse). The message names the file.
std::optional<std::string> RefusedHeaderTarget(const THeaderArgs& args);

}  // namespace nrf::cli
