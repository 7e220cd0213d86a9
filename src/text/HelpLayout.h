#pragma once
// The layout of --help, shared by nrf2401 and the nrf2401-config window so
// that both read alike: the usage line, what the program does, titled lists
// of terms ("-o, --output FILE.nrf") with their text in a column beside
// them, and closing notes, every line wrapped to the terminal's width.
// Plain C++: the window builds its page by hand and does not link the
// command line parser.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nrf::help {

// Widths the help keeps to, whatever the terminal says: below the least
// the columns would hold a word or two; above the most lines get too long
// to read.
inline constexpr std::size_t kLeastWidth = 40;
inline constexpr std::size_t kMostWidth = 100;
// When standard output is no terminal and COLUMNS says nothing.
inline constexpr std::size_t kDefaultWidth = 80;

struct THelpItem {
    std::string Term;  // "-o, --output FILE.nrf", "word"
    std::string Text;  // what it is; wrapped beside the term, or under it when the term is long
};

struct THelpSection {
    std::string Title;  // "Options"
    std::vector<THelpItem> Items;
};

struct THelpPage {
    std::string Usage;    // after "Usage: ": "nrf2401 word [FILE] [OPTIONS]"
    std::string Summary;  // what the program or command does
    std::vector<THelpSection> Sections;
    std::vector<std::string> Notes;  // closing paragraphs, one or more lines each
};

// The page as text, no line longer than width (but for a single word that
// is longer alone), sections apart by one blank line, ending in a line end.
std::string HelpText(const THelpPage& page, std::size_t width);

// The width to wrap to: COLUMNS when it holds a number, else the
// terminal's columns when standard output is one, else kDefaultWidth;
// kept between kLeastWidth and kMostWidth.
std::size_t HelpWidth(std::optional<std::string_view> columnsVariable,
                      std::optional<std::size_t> terminalColumns);

// HelpWidth from this process's COLUMNS, and from its terminal when the
// help goes to standard output (not to a stream of a test, say).
std::size_t HelpWidth(bool toStandardOutput);

}  // namespace nrf::help
