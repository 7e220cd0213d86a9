#pragma once
// The commands. Each Add...Command registers its subcommand with CLI11:
// its own arguments, bound to its options, and a callback that runs it once
// the command line is parsed. The callback leaves the exit code (0 done, 1
// invalid input, a failed check or an I/O error, 2 a usage error) in the
// TCommandRun and writes data to Io.Out, diagnostics to Io.Err. Errors of the
// core propagate to RunNrf2401.

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/SettingsInput.h"

namespace CLI {
class App;
}

namespace nrf::cli {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct TStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

struct TCommandRun {
    const TStreams& Io;
    int ExitCode = kOk;
};

// withSettings: give the command its SETTINGS options (and FILE). Only the
// command being run needs them, and registering them is most of the tool's
// start-up.
void AddWordCommand(CLI::App& app, TCommandRun& run, bool withSettings);
void AddHeaderCommand(CLI::App& app, TCommandRun& run, bool withSettings);
void AddDecodeCommand(CLI::App& app, TCommandRun& run);
void AddCheckCommand(CLI::App& app, TCommandRun& run, bool withSettings);
void AddSetCommand(CLI::App& app, TCommandRun& run, bool withSettings);
void AddNewCommand(CLI::App& app, TCommandRun& run, bool withSettings);
// Hidden: the shell completions and the JSON Schemas, both made from the
// commands and the settings table. The completion needs every command
// registered with its settings.
void AddCompletionCommand(CLI::App& app, TCommandRun& run);
void AddSchemaCommand(CLI::App& app, TCommandRun& run);

// Shared by the commands.

// The settings, or nothing after every field-check problem has been told.
std::optional<TInput> CheckedInput(const TSettingArgs& args, const TStreams& io);

void Write(std::ostream& out, const std::string& text);

// "nrf2401: <message>\nRun 'nrf2401 <command> --help' for more information.\n"
int UsageError(std::ostream& err, const std::string& command, const std::string& message);

}  // namespace nrf::cli
