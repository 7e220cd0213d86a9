/*
 * Follows the four pins change by change and rebuilds the word the chip holds. Begin must come
 * first, since it settles whether CE is known; Change then drops repeated levels and passes real
 * edges on. A CS rise opens a transfer with an empty shift register, accepted CLK1 rises push DATA
 * into it, and the CS fall merges the bits into the word and reports the transfer. Along the way
 * the same edges feed the shortest timings and the warnings. End closes the run and notes a
 * transfer still open.
 */
#include "capture/ChipReader.h"

#include "capture/TimeText.h"
#include "word/TextForms.h"

namespace nrf::capture {

namespace {

std::string BitsText(std::uint64_t bits) {
    return std::to_string(bits) + (bits == 1 ? " bit" : " bits");
}

// The last `count` bits of the shift register, as hex bytes when whole bytes
// (spaced), else as binary digits.
std::string Clocked(const std::array<std::uint8_t, 18>& shift, std::uint64_t count) {
    // The register holds 18 bytes, so only the last 144 bits can be shown; a longer count is cut
    // here and marked with "... " below.
    const std::size_t shown = count > 144 ? 144 : static_cast<std::size_t>(count);
    std::string text;
    if (shown % 8 == 0) {
        for (std::size_t i = 18 - shown / 8; i < 18; ++i)
            text += (text.empty() ? "" : " ") + HexByte(shift[i]);
    } else {
        // k counts down from the oldest bit shown. With 10 bits, k = 9 picks bit 1 of shift[16]
        // and k = 0 picks bit 0 of shift[17].
        for (std::size_t k = shown; k-- > 0;)
            text.push_back(((shift[17 - k / 8] >> (k % 8)) & 1) != 0 ? '1' : '0');
    }
    return (count > shown ? "... " : "") + text;
}

}  // namespace

TChipReader::TChipReader(const TWordBytes& start, std::optional<TTime> at,
                         std::function<void(const TTransfer&)> onTransfer)
    : word_(start), at_(at), onTransfer_(std::move(onTransfer)) {}

void TChipReader::Begin(const TCaptureInfo& info) {
    info_ = info;
    haveCe_ = !info.Channels[static_cast<std::size_t>(TPin::Ce)].empty();
}

void TChipReader::Warn(TKind kind, TTime t, std::size_t line, const std::string& message) {
    // kindAt_ holds the index plus one, so 0 can mean "none yet". A repeat only raises the count;
    // time, line and message stay those of the first. Findings must never be removed or reordered,
    // or these indices go stale.
    if (kindAt_[kind] != 0) {
        ++findings_[kindAt_[kind] - 1].Count;
        return;
    }
    findings_.push_back({TCaptureSeverity::Warning, t, line, message});
    kindAt_[kind] = findings_.size();
}

// CE low and CS high; without a CE channel, CS high alone.
bool TChipReader::Configuring() const noexcept {
    // An unknown CE level (-1) is not low: with a CE channel, no clock counts until CE has been
    // reported as 0.
    const bool ceLow = !haveCe_ || level_[static_cast<std::size_t>(TPin::Ce)] == 0;
    return ceLow && level_[static_cast<std::size_t>(TPin::Cs)] == 1;
}

void TChipReader::Change(TTime t, TPin pin, int level, std::size_t line) {
    auto& current = level_[static_cast<std::size_t>(pin)];
    if (current == level) return;
    const int before = current;
    // Stored before the handlers run, because they read level_ through Configuring() and expect
    // the new state.
    current = level;
    switch (pin) {
        case TPin::Clk: {
            // A phase of one sample may hide a shorter pulse, or several.
            if (inTransfer_ && info_.SamplePeriod > 0 && before >= 0 &&
                t - clockChange_ <= info_.SamplePeriod && clockChange_ > csRise_) {
                Warn(Coarse, t, line,
                     "CLK1 stays " + std::string(before == 1 ? "high" : "low") + " for one sample (" +
                         TimeText(info_.SamplePeriod) + "): the sample rate is too low to resolve the clock");
            }
            clockChange_ = t;
            if (before == 0 && level == 1) ClockRise(t, line);
            break;
        }
        case TPin::Data:
            DataChange(t, line);
            break;
        case TPin::Cs:
            // A transfer is CS high to CS low; CE high meanwhile makes the
            // chip ignore the clocks, not end the transfer.
            if (before != 1 && level == 1) CsRise(t);
            // A CS level that turns unknown ends the transfer just as a low one does.
            if (before == 1 && level != 1 && inTransfer_) CsFall(t, line);
            break;
        case TPin::Ce:
            break;
    }
}

void TChipReader::ClockRise(TTime t, std::size_t line) {
    if (!Configuring()) {
        if (haveCe_ && level_[static_cast<std::size_t>(TPin::Ce)] == 1) {
            Warn(ClockCeHigh, t, line,
                 "CLK1 rises while CE is high: not configuration mode, the chip ignores the clock");
        } else {
            Warn(ClockCsLow, t, line, "CLK1 rises while CS is low: the chip ignores the clock");
        }
        return;
    }
    // bits_ is still 0 on the first accepted rise, so CS setup is measured once per transfer.
    if (bits_ == 0) timings_.CsSetup.Take(t - csRise_, t, line);
    if (dataChanged_) {
        if (t == dataChange_ && info_.SamplePeriod > 0) {
            Warn(Coarse, t, line,
                 "DATA changes in the same sample as the rising edge of CLK1: the sample rate is too low to "
                 "tell which came first");
        }
        timings_.DataSetup.Take(t - dataChange_, t, line);
    }
    dataChanged_ = false;
    // Opens one hold measurement; the next DATA change in configuration mode closes it, and later
    // changes before another rise are not measured.
    holdOpen_ = true;
    lastRise_ = t;
    // DATA as the chip reads it; an unknown level is read as 0.
    const int bit = level_[static_cast<std::size_t>(TPin::Data)] == 1 ? 1 : 0;
    // Shifts the whole register left by one. Going upward, each byte takes the top bit of its
    // neighbour before that one is shifted: 0x01, 0x80 at the end with a new bit 1 become 0x03,
    // 0x01. Bits older than 144 fall off the front.
    for (std::size_t i = 0; i < shift_.size(); ++i) {
        const unsigned carry = i + 1 < shift_.size() ? (static_cast<unsigned>(shift_[i + 1]) >> 7) & 1u
                                                     : static_cast<unsigned>(bit);
        shift_[i] = static_cast<std::uint8_t>((static_cast<unsigned>(shift_[i]) << 1) | carry);
    }
    ++bits_;
}

void TChipReader::DataChange(TTime t, std::size_t line) {
    if (!Configuring()) return;  // outside configuration the chip may drive DATA itself
    if (holdOpen_) {
        timings_.DataHold.Take(t - lastRise_, t, line);
        holdOpen_ = false;
    }
    if (level_[static_cast<std::size_t>(TPin::Clk)] == 1) {
        Warn(DataWhileClockHigh, t, line,
             "DATA changes while CLK1 is high: the bit the chip reads is uncertain");
    }
    dataChanged_ = true;
    dataChange_ = t;
}

void TChipReader::CsRise(TTime t) {
    inTransfer_ = true;
    csRise_ = t;
    bits_ = 0;
    shift_.fill(0);
    dataChanged_ = false;
    holdOpen_ = false;
}

void TChipReader::CsFall(TTime t, std::size_t line) {
    inTransfer_ = false;
    holdOpen_ = false;
    // Measured before the cut-off below, so transfers after at_ still count towards the timings.
    if (bits_ > 0) timings_.CsHold.Take(t - lastRise_, t, line);
    // A transfer ending exactly at at_ is still taken; a later one leaves the word, the count and
    // the callback untouched.
    if (at_ && t > *at_) return;
    TTransfer transfer;
    transfer.Start = csRise_;
    transfer.End = t;
    transfer.Line = line;
    transfer.Bits = bits_;
    transfer.Data = Clocked(shift_, bits_);
    transfer.Before = word_;
    if (bits_ % 8 != 0) {
        Warn(NotWholeBytes, csRise_, line,
             "a transfer of " + BitsText(bits_) + ", not a multiple of 8: a bit lost or one too many");
    }
    if (bits_ >= 120) {
        // The last 120 bits are the last 15 bytes of the register, shift_[3] to shift_[17].
        for (std::size_t i = 0; i < 15; ++i) word_[i] = shift_[i + 3];
        if (bits_ > 120) {
            // Bits beyond the word lie in shift_[0] to shift_[2], so at most 24 survive. A 130-bit
            // transfer has 10 of them, read from bit 1 of shift_[1] down to bit 0 of shift_[2].
            const std::uint64_t above = bits_ - 120 > 24 ? 24 : bits_ - 120;
            if (above == 24) {
                for (std::size_t i = 0; i < 3; ++i)
                    transfer.TestField += (i == 0 ? "" : " ") + HexByte(shift_[i]);
            } else {
                for (std::uint64_t k = above; k-- > 0;)
                    transfer.TestField.push_back(((shift_[2 - k / 8] >> (k % 8)) & 1) != 0 ? '1' : '0');
            }
        }
    } else {
        // The low bits_ bits of the register: bit k counted from the word's bit 0.
        for (std::uint64_t k = 0; k < bits_; ++k) {
            const std::size_t byte = 17 - static_cast<std::size_t>(k / 8);
            const unsigned bit = (static_cast<unsigned>(shift_[byte]) >> (k % 8)) & 1u;
            std::uint8_t& target = word_[byte - 3];
            const auto mask = static_cast<std::uint8_t>(1u << (k % 8));
            target = static_cast<std::uint8_t>(bit != 0 ? (target | mask) : (target & ~mask));
        }
    }
    transfer.After = word_;
    ++transfers_;
    if (onTransfer_) onTransfer_(transfer);
}

void TChipReader::End(TTime t) {
    // A second call does nothing, so the open transfer is reported once.
    if (ended_) return;
    ended_ = true;
    if (inTransfer_) {
        findings_.push_back({TCaptureSeverity::Warning, t, 0,
                             "the capture ends inside a transfer begun at " + TimeText(csRise_) + " (" +
                                 BitsText(bits_) + " clocked, CS still high): the chip has not taken them"});
    }
}

}  // namespace nrf::capture
