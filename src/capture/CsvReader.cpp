// Comma-separated digital data: Saleae Logic 2 ("Time [s],Channel 0,...",
// a row per change) and sigrok-cli ("; Channels (4/4): DATA, CLK1, ...",
// "META samplerate: 100000000", a row per sample).

#include <stdexcept>
#include <vector>

#include "capture/Readers.h"
#include "capture/TimeText.h"
#include "capture/TokenStream.h"

namespace nrf::capture {

namespace {

// Strips spaces, tabs and double quotes from both ends; text made of nothing else becomes empty.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\"");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\"");
    return text.substr(first, last - first + 1);
}

// Splits at every comma, quoted or not. There is at least one field even for an empty line, which
// lets Header use front(), and a trailing comma gives a last empty field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(
            Trimmed(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

std::string Lower(std::string text) {
    for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

// Reads one CSV stream in a single pass: comments and META lines may supply names and a sample
// period, the header fixes the columns and calls Begin, and each row then becomes level changes.
// The file name, pin choice and sink are held by reference and must outlive the object. State
// builds up while reading, so an object serves for one Read.
class TCsv {
public:
    TCsv(std::istream& in, const std::string& fileName, const TPinChoice& choice, ISignalSink& sink)
        : lines_(in), fileName_(fileName), choice_(choice), sink_(sink) {}

    void Read() {
        try {
            // A std::length_error from anywhere in the run is reported as an overlong line, with
            // the current line number.
            Run();
        } catch (const std::length_error&) {
            Fail("a line longer than " + std::to_string(TLineStream::kMaxLine) + " characters");
        }
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw ECaptureError(fileName_ + ":" + std::to_string(lines_.Line()) + ": " + what);
    }

    // "; Channels (4/4): DATA, CLK1, CE, CS" and "META samplerate: N".
    void Comment(const std::string& line) {
        // The match sits on ")", so adding 2 skips "):" and leaves just the names, which Fields
        // trims. They are kept until the header arrives.
        const std::size_t colon = line.find("):");
        if (line.find("Channels (") != std::string::npos && colon != std::string::npos) {
            commentNames_ = Fields(line.substr(colon + 2));
        }
    }

    void Header(const std::string& line) {
        std::vector<std::string> names = Fields(line);
        const std::string first = Lower(names.front());
        if (first.rfind("time", 0) == 0) {
            timeColumn_ = true;
            // "Time [s]", "Time [ms]", "Time [us]", "Time [ns]"; seconds without a unit.
            if (first.find("[ms]") != std::string::npos) unitPs_ = 1000000000;
            // The micro sign is also accepted as its two UTF-8 bytes; Lower changes ASCII letters
            // only and leaves them alone.
            if (first.find("[us]") != std::string::npos || first.find("[\xC2\xB5s]") != std::string::npos)
                unitPs_ = 1000000;
            if (first.find("[ns]") != std::string::npos) unitPs_ = 1000;
            // With the leading column gone, an index into names is a channel number; Row adds the
            // column back as its offset.
            names.erase(names.begin());
        } else if (first == "samples") {
            sampleColumn_ = true;
            names.erase(names.begin());
        }
        // sigrok's "logic,logic,..." labels name no channel: its comment does.
        bool units = !names.empty();
        // The names from the comment replace the labels only if every label is "logic" and the
        // counts agree; otherwise the labels stand.
        for (const std::string& n : names) units = units && Lower(n) == "logic";
        if (units && commentNames_.size() == names.size()) names = commentNames_;
        // Without a time column, times come from the row or sample number times the period, so the
        // rate has to be known before the header.
        if ((!timeColumn_ || sampleColumn_) && period_ == 0) {
            if (!timeColumn_) Fail("no time column and no sample rate ('META samplerate: N') before it");
        }
        if (names.empty()) Fail("no channels in the header");
        width_ = names.size();
        pins_ = ResolvePins(names, choice_, fileName_);
        TCaptureInfo info;
        info.Format = "csv";
        for (std::size_t p = 0; p < kPinCount; ++p) {
            // A pin that was not found keeps an empty name, which is how the sink learns that
            // there is no CE channel.
            if (pins_[p] >= 0) info.Channels[p] = names[static_cast<std::size_t>(pins_[p])];
        }
        // Rows with their own times have no fixed sample step; 0 tells the sink so, and
        // TChipReader then skips its sample rate checks.
        info.SamplePeriod = timeColumn_ ? 0 : period_;
        sink_.Begin(info);
    }

    void Row(const std::string& line) {
        const std::vector<std::string> fields = Fields(line);
        const std::size_t offset = timeColumn_ || sampleColumn_ ? 1 : 0;
        // The exact count keeps every column index used below within the row.
        if (fields.size() != width_ + offset) {
            Fail("a row of " + std::to_string(fields.size()) + " values where the header has " +
                 std::to_string(width_ + offset) + " columns");
        }
        TTime t = 0;
        if (timeColumn_) {
            // Under "Time [ms]" a field of 1.5 becomes 1500000000 ps.
            const auto time = SecondsToTime(fields[0], unitPs_);
            if (!time) Fail("'" + fields[0].substr(0, 40) + "' is not a time, or is too large");
            t = *time;
        } else {
            std::optional<TTime> time;
            if (sampleColumn_) {
                // A unit of 1 makes this a plain number parse: sample 250 with a period of 10000
                // ps is at 2500000 ps.
                const auto n = SecondsToTime(fields[0], 1);
                if (!n) Fail("'" + fields[0].substr(0, 40) + "' is not a sample number");
                time = Multiply(*n, period_);
            } else {
                time = Multiply(sample_, period_);
            }
            if (!time) Fail("sample time beyond 2^64 ps");
            t = *time;
            ++sample_;
        }
        // Equal times are allowed, so several rows may share one moment; only a step backwards is
        // refused.
        if (rows_ > 0 && t < now_) Fail("time '" + fields[0].substr(0, 40) + "' goes back");
        now_ = t;
        // Pins go out in TPin order, so a CS or CE change reaches the sink before a CLK1 edge of
        // the same row.
        for (std::size_t p = 0; p < kPinCount; ++p) {
            if (pins_[p] < 0) continue;
            const std::string& v = fields[offset + static_cast<std::size_t>(pins_[p])];
            const int level = v == "0" ? 0 : v == "1" ? 1 : -2;
            if (level < 0) Fail("'" + v.substr(0, 40) + "' is not a level (0 or 1)");
            // The first row reports each pin found, whatever last_ holds, so that the sink knows
            // the starting levels; later rows report differences only.
            if (rows_ == 0 || level != last_[p]) sink_.Change(t, static_cast<TPin>(p), level, lines_.Line());
            last_[p] = level;
        }
        ++rows_;
    }

    void Run() {
        std::string line;
        bool header = false;
        bool any = false;
        while (lines_.Next(line)) {
            any = true;
            // Blank lines and ";" lines are skipped everywhere, also between rows. They still
            // count as content, so a file of nothing else fails for its missing header, not as
            // empty.
            if (line.empty() || line[0] == ';') {
                Comment(line);
                continue;
            }
            if (!header && line.rfind("META samplerate:", 0) == 0) {
                const auto rate = SecondsToTime(Trimmed(line.substr(16)), 1);
                // The upper limit of 10^12 keeps the period at 1 ps or more, and refusing 0 avoids
                // a division by zero.
                if (!rate || *rate == 0 || *rate > 1000000000000ull)
                    Fail("sample rate '" + line.substr(16, 40) + "' is no rate");
                // 100000000 Hz gives 10000 ps; a rate that does not divide evenly is rounded down,
                // 3000000 Hz to 333333 ps.
                period_ = 1000000000000ull / *rate;
                continue;
            }
            if (!header) {
                if (line.find(',') == std::string::npos && line.size() > 0 && line[0] == '$')
                    Fail("not a CSV header");
                Header(line);
                header = true;
                continue;
            }
            Row(line);
        }
        if (!any) Fail("empty file");
        if (!header) Fail("no header row");
        // The end is the time of the last row, or 0 when there were no rows.
        sink_.End(now_);
    }

    TLineStream lines_;
    const std::string& fileName_;
    const TPinChoice& choice_;
    ISignalSink& sink_;
    std::vector<std::string> commentNames_;
    bool timeColumn_ = false;
    bool sampleColumn_ = false;
    TTime unitPs_ = 1000000000000ull;
    TTime period_ = 0;
    std::size_t width_ = 0;
    std::array<int, kPinCount> pins_{};
    std::array<int, kPinCount> last_{};
    TTime sample_ = 0;
    TTime now_ = 0;
    std::uint64_t rows_ = 0;
};

}  // namespace

void ReadCsv(std::istream& in, const std::string& fileName, const TPinChoice& choice, ISignalSink& sink) {
    TCsv(in, fileName, choice, sink).Read();
}

}  // namespace nrf::capture
