#pragma once
// Our INI access: an in-memory document made from a file's bytes, read and
// changed key by key, and turned back into bytes. It stands in for the
// Windows private-profile calls and behaves like them where the
// configuration file relies on it. The hand-edit rules are in IniFile.cpp.
//
// The document is the file's bytes in one buffer plus an index of where its
// section and key lines start (4 bytes per line for the line, 4 for its
// place in name order; blank lines and comments cost nothing), built once:
// a lookup is a binary search, and a document costs its own size and a
// little more.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrf {

class TIniFile {
public:
    // Values are read as at most this many characters.
    static constexpr std::size_t kMaxValueLength = 2047;
    // Longest document: the index holds 32-bit offsets. Far beyond what the
    // configuration file's load accepts.
    static constexpr std::size_t kMaxTextSize = UINT32_MAX - 1;

    TIniFile() = default;
    // std::length_error for a text longer than kMaxTextSize.
    explicit TIniFile(std::string_view text);
    explicit TIniFile(const char* text) : TIniFile(std::string_view(text)) {}
    // Takes the buffer over instead of copying it.
    explicit TIniFile(std::string&& text);

    // The key's value, or def when the section or the key is missing.
    // Names match without regard to ASCII letter case.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;

    // Replaces the key's value where it stands (the key's own spelling, the
    // blanks around it and its line end stay), or adds "key=value" with CR
    // LF after the last key of the section, or adds the section with the key
    // at the end. Every other byte stays as it was. Returns false, changing
    // nothing, for what the file could not hold: a CR or LF anywhere, an
    // empty name, names with blanks around them, "]" in a section name, "="
    // in a key name or a key name starting with "[" or ";".
    [[nodiscard]] bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    bool SectionExists(std::string_view section) const;

    // The line that ReadString takes the key's value from, counted from 1 as
    // editors count them (a lone CR ends a line too), or 0 when the section
    // or the key is missing.
    std::size_t KeyLine(std::string_view section, std::string_view key) const;

    // The document's bytes.
    const std::string& Text() const noexcept { return text_; }
    // The document's bytes, taken over: the document is left empty.
    std::string TakeText() && noexcept { return std::move(text_); }

private:
    using TOffset = std::uint32_t;
    static constexpr TOffset kNone = UINT32_MAX;
    // Entries each table is built with room for: more than a save adds.
    static constexpr std::size_t kSpareEntries = 64;

    void BuildIndex();
    std::string_view SectionNameAt(TOffset line) const noexcept;
    std::string_view KeyNameAt(TOffset line) const noexcept;
    std::string_view ValueAt(TOffset line) const noexcept;
    TOffset KeysBegin(TOffset section) const noexcept;  // index into keys_
    TOffset KeysEnd(TOffset section) const noexcept;
    TOffset FindSection(std::string_view section) const noexcept;           // index or kNone
    TOffset FindKey(TOffset section, std::string_view key) const noexcept;  // index into keys_ or kNone
    void ShiftLinesFrom(TOffset at, std::ptrdiff_t delta) noexcept;
    void MakeRoom(std::size_t more);

    void ReplaceValue(TOffset key, std::string_view value);
    void InsertKey(TOffset section, std::string_view key, std::string_view value);
    void AppendSection(std::string_view section, std::string_view key, std::string_view value);

    std::string text_;
    TOffset start_ = 0;              // 3 after a UTF-8 byte-order mark
    std::vector<TOffset> sections_;  // where every "[name]" line starts, in file order
    std::vector<TOffset> keys_;      // every key line after the first section, in file order
    // sections_ by name (ASCII case folded; by its hash first), then file
    // order; keyOrder_ likewise for each section's span of keys_.
    std::vector<TOffset> sectionOrder_;
    std::vector<TOffset> keyOrder_;
    // Where each line starts, for KeyLine: made on its first call (a load
    // that reports no lines never pays for it), dropped by every write.
    mutable std::vector<TOffset> lineStarts_;
};

// ASCII-only, locale-independent case-insensitive equality.
bool SameTextAscii(std::string_view a, std::string_view b) noexcept;

}  // namespace nrf
