#include "text/HelpLayout.h"

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace nrf::help {

namespace {

constexpr std::size_t kIndent = 2;  // of the terms
constexpr std::size_t kGap = 2;     // between a term and its text

// Columns a text takes: one per character, a UTF-8 sequence being one.
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// text filled into lines of at most width columns, each line after the
// first starting with indent blanks; first is what the first line begins
// with, and starts counting at firstColumns. A line end in text starts a
// new line.
std::string Fill(std::string_view text, std::size_t width, std::size_t indent, std::string first,
                 std::size_t firstColumns) {
    std::string out = std::move(first);
    std::size_t column = firstColumns;
    bool lineEmpty = true;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (at > 0) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        for (const std::string_view word : Words(text.substr(at, end - at))) {
            const std::size_t columns = Columns(word);
            if (!lineEmpty && column + 1 + columns > width) {
                out += '\n' + std::string(indent, ' ');
                column = indent;
                lineEmpty = true;
            }
            if (!lineEmpty) {
                out += ' ';
                ++column;
            }
            out.append(word);
            column += columns;
            lineEmpty = false;
        }
        at = end + 1;
    }
    return out + '\n';
}

// Where the texts of the items start: after the longest term that is no
// wider than a third of the page; longer terms stand on their own line.
std::size_t TextColumn(const THelpPage& page, std::size_t width) {
    const std::size_t widest = width / 3;
    std::size_t longest = 0;
    for (const THelpSection& s : page.Sections) {
        for (const THelpItem& i : s.Items) {
            const std::size_t columns = Columns(i.Term);
            if (columns <= widest) longest = std::max(longest, columns);
        }
    }
    return kIndent + longest + kGap;
}

std::string ItemText(const THelpItem& item, std::size_t column, std::size_t width) {
    const std::string term = std::string(kIndent, ' ') + item.Term;
    const std::size_t termColumns = Columns(term);
    if (item.Text.empty()) return term + '\n';
    if (termColumns + kGap <= column) {
        return Fill(item.Text, width, column, term + std::string(column - termColumns, ' '), column);
    }
    return term + '\n' + Fill(item.Text, width, column, std::string(column, ' '), column);
}

std::optional<std::size_t> Number(std::string_view text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    std::size_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n;
}

std::optional<std::size_t> TerminalColumns() {
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) return std::nullopt;
    return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
#else
    if (isatty(STDOUT_FILENO) == 0) return std::nullopt;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
    return size.ws_col;
#endif
}

}  // namespace

std::string HelpText(const THelpPage& page, std::size_t width) {
    // A usage line too long for the page goes on under the command's words.
    const std::string usage = "Usage: ";
    const std::size_t program = page.Usage.find(' ');
    const std::size_t indent = usage.size() + (program == std::string::npos ? 0 : program + 1);
    std::string out = Fill(page.Usage, width, indent, usage, usage.size());
    if (!page.Summary.empty()) out += Fill(page.Summary, width, 0, "", 0);
    const std::size_t column = TextColumn(page, width);
    for (const THelpSection& s : page.Sections) {
        out += '\n' + s.Title + ":\n";
        for (const THelpItem& i : s.Items) out += ItemText(i, column, width);
    }
    if (!page.Notes.empty()) out += '\n';
    for (const std::string& note : page.Notes) out += Fill(note, width, 0, "", 0);
    return out;
}

std::size_t HelpWidth(std::optional<std::string_view> columnsVariable,
                      std::optional<std::size_t> terminalColumns) {
    std::optional<std::size_t> width = columnsVariable ? Number(*columnsVariable) : std::nullopt;
    if (!width || *width == 0) width = terminalColumns;
    return std::clamp(width.value_or(kDefaultWidth), kLeastWidth, kMostWidth);
}

std::size_t HelpWidth(bool toStandardOutput) {
    const char* columns = std::getenv("COLUMNS");
    return HelpWidth(columns != nullptr ? std::optional<std::string_view>(columns) : std::nullopt,
                     toStandardOutput ? TerminalColumns() : std::nullopt);
}

}  // namespace nrf::help
