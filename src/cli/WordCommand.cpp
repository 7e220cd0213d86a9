// nrf2401 word [FILE] [SETTINGS...] [--format hex|c|bits|json]

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/Commands.h"
#include "cli/Formats.h"
#include "cli/SettingOptions.h"
#include "word/ConfigWord.h"

namespace nrf::cli {

namespace {

struct TWordArgs {
    TSettingOptions Settings;
    // Stays in force when --format is not given; CLI11 checks only supplied values, so this must
    // itself be one of the listed forms.
    std::string Format = "hex";
};

int RunWord(const TWordArgs& args, const TStreams& io) {
    const auto input = CheckedInput(args.Settings.Args(), io);
    // Nothing has been written to io.Out yet, so a failed check leaves no partial word there.
    if (!input) return kFailed;
    Write(io.Out, WordText(BuildConfigWord(input->Settings()), args.Format));
    return kOk;
}

}  // namespace

void AddWordCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    auto args = std::make_shared<TWordArgs>();
    CLI::App* word = app.add_subcommand("word", "Print the configuration word");
    if (withSettings) args->Settings.AddTo(*word, TFileArg::Optional);
    word->add_option("--format", args->Format, "Form of the word (default hex)")
        ->transform(OneOf({"hex", "c", "bits", "json"}))
        ->type_name("hex|c|bits|json");
    // The options write into args and parsing happens after this function returns, so the
    // callback's shared copy keeps args alive; run is held by reference and must outlive app's
    // parsing.
    word->callback([args, &run] { run.ExitCode = RunWord(*args, run.Io); });
}

}  // namespace nrf::cli
