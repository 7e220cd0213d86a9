#include "cli/Nrf2401.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <memory>
#include <new>
#include <type_traits>

#include "Version.h"
#include "cli/Commands.h"
#include "cli/Completion.h"
#include "cli/Diagnostics.h"
#include "cli/HelpPage.h"
#include "cli/JsonSchema.h"
#include "cli/RateNote.h"
#include "cli/Suggestions.h"
#include "cli/UsageMessage.h"
#include "files/FileErrors.h"
#include "files/PortableHeader.h"
#include "files/SameFile.h"
#include "text/TerminalText.h"
#include "word/Errors.h"
#include "word/Peer.h"
#include "word/SettingTable.h"

namespace nrf::cli {

namespace {

// The command of that name, hidden ones included, or nullptr.
const CLI::App* FindCommand(const CLI::App& app, const std::string& name) {
    for (const CLI::App* sub : app.get_subcommands({})) {
        if (sub->get_name() == name) return sub;
    }
    return nullptr;
}

// What the parse leaves for Run: the exit code of the command that ran.
struct TCommandRun {
    const TStreams& Io;
    int ExitCode = kOk;
};

// The help of the tool or a command, wrapped to the terminal when it goes
// to standard output, else to COLUMNS or 80 columns.
std::string HelpText(const CLI::App& app, const CLI::App& command, const TStreams& io) {
    return help::HelpText(HelpPage(app, command), help::HelpWidth(&io.Out == &std::cout));
}

// A choice setting's words, off word first.
std::vector<std::string> ChoiceWords(const TSettingRow& row) {
    std::vector<std::string> words;
    if (row.Switch != nullptr) words.emplace_back(row.Switch->OffWord);
    for (const TChoice& c : row.Choices) words.emplace_back(c.Word);
    return words;
}

std::string Lower(std::string text) {
    for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

// A choice option's check: any letter case in, the word as listed out;
// anything else is a usage error that lists the words and suggests the
// closest: "'burst' is not one of shockburst, direct".
CLI::Validator OneOf(std::vector<std::string> words) {
    return CLI::Validator(
        [words = std::move(words)](std::string& value) -> std::string {
            const std::string lower = Lower(value);
            for (const std::string& w : words) {
                if (w == lower) {
                    value = w;
                    return {};
                }
            }
            std::string list;
            for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
            return "'" + value + "' is not one of " + list + DidYouMean(value, words);
        },
        "");
}

// "hex|c|bits|json": a choice option's type name, as the help and the
// completions show it.
std::string ChoiceTypeName(const std::vector<std::string>& words) {
    std::string name;
    for (const std::string& w : words) name += (name.empty() ? "" : "|") + w;
    return name;
}

// Whether the command reads a configuration file: new does not, set must.
enum class TFileArg { None, Optional, Required };

// FILE and the SETTINGS options of word, header, check and new, one option
// per row of the settings table. CLI11 fills plain strings; which options
// were given comes from their counts.
class TSettingOptions {
public:
    void AddTo(CLI::App& command, TFileArg file) {
        if (file != TFileArg::None) {
            fileOption_ = command
                              .add_option("FILE", file_,
                                          file == TFileArg::Required
                                              ? "Configuration file (.nrf) to change; - reads standard input"
                                              : "Configuration file (.nrf) to start from, - for standard "
                                                "input; the defaults when none")
                              ->type_name("");
            if (file == TFileArg::Required) fileOption_->required();
        }
        for (const TSettingRow& row : kSettingTable) {
            const auto i = static_cast<std::size_t>(row.Id);
            // The options read more forms of an address than the file keeps.
            const std::string help =
                row.Kind == TSettingKind::Address
                    ? std::string(row.Help) +
                          "; or with ':', '-' or blanks between the bytes, or 0x before them"
                    : std::string(row.Help);
            CLI::Option* option = command.add_option("--" + std::string(row.Name), values_[i], help)
                                      ->group("Settings")
                                      // Later options win, so that a script can add to a command line.
                                      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            // What the help shows after the option: N, HEX, or the choice words.
            if (row.Kind == TSettingKind::Choice) {
                std::vector<std::string> words = ChoiceWords(row);
                option->type_name(ChoiceTypeName(words));
                option->transform(OneOf(std::move(words)));
            } else {
                option->type_name(row.Kind == TSettingKind::Number ? "N" : "HEX");
            }
            // An empty value is a missing one, however it is spelled:
            // "--rf-channel=" and "--rf-channel ''" give the same usage error.
            // A transform, so that it comes before the choice words' one.
            option->transform(CLI::Validator(
                [name = "--" + std::string(row.Name)](std::string& value) -> std::string {
                    if (value.empty()) throw CLI::ArgumentMismatch(name + ": empty value");
                    return {};
                },
                ""));
            // Two readings of the same bits cannot both be given.
            if (row.OtherReading) option->excludes(options_[i - 1]);
            options_[i] = option;
        }
    }

    TSettingArgs Args() const {
        TSettingArgs args;
        if (fileOption_ != nullptr && fileOption_->count() > 0) args.File = file_;
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            if (options_[i] != nullptr && options_[i]->count() > 0) args.Values[i] = values_[i];
        }
        return args;
    }

private:
    std::string file_;
    CLI::Option* fileOption_ = nullptr;
    std::array<std::string, kSettingCount> values_;
    std::array<CLI::Option*, kSettingCount> options_{};
};

// Each command binds its own arguments, kept alive by its callback, which
// runs the command at the end of a successful parse. full: give the command
// its options and its callback. Only the command being run needs them (the
// others need just their names, for the help and the suggestions), and
// registering CLI11 options is most of the tool's start-up.

// The arguments of a command with FILE and the SETTINGS options.
template <class TArgs>
struct TSettingsBinding {
    TArgs Args;
    TSettingOptions Settings;
};

template <class TArgs>
struct TSettingsCommand {
    CLI::App* Command;
    std::shared_ptr<TSettingsBinding<TArgs>> Bind;  // nullptr unless full
};

// Registers a command that takes FILE (as file says) and the SETTINGS
// options. When full, its callback asks misuse (when given) for a usage
// error of the command's own options, puts the settings given into
// Args.Settings and runs the command; the caller adds those own options to
// Command, bound to Bind->Args.
template <class TArgs>
TSettingsCommand<TArgs> AddSettingsCommand(CLI::App& app, TCommandRun& run, bool full, const char* name,
                                           const char* help, TFileArg file,
                                           int (*command)(const TArgs&, const TStreams&),
                                           const char* (*misuse)(const TArgs&, const CLI::App&) = nullptr) {
    CLI::App* sub = app.add_subcommand(name, help);
    if (!full) return {sub, nullptr};
    auto bind = std::make_shared<TSettingsBinding<TArgs>>();
    bind->Settings.AddTo(*sub, file);
    sub->callback([bind, sub, &run, name, command, misuse] {
        if (const char* wrong = misuse != nullptr ? misuse(bind->Args, *sub) : nullptr) {
            run.ExitCode = UsageError(run.Io.Err, std::string("nrf2401 ") + name, wrong);
            return;
        }
        bind->Args.Settings = bind->Settings.Args();
        // What the chip makes of --rate; check says it among its findings.
        if constexpr (!std::is_same_v<TArgs, TCheckArgs>)
            Write(run.Io.Err, RateOptionNote(bind->Args.Settings[TSettingId::Rate]));
        run.ExitCode = command(bind->Args, run.Io);
    });
    return {sub, bind};
}

void AddWordCommand(CLI::App& app, TCommandRun& run, bool full) {
    const auto word = AddSettingsCommand<TWordArgs>(app, run, full, "word", "Print the configuration word",
                                                    TFileArg::Optional, RunWord);
    if (!word.Bind) return;
    word.Command->add_option("--format", word.Bind->Args.Format, "Form of the word (default hex)")
        ->transform(OneOf({"hex", "c", "bits", "json", "svg", "wavedrom"}))
        ->type_name("hex|c|bits|json|svg|wavedrom");
}

// The header's own options used together wrongly, or nullptr.
const char* HeaderMisuse(const THeaderArgs& a, const CLI::App& header) {
    if (a.Style != "portable" && header.count("--prefix") > 0) return "--prefix needs --style portable";
    if (a.Style != "portable" && header.count("--source") > 0) return "--source needs --style portable";
    if (a.Style != "portable" && header.count("--storage") > 0) return "--storage needs --style portable";
    if (a.Style != "portable" && a.NoBuffers) return "--no-buffers needs --style portable";
    if (a.Style != "portable" && a.Driver) return "--driver needs --style portable";
    if (a.Source && (*a.Source == "-" || a.Source->empty()))
        return "--source needs the name of a C file, not standard output";
    if (a.Source && a.Output == "-")
        return "--source needs --output to name the header file that the C file includes";
    if (a.Source && (*a.Source == a.Output || IsSameFile(*a.Source, a.Output)))
        return "--source names the header file itself";
    return nullptr;
}

// The peer's own options used together wrongly, or nullptr.
const char* PeerMisuse(const TPeerArgs& a, const CLI::App& peer) {
    if (a.Format != "c" && peer.count("--prefix") > 0) return "--prefix needs --format c";
    return nullptr;
}

void AddHeaderCommand(CLI::App& app, TCommandRun& run, bool full) {
    const auto header = AddSettingsCommand<THeaderArgs>(app, run, full, "header", "Write the C include file",
                                                        TFileArg::Optional, RunHeader, HeaderMisuse);
    if (!header.Bind) return;
    THeaderArgs& args = header.Bind->Args;
    header.Command
        ->add_option("-o,--output", args.Output,
                     "Include file to write (default nRF2401.h); - for standard output")
        ->type_name("OUT");
    header.Command
        ->add_option("--style", args.Style,
                     "classic: the window's file, byte for byte (default); portable: include guard, "
                     "<stdint.h>, const uint8_t arrays, the settings in a comment")
        ->transform(OneOf({"classic", "portable"}))
        ->type_name("classic|portable");
    // A value the header cannot hold is a usage error: exit status 2, nothing written.
    const auto refuse = [](std::string (*problem)(std::string_view)) {
        return [problem](const std::string& value) { return problem(value); };
    };
    header.Command
        ->add_option("--prefix", args.Prefix,
                     "Portable: the namespace of every macro and identifier, NAME_ (macros in upper "
                     "case) instead of nrf2401_, for more than one radio in a program")
        ->type_name("NAME")
        ->check(refuse(PrefixProblem), "");
    header.Command
        ->add_option("--storage", args.Storage,
                     "Portable: what places the constant arrays (PROGMEM, __code, __flash), the default "
                     "of the storage macro that the firmware may define before it includes the header")
        ->type_name("TOKENS")
        ->check(refuse(StorageProblem), "");
    header.Command->add_flag("--no-buffers", args.NoBuffers,
                             "Portable: no payload buffers, only their sizes; the firmware places its own");
    header.Command->add_flag("--driver", args.Driver,
                             "Portable: add the clocking routine, plain C that clocks the word or its last "
                             "byte into the chip through pin macros of PREFIX_pins.h");
    header.Command
        ->add_option("--source", args.Source,
                     "Portable: define the arrays in this C file and only declare them "
                     "in the header, so that any number of files may include it")
        ->type_name("FILE.c");
}

void AddDecodeCommand(CLI::App& app, TCommandRun& run, bool full) {
    auto args = std::make_shared<TDecodeArgs>();
    CLI::App* decode = app.add_subcommand("decode", "Print the settings that give a configuration word");
    if (!full) return;
    decode
        ->add_option(
            "WORD", args->Word,
            "15 hex bytes in any form word prints, in one or more arguments, or a C initializer (also 14 "
            "bytes, 18 with the test field, or a length byte first); - reads standard input; a C file name "
            "(.h, .c, ...) reads its configuration array")
        ->type_name("FILE.h")  // for the completions: C files
        ->required();
    decode->add_option("--format", args->Format, "Form of the settings (default nrf, a configuration file)")
        ->transform(OneOf({"nrf", "json", "table"}))
        ->type_name("nrf|json|table");
    decode
        ->add_option("-o,--output", args->Output,
                     "Write the configuration file here (--format nrf only); - for standard output")
        ->type_name("FILE.nrf");
    decode->callback([args, &run] { run.ExitCode = RunDecode(*args, run.Io); });
}

void AddCheckCommand(CLI::App& app, TCommandRun& run, bool full) {
    const auto check = AddSettingsCommand<TCheckArgs>(app, run, full, "check",
                                                      "Check settings against the field limits and the chip",
                                                      TFileArg::Optional, RunCheck);
    if (!check.Bind) return;
    check.Command->add_flag("--strict", check.Bind->Args.Strict, "Fail on warnings too");
    check.Command
        ->add_option("--format", check.Bind->Args.Format,
                     "Form of the findings (default text, one line each)")
        ->transform(OneOf({"text", "json"}))
        ->type_name("text|json");
}

void AddCaptureCommand(CLI::App& app, TCommandRun& run, bool full) {
    auto args = std::make_shared<TCaptureArgs>();
    CLI::App* capture =
        app.add_subcommand("capture", "Decode a logic-analyser capture of the chip's pins into the word");
    if (!full) return;
    capture
        ->add_option("CAPTURE", args->File,
                     "The capture: VCD, CSV (Saleae Logic 2, sigrok-cli) or a sigrok session (.sr), told by "
                     "content; - reads a VCD or CSV from standard input")
        ->type_name("")
        ->required();
    capture->add_option("--format", args->Format, "Form of the word at the end (default table)")
        ->transform(OneOf({"table", "hex", "json"}))
        ->type_name("table|hex|json");
    capture->add_option("--at", args->At, "The word at this moment of the capture: 12.5us, 3ms, 1s")
        ->type_name("TIME");
    capture
        ->add_option("--assume", args->Assume,
                     "What the chip held before the capture: a .nrf file, or a word as decode takes it "
                     "(default: the defaults)")
        ->type_name("FILE.nrf");
    const char* pins[][2] = {
        {"--cs", "CS"}, {"--ce", "CE"}, {"--clk", "CLK1 (or CLK)"}, {"--data", "DATA (or DATA1)"}};
    for (std::size_t p = 0; p < 4; ++p) {
        capture
            ->add_option(
                pins[p][0], args->Pins[p],
                std::string("The channel of ") + pins[p][1] +
                    ": its name in the capture or its index from 0 (default: the channel of that name)")
            ->type_name("NAME|INDEX");
    }
    capture->callback([args, &run] { run.ExitCode = RunCapture(*args, run.Io); });
}

void AddNewCommand(CLI::App& app, TCommandRun& run, bool full) {
    const auto create = AddSettingsCommand<TNewArgs>(
        app, run, full, "new", "Write a configuration file from the defaults and options", TFileArg::None,
        RunNew);
    if (!create.Bind) return;
    create.Command
        ->add_option("-o,--output", create.Bind->Args.Output,
                     "Configuration file to write; - for standard output")
        ->type_name("FILE.nrf")
        ->required();
}

void AddSetCommand(CLI::App& app, TCommandRun& run, bool full) {
    const auto set = AddSettingsCommand<TSetArgs>(
        app, run, full, "set", "Change settings in a configuration file, keeping everything else",
        TFileArg::Required, RunSet);
    if (!set.Bind) return;
    set.Command
        ->add_option("-o,--output", set.Bind->Args.Output,
                     "Write the changed file here instead of over FILE; - for standard output")
        ->type_name("FILE.nrf");
}

// "nrf2401 peer": the settings of a modern chip that talks to the word.
void AddPeerCommand(CLI::App& app, TCommandRun& run, bool full) {
    const auto peer = AddSettingsCommand<TPeerArgs>(
        app, run, full, "peer", "Print the nRF24L01(+) or nRF52 settings that talk to a word's radio",
        TFileArg::None, RunPeer, PeerMisuse);
    if (!peer.Bind) return;
    TPeerArgs& args = peer.Bind->Args;
    peer.Command
        ->add_option("SOURCE", args.Source,
                     "A configuration file (.nrf, - for standard input), a C file with the configuration "
                     "array, or the word's 15 hex bytes in any form decode reads; the defaults when none")
        ->type_name("FILE.nrf");  // for the completions: .nrf files; a WORD is typed
    std::vector<std::string> chips;
    for (const TPeerChipName& chip : kPeerChips) chips.emplace_back(chip.Word);
    peer.Command->add_option("--chip", args.Chip, "The chip on the other side")
        ->required()
        ->transform(OneOf(chips))
        ->type_name(ChoiceTypeName(chips));
    peer.Command
        ->add_option("--role", args.Role,
                     "tx: it transmits to the word's radio; rx: it receives from it (default: the one that "
                     "talks to the word's direction)")
        ->transform(OneOf({"tx", "rx"}))
        ->type_name("tx|rx");
    peer.Command
        ->add_option("--channel", args.Channel,
                     "The word's receive channel to talk to: its address, payload and frequency (default 1)")
        ->transform(OneOf({"1", "2"}))
        ->type_name("1|2");
    peer.Command
        ->add_option("--format", args.Format,
                     "Form of the settings (default text, one line a register; c: a header for the "
                     "other side's firmware)")
        ->transform(OneOf({"text", "json", "c"}))
        ->type_name("text|json|c");
    peer.Command
        ->add_option("--prefix", args.Prefix,
                     "c: the namespace of the header's macros and identifiers, NAME_ (macros in upper "
                     "case) instead of nrf2401_")
        ->type_name("NAME")
        ->check([](const std::string& value) { return PrefixProblem(value); }, "");
}

// The shell completions, made from the commands and the settings table. The
// build installs them; a build folder or a ~/.local install sources them
// from here: source <(nrf2401 completion bash).
void AddCompletionCommand(CLI::App& app, TCommandRun& run, bool full) {
    auto shell = std::make_shared<std::string>();
    CLI::App* completion = app.add_subcommand("completion", "Print the completion script of a shell");
    if (!full) return;
    completion->add_option("SHELL", *shell, "bash, zsh or fish")
        ->required()
        ->transform(OneOf({"bash", "zsh", "fish"}))
        ->type_name("bash|zsh|fish");
    completion->callback([shell, &app, &run] {
        const TCompletionModel model = CompletionModel(app);
        Write(run.Io.Out, *shell == "bash"  ? BashCompletion(model)
                          : *shell == "zsh" ? ZshCompletion(model)
                                            : FishCompletion(model));
    });
}

// "nrf2401 help [COMMAND]": the help of the tool or of a command, as
// --help gives it.
void AddHelpCommand(CLI::App& app, TCommandRun& run, bool full) {
    auto named = std::make_shared<std::string>();
    CLI::App* help = app.add_subcommand("help", "Print the help of nrf2401 or of a command");
    if (!full) return;
    std::string commands;
    for (const CLI::App* sub : app.get_subcommands({})) {
        if (!sub->get_group().empty()) commands += (commands.empty() ? "" : "|") + sub->get_name();
    }
    help->add_option("COMMAND", *named, "The command; the tool's own help when none")
        ->type_name(commands);  // for the completions
    help->callback([named, &app, &run] {
        const CLI::App* command = named->empty() ? &app : FindCommand(app, *named);
        if (command == nullptr || command->get_group().empty()) {
            run.ExitCode = UsageError(run.Io.Err, "nrf2401", NotACommand(app, *named));
            return;
        }
        Write(run.Io.Out, HelpText(app, *command, run.Io));
    });
}

// The JSON Schemas of the commands' JSON output, made from the commands and
// the settings table, kept under docs/schemas.
void AddSchemaCommand(CLI::App& app, TCommandRun& run, bool full) {
    auto output = std::make_shared<std::string>();
    CLI::App* schema = app.add_subcommand("schema", "Print the JSON Schema of a command's JSON output");
    if (!full) return;
    std::vector<std::string> names;
    std::string listed;
    std::string choices;  // for the completions
    for (const std::string_view name : kSchemaNames) {
        names.emplace_back(name);
        listed += (listed.empty() ? "" : ", ") + std::string(name);
        choices += (choices.empty() ? "" : "|") + std::string(name);
    }
    schema->add_option("OUTPUT", *output, "The command whose JSON output the schema describes: " + listed)
        ->required()
        ->transform(OneOf(std::move(names)))
        ->type_name(choices);
    schema->callback([output, &run] { Write(run.Io.Out, JsonSchema(*output)); });
}

int Run(const std::vector<std::string>& args, const TStreams& io) {
    CLI::App app{"Builds the nRF2401's 120-bit configuration word from .nrf files and options.", "nrf2401"};
    // CLI11 takes "/x" for an option on Windows; here it is a path there too.
    // Set before the commands are added: they copy it, and the help flag.
    app.allow_windows_style_options(false);
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.set_version_flag("--version", std::string("nrf2401 ") + NRF_RELEASE_STRING,
                         "Print the version and exit");
    app.require_subcommand(1);

    // Only the command being run gets its options: setting up CLI11 options
    // is most of the tool's start-up, and the start-up is most of its time.
    // The completion describes every command, so it needs them all; help
    // needs those of the command it shows.
    const std::string chosen = args.empty() ? std::string() : args.front();
    const std::string shown = chosen == "help" && args.size() > 1 ? args[1] : chosen;
    const auto full = [&shown, &chosen](const char* command) {
        return shown == command || chosen == "completion";
    };
    TCommandRun run{io};
    AddWordCommand(app, run, full("word"));
    AddHeaderCommand(app, run, full("header"));
    AddDecodeCommand(app, run, full("decode"));
    AddCheckCommand(app, run, full("check"));
    AddCaptureCommand(app, run, full("capture"));
    AddSetCommand(app, run, full("set"));
    AddNewCommand(app, run, full("new"));
    AddPeerCommand(app, run, full("peer"));
    AddSchemaCommand(app, run, full("schema"));
    AddCompletionCommand(app, run, full("completion"));
    AddHelpCommand(app, run, chosen == "help" || chosen == "completion");

    // CLI11 would take a misspelt command for a stray argument; say what it is.
    if (args.empty())
        return UsageError(io.Err, "nrf2401", "a command is required (" + CommandList(app) + ")");
    if (args.front()[0] != '-' && FindCommand(app, args.front()) == nullptr)
        return UsageError(io.Err, "nrf2401", NotACommand(app, args.front()));
    if (const CLI::App* command = FindCommand(app, args.front())) {
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (const std::optional<std::string> unknown = UnknownLongOption(*command, rest))
            return UsageError(io.Err, "nrf2401 " + args.front(), *unknown);
    }

    std::vector<const char*> argv{"nrf2401"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    try {
        // The command's callback runs at the end of a successful parse.
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        if (dynamic_cast<const CLI::CallForHelp*>(&e) != nullptr) {
            const std::vector<CLI::App*> parsed = app.get_subcommands();
            Write(io.Out, HelpText(app, parsed.empty() ? app : *parsed.back(), io));
            return kOk;
        }
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(e, io.Out, io.Err);
        return UsageError(io.Err, CommandPath(app), UsageMessage(app, e));
    }
    return run.ExitCode;
}

}  // namespace

int RunNrf2401(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const TStreams io{in, out, err};
    int code;
    try {
        code = Run(args, io);
    } catch (const EFileError& e) {
        // A file error adds the system's reason where the text is coarse:
        // "Invalid filename (is a directory)".
        err << ToolMessageLine(TSeverity::Error, TerminalText(e.WithReason()));
        code = kFailed;
    } catch (const Error& e) {
        // The core's own errors carry what the user must see: conversion,
        // load and write errors, each naming its text or file, which may
        // hold anything.
        err << ToolMessageLine(TSeverity::Error, TerminalText(e.what()));
        code = kFailed;
    } catch (const std::bad_alloc&) {
        // Loads and saves name their file themselves; this is the rest.
        err << ToolMessageLine(TSeverity::Error, "Out of memory");
        code = kFailed;
    } catch (const std::exception& e) {
        err << ToolMessageLine(TSeverity::Error, TerminalText(e.what()));
        code = kFailed;
    }
    out.flush();
    if (!out) {
        err << ToolMessageLine(TSeverity::Error, "cannot write to standard output");
        return kFailed;
    }
    return code;
}

int RunNrf2401(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunNrf2401(args, std::cin, out, err);
}

int RunNrf2401(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return RunNrf2401(args, out, err);
}

}  // namespace nrf::cli
