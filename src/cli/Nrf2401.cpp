#include "cli/Nrf2401.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <memory>
#include <new>

#include "Version.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "files/PortableHeader.h"
#include "word/Errors.h"
#include "word/SettingTable.h"

namespace nrf::cli {

namespace {

// What the parse leaves for Run: the exit code of the command that ran.
struct TCommandRun {
    const TStreams& Io;
    int ExitCode = kOk;
};

// A choice setting's words, off word first.
std::vector<std::string> ChoiceWords(const TSettingRow& row) {
    std::vector<std::string> words;
    if (row.Switch != nullptr) words.emplace_back(row.Switch->OffWord);
    for (const TChoice& c : row.Choices) words.emplace_back(c.Word);
    return words;
}

// FILE and the SETTINGS options of word, header, check and new, one option
// per row of the settings table. CLI11 fills plain strings; which options
// were given comes from their counts.
class TSettingOptions {
public:
    void AddTo(CLI::App& command, bool withFile) {
        if (withFile) {
            fileOption_ = command
                              .add_option("FILE", file_,
                                          "Configuration file (.nrf) to start from; the defaults when none")
                              ->type_name("");
        }
        for (const TSettingRow& row : kSettingTable) {
            const auto i = static_cast<std::size_t>(row.Id);
            CLI::Option* option =
                command.add_option("--" + std::string(row.Name), values_[i], std::string(row.Help))
                    ->group("Settings")
                    // Later options win, so that a script can add to a command line.
                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
            // What the help shows after the option: N, HEX, or the choice words.
            if (row.Kind == TSettingKind::Choice) {
                std::vector<std::string> words = ChoiceWords(row);
                std::string shown;
                for (const std::string& w : words) shown += (shown.empty() ? "" : "|") + w;
                option->transform(CLI::IsMember(std::move(words), CLI::ignore_case).description(""))
                    ->type_name(shown);
            } else {
                option->type_name(row.Kind == TSettingKind::Number ? "N" : "HEX");
            }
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
// runs the command at the end of a successful parse. withSettings: give the
// command its SETTINGS options (and FILE); only the command being run needs
// them, and registering CLI11 options is most of the tool's start-up.

void AddWordCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    struct TBinding {
        TWordArgs Args;
        TSettingOptions Settings;
    };
    auto bind = std::make_shared<TBinding>();
    CLI::App* word = app.add_subcommand("word", "Print the configuration word");
    if (withSettings) bind->Settings.AddTo(*word, true);
    word->add_option("--format", bind->Args.Format, "Form of the word (default hex)")
        ->transform(
            CLI::IsMember({"hex", "c", "bits", "json", "svg", "wavedrom"}, CLI::ignore_case).description(""))
        ->type_name("hex|c|bits|json|svg|wavedrom");
    word->callback([bind, &run] {
        bind->Args.Settings = bind->Settings.Args();
        run.ExitCode = RunWord(bind->Args, run.Io);
    });
}

void AddHeaderCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    struct TBinding {
        THeaderArgs Args;
        TSettingOptions Settings;
    };
    auto bind = std::make_shared<TBinding>();
    CLI::App* header = app.add_subcommand("header", "Write the C include file");
    if (withSettings) bind->Settings.AddTo(*header, true);
    THeaderArgs& args = bind->Args;
    header->add_option("-o,--output", args.Output, "Include file to write; - for standard output")
        ->type_name("OUT")
        ->capture_default_str();
    header
        ->add_option("--style", args.Style,
                     "classic: the window's file, byte for byte (default); portable: include guard, "
                     "<stdint.h>, const uint8_t arrays, the settings in a comment")
        ->transform(CLI::IsMember({"classic", "portable"}, CLI::ignore_case).description(""))
        ->type_name("classic|portable");
    CLI::Option* prefix =
        header
            ->add_option("--prefix", args.Prefix,
                         "Portable: put NAME_ before every macro and identifier (macros in "
                         "upper case), for more than one radio in a program")
            ->type_name("NAME")
            ->check(
                [](const std::string& value) {
                    return IsCIdentifier(value) ? std::string()
                                                : "'" + value +
                                                      "' is not a C identifier (a letter or _, then letters, "
                                                      "digits and _)";
                },
                "");
    CLI::Option* source = header
                              ->add_option("--source", args.Source,
                                           "Portable: define the arrays in this C file and only declare them "
                                           "in the header, so that any number of files may include it")
                              ->type_name("FILE.c");
    header->callback([bind, prefix, source, &run] {
        const THeaderArgs& a = bind->Args;
        const char* misuse = nullptr;
        if (a.Style != "portable" && prefix->count() > 0) {
            misuse = "--prefix needs --style portable";
        } else if (a.Style != "portable" && source->count() > 0) {
            misuse = "--source needs --style portable";
        } else if (a.Source && (*a.Source == "-" || a.Source->empty())) {
            misuse = "--source needs the name of a C file, not standard output";
        } else if (a.Source && a.Output == "-") {
            misuse = "--source needs --output to name the header file that the C file includes";
        } else if (a.Source && *a.Source == a.Output) {
            misuse = "--source names the header file itself";
        }
        if (misuse != nullptr) {
            run.ExitCode = UsageError(run.Io.Err, "nrf2401 header", misuse);
            return;
        }
        bind->Args.Settings = bind->Settings.Args();
        run.ExitCode = RunHeader(bind->Args, run.Io);
    });
}

void AddDecodeCommand(CLI::App& app, TCommandRun& run) {
    auto args = std::make_shared<TDecodeArgs>();
    CLI::App* decode = app.add_subcommand("decode", "Print the settings that give a configuration word");
    decode
        ->add_option("WORD", args->Word,
                     "15 hex bytes in any form word prints, in one or more arguments; - reads standard input")
        ->type_name("")
        ->required();
    decode->add_option("--format", args->Format, "Form of the settings (default nrf, a configuration file)")
        ->transform(CLI::IsMember({"nrf", "json", "table"}, CLI::ignore_case).description(""))
        ->type_name("nrf|json|table");
    decode->add_option("-o,--output", args->Output, "Write the configuration file here (--format nrf only)")
        ->type_name("FILE.nrf");
    decode->callback([args, &run] { run.ExitCode = RunDecode(*args, run.Io); });
}

void AddCheckCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    struct TBinding {
        TCheckArgs Args;
        TSettingOptions Settings;
    };
    auto bind = std::make_shared<TBinding>();
    CLI::App* check = app.add_subcommand("check", "Check settings against the field limits and the chip");
    if (withSettings) bind->Settings.AddTo(*check, true);
    check->add_flag("--strict", bind->Args.Strict, "Fail on warnings too");
    check->callback([bind, &run] {
        bind->Args.Settings = bind->Settings.Args();
        run.ExitCode = RunCheck(bind->Args, run.Io);
    });
}

void AddNewCommand(CLI::App& app, TCommandRun& run, bool withSettings) {
    struct TBinding {
        TNewArgs Args;
        TSettingOptions Settings;
    };
    auto bind = std::make_shared<TBinding>();
    CLI::App* create = app.add_subcommand("new", "Write a configuration file from the defaults and options");
    if (withSettings) bind->Settings.AddTo(*create, false);
    create->add_option("-o,--output", bind->Args.Output, "Configuration file to write; - for standard output")
        ->type_name("FILE.nrf")
        ->required();
    create->callback([bind, &run] {
        bind->Args.Settings = bind->Settings.Args();
        run.ExitCode = RunNew(bind->Args, run.Io);
    });
}

// A usage error found by CLI11, named after the command it belongs to.
int ParseError(const CLI::App& app, const CLI::ParseError& e, std::ostream& err) {
    std::string command = "nrf2401";
    for (const CLI::App* sub : app.get_subcommands()) command += " " + sub->get_name();
    return UsageError(err, command, TerminalText(e.what()));
}

int Run(const std::vector<std::string>& args, const TStreams& io) {
    CLI::App app{"Builds the nRF2401's 120-bit configuration word from .nrf files and options.", "nrf2401"};
    app.set_version_flag("--version", std::string("nrf2401 ") + NRF_VERSION_STRING,
                         "Print the version and exit");
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 done, 1 invalid input, a failed check or an I/O error, 2 a usage error.\n"
        "Run 'nrf2401 COMMAND --help' for a command's options; see also nrf2401(1).");

    const std::string chosen = args.empty() ? std::string() : args.front();
    TCommandRun run{io};
    AddWordCommand(app, run, chosen == "word");
    AddHeaderCommand(app, run, chosen == "header");
    AddDecodeCommand(app, run);
    AddCheckCommand(app, run, chosen == "check");
    AddNewCommand(app, run, chosen == "new");

    // CLI11 would take a misspelt command for a stray argument; say what it is.
    const auto isCommand = [&app](const std::string& name) {
        for (const CLI::App* sub : app.get_subcommands({})) {
            if (sub->get_name() == name) return true;
        }
        return false;
    };
    if (args.empty() || (args.front()[0] != '-' && !isCommand(args.front()))) {
        return UsageError(io.Err, "nrf2401",
                          (args.empty() ? "a command is required"
                                        : "'" + TerminalText(args.front()) + "' is not a command") +
                              std::string(" (word, header, decode, check or new)"));
    }

    std::vector<const char*> argv{"nrf2401"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    try {
        // The command's callback runs at the end of a successful parse.
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(e, io.Out, io.Err);
        return ParseError(app, e, io.Err);
    }
    return run.ExitCode;
}

}  // namespace

int RunNrf2401(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const TStreams io{in, out, err};
    int code;
    try {
        code = Run(args, io);
    } catch (const Error& e) {
        // The core's own errors carry what the user must see: conversion,
        // load and write errors, each naming its text or file, which may
        // hold anything.
        err << "nrf2401: " << TerminalText(e.what()) << '\n';
        code = kFailed;
    } catch (const std::bad_alloc&) {
        // Loads and saves name their file themselves; this is the rest.
        err << "nrf2401: Out of memory\n";
        code = kFailed;
    } catch (const std::exception& e) {
        err << "nrf2401: " << TerminalText(e.what()) << '\n';
        code = kFailed;
    }
    out.flush();
    if (!out) {
        err << "nrf2401: cannot write to standard output\n";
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
