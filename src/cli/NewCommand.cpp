// nrf2401 new [SETTINGS...] -o FILE.nrf

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/Commands.h"
#include "cli/SettingOptions.h"
#include "files/ConfigFile.h"

namespace nrf::cli {

namespace {

struct TNewArgs {
    TSettingOptions Settings;
    std::string Output;  // "-": standard output
};

int RunNew(const TNewArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings.Args(), io);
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

}  // namespace

void AddNewCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    auto args = std::make_shared<TNewArgs>();
    CLI::App* create = app.add_subcommand("new", "Write a configuration file from the defaults and options");
    if (withSettings) args->Settings.AddTo(*create, TFileArg::None);
    create->add_option("-o,--output", args->Output, "Configuration file to write; - for standard output")
        ->type_name("FILE.nrf")
        ->required();
    create->callback([args, &run] { run.ExitCode = RunNew(*args, run.Io); });
}

}  // namespace nrf::cli
