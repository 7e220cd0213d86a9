#pragma once
// nrf2401's help pages, read off its command line definition (CLI11) and
// laid out by HelpLayout: "nrf2401 --help", "nrf2401 help COMMAND" and
// "nrf2401 COMMAND --help".

#include <string>

#include "text/HelpLayout.h"

namespace CLI {
class App;
}

namespace nrf::cli {

// The page of the tool (command is app) or of one of its commands.
help::THelpPage HelpPage(const CLI::App& app, const CLI::App& command);

}  // namespace nrf::cli
