// nrf2401 completion bash|zsh|fish
// nrf2401 schema word|decode|check
// Hidden commands: what they print is made at build time and installed, or
// kept under docs/.

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/Commands.h"
#include "cli/Completion.h"
#include "cli/JsonSchema.h"
#include "cli/SettingOptions.h"

namespace nrf::cli {

void AddCompletionCommand(CLI::App& app, TCommandRun& run) {
    // The option writes into this string and the callback reads it, both during parsing, after
    // this function has returned. The callback's copy of the pointer keeps it alive.
    auto shell = std::make_shared<std::string>();
    CLI::App* completion = app.add_subcommand("completion", "Print the shell completion script");
    completion->group("");  // hidden
    completion->add_option("SHELL", *shell, "The shell")
        ->required()
        ->transform(OneOf({"bash", "zsh", "fish"}));
    // app and run are held by reference and must outlive the parse. Building the model here, not
    // at registration, also takes in commands added later.
    completion->callback([shell, &app, &run] {
        const TCompletionModel model = CompletionModel(app);
        // Anything but bash and zsh gets the fish script, so another shell needs a branch here.
        Write(run.Io.Out, *shell == "bash"  ? BashCompletion(model)
                          : *shell == "zsh" ? ZshCompletion(model)
                                            : FishCompletion(model));
    });
}

void AddSchemaCommand(CLI::App& app, TCommandRun& run) {
    auto output = std::make_shared<std::string>();
    CLI::App* schema = app.add_subcommand("schema", "Print the JSON Schema of a command's JSON output");
    schema->group("");  // hidden
    // The names are picked by index: a fourth schema name has to be added here too.
    schema->add_option("OUTPUT", *output, "The command")
        ->required()
        ->transform(OneOf({kSchemaNames[0].data(), kSchemaNames[1].data(), kSchemaNames[2].data()}));
    schema->callback([output, &run] { Write(run.Io.Out, JsonSchema(*output)); });
}

}  // namespace nrf::cli
