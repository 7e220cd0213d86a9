// nrf2401 decode WORD... [--format nrf|json|table] [-o FILE.nrf]

#include <CLI/CLI.hpp>
#include <istream>
#include <memory>
#include <ostream>
#include <vector>

#include "cli/Commands.h"
#include "cli/Formats.h"
#include "cli/SettingOptions.h"
#include "cli/StandardInput.h"
#include "files/ConfigFile.h"
#include "word/SettingTable.h"
#include "word/WordDecode.h"

namespace nrf::cli {

namespace {

struct TDecodeArgs {
    std::vector<std::string> Word;  // joined by blanks; a lone "-" reads standard input
    std::string Format = "nrf";
    std::optional<std::string> Output;  // only with "nrf"; "-": standard output
    CLI::Option* OutputOption = nullptr;
};

int RunDecode(const TDecodeArgs& args, const TStreams& io) {
    if (args.OutputOption->count() > 0 && args.Format != "nrf")
        return UsageError(io.Err, "nrf2401 decode", "--output writes a configuration file and needs --format nrf");

    std::string text;
    if (args.Word.size() == 1 && args.Word.front() == "-") {
        if (!ReadStandardInput(io.In, text)) {
            io.Err << "nrf2401: not a configuration word: " << kStdinName << " holds more than "
                   << kStandardInputCap << " bytes\n";
            return kFailed;
        }
    } else {
        for (const std::string& part : args.Word) text += (text.empty() ? "" : " ") + part;
    }

    TWordBytes bytes;
    try {
        bytes = ParseWordText(text);
    } catch (const EWordTextError& e) {
        io.Err << "nrf2401: not a configuration word: " << e.what() << '\n';
        return kFailed;
    }
    const TDecodedWord decoded = DecodeConfigWord(bytes);

    if (args.Format == "json") {
        Write(io.Out, DecodeJson(bytes, decoded));
    } else if (args.Format == "table") {
        Write(io.Out, DecodeTable(bytes, decoded));
    } else if (args.Output && *args.Output != "-") {
        // Onto an existing configuration file its other keys stay; any
        // other file is left alone.
        SaveConfiguration(decoded.Settings, *args.Output, TSaveOnto::ConfigurationFile);
    } else {
        Write(io.Out, ConfigurationText(decoded.Settings));
    }
    for (const TDecodeFinding& f : decoded.Findings) {
        Write(io.Err, FindingLine({TSeverity::Error, f.Field, {}, std::to_string(f.Raw), f.Message}));
    }
    return decoded.Findings.empty() ? kOk : kFailed;
}

}  // namespace

void AddDecodeCommand(CLI::App& app, TCommandRun& run) {
    auto args = std::make_shared<TDecodeArgs>();
    CLI::App* decode = app.add_subcommand("decode", "Print the settings that give a configuration word");
    decode
        ->add_option("WORD", args->Word,
                     "15 hex bytes in any form word prints, in one or more arguments; - reads standard input")
        ->type_name("")
        ->required();
    decode->add_option("--format", args->Format, "Form of the settings (default nrf, a configuration file)")
        ->transform(OneOf({"nrf", "json", "table"}))
        ->type_name("nrf|json|table");
    args->OutputOption =
        decode
            ->add_option("-o,--output", args->Output,
                         "Write the configuration file here (--format nrf only); - for standard output")
            ->type_name("FILE.nrf");
    decode->callback([args, &run] { run.ExitCode = RunDecode(*args, run.Io); });
}

}  // namespace nrf::cli
