#pragma once
// A logic analyser's capture of the chip's pins, read as a stream of level
// changes. The readers (VCD, CSV, sigrok session) know their format only;
// what the chip makes of the changes is ChipReader's concern. Nothing is
// kept per change, so that a capture of any size takes bounded memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "word/Errors.h"

namespace nrf::capture {

// Time in picoseconds from the capture's start.
using TTime = std::uint64_t;

// The pins of the chip that configuration uses.
enum class TPin : std::uint8_t { Cs, Ce, Clk, Data };
inline constexpr std::size_t kPinCount = 4;

// "CS", "CE", "CLK1", "DATA".
const char* PinName(TPin pin) noexcept;

// A capture that cannot be read. The message names the file and, where
// there is one, the line: "board.vcd:12: unknown timescale unit 'xs'".
class ECaptureError : public Error {
public:
    using Error::Error;
};

// The channel given for each pin (--cs NAME|INDEX, ...), or none: then it
// is found by name.
struct TPinChoice {
    std::array<std::optional<std::string>, kPinCount> Given;
};

// What a reader tells before the first change.
struct TCaptureInfo {
    std::string Format;                           // "vcd", "csv", "sigrok"
    std::array<std::string, kPinCount> Channels;  // the channel of each pin as the file names it; "" for none
    TTime SamplePeriod = 0;                       // the time between samples, 0 when the format has none
};

// Where the readers deliver the changes, in time order.
class ISignalSink {
public:
    virtual ~ISignalSink() = default;
    virtual void Begin(const TCaptureInfo& info) = 0;
    // A pin's level at time t: 0 or 1, or -1 for unknown (VCD's x and z).
    // line is the file's line that says so, 0 when the format has none.
    virtual void Change(TTime t, TPin pin, int level, std::size_t line) = 0;
    // The capture's last time.
    virtual void End(TTime t) = 0;
};

// The index in channels (the file's channel names, in its order) of each
// pin's channel, -1 for a CE that is not there. A pin given by choice is a
// name (any letter case) or a 0-based index; else the names CS, CE, CLK1 or
// CLK, DATA or DATA1 are looked for. A missing CS, CLK1 or DATA channel, or
// a given one that is not there, throws ECaptureError naming the file.
std::array<int, kPinCount> ResolvePins(const std::vector<std::string>& channels, const TPinChoice& choice,
                                       const std::string& fileName);

}  // namespace nrf::capture
