// nrf2401 new [SETTINGS...] -o FILE.nrf

#include "cli/Commands.h"
#include "files/ConfigFile.h"

namespace nrf::cli {

int RunNew(const TNewArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings, io);
    if (!input) return kFailed;
    if (args.Output == "-") {
        Write(io.Out, ConfigurationText(input->Settings()));
    } else {
        // Onto an existing configuration file its other sections and keys
        // stay; any other file (a C header given by mistake) is left alone.
        SaveConfiguration(input->Settings(), args.Output, TSaveOnto::ConfigurationFile);
    }
    return kOk;
}

}  // namespace nrf::cli
