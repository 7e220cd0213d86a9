#pragma once
// Usage errors in the tool's own words. CLI11 finds them; this turns each
// into one line in the style of the tool's other messages, with a "did you
// mean" where a name is close to what was typed.

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace nrf::cli {

// "nrf2401" and the command being parsed: "nrf2401 word".
std::string CommandPath(const CLI::App& app);

// The visible commands, in the order of the help: "word, header, ... or new".
std::string CommandList(const CLI::App& app);

// "'wrod' is not a command; did you mean 'word'?" or, with nothing close,
// "'frob' is not a command (word, header, ... or new)".
std::string NotACommand(const CLI::App& app, const std::string& typed);

// The first argument of a command that starts with "--" and names none of
// its options: "unknown option '--\x1B[2J'". Decided here, before CLI11
// parses: CLI11 2.4 takes such a word for an operand when it is not a valid
// option name ("--\x1B[2J" became a file name), 2.3 for an unknown option.
// The arguments are those after the command's name; nothing after "--".
std::optional<std::string> UnknownLongOption(const CLI::App& command, const std::vector<std::string>& args);

// What is wrong, for a parse error of the command line: "unknown option
// '--rf-chanel'; did you mean '--rf-channel'?", "unexpected argument
// 'b.nrf'", "--rf-channel needs a value (N)", ...
std::string UsageMessage(const CLI::App& app, const CLI::ParseError& error);

}  // namespace nrf::cli
