#pragma once
// The scenario files, built into the test program (EmbedScenarios.cmake), so
// that a runner under Wine or in a browser needs no path to the sources.

#include <string_view>
#include <vector>

namespace nrf::behaviour {

struct TScenarioFile {
    std::string_view Name;  // "checks.scn"
    std::string_view Text;
};

const std::vector<TScenarioFile>& ScenarioFiles();

}  // namespace nrf::behaviour
