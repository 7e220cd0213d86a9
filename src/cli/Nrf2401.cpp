#include "cli/Nrf2401.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>

#include "cli/Commands.h"
#include "word/Errors.h"

namespace nrf::cli {

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

struct TSettingHelp {
    TSetting setting;
    const char* type;  // nullptr for the choices: they show their words
    const char* help;
};
constexpr TSettingHelp kSettingHelp[kSettingCount] = {
    {TSetting::Ch1Payload, "N", "Payload length of receive channel 1 in bytes, 0 to 31"},
    {TSetting::Ch1Address, "HEX", "Address of receive channel 1: 10 hex digits, first byte first"},
    {TSetting::Ch2Payload, "N", "Payload length of receive channel 2 in bytes, 0 to 31"},
    {TSetting::Ch2Address, "HEX", "Address of receive channel 2: 10 hex digits"},
    {TSetting::AddressWidth, "N", "Address width in bytes, 0 to 5"},
    {TSetting::RFChannel, "N", "RF channel, 0 to 124 (2400 + N MHz)"},
    {TSetting::Mode, nullptr, "Communication mode"},
    {TSetting::TwoChannel, nullptr, "Two-channel receive (channel 2 is 8 MHz above channel 1)"},
    {TSetting::Crc, nullptr, "CRC off, or on with 8 or 16 bits"},
    {TSetting::Direction, nullptr, "Radio direction: receive or transmit"},
    {TSetting::Crystal, nullptr, "Crystal frequency in MHz"},
    {TSetting::Power, nullptr, "Output power in dBm"},
    {TSetting::Rate, nullptr, "Data rate (250k sets bit 13 of the word, 1m clears it)"},
};

// CLI11 fills plain strings; which options were given comes from their counts.
struct TSettingOptions {
    std::string file;
    CLI::Option* fileOption = nullptr;
    std::array<std::string, kSettingCount> values;
    std::array<CLI::Option*, kSettingCount> options{};

    TSettingArgs Args() const {
        TSettingArgs args;
        if (fileOption != nullptr && fileOption->count() > 0) args.File = file;
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            if (options[i] != nullptr && options[i]->count() > 0) args.Values[i] = values[i];
        }
        return args;
    }
};

void AddSettings(CLI::App& command, TSettingOptions& bind, bool withFile) {
    if (withFile) {
        bind.fileOption = command
                              .add_option("FILE", bind.file,
                                          "Configuration file (.nrf) to start from; the defaults when none")
                              ->type_name("");
    }
    for (const TSettingHelp& h : kSettingHelp) {
        const auto i = static_cast<std::size_t>(h.setting);
        CLI::Option* option =
            command.add_option(std::string("--") + SettingName(h.setting), bind.values[i], h.help)
                ->group("Settings")
                // Later options win, so that a script can add to a command line.
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        const std::vector<std::string>& choices = SettingChoices(h.setting);
        if (!choices.empty()) {
            std::string words;
            for (const std::string& c : choices) words += (words.empty() ? "" : "|") + c;
            option->transform(CLI::IsMember(choices, CLI::ignore_case).description(""))->type_name(words);
        } else {
            option->type_name(h.type);
        }
        bind.options[i] = option;
    }
}

int UsageError(const CLI::App& app, const CLI::ParseError& e, std::ostream& err) {
    std::string command = "nrf2401";
    for (const CLI::App* sub : app.get_subcommands()) command += " " + sub->get_name();
    err << "nrf2401: " << e.what() << "\nRun '" << command << " --help' for more information.\n";
    return kUsage;
}

int Run(const std::vector<std::string>& args, const TStreams& io) {
    CLI::App app{"Builds the nRF2401's 120-bit configuration word from .nrf files and options.", "nrf2401"};
    // CLI11 takes "/x" for an option on Windows; here it is a path there too.
    // Set before the commands are added: they copy it.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", "nrf2401 " NRF_VERSION_STRING, "Print the version and exit");
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 done, 1 invalid input, a failed check or an I/O error, 2 a usage error.\n"
        "Run 'nrf2401 COMMAND --help' for a command's options; see also nrf2401(1).");

    // Only the command being run gets its options: setting up CLI11 options
    // is most of the tool's start-up, and the start-up is most of its time.
    const std::string chosen = args.empty() ? std::string() : args.front();

    TWordArgs wordArgs;
    TSettingOptions wordSettings;
    CLI::App* word = app.add_subcommand("word", "Print the configuration word");
    if (chosen == "word") AddSettings(*word, wordSettings, true);
    word->add_option("--format", wordArgs.Format, "Form of the word (default hex)")
        ->transform(CLI::IsMember({"hex", "c", "bits", "json"}, CLI::ignore_case).description(""))
        ->type_name("hex|c|bits|json");

    THeaderArgs headerArgs;
    TSettingOptions headerSettings;
    CLI::App* header = app.add_subcommand("header", "Write the C include file");
    if (chosen == "header") AddSettings(*header, headerSettings, true);
    header->add_option("-o,--output", headerArgs.Output, "Include file to write; - for standard output")
        ->type_name("OUT")
        ->capture_default_str();

    TDecodeArgs decodeArgs;
    CLI::App* decode = app.add_subcommand("decode", "Print the settings that give a configuration word");
    decode
        ->add_option("WORD", decodeArgs.Word,
                     "15 hex bytes in any form word prints, in one or more arguments; - reads standard input")
        ->type_name("")
        ->required();
    decode
        ->add_option("--format", decodeArgs.Format,
                     "Form of the settings (default nrf, a configuration file)")
        ->transform(CLI::IsMember({"nrf", "json", "table"}, CLI::ignore_case).description(""))
        ->type_name("nrf|json|table");
    CLI::Option* decodeOutput = decode
                                    ->add_option("-o,--output", decodeArgs.Output,
                                                 "Write the configuration file here (--format nrf only)")
                                    ->type_name("FILE.nrf");

    TCheckArgs checkArgs;
    TSettingOptions checkSettings;
    CLI::App* check = app.add_subcommand("check", "Check settings against the field limits and the chip");
    if (chosen == "check") AddSettings(*check, checkSettings, true);
    check->add_flag("--strict", checkArgs.Strict, "Fail on warnings too");

    TNewArgs newArgs;
    TSettingOptions newSettings;
    CLI::App* create = app.add_subcommand("new", "Write a configuration file from the defaults and options");
    if (chosen == "new") AddSettings(*create, newSettings, false);
    create->add_option("-o,--output", newArgs.Output, "Configuration file to write; - for standard output")
        ->type_name("FILE.nrf")
        ->required();

    // CLI11 would take a misspelt command for a stray argument; say what it is.
    const auto isCommand = [&app](const std::string& name) {
        for (const CLI::App* sub : app.get_subcommands({})) {
            if (sub->get_name() == name) return true;
        }
        return false;
    };
    if (args.empty() || (args.front()[0] != '-' && !isCommand(args.front()))) {
        io.Err << "nrf2401: "
               << (args.empty() ? "a command is required" : "'" + args.front() + "' is not a command")
               << " (word, header, decode, check or new)\nRun 'nrf2401 --help' for more information.\n";
        return kUsage;
    }

    std::vector<const char*> argv{"nrf2401"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(e, io.Out, io.Err);
        return UsageError(app, e, io.Err);
    }

    if (word->parsed()) {
        wordArgs.Settings = wordSettings.Args();
        return RunWord(wordArgs, io);
    }
    if (header->parsed()) {
        headerArgs.Settings = headerSettings.Args();
        return RunHeader(headerArgs, io);
    }
    if (decode->parsed()) {
        if (decodeOutput->count() > 0 && decodeArgs.Format != "nrf") {
            io.Err << "nrf2401: --output writes a configuration file and needs --format nrf\n"
                      "Run 'nrf2401 decode --help' for more information.\n";
            return kUsage;
        }
        return RunDecode(decodeArgs, io);
    }
    if (check->parsed()) {
        checkArgs.Settings = checkSettings.Args();
        return RunCheck(checkArgs, io);
    }
    newArgs.Settings = newSettings.Args();
    return RunNew(newArgs, io);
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
