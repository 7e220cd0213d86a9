#include "cli/UsageMessage.h"

#include <CLI/CLI.hpp>

#include "cli/Suggestions.h"
#include "word/TextForms.h"

namespace nrf::cli {

namespace {

// The command being parsed, or the tool itself.
const CLI::App& Current(const CLI::App& app) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    return parsed.empty() ? app : *parsed.back();
}

// Every spelling of the command's options: "--rf-channel", "-o", "--output".
std::vector<std::string> OptionNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* o : command.get_options()) {
        for (const std::string& n : o->get_lnames()) names.push_back("--" + n);
        for (const std::string& n : o->get_snames()) names.push_back("-" + n);
    }
    return names;
}

const CLI::Option* FindOption(const CLI::App& command, const std::string& name) {
    for (const CLI::Option* o : command.get_options()) {
        if (o->check_name(name)) return o;
    }
    return nullptr;
}

// The visible commands; the hidden ones have no group.
std::vector<std::string> CommandNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::App* sub : app.get_subcommands({})) {
        if (!sub->get_group().empty()) names.push_back(sub->get_name());
    }
    return names;
}

bool TakesOperand(const CLI::App& command) {
    for (const CLI::Option* o : command.get_options()) {
        if (o->get_positional()) return true;
    }
    return false;
}

// "unknown option '--rf-chanel'; did you mean '--rf-channel'?"
std::string UnknownOption(const CLI::App& command, const std::string& name) {
    const std::vector<std::string> options = OptionNames(command);
    if (const std::optional<std::string> meant = KnownAs(name, options)) {
        return "unknown option " + Quoted(name) +
               (meant->empty() ? "" : "; did you mean " + Quoted(*meant) + "?");
    }
    return "unknown option " + Quoted(name) + DidYouMean(name, options);
}

// The first word of the command line that nothing took.
std::string Unexpected(const CLI::App& command) {
    const std::vector<std::string> left = command.remaining();
    if (left.empty()) return "unexpected argument";
    const std::string& first = left.front();
    if (first.size() > 1 && first[0] == '-') return UnknownOption(command, first.substr(0, first.find('=')));
    // "nrf2401 new radio.nrf": the file a command writes, given as set takes it.
    const CLI::Option* output = FindOption(command, "--output");
    if (!TakesOperand(command) && output != nullptr && output->count() == 0)
        return "unexpected argument " + Quoted(first) + "; did you mean " + Quoted("-o " + first) + "?";
    return "unexpected argument " + Quoted(first);
}

// CLI11 names the option first: "--rf-channel: 1 required N missing".
std::string NamedOption(const std::string& what) {
    return what.substr(0, what.find_first_of(": "));
}

std::string Mismatch(const CLI::App& command, const std::string& what) {
    const std::string name = NamedOption(what);
    const CLI::Option* option = FindOption(command, name);
    if (option == nullptr) return what;
    if (option->get_expected_max() == 0 || what.find("flag override") != std::string::npos)
        return name + " takes no value";
    const std::string type = option->get_type_name();
    return name + " needs a value" + (type.empty() ? "" : " (" + type + ")");
}

}  // namespace

std::string CommandPath(const CLI::App& app) {
    std::string path = "nrf2401";
    for (const CLI::App* sub : app.get_subcommands()) path += " " + sub->get_name();
    return path;
}

std::string CommandList(const CLI::App& app) {
    const std::vector<std::string> names = CommandNames(app);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += names[i];
    }
    return list;
}

std::string NotACommand(const CLI::App& app, const std::string& typed) {
    const std::string hint = DidYouMean(typed, CommandNames(app));
    return Quoted(typed) + " is not a command" + (hint.empty() ? " (" + CommandList(app) + ")" : hint);
}

std::optional<std::string> UnknownLongOption(const CLI::App& command, const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") break;  // the operands follow
        if (arg.size() <= 2 || arg.compare(0, 2, "--") != 0) continue;
        const std::string name = arg.substr(0, arg.find('='));
        if (FindOption(command, name) == nullptr) return UnknownOption(command, name);
    }
    return std::nullopt;
}

std::string UsageMessage(const CLI::App& app, const CLI::ParseError& error) {
    const CLI::App& command = Current(app);
    const std::string what = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) return Unexpected(command);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) return Mismatch(command, what);
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        // A flag given a value it cannot take: "--strict=maybe".
        for (const CLI::Option* o : command.get_options()) {
            if (o->get_expected_max() == 0 && what.find(o->get_name()) != std::string::npos)
                return o->get_name() + " takes no value";
        }
    }
    // "nrf2401 new radio.nrf": the stray argument is what is wrong, not the
    // missing --output.
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && &command != &app &&
        !command.remaining().empty())
        return Unexpected(command);
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && what.rfind("A subcommand", 0) == 0) {
        // "nrf2401 --frob": the option is what is wrong, not the missing command.
        if (!app.remaining().empty()) return Unexpected(app);
        return "a command is required (" + CommandList(app) + ")";
    }
    // Validation errors carry the tool's own text ("--mode: 'burst' is not
    // one of ..."); "--output is required" reads as the tool's own.
    return what;
}

}  // namespace nrf::cli
