#pragma once
// What the chip makes of its pins (chip notes, "Clocking the word in"):
// configuration mode is CE low and CS high; DATA is read on each rising
// edge of CLK1, bit 119 first; when CS falls, the bits clocked replace the
// low end of the register. 120 bits are the whole word; the bits above 120
// of a longer transfer (the 144-bit form) are the test field; fewer update
// the low end only. Alongside, it measures the times the clocking routine
// names (files/ClockingRoutine.h) and notes what the chip would ignore.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "capture/Capture.h"
#include "word/WordDecode.h"

namespace nrf::capture {

// One configuration transfer: CS high to CS low.
struct TTransfer {
    TTime Start = 0;         // CS rose
    TTime End = 0;           // CS fell: the chip took the bits
    std::size_t Line = 0;    // the line where CS fell, 0 when the format has none
    std::uint64_t Bits = 0;  // rising edges of CLK1 in configuration mode
    std::string Data;        // the bits clocked: hex bytes, or binary digits when not whole bytes
    std::string TestField;   // the bits above 120, when there were more than 120; hex for all 24
    TWordBytes Before{};     // the word before and after
    TWordBytes After{};
};

enum class TCaptureSeverity { Warning, Note };

struct TCaptureFinding {
    TCaptureSeverity Severity;
    TTime Time;        // of the first occurrence
    std::size_t Line;  // its line in the file, 0 when none
    std::string Message;
    std::uint64_t Count = 1;  // occurrences: a finding repeated is told once
};

// The shortest of each time the clocking routine waits, with where it was.
struct TShortest {
    std::optional<TTime> Value;
    TTime At = 0;
    std::size_t Line = 0;
    void Take(TTime value, TTime at, std::size_t line) {
        if (!Value || value < *Value) {
            Value = value;
            At = at;
            Line = line;
        }
    }
};

struct TTimings {
    TShortest CsSetup;    // CS high to the first rising edge of CLK1
    TShortest DataSetup;  // a change of DATA to the next rising edge
    TShortest DataHold;   // a rising edge to the next change of DATA
    TShortest CsHold;     // the last rising edge to CS low
};

class TChipReader : public ISignalSink {
public:
    // start: the word the chip holds when the capture begins. at: the moment
    // whose word is wanted; transfers that end later are not taken.
    // onTransfer: told of each transfer taken, as it ends.
    TChipReader(const TWordBytes& start, std::optional<TTime> at,
                std::function<void(const TTransfer&)> onTransfer);

    void Begin(const TCaptureInfo& info) override;
    void Change(TTime t, TPin pin, int level, std::size_t line) override;
    void End(TTime t) override;

    const TCaptureInfo& Info() const noexcept { return info_; }
    const TWordBytes& Word() const noexcept { return word_; }
    std::uint64_t Transfers() const noexcept { return transfers_; }
    const TTimings& Timings() const noexcept { return timings_; }
    // The warnings, each once with its count, in the order they first
    // happened.
    const std::vector<TCaptureFinding>& Findings() const noexcept { return findings_; }

private:
    enum TKind { ClockCsLow, ClockCeHigh, DataWhileClockHigh, NotWholeBytes, Coarse, KindCount };
    void Warn(TKind kind, TTime t, std::size_t line, const std::string& message);
    bool Configuring() const noexcept;
    void ClockRise(TTime t, std::size_t line);
    void DataChange(TTime t, std::size_t line);
    void CsRise(TTime t);
    void CsFall(TTime t, std::size_t line);

    TCaptureInfo info_;
    bool haveCe_ = false;
    TWordBytes word_;
    std::optional<TTime> at_;
    std::function<void(const TTransfer&)> onTransfer_;
    std::array<int, kPinCount> level_{-1, -1, -1, -1};
    std::array<std::size_t, KindCount> kindAt_{};  // 1 + index into findings_, 0 when none yet

    bool inTransfer_ = false;
    TTime csRise_ = 0;
    std::uint64_t bits_ = 0;
    std::array<std::uint8_t, 18> shift_{};  // the last 144 bits clocked, the latest in the lowest bit
    TTime lastRise_ = 0;
    TTime clockChange_ = 0;
    bool dataChanged_ = false;
    TTime dataChange_ = 0;
    bool holdOpen_ = false;
    bool ended_ = false;
    std::uint64_t transfers_ = 0;
    TTimings timings_;
    std::vector<TCaptureFinding> findings_;
};

}  // namespace nrf::capture
