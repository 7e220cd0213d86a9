// The INI access: a key written into any document reads back unchanged,
// and every other key of the document reads as before. Writing a key that
// exists changes bytes of its own line only.
// Input: section, key and value separated by NUL bytes, then the document.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/IniFile.h"

namespace {

std::vector<std::string_view> Split(std::string_view s, std::size_t parts) {
    std::vector<std::string_view> out;
    while (out.size() + 1 < parts) {
        const auto nul = s.find('\0');
        if (nul == std::string_view::npos) break;
        out.push_back(s.substr(0, nul));
        s.remove_prefix(nul + 1);
    }
    out.push_back(s);
    return out;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Every (section, key) the document names, as a reader would find them.
std::vector<std::pair<std::string, std::string>> NamedKeys(std::string_view doc) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    std::size_t start = 0;
    while (start <= doc.size()) {
        std::size_t end = doc.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = doc.size();
        std::string_view line = doc.substr(start, end - start);
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            std::string_view name = line.substr(
                1, line.find(']') == std::string_view::npos ? line.size() - 1 : line.find(']') - 1);
            while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
            while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
            section = std::string(name);
        } else if (!line.empty() && line.front() != ';' && line.find('=') != std::string_view::npos) {
            std::string_view name = line.substr(0, line.find('='));
            while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
            if (!name.empty()) keys.emplace_back(section, std::string(name));
        }
        start = end + 1;
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto parts = Split(input, 4);
    if (parts.size() < 4) return 0;
    const std::string_view section = parts[0], key = parts[1], value = parts[2], doc = parts[3];
    // Values of at most 2047 characters must come back whole, blanks and
    // quotes at their ends included.
    if (value.size() > nrf::TIniFile::kMaxValueLength) return 0;

    nrf::TIniFile before(doc);
    nrf::TIniFile after(doc);
    if (!after.WriteString(section, key, value)) {
        if (after.Text() != before.Text()) std::abort();  // a refused write changes nothing
        return 0;
    }
    // No value holds a line break, so this marks a missing key.
    const bool existed = before.ReadString(section, key, "\n") != "\n";
    if (existed) {
        const std::string& a = before.Text();
        const std::string& b = after.Text();
        std::size_t head = 0;
        while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
        std::size_t tail = 0;
        while (tail < a.size() - head && tail < b.size() - head &&
               a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;
        const auto changed = [&](const std::string& t) {
            return std::string_view(t).substr(head, t.size() - head - tail);
        };
        if (changed(a).find_first_of("\r\n") != std::string_view::npos) std::abort();
        if (changed(b).find_first_of("\r\n") != std::string_view::npos) std::abort();
    }
    const nrf::TIniFile reread(after.Text());
    if (reread.ReadString(section, key, "<missing>") != value) std::abort();
    for (const auto& [s, k] : NamedKeys(doc)) {
        if (nrf::SameTextAscii(s, section) && nrf::SameTextAscii(k, key)) continue;
        if (reread.ReadString(s, k, "<missing>") != before.ReadString(s, k, "<missing>")) std::abort();
    }
    return 0;
}
