#include "files/IniFile.h"

#include <algorithm>
#include <utility>

namespace nrf {

// How a file is read, including files edited by hand. Close to what the
// Windows private-profile calls do, so that files from the old tool and
// files people tidied up by hand read the same.
//
// - A line ends at CR LF, LF or a lone CR, so files saved on any system read
//   alike. Lines that are not written keep their bytes and their own line end.
// - Blanks (spaces and tabs) around section names, key names and values do
//   not count: "  RX = 1 " is key "RX" with value "1".
// - A line whose first non-blank character is "[" opens a section; its name
//   runs to the first "]" (or the end of the line when there is none) and
//   what follows the "]" is ignored.
// - A line whose first non-blank character is ";" is a comment. There are no
//   comments after a value: "RX=1 ; on" has the value "1 ; on".
// - Any other line with an "=" is a key; its name is what stands before the
//   first "=" and its value all after it, quotes included.
// - Blank lines, comments, lines without "=", lines with an empty key name
//   and keys before the first section are kept but mean nothing.
// - Repeated names: the first wins. A section name given twice means its
//   first block only; later blocks are kept but neither read nor written. A
//   key given twice in a section reads, and is written, at its first line.
// - A key added to a section goes after the section's last key (or right
//   after its header), so comments and blank lines ahead of the next section
//   stay with that section.

namespace {

constexpr std::string_view kCrLf = "\r\n";

char FoldAscii(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) noexcept {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

enum class TKind { Other, Section, Key };

struct TParsed {
    TKind kind = TKind::Other;
    std::string_view name;
    std::string_view value;
};

TParsed Parse(std::string_view line) noexcept {
    const std::string_view body = Trim(line);
    if (body.empty() || body.front() == ';') return {};
    if (body.front() == '[') {
        const std::string_view inner = body.substr(1);
        return {TKind::Section, Trim(inner.substr(0, inner.find(']'))), {}};
    }
    const auto eq = body.find('=');
    if (eq == std::string_view::npos) return {};
    const std::string_view name = Trim(body.substr(0, eq));
    if (name.empty()) return {};
    return {TKind::Key, name, Trim(body.substr(eq + 1))};
}

bool HasLineBreak(std::string_view s) noexcept {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool IsCleanName(std::string_view s) noexcept {
    return !s.empty() && Trim(s).size() == s.size() && !HasLineBreak(s);
}

}  // namespace

bool SameTextAscii(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

TIniFile::TIniFile(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const auto stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines_.push_back({std::string(text.substr(start)), {}});
            break;
        }
        const std::size_t endLength =
            (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') ? 2 : 1;
        lines_.push_back(
            {std::string(text.substr(start, stop - start)), std::string(text.substr(stop, endLength))});
        start = stop + endLength;
    }
}

bool TIniFile::FindSection(std::string_view section, TSection& found) const {
    const std::size_t n = lines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TParsed p = Parse(lines_[i].text);
        if (p.kind != TKind::Section || !SameTextAscii(p.name, section)) continue;
        std::size_t end = i + 1;
        while (end < n && Parse(lines_[end].text).kind != TKind::Section) ++end;
        found = {i, end};
        return true;
    }
    return false;
}

std::size_t TIniFile::FindKey(const TSection& section, std::string_view key) const {
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        const TParsed p = Parse(lines_[i].text);
        if (p.kind == TKind::Key && SameTextAscii(p.name, key)) return i;
    }
    return lines_.size();
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    TSection s{};
    if (!FindSection(section, s)) return std::string(def);
    const std::size_t at = FindKey(s, key);
    if (at == lines_.size()) return std::string(def);
    return std::string(Parse(lines_[at].text).value.substr(0, kMaxValueLength));
}

std::size_t TIniFile::KeyLine(std::string_view section, std::string_view key) const {
    TSection s{};
    if (!FindSection(section, s)) return 0;
    const std::size_t at = FindKey(s, key);
    return at == lines_.size() ? 0 : at + 1;
}

bool TIniFile::SectionExists(std::string_view section) const {
    TSection s{};
    return FindSection(section, s);
}

void TIniFile::Insert(std::size_t at, std::string text) {
    // The line before may be the file's last line without a line end.
    if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = kCrLf;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  TLine{std::move(text), std::string(kCrLf)});
}

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsCleanName(section) || section.find(']') != std::string_view::npos) return false;
    if (!IsCleanName(key) || key.find('=') != std::string_view::npos || key.front() == '[' ||
        key.front() == ';')
        return false;
    if (HasLineBreak(value)) return false;

    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append("=").append(value);

    TSection s{};
    if (!FindSection(section, s)) {
        Insert(lines_.size(), "[" + std::string(section) + "]");
        Insert(lines_.size(), std::move(line));
        return true;
    }
    const std::size_t at = FindKey(s, key);
    if (at != lines_.size()) {
        lines_[at] = TLine{std::move(line), std::string(kCrLf)};
        return true;
    }
    std::size_t after = s.header;
    for (std::size_t i = s.header + 1; i < s.end; ++i) {
        if (Parse(lines_[i].text).kind == TKind::Key) after = i;
    }
    Insert(after + 1, std::move(line));
    return true;
}

std::string TIniFile::Text() const {
    std::string out;
    for (const TLine& l : lines_) out.append(l.text).append(l.end);
    return out;
}

}  // namespace nrf
