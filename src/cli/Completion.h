#pragma once
// Shell completion scripts for bash, zsh and fish, written from a
// description of the commands that CompletionModel reads off the tool's own
// command line definition, settings table included, so that the scripts
// cannot drift from the tool.

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace nrf::cli {

// What follows an option, or what a command's operand is.
enum class TValueKind {
    None,        // a flag; a command without an operand
    Free,        // a number, an address, a word: nothing to offer
    Choice,      // one of Choices
    ConfigFile,  // a .nrf file
    CFile,       // a C or C++ header or source (kCFileEndings), as decode reads
    AnyFile,
};

struct TCompletionOption {
    std::vector<std::string> Names;  // "--output", "-o"
    TValueKind Value = TValueKind::None;
    std::string ValueName;  // "N", "HEX", "FILE.nrf"
    std::vector<std::string> Choices;
    std::string Help;
};

struct TCompletionCommand {
    std::string Name;
    std::string Help;
    std::vector<TCompletionOption> Options;
    TValueKind Operand = TValueKind::None;
    std::string OperandName;                  // "FILE", "WORD"
    std::vector<std::string> OperandChoices;  // with Choice: "bash", "zsh", "fish"
};

struct TCompletionModel {
    std::vector<TCompletionOption> Options;  // before a command: --help, --version
    std::vector<TCompletionCommand> Commands;
};

// The visible commands of app with their options. Hidden commands (no
// group) are left out. Value kinds come from the type names: a name with
// "|" lists choices, "FILE.nrf" is a configuration file, "FILE.h" a C file,
// "OUT" any file; an operand named FILE is a configuration file, and one
// whose type name lists choices or is "FILE.h" is that.
TCompletionModel CompletionModel(const CLI::App& app);

// The scripts, for share/bash-completion/completions/nrf2401,
// share/zsh/vendor-completions/_nrf2401 and
// share/fish/vendor_completions.d/nrf2401.fish.
std::string BashCompletion(const TCompletionModel& model);
std::string ZshCompletion(const TCompletionModel& model);
std::string FishCompletion(const TCompletionModel& model);

}  // namespace nrf::cli
