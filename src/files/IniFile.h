#pragma once
// Our INI access: an in-memory document made from a file's bytes, read and
// changed key by key, and turned back into bytes. It stands in for the
// Windows private-profile calls and behaves like them where the
// configuration file relies on it. The hand-edit rules are in IniFile.cpp.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nrf {

class TIniFile {
   public:
    // Values are read as at most this many characters.
    static constexpr std::size_t kMaxValueLength = 2047;

    TIniFile() = default;
    explicit TIniFile(std::string_view text);

    // The key's value, or def when the section or the key is missing.
    // Names match without regard to ASCII letter case.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;

    // Replaces the key's line where it stands, or adds "key=value" after the
    // last key of the section, or adds the section with the key at the end.
    // Written lines end with CR LF; every other line keeps its bytes. Returns
    // false, changing nothing, for what the file could not hold: a CR or LF
    // anywhere, an empty name, names with blanks around them, "]" in a
    // section name, "=" in a key name or a key name starting with "[" or ";".
    [[nodiscard]] bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    bool SectionExists(std::string_view section) const;

    // The line that ReadString takes the key's value from, counted from 1 as
    // editors count them (a lone CR ends a line too), or 0 when the section
    // or the key is missing.
    std::size_t KeyLine(std::string_view section, std::string_view key) const;

    // The document's bytes.
    std::string Text() const;

   private:
    struct TLine {
        std::string text;  // without its line end
        std::string end;   // "\r\n", "\n", "\r", or "" for a last line without one
    };
    struct TSection {
        std::size_t header;  // index of the "[name]" line
        std::size_t end;     // one past its last line
    };

    bool FindSection(std::string_view section, TSection& found) const;
    std::size_t FindKey(const TSection& section, std::string_view key) const;  // lines_.size() if none
    void Insert(std::size_t at, std::string text);

    std::vector<TLine> lines_;
};

// ASCII-only, locale-independent case-insensitive equality.
bool SameTextAscii(std::string_view a, std::string_view b) noexcept;

}  // namespace nrf
