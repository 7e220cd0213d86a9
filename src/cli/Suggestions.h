#pragma once
// "did you mean ...?" for a mistyped command, option or choice word.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nrf::cli {

// The candidates close to typed, best first: those that typed begins (when
// no more than three do), otherwise those fewest edits away (insertions,
// deletions, substitutions and swaps of neighbours, letter case ignored),
// when that is few for its length. At most three; empty when none is close.
std::vector<std::string> CloseMatches(std::string_view typed, const std::vector<std::string>& candidates);

// "; did you mean 'word'?", "; did you mean '--crc' or '--crystal'?", or "".
std::string DidYouMean(std::string_view typed, const std::vector<std::string>& candidates);

// What nrf2401 calls an option that users know by another name from other
// tools, or by a shorter one: "-V" and "-v" are "--version", "--channel"
// is "--rf-channel", "--json" is "--format json". nullopt when typed is no
// such name; empty when the option it stands for is not among options (the
// spellings the command takes), where no other suggestion fits either
// ("-V" is not "-h").
std::optional<std::string> KnownAs(std::string_view typed, const std::vector<std::string>& options);

}  // namespace nrf::cli
