#pragma once
// Reading standard input, for "-" as a FILE or a WORD. A configuration file
// is under 1 KiB and a word under 1 KiB in any of its forms, so input beyond
// kStandardInputCap is refused, and reading stops a buffer past the cap
// however much is piped in.

#include <cstddef>
#include <iosfwd>
#include <string>

namespace nrf::cli {

inline constexpr std::size_t kStandardInputCap = std::size_t{1} << 20;  // 1 MiB

// All of in, into text; false, with text holding the first bytes only, when
// there is more than cap.
[[nodiscard]] bool ReadStandardInput(std::istream& in, std::string& text,
                                     std::size_t cap = kStandardInputCap);

}  // namespace nrf::cli
