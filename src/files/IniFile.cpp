#include "files/IniFile.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace nrf {

// How a file is read, including files edited by hand. Close to what the
// Windows private-profile calls do, so that files from the old tool and
// files people tidied up by hand read the same.
//
// - A line ends at CR LF, LF or a lone CR, so files saved on any system read
//   alike. Lines that are not written keep their bytes and their own line end.
// - A UTF-8 byte-order mark (EF BB BF, as Notepad writes it) at the very
//   start is not part of the first line; it stays in the file.
// - Blanks (spaces and tabs) around section names, key names and values do
//   not count: "  RX = 1 " is key "RX" with value "1".
// - A line whose first non-blank character is "[" opens a section; its name
//   runs to the first "]" (or the end of the line when there is none) and
//   what follows the "]" is ignored.
// - A line whose first non-blank character is ";" is a comment. There are no
//   comments after a value: "RX=1 ; on" has the value "1 ; on".
// - Any other line with an "=" is a key; its name is what stands before the
//   first "=" and its value all after it. A value in double quotes ("5")
//   reads without them, as Windows reads it: one pair, at both ends of the
//   value once its blanks are gone. Quotes elsewhere are part of the value.
// - A value that would not read back as written (blanks at an end, or a
//   pair of double quotes around it) is written inside one more pair of
//   double quotes, which reading, here or on Windows, takes off again. Any
//   other value is written as it is.
// - Blank lines, comments, lines without "=", lines with an empty key name
//   and keys before the first section are kept but mean nothing.
// - Repeated names: the first wins. A section name given twice means its
//   first block only; later blocks are kept but neither read nor written. A
//   key given twice in a section reads, and is written, at its first line.
// - Writing a key that exists replaces its value and nothing else: "  rx =
//   1 " becomes "  rx = 0 ".
// - A key added to a section goes after the section's last key (or right
//   after its header), so comments and blank lines ahead of the next section
//   stay with that section.

namespace {

// An offset as an iterator step. Offsets are 32 bits wide; where size_t is
// 32 bits too (WebAssembly), the step type is signed and as wide, so the
// conversion must be spelled out.
std::ptrdiff_t Step(std::uint32_t offset) noexcept {
    return static_cast<std::ptrdiff_t>(offset);
}

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

unsigned char FoldAscii(char c) noexcept {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Order of names without regard to ASCII letter case: <0, 0 or >0.
int CompareFolded(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = FoldAscii(a[i]);
        const unsigned char y = FoldAscii(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

// One pair of double quotes around the whole value, which reading takes off.
bool InQuotes(std::string_view value) noexcept {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

std::string_view Trim(std::string_view s) noexcept {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

enum class TKind { Other, Section, Key };

TKind KindOf(std::string_view line) noexcept {
    const std::string_view body = Trim(line);
    if (body.empty() || body.front() == ';') return TKind::Other;
    if (body.front() == '[') return TKind::Section;
    const auto eq = body.find('=');
    if (eq == std::string_view::npos || Trim(body.substr(0, eq)).empty()) return TKind::Other;
    return TKind::Key;
}

bool IsLineBreak(char c) noexcept {
    return c == '\r' || c == '\n';
}

// Where the line that holds `at` ends (its CR or LF, or the text's end).
// A plain loop: find_first_of tests each character against a set, many
// times slower on the long lines a hostile file is made of.
std::size_t LineEnd(std::string_view text, std::size_t at) noexcept {
    while (at < text.size() && !IsLineBreak(text[at])) ++at;
    return at;
}

// The first `c` from `at` on, or the line's end.
std::size_t FindInLine(std::string_view text, std::size_t at, char c) noexcept {
    while (at < text.size() && text[at] != c && !IsLineBreak(text[at])) ++at;
    return at;
}

bool HasLineBreak(std::string_view s) noexcept {
    return LineEnd(s, 0) != s.size();
}

bool IsCleanName(std::string_view s) noexcept {
    return !s.empty() && Trim(s).size() == s.size() && !HasLineBreak(s);
}

}  // namespace

bool SameTextAscii(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && CompareFolded(a, b) == 0;
}

TIniFile::TIniFile(std::string_view text) : TIniFile(std::string(text)) {}

TIniFile::TIniFile(std::string&& text) : text_(std::move(text)) {
    if (text_.size() > kMaxTextSize) throw std::length_error("INI text too long");
    BuildIndex();
}

namespace {

// FNV-1a over the folded name: names that match hash alike.
std::uint32_t FoldedHash(std::string_view name) noexcept {
    std::uint32_t h = 2166136261u;
    for (const char c : name) h = (h ^ FoldAscii(c)) * 16777619u;
    return h;
}

// The order of the name index: by hash, then by name, then by place in the
// file. Names are compared only where hashes meet, so building the index
// costs integer comparisons even for a file of a hundred thousand sections.
int CompareEntries(std::uint32_t hashA, std::string_view nameA, std::uint32_t hashB,
                   std::string_view nameB) noexcept {
    if (hashA != hashB) return hashA < hashB ? -1 : 1;
    return CompareFolded(nameA, nameB);
}

// Sorts the entries [first, last) of an order table (each an index of its
// name in [base, base + count)) into the index order.
template <class Iterator, class NameOf>
void SortByName(Iterator first, Iterator last, std::size_t base, NameOf nameOf) {
    const auto count = static_cast<std::size_t>(last - first);
    std::vector<std::uint32_t> hashes(count);
    for (std::size_t i = 0; i < count; ++i) hashes[i] = FoldedHash(nameOf(base + i));
    const auto hashOf = [&](std::uint32_t e) { return hashes[e - base]; };
    std::sort(first, last, [&](std::uint32_t a, std::uint32_t b) {
        return hashOf(a) != hashOf(b) ? hashOf(a) < hashOf(b) : a < b;
    });
    // A run of one hash is almost always one name (repeated sections or
    // keys), already in file order; only a run that mixes names is sorted by
    // them.
    for (Iterator run = first; run != last;) {
        Iterator end = run + 1;
        bool mixed = false;
        while (end != last && hashOf(*end) == hashOf(*run)) {
            mixed = mixed || !SameTextAscii(nameOf(*end), nameOf(*run));
            ++end;
        }
        if (mixed) {
            std::sort(run, end, [&](std::uint32_t a, std::uint32_t b) {
                const int c = CompareFolded(nameOf(a), nameOf(b));
                return c != 0 ? c < 0 : a < b;
            });
        }
        run = end;
    }
}

}  // namespace

void TIniFile::BuildIndex() {
    const std::string_view text = text_;
    start_ = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? TOffset(kByteOrderMark.size()) : 0;
    const auto eachLine = [&](auto&& visit) {
        bool inSection = false;
        for (std::size_t at = start_; at < text.size();) {
            const std::size_t stop = LineEnd(text, at);
            const TKind kind = KindOf(text.substr(at, stop - at));
            inSection = inSection || kind == TKind::Section;
            if (kind == TKind::Section || (kind == TKind::Key && inSection)) visit(kind, TOffset(at));
            at = stop + ((stop + 1 < text.size() && text[stop] == '\r' && text[stop + 1] == '\n') ? 2 : 1);
        }
    };
    // Counted first, so that each table is allocated once, at its size
    // and with room for what a save adds.
    std::size_t sections = 0;
    std::size_t keys = 0;
    eachLine([&](TKind kind, TOffset) { ++(kind == TKind::Section ? sections : keys); });
    sections_.reserve(sections + kSpareEntries);
    sectionOrder_.reserve(sections + kSpareEntries);
    keys_.reserve(keys + kSpareEntries);
    keyOrder_.reserve(keys + kSpareEntries);
    eachLine([&](TKind kind, TOffset at) { (kind == TKind::Section ? sections_ : keys_).push_back(at); });

    // Equal names keep their file order, so the first block and the first
    // key of a name come first.
    for (std::size_t i = 0; i < sections_.size(); ++i) sectionOrder_.push_back(TOffset(i));
    SortByName(sectionOrder_.begin(), sectionOrder_.end(), 0,
               [this](std::size_t s) { return SectionNameAt(sections_[s]); });
    for (std::size_t i = 0; i < keys_.size(); ++i) keyOrder_.push_back(TOffset(i));
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const TOffset first = KeysBegin(TOffset(s));
        SortByName(keyOrder_.begin() + Step(first), keyOrder_.begin() + Step(KeysEnd(TOffset(s))), first,
                   [this](std::size_t k) { return KeyNameAt(keys_[k]); });
    }
}

// The accessors below read only as far into a line as they need, so a
// comparison does not walk a long value.

std::string_view TIniFile::SectionNameAt(TOffset line) const noexcept {
    const std::string_view text = text_;
    const std::size_t open = text.find('[', line);  // the line's first non-blank
    const std::size_t close = FindInLine(text, open + 1, ']');
    return Trim(text.substr(open + 1, close - open - 1));
}

std::string_view TIniFile::KeyNameAt(TOffset line) const noexcept {
    const std::string_view text = text_;
    const std::size_t eq = text.find('=', line);  // before the line's end: it is a key
    return Trim(text.substr(line, eq - line));
}

std::string_view TIniFile::ValueAt(TOffset line) const noexcept {
    const std::string_view text = text_;
    const std::size_t eq = text.find('=', line);
    const std::size_t stop = LineEnd(text, eq);
    return Trim(text.substr(eq + 1, stop - eq - 1));
}

// A section's keys are the key lines between its header and the next one.
TIniFile::TOffset TIniFile::KeysBegin(TOffset section) const noexcept {
    return TOffset(std::lower_bound(keys_.begin(), keys_.end(), sections_[section]) - keys_.begin());
}

TIniFile::TOffset TIniFile::KeysEnd(TOffset section) const noexcept {
    if (section + 1 == sections_.size()) return TOffset(keys_.size());
    return TOffset(std::lower_bound(keys_.begin(), keys_.end(), sections_[section + 1]) - keys_.begin());
}

TIniFile::TOffset TIniFile::FindSection(std::string_view section) const noexcept {
    const std::uint32_t hash = FoldedHash(section);
    const auto it = std::lower_bound(sectionOrder_.begin(), sectionOrder_.end(), section,
                                     [&](TOffset s, std::string_view name) {
                                         const std::string_view own = SectionNameAt(sections_[s]);
                                         return CompareEntries(FoldedHash(own), own, hash, name) < 0;
                                     });
    if (it == sectionOrder_.end() || !SameTextAscii(SectionNameAt(sections_[*it]), section)) return kNone;
    return *it;
}

TIniFile::TOffset TIniFile::FindKey(TOffset section, std::string_view key) const noexcept {
    const std::uint32_t hash = FoldedHash(key);
    const auto first = keyOrder_.begin() + Step(KeysBegin(section));
    const auto last = keyOrder_.begin() + Step(KeysEnd(section));
    const auto it = std::lower_bound(first, last, key, [&](TOffset k, std::string_view name) {
        const std::string_view own = KeyNameAt(keys_[k]);
        return CompareEntries(FoldedHash(own), own, hash, name) < 0;
    });
    if (it == last || !SameTextAscii(KeyNameAt(keys_[*it]), key)) return kNone;
    return *it;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const TOffset s = FindSection(section);
    if (s == kNone) return std::string(def);
    const TOffset k = FindKey(s, key);
    if (k == kNone) return std::string(def);
    std::string_view value = ValueAt(keys_[k]);
    // One pair of double quotes around the whole value is no part of it.
    if (InQuotes(value)) value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValueLength));
}

std::size_t TIniFile::KeyLine(std::string_view section, std::string_view key) const {
    const TOffset s = FindSection(section);
    if (s == kNone) return 0;
    const TOffset k = FindKey(s, key);
    if (k == kNone) return 0;
    // The index keeps offsets, not line numbers: the lines are counted once,
    // CR LF as one line end, as the index splits them.
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '\n' || (c == '\r' && !(i + 1 < text_.size() && text_[i + 1] == '\n')))
                lineStarts_.push_back(TOffset(i + 1));
        }
    }
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), keys_[k]);
    return static_cast<std::size_t>(after - lineStarts_.begin());
}

bool TIniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != kNone;
}

// Room for `more` bytes, with some to spare: a save makes a few dozen
// small writes, and the text's own doubling would take twice the file.
void TIniFile::MakeRoom(std::size_t more) {
    if (text_.capacity() - text_.size() >= more) return;
    // A new string, not reserve(): that at least doubles the capacity.
    std::string roomier;
    roomier.reserve(text_.size() + more + text_.size() / 64 + 1024);
    roomier.append(text_);
    text_.swap(roomier);
}

namespace {

// Room for one more entry, and some to spare, so that a run of writes does
// not move the table each time.
template <class T>
void RoomForOneMore(std::vector<T>& table) {
    if (table.size() == table.capacity()) table.reserve(table.size() + table.size() / 8 + 64);
}

}  // namespace

// Lines that start at or after `at` moved by delta bytes.
void TIniFile::ShiftLinesFrom(TOffset at, std::ptrdiff_t delta) noexcept {
    const auto move = [delta](TOffset& offset) { offset = TOffset(std::ptrdiff_t(offset) + delta); };
    for (auto s = std::lower_bound(sections_.begin(), sections_.end(), at); s != sections_.end(); ++s)
        move(*s);
    for (auto k = std::lower_bound(keys_.begin(), keys_.end(), at); k != keys_.end(); ++k) move(*k);
}

void TIniFile::ReplaceValue(TOffset key, std::string_view value) {
    const TOffset line = keys_[key];
    const std::string_view old = ValueAt(line);
    const auto at = static_cast<std::size_t>(old.data() - text_.data());
    const std::size_t oldSize = old.size();
    if (value.size() > oldSize) MakeRoom(value.size() - oldSize);
    text_.replace(at, oldSize, value);
    ShiftLinesFrom(line + 1, std::ptrdiff_t(value.size()) - std::ptrdiff_t(oldSize));
}

void TIniFile::InsertKey(TOffset section, std::string_view key, std::string_view value) {
    // After the section's last key in the file, or after its header.
    const TOffset begin = KeysBegin(section);
    const TOffset end = KeysEnd(section);
    const TOffset anchor = end > begin ? keys_[end - 1] : sections_[section];
    std::size_t at = LineEnd(text_, anchor);
    std::string line;
    if (at == text_.size()) {
        line = kCrLf;  // the file's last line had no line end
    } else {
        at += (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n') ? 2u : 1u;
    }
    const TOffset lineStart = TOffset(at + line.size());
    line.append(key).append("=").append(value).append(kCrLf);

    // Room for everything first: nothing below may fail half-way.
    MakeRoom(line.size());
    RoomForOneMore(keys_);
    RoomForOneMore(keyOrder_);
    text_.insert(at, line);
    ShiftLinesFrom(TOffset(at), std::ptrdiff_t(line.size()));

    keys_.insert(keys_.begin() + Step(end), lineStart);
    for (TOffset& k : keyOrder_) {
        if (k >= end) ++k;
    }
    // A new name of its section and its last key: after every lesser entry.
    const std::uint32_t hash = FoldedHash(key);
    const auto place = std::upper_bound(keyOrder_.begin() + Step(begin), keyOrder_.begin() + Step(end), key,
                                        [&](std::string_view name, TOffset k) {
                                            const std::string_view own = KeyNameAt(keys_[k]);
                                            return CompareEntries(hash, name, FoldedHash(own), own) < 0;
                                        });
    keyOrder_.insert(place, end);
}

void TIniFile::AppendSection(std::string_view section, std::string_view key, std::string_view value) {
    std::string lines;
    // The file's last line may have no line end.
    if (text_.size() > start_ && text_.back() != '\r' && text_.back() != '\n') lines = kCrLf;
    const TOffset header = TOffset(text_.size() + lines.size());
    lines.append("[").append(section).append("]").append(kCrLf);
    const TOffset keyLine = TOffset(text_.size() + lines.size());
    lines.append(key).append("=").append(value).append(kCrLf);

    MakeRoom(lines.size());
    RoomForOneMore(sections_);
    RoomForOneMore(sectionOrder_);
    RoomForOneMore(keys_);
    RoomForOneMore(keyOrder_);
    text_.append(lines);

    const std::uint32_t hash = FoldedHash(section);
    const auto place = std::upper_bound(sectionOrder_.begin(), sectionOrder_.end(), section,
                                        [&](std::string_view name, TOffset s) {
                                            const std::string_view own = SectionNameAt(sections_[s]);
                                            return CompareEntries(hash, name, FoldedHash(own), own) < 0;
                                        });
    sectionOrder_.insert(place, TOffset(sections_.size()));
    sections_.push_back(header);
    keyOrder_.push_back(TOffset(keys_.size()));
    keys_.push_back(keyLine);
}

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsCleanName(section) || section.find(']') != std::string_view::npos) return false;
    if (!IsCleanName(key) || key.find('=') != std::string_view::npos || key.front() == '[' ||
        key.front() == ';')
        return false;
    if (HasLineBreak(value)) return false;
    std::string quoted;
    if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || InQuotes(value))) {
        quoted = "\"" + std::string(value) + "\"";
        value = quoted;
    }
    lineStarts_.clear();  // the lines may move
    // The most a write adds: a line end, the header and the key's line.
    if (text_.size() + section.size() + key.size() + value.size() + 10 > kMaxTextSize) return false;

    const TOffset s = FindSection(section);
    if (s == kNone) {
        AppendSection(section, key, value);
        return true;
    }
    const TOffset k = FindKey(s, key);
    if (k == kNone) {
        InsertKey(s, key, value);
    } else {
        ReplaceValue(k, value);
    }
    return true;
}

}  // namespace nrf
