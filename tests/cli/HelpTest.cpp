// Help: one layout for every page, wrapped to the terminal's width, with
// none of the command line parser's own notation; "nrf2401 help COMMAND" is
// "nrf2401 COMMAND --help".

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "CliRun.h"

namespace {

using nrf::test::Nrf2401;

// COLUMNS for the test's length, as the shell would export it.
class TColumns {
public:
    // Sets the variable for the whole process, so the object must outlive the runs it is meant
    // for; hence each test names it as a local before its first run.
    explicit TColumns(const char* value) { Set(value); }
    // Removes the variable instead of restoring an earlier value, so two of these must not
    // overlap: the first to end would unset the width for the other.
    ~TColumns() { Set(nullptr); }
    TColumns(const TColumns&) = delete;
    TColumns& operator=(const TColumns&) = delete;

private:
    static void Set(const char* value) {
#ifdef _WIN32
        // An empty value makes _putenv_s remove the variable, which matches unsetenv below.
        _putenv_s("COLUMNS", value != nullptr ? value : "");
#else
        if (value != nullptr) {
            setenv("COLUMNS", value, 1);
        } else {
            unsetenv("COLUMNS");
        }
#endif
    }
};

// Splits at '\n' and drops it. A final newline adds no empty line, but blank lines inside are
// kept: "a\n\nb\n" gives "a", "", "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        // Without a further '\n', end is npos and the count is huge; substr cuts it to what is
        // left.
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The empty entry is the tool's own page, reached by a bare --help; the others hold one command
// name each, the form EveryCommandHasItsPageAbove searches for.
const std::vector<std::vector<std::string>> kEveryPage = {
    {},      {"word"}, {"header"}, {"decode"}, {"check"},      {"capture"},
    {"set"}, {"new"},  {"peer"},   {"schema"}, {"completion"}, {"help"},
};

// What CLI11's own help writes, and what the tool's layout does not.
const char* const kParserNotation[] = {"Excludes",    "=nRF2401.h", "REQUIRED", "-h,--help", "\n\n\n",
                                       "Positionals", "SUBCOMMAND", " TEXT",    "[Option",   "Subcommands"};

TEST(Help, EveryPageFitsTheWidthWithoutParserNotation) {
    for (const char* width : {"80", "60"}) {
        const TColumns columns(width);
        for (const auto& page : kEveryPage) {
            std::vector<std::string> args = page;
            args.push_back("--help");
            const auto r = Nrf2401(args);
            const std::string name = "'" + (page.empty() ? "" : page.front()) + " --help' at " + width;
            EXPECT_EQ(r.Code, 0) << name;
            EXPECT_EQ(r.Err, "") << name;
            // Fatal, so that back() below is never called on empty output.
            ASSERT_EQ(r.Out.rfind("Usage: nrf2401 ", 0), 0u) << name << "\n" << r.Out;
            EXPECT_EQ(r.Out.back(), '\n') << name;
            for (const std::string& line : Lines(r.Out)) {
                // Counts bytes, so a character outside ASCII would weigh more than the one column
                // it fills.
                EXPECT_LE(line.size(), static_cast<std::size_t>(std::atoi(width))) << name << ": " << line;
                EXPECT_TRUE(line.empty() || line.back() != ' ')
                    << name << ": trailing blank in '" << line << "'";
            }
            for (const char* notation : kParserNotation)
                EXPECT_EQ(r.Out.find(notation), std::string::npos) << name << ": " << notation << "\n"
                                                                   << r.Out;
        }
    }
}

// The pages above are every page: each command the tool's help lists.
TEST(Help, EveryCommandHasItsPageAbove) {
    const TColumns columns("80");
    const std::string out = Nrf2401({"--help"}).Out;
    const std::size_t from = out.find("\nCommands:\n");
    ASSERT_NE(from, std::string::npos) << out;
    std::vector<std::string> listed;
    // 11 is the length of "\nCommands:\n"; the section runs from there to the next blank line.
    for (const std::string& line : Lines(out.substr(from + 11, out.find("\n\n", from) - from - 11))) {
        // A command stands after exactly two blanks; deeper lines continue a description. In "
        // word  Text" the next blank is at 6, so 4 characters from 2 give "word".
        if (line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ')
            listed.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    // With nothing listed the loop below would pass without checking a single command.
    EXPECT_GT(listed.size(), 1u) << out;
    for (const std::string& command : listed)
        EXPECT_NE(std::find(kEveryPage.begin(), kEveryPage.end(), std::vector<std::string>{command}),
                  kEveryPage.end())
            << command << " has no page in kEveryPage";
}

TEST(Help, HelpCommandGivesTheSamePages) {
    const TColumns columns("80");
    EXPECT_EQ(Nrf2401({"help"}).Out, Nrf2401({"--help"}).Out);
    for (const auto& page : kEveryPage) {
        // The top level has no name for front() to give; its two spellings are compared above.
        if (page.empty()) continue;
        const auto viaHelp = Nrf2401({"help", page.front()});
        EXPECT_EQ(viaHelp.Code, 0) << page.front();
        EXPECT_EQ(viaHelp.Out, Nrf2401({page.front(), "--help"}).Out) << page.front();
        EXPECT_EQ(Nrf2401({page.front(), "-h"}).Out, viaHelp.Out) << page.front();
    }
}

TEST(Help, TopLevelListsTheSchemaCompletionAndHelpCommands) {
    const TColumns columns("80");
    const std::string out = Nrf2401({"--help"}).Out;
    for (const char* command :
         {"\n  schema ", "\n  completion ", "\n  help ", "\n  -h, --help ", "\n      --version "})
        EXPECT_NE(out.find(command), std::string::npos) << command << "\n" << out;
}

TEST(Help, WrappedToColumns) {
    // The --storage text is longer than any page is wide.
    for (const char* width : {"100", "72", "48"}) {
        const TColumns columns(width);
        std::size_t longest = 0;
        for (const std::string& line : Lines(Nrf2401({"header", "--help"}).Out))
            longest = std::max(longest, line.size());
        // The lower bound shows that the text grows with the terminal: at 100 the longest line
        // must have 89 to 100 bytes, so a layout fixed at 80 would fail.
        EXPECT_GT(longest, static_cast<std::size_t>(std::atoi(width)) - 12) << width;
        EXPECT_LE(longest, static_cast<std::size_t>(std::atoi(width))) << width;
    }
}

}  // namespace
