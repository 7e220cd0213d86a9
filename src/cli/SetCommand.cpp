// nrf2401 set FILE [SETTINGS...] [-o OUT]

#include <CLI/CLI.hpp>
#include <cerrno>
#include <memory>
#include <optional>

#include "cli/Commands.h"
#include "cli/SettingOptions.h"
#include "files/ConfigFile.h"
#include "files/FileErrors.h"

namespace nrf::cli {

namespace {

struct TSetArgs {
    TSettingOptions Settings;
    std::optional<std::string> Output;  // "-": standard output; none: FILE itself
};

// Changes settings of a configuration file as the window would after File >
// Open and before File > Save: the file's other sections, keys, comments and
// line ends stay as they are, and the new content replaces the file
// atomically. Settings that fail their field checks change nothing.
int RunSet(const TSetArgs& args, const TStreams& io) {
    const TSettingArgs given = args.Settings.Args();
    const auto input = CheckedInput(given, io);
    if (!input) return kFailed;

    // Standard input goes back to standard output unless -o says otherwise.
    const std::string target = args.Output ? *args.Output : *given.File;
    std::string text;
    try {
        text = ConfigurationText(input->Settings(), input->FileText());
    } catch (const EConfigValueError&) {
        throw EIniWriteError(target == "-" ? std::string(kStdinName) : target, EINVAL);
    }
    if (target == "-") {
        Write(io.Out, text);
    } else if (args.Output) {
        // Another file is replaced only when it is a configuration file.
        WriteConfigurationFile(target, text, TSaveOnto::ConfigurationFile);
    } else {
        WriteConfigurationFile(target, text);
    }
    return kOk;
}

}  // namespace

void AddSetCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    auto args = std::make_shared<TSetArgs>();
    CLI::App* set =
        app.add_subcommand("set", "Change settings in a configuration file, keeping everything else");
    if (withSettings) args->Settings.AddTo(*set, TFileArg::Required);
    set->add_option("-o,--output", args->Output,
                    "Write the changed file here instead of over FILE; - for standard output")
        ->type_name("FILE.nrf");
    set->callback([args, &run] { run.ExitCode = RunSet(*args, run.Io); });
}

}  // namespace nrf::cli
