#include "cli/Nrf2401.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "Version.h"
#include "cli/Commands.h"
#include "cli/UsageMessage.h"
#include "word/Errors.h"

namespace nrf::cli {

namespace {

int Run(const std::vector<std::string>& args, const TStreams& io) {
    CLI::App app{"Builds the nRF2401's 120-bit configuration word from .nrf files and options.", "nrf2401"};
    app.set_version_flag("--version", std::string("nrf2401 ") + NRF_VERSION_STRING, "Print the version and exit");
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 done, 1 invalid input, a failed check or an I/O error, 2 a usage error.\n"
        "Run 'nrf2401 COMMAND --help' for a command's options; see also nrf2401(1).");

    // Only the command being run gets its settings options: setting up CLI11
    // options is most of the tool's start-up, and the start-up is most of its
    // time. The completion describes every command, so it needs them all.
    const std::string chosen = args.empty() ? std::string() : args.front();
    const auto with = [&chosen](const char* command) { return chosen == command || chosen == "completion"; };
    TCommandRun run{io};
    AddWordCommand(app, run, with("word"));
    AddHeaderCommand(app, run, with("header"));
    AddDecodeCommand(app, run);
    AddCheckCommand(app, run, with("check"));
    AddSetCommand(app, run, with("set"));
    AddNewCommand(app, run, with("new"));
    AddCompletionCommand(app, run);
    AddSchemaCommand(app, run);

    // CLI11 would take a misspelt command for a stray argument; say what it is.
    const auto isCommand = [&app](const std::string& name) {
        for (const CLI::App* sub : app.get_subcommands({})) {
            if (sub->get_name() == name) return true;
        }
        return false;
    };
    if (args.empty())
        return UsageError(io.Err, "nrf2401", "a command is required (" + CommandList(app) + ")");
    if (args.front()[0] != '-' && !isCommand(args.front()))
        return UsageError(io.Err, "nrf2401", NotACommand(app, args.front()));

    std::vector<const char*> argv{"nrf2401"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    try {
        // The command's callback runs at the end of a successful parse.
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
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
    } catch (const Error& e) {
        // The core's own errors carry what the user must see: conversion,
        // load and write errors, each naming its text or file.
        err << "nrf2401: " << e.what() << '\n';
        code = kFailed;
    } catch (const std::exception& e) {
        err << "nrf2401: " << e.what() << '\n';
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
