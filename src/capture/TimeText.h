#pragma once
// Times as the captures write them and as the tool shows them.

#include <optional>
#include <string>
#include <string_view>

#include "capture/Capture.h"

namespace nrf::capture {

// "12.345 µs": microseconds to the nanosecond.
std::string TimeText(TTime t);

// The same number without its unit, for JSON: "12.345".
std::string MicrosecondsNumber(TTime t);

// A decimal number of seconds ("0.000012", "1.5e-6") in picoseconds,
// rounded down; nothing when it is not one or is beyond 2^64 ps.
std::optional<TTime> SecondsToTime(std::string_view text, std::uint64_t unitPs = 1000000000000ull);

// The --at option: a number with a unit, "12.5us", "3 ms", "1s", "800ns"
// ("us" or "µs"); a bare number is seconds.
std::optional<TTime> ParseTimeOption(std::string_view text);

// a * b, or nothing when it overflows.
std::optional<TTime> Multiply(TTime a, TTime b);

}  // namespace nrf::capture
