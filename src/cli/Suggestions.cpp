#include "cli/Suggestions.h"

#include <algorithm>
#include <cstddef>

namespace nrf::cli {

namespace {

constexpr std::size_t kMostShown = 3;

char Lower(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view WithoutDashes(std::string_view s) noexcept {
    while (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return s;
}

// Edits from a to b, counting a swap of two neighbours as one (optimal
// string alignment distance). Names are short, so the full table is cheap.
std::size_t Distance(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

bool StartsWith(std::string_view whole, std::string_view start) noexcept {
    if (start.size() > whole.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (Lower(whole[i]) != Lower(start[i])) return false;
    }
    return true;
}

struct TOtherName {
    std::string_view Typed;
    std::string_view Meant;  // its first word is the option
};

constexpr TOtherName kOtherNames[] = {
    {"-V", "--version"},
    {"-v", "--version"},
    {"--address", "--ch1-address"},
    {"--channel", "--rf-channel"},
    {"--payload", "--ch1-payload"},
    {"--json", "--format json"},
};

}  // namespace

std::vector<std::string> CloseMatches(std::string_view typed, const std::vector<std::string>& candidates) {
    std::vector<std::string> found;
    if (typed.empty()) return found;

    // A start of a name: "--rf" for "--rf-channel". Two letters at least,
    // and not so short that half the names begin so.
    if (WithoutDashes(typed).size() >= 2) {
        for (const std::string& c : candidates) {
            if (c.size() > typed.size() && StartsWith(c, typed)) found.push_back(c);
        }
        if (!found.empty() && found.size() <= kMostShown) return found;
        found.clear();
    }

    // A slip: one edit in a short name, up to a third of a longer one.
    const std::size_t allowed =
        std::max<std::size_t>(1, std::min<std::size_t>(3, WithoutDashes(typed).size() / 3));
    std::size_t best = allowed + 1;  // letter case alone differing gives 0: the best
    for (const std::string& c : candidates) {
        if (c == typed) continue;  // the same name is not a suggestion; the same in other letters is
        const std::size_t d = Distance(typed, c);
        if (d > allowed) continue;
        if (d < best) {
            best = d;
            found.clear();
        }
        if (d == best) found.push_back(c);
    }
    if (found.size() > kMostShown) found.clear();
    return found;
}

std::string DidYouMean(std::string_view typed, const std::vector<std::string>& candidates) {
    const std::vector<std::string> close = CloseMatches(typed, candidates);
    if (close.empty()) return "";
    std::string text = "; did you mean ";
    for (std::size_t i = 0; i < close.size(); ++i) {
        if (i > 0) text += i + 1 == close.size() ? " or " : ", ";
        text += "'" + close[i] + "'";
    }
    return text + "?";
}

std::optional<std::string> KnownAs(std::string_view typed, const std::vector<std::string>& options) {
    bool known = false;
    for (const TOtherName& other : kOtherNames) {
        if (other.Typed != typed) continue;
        known = true;
        const std::string_view option = other.Meant.substr(0, other.Meant.find(' '));
        for (const std::string& o : options) {
            if (o == option) return std::string(other.Meant);
        }
    }
    return known ? std::optional<std::string>("") : std::nullopt;
}

}  // namespace nrf::cli
