// The layout of --help that nrf2401 and the window share: terms and texts
// in columns, long usage lines wrapped under the command, and the width
// taken from COLUMNS or the terminal within fixed bounds.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "text/HelpLayout.h"

namespace {

TEST(HelpLayout, TermsAndTextsInColumns) {
    const nrf::help::THelpPage page{
        "tool thing [OPTIONS] FILE",
        "Does a thing",
        {{"Options",
          {{"-o, --output FILE", "Where the thing goes; - for standard output"},
           {"    --a-rather-long-option-name", "Text under it"}}}},
        {"Closing words that are long enough to be wrapped somewhere on the page."}};
    // A term wider than a third of the page stands on its own line.
    EXPECT_EQ(nrf::help::HelpText(page, 60),
              "Usage: tool thing [OPTIONS] FILE\n"
              "Does a thing\n"
              "\n"
              "Options:\n"
              "  -o, --output FILE  Where the thing goes; - for standard\n"
              "                     output\n"
              "      --a-rather-long-option-name\n"
              "                     Text under it\n"
              "\n"
              "Closing words that are long enough to be wrapped somewhere\n"
              "on the page.\n");
}

TEST(HelpLayout, LongUsageGoesOnUnderTheCommand) {
    const nrf::help::THelpPage page{"tool [OPTIONS] FIRST SECOND THIRD FOURTH FIFTH", "", {}, {}};
    EXPECT_EQ(nrf::help::HelpText(page, 40),
              "Usage: tool [OPTIONS] FIRST SECOND THIRD\n"
              "            FOURTH FIFTH\n");
}

TEST(HelpLayout, Width) {
    using nrf::help::HelpWidth;
    struct Case {
        std::optional<std::string_view> columns;
        std::optional<std::size_t> terminal;
        std::size_t width;
    };
    const Case cases[] = {
        {"72", std::nullopt, 72},
        {"72", 120, 72},
        {std::nullopt, 90, 90},
        {std::nullopt, std::nullopt, 80},
        {"", 66, 66},
        {"wide", std::nullopt, 80},
        {"0", 50, 50},
        {"12", std::nullopt, 40},
        {"500", std::nullopt, 100},
        {std::nullopt, 300, 100},
        {"-5", std::nullopt, 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpWidth(c.columns, c.terminal), c.width)
            << c.columns.value_or("(none)") << " " << c.terminal.value_or(0);
}

}  // namespace
