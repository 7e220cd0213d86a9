// Usage errors: one line in the tool's own words, a "did you mean" where a
// name is close, then the hint to run --help; exit status 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "cli/Suggestions.h"

namespace {

using nrf::test::Nrf2401;

// One command line, without the program's name, and the error it must give. The name becomes the
// end of the test's name, so it has to be unique among the cases and made of letters and digits,
// as GoogleTest asks.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string message;  // the first line, without "nrf2401: error: "
    // The command whose --help the second line points to. Cases that leave it out expect the hint
    // for word; a wrong command name or an unknown option of the tool itself expects plain
    // nrf2401.
    std::string command = "nrf2401 word";
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UsageCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameterised cases run as suite Cases/Usage, so the plain TEST(Usage, ...) further down,
// which has no fixture, does not share a suite with this class. GoogleTest fails a suite that
// mixes fixture classes.
class Usage : public testing::TestWithParam<UsageCase> {};

// Standard error is compared whole, so an extra line or a second message fails too. For "word
// --two" it must be "nrf2401: error: unknown option '--two'; did you mean '--two-channel'?" and
// then "Run 'nrf2401 word --help' for more information."
TEST_P(Usage, OneLineAndTheHelpHint) {
    const auto r = Nrf2401(GetParam().args);
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(r.Err, "nrf2401: error: " + GetParam().message + "\nRun '" + GetParam().command +
                         " --help' for more information.\n");
    EXPECT_EQ(r.Out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Usage,
    testing::Values(
        UsageCase{"MisspeltCommand", {"wrod"}, "'wrod' is not a command; did you mean 'word'?", "nrf2401"},
        UsageCase{
            "CommandInCapitals", {"CHECK"}, "'CHECK' is not a command; did you mean 'check'?", "nrf2401"},
        UsageCase{
            "StartOfACommand", {"dec", "00"}, "'dec' is not a command; did you mean 'decode'?", "nrf2401"},
        UsageCase{"NothingClose",
                  {"frob"},
                  "'frob' is not a command (word, header, decode, check, capture, set, new, peer, schema, "
                  "completion or help)",
                  "nrf2401"},
        UsageCase{"SchemaIsSuggested",
                  {"schemas"},
                  "'schemas' is not a command; did you mean 'schema'?",
                  "nrf2401"},
        UsageCase{"CompletionIsSuggested",
                  {"completions"},
                  "'completions' is not a command; did you mean 'completion'?",
                  "nrf2401"},
        UsageCase{
            "HelpOfNoCommand", {"help", "wrod"}, "'wrod' is not a command; did you mean 'word'?", "nrf2401"},
        UsageCase{"HelpOfTwoCommands", {"help", "word", "new"}, "unexpected argument 'new'", "nrf2401 help"},
        // Names other tools give, or shorter ones, for what nrf2401 names otherwise.
        UsageCase{"CapitalV", {"-V"}, "unknown option '-V'; did you mean '--version'?", "nrf2401"},
        UsageCase{"SmallV", {"-v"}, "unknown option '-v'; did you mean '--version'?", "nrf2401"},
        UsageCase{"Address",
                  {"word", "--address", "C0FFEE1234"},
                  "unknown option '--address'; did you mean '--ch1-address'?"},
        UsageCase{"Channel",
                  {"set", "a.nrf", "--channel=5"},
                  "unknown option '--channel'; did you mean '--rf-channel'?",
                  "nrf2401 set"},
        UsageCase{"Payload",
                  {"new", "--payload", "4", "-o", "-"},
                  "unknown option '--payload'; did you mean '--ch1-payload'?",
                  "nrf2401 new"},
        UsageCase{"Json",
                  {"check", "--json"},
                  "unknown option '--json'; did you mean '--format json'?",
                  "nrf2401 check"},
        // Only where the command has the option meant.
        UsageCase{
            "JsonWithoutFormat", {"new", "--json", "-o", "-"}, "unknown option '--json'", "nrf2401 new"},
        UsageCase{"VersionOfACommand", {"word", "-V"}, "unknown option '-V'"},
        // new writes the file that set takes as its argument.
        UsageCase{"NewWithAFile",
                  {"new", "radio.nrf"},
                  "unexpected argument 'radio.nrf'; did you mean '-o radio.nrf'?",
                  "nrf2401 new"},
        UsageCase{"NewWithAFileAndSettings",
                  {"new", "radio.nrf", "--rf-channel", "5"},
                  "unexpected argument 'radio.nrf'; did you mean '-o radio.nrf'?",
                  "nrf2401 new"},
        UsageCase{"MisspeltOption",
                  {"word", "--rf-chanel", "5"},
                  "unknown option '--rf-chanel'; did you mean '--rf-channel'?"},
        UsageCase{"MisspeltOptionWithItsValue",
                  {"word", "--rf-chanel=5"},
                  "unknown option '--rf-chanel'; did you mean '--rf-channel'?"},
        UsageCase{
            "StartOfAnOption", {"word", "--two"}, "unknown option '--two'; did you mean '--two-channel'?"},
        UsageCase{"SeveralClose",
                  {"word", "--ch1"},
                  "unknown option '--ch1'; did you mean '--ch1-payload' or '--ch1-address'?"},
        UsageCase{"OptionOfAnotherCommand",
                  {"new", "--strict", "-o", "x.nrf"},
                  "unknown option '--strict'",
                  "nrf2401 new"},
        UsageCase{"UnknownToolOption",
                  {"--verison"},
                  "unknown option '--verison'; did you mean '--version'?",
                  "nrf2401"},
        UsageCase{"MisspeltChoice",
                  {"word", "--mode", "shockbrst"},
                  "--mode: 'shockbrst' is not one of shockburst, direct; did you mean 'shockburst'?"},
        UsageCase{"MisspeltFormat",
                  {"check", "--format", "jsn"},
                  "--format: 'jsn' is not one of text, json; did you mean 'json'?",
                  "nrf2401 check"},
        UsageCase{"ChoiceWithoutValue", {"word", "--crc"}, "--crc needs a value (off|8|16)"},
        UsageCase{"OutputWithoutValue", {"header", "-o"}, "--output needs a value (OUT)", "nrf2401 header"},
        UsageCase{"SetWithoutFile", {"set", "--rf-channel", "2"}, "FILE is required", "nrf2401 set"},
        UsageCase{"SetWithTwoFiles", {"set", "a.nrf", "b.nrf"}, "unexpected argument 'b.nrf'", "nrf2401 set"},
        UsageCase{"CompletionForAnotherShell",
                  {"completion", "tcsh"},
                  "SHELL: 'tcsh' is not one of bash, zsh, fish",
                  "nrf2401 completion"}),
    [](const auto& p) { return std::string(p.param.name); });

// Whatever is wrong with the command line, the message is the tool's own:
// none of the parser's phrases reaches the user.
TEST(Usage, NoParserPhrases) {
    // The lines cover mistakes a parser would word itself, such as an unknown option, an argument
    // too many or a value left out. Exact messages are not compared here, so a line can be added
    // without one.
    const std::vector<std::vector<std::string>> lines = {
        {"--frob"},
        {"word", "-x"},
        {"word", "a", "b"},
        {"decode"},
        {"new"},
        {"word", "--mode"},
        {"check", "--strict=what"},
        {"decode", "00", "--rf-channel=1"},
        {"word", "--", "x"},
        {"header", "--output"},
        {"word", "--crystal", "3"},
        {"set"},
    };
    for (const auto& args : lines) {
        const auto r = Nrf2401(args);
        if (r.Code != 2) continue;  // "--strict=what" may be taken as a flag's value
        // With position 0, rfind can match at the start alone, so this asks whether the text
        // begins with the prefix.
        EXPECT_EQ(r.Err.rfind("nrf2401: error: ", 0), 0u) << r.Err;
        // One line end closes the message and one the help hint; a message broken over two lines
        // would give three.
        EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 2) << r.Err;
        // The last phrase includes its line end, so it matches only where a line ends in that
        // word; the others match wherever they stand.
        for (const char* phrase : {"The following", "not in {", "required but received", "Expected",
                                   "Could not", "A subcommand", "disallowed", "missing\n"}) {
            EXPECT_EQ(r.Err.find(phrase), std::string::npos) << phrase << " in " << r.Err;
        }
    }
}

// The hint is the whole tail that follows a message, from the semicolon to the question mark. An
// empty one means that nothing is suggested.
struct SuggestionCase {
    const char* typed;
    std::vector<std::string> candidates;
    std::string hint;
};

TEST(Suggestions, CloseNamesOnly) {
    const std::vector<std::string> commands = {"word", "header", "decode", "check", "set", "new"};
    // 15 is one digit away from both 12 and 16 but two edits from 4, 8 and 20, so the first two
    // tie.
    const std::vector<std::string> crystal = {"4", "8", "12", "16", "20"};
    // The number of names a start fits decides: --cr begins two of these and both are offered,
    // while --ch begins four and --c six, and nothing is. An option added here can change those
    // counts.
    const std::vector<std::string> options = {"--crc",         "--crystal",     "--ch1-payload",
                                              "--ch1-address", "--ch2-payload", "--ch2-address",
                                              "--rate",        "--rf-channel"};
    // An empty argument begins each of the names, yet must suggest nothing.
    const SuggestionCase cases[] = {
        {"wrod", commands, "; did you mean 'word'?"},  // neighbours swapped
        {"hedaer", commands, "; did you mean 'header'?"},
        {"chek", commands, "; did you mean 'check'?"},  // a letter left out
        {"nwe", commands, "; did you mean 'new'?"},
        {"Word", commands, "; did you mean 'word'?"},  // letter case alone
        {"de", commands, "; did you mean 'decode'?"},  // the start of one name
        {"frob", commands, ""},                        // nothing close
        {"x", commands, ""},
        {"", commands, ""},
        {"word", commands, ""},                           // the name itself
        {"15", crystal, "; did you mean '12' or '16'?"},  // ties, in the candidates' order
        {"--cr", options, "; did you mean '--crc' or '--crystal'?"},
        {"--c", options, ""},  // the start of too many
        {"--ch", options, ""},
        {"--rf-chanel", options, "; did you mean '--rf-channel'?"},
        {"--rfchannel", options, "; did you mean '--rf-channel'?"},
        {"--channel", options, ""},  // not close by its letters; KnownAs names it
    };
    for (const auto& c : cases) EXPECT_EQ(nrf::cli::DidYouMean(c.typed, c.candidates), c.hint) << c.typed;
}

// KnownAs has three answers to keep apart: a name to suggest; an empty string, for a name it knows
// whose option is not in the list; and nullopt, for one it does not know, which is left to
// DidYouMean.
TEST(Suggestions, KnownAsOnlyWhereTheOptionIs) {
    using nrf::cli::KnownAs;
    const std::vector<std::string> word = {"--format", "--rf-channel", "--ch1-address", "--ch1-payload"};
    EXPECT_EQ(KnownAs("--json", word), "--format json");
    EXPECT_EQ(KnownAs("--channel", word), "--rf-channel");
    EXPECT_EQ(KnownAs("--json", {"--output"}), "");  // known, but not here: no other suggestion either
    EXPECT_EQ(KnownAs("-V", word), "");
    // The same -V gets an answer once --version is in the list, which is how the cases above can
    // expect a hint from the tool but none from word.
    EXPECT_EQ(KnownAs("-V", {"--help", "-h", "--version"}), "--version");
    EXPECT_EQ(KnownAs("--rf-channel", word), std::nullopt);  // a name of its own is no other name
    EXPECT_EQ(KnownAs("--rf-chanel", word), std::nullopt);   // a slip: DidYouMean's
}

}  // namespace
