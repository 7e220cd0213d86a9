// nrf2401 header [FILE] [SETTINGS...] [-o OUT]

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli/Commands.h"
#include "cli/SettingOptions.h"
#include "files/FileErrors.h"
#include "files/IncludeFile.h"
#include "word/ConfigWord.h"

namespace nrf::cli {

namespace {

struct THeaderArgs {
    TSettingOptions Settings;
    std::string Output = "nRF2401.h";  // "-": standard output
};

int RunHeader(const THeaderArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings.Args(), io);
    if (!input) return kFailed;
    const TConfigWord word = BuildConfigWord(input->Settings());
    const std::string cCode = word.CArray + "\r\n";  // as the window's "C Code" box holds it
    if (args.Output == "-") {
        Write(io.Out, IncludeFileText(input->Settings(), cCode, word.ChannelByte));
        return kOk;
    }
    try {
        WriteIncludeFile(args.Output, input->Settings(), cCode, word.ChannelByte);
    } catch (const EInOutError& e) {
        io.Err << "nrf2401: " << args.Output << ": " << e.what() << '\n';
        return kFailed;
    }
    return kOk;
}

}  // namespace

void AddHeaderCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    auto args = std::make_shared<THeaderArgs>();
    CLI::App* header = app.add_subcommand("header", "Write the C include file");
    if (withSettings) args->Settings.AddTo(*header, TFileArg::Optional);
    header->add_option("-o,--output", args->Output, "Include file to write; - for standard output")
        ->type_name("OUT")
        ->capture_default_str();
    header->callback([args, &run] { run.ExitCode = RunHeader(*args, run.Io); });
}

}  // namespace nrf::cli
