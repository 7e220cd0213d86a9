// sigrok's session file (srzip): "metadata" is an INI text naming the
// channels (probe1=..., probe2=...), the sample rate and the bytes per
// sample (unitsize); the samples are in "logic-1-1", "logic-1-2", ...,
// bit k of a sample being probe k+1.

#include <algorithm>
#include <map>

#include "capture/Readers.h"
#include "capture/TimeText.h"
#include "capture/ZipArchive.h"

namespace nrf::capture {

namespace {

// The metadata is held in memory whole, hence a limit of 1 MiB.
constexpr std::uint64_t kMaxMetadata = 1 << 20;

// Stripping "\r" as well lets metadata with CRLF line ends parse the same way.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "100 MHz", "1 GHz", "500 kHz", "20 Hz": the time between two samples.
std::optional<TTime> SamplePeriod(const std::string& rate) {
    // Splits the number from its unit: "100 MHz" becomes 100000000 Hz and then 10000 ps.
    std::size_t digits = 0;
    while (digits < rate.size() && ((rate[digits] >= '0' && rate[digits] <= '9') || rate[digits] == '.'))
        ++digits;
    const std::string unit = Trimmed(rate.substr(digits));
    // Units are matched with their exact case, so "mhz" is refused; a bare number is taken as Hz.
    const std::map<std::string, std::uint64_t> units = {
        {"Hz", 1}, {"kHz", 1000}, {"MHz", 1000000}, {"GHz", 1000000000}, {"", 1}};
    const auto found = units.find(unit);
    if (found == units.end()) return std::nullopt;
    // Serves here as a decimal multiplication in integers: "2.5" with MHz gives 2500000.
    const auto hz = SecondsToTime(rate.substr(0, digits), found->second);
    // Zero would divide by zero, and more than 10^12 Hz would round the period down to 0.
    if (!hz || *hz == 0 || *hz > 1000000000000ull) return std::nullopt;
    return 1000000000000ull / *hz;
}

}  // namespace

// Checks the metadata and resolves the pins before the sink sees Begin, so a session with bad
// metadata gives it nothing. Then the chunks are read in order as one run of samples, and End gets
// the time of the last one.
void ReadSigrokSession(std::istream& in, const std::string& fileName, const TPinChoice& choice,
                       ISignalSink& sink) {
    TZipArchive zip(in, fileName);
    const TZipMember* metadata = zip.Find("metadata");
    if (metadata == nullptr)
        throw ECaptureError(fileName + ": a zip file, but not a sigrok session (no 'metadata' in it)");
    if (metadata->Size > kMaxMetadata)
        throw ECaptureError(fileName + ": member 'metadata' is larger than 1 MiB");
    std::string text;
    zip.Read(*metadata, [&](const char* p, std::size_t n) {
        // Counted again on the bytes as they arrive, so the limit holds whatever size the member
        // states.
        if (text.size() + n > kMaxMetadata)
            throw ECaptureError(fileName + ": member 'metadata' is larger than 1 MiB");
        text.append(p, n);
    });

    // The first device's keys.
    std::map<std::string, std::string> keys;
    std::size_t devices = 0;
    std::size_t start = 0;
    std::size_t lineNumber = 0;
    // The "<=" and the min let a last line without a newline be read: for "a\nb" start goes 0, 2,
    // 4 and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.rfind("[device", 0) == 0) ++devices;
        const std::size_t eq = line.find('=');
        // Keys before the first device section or in a second one are ignored; a key given twice
        // keeps its last value.
        if (devices == 1 && eq != std::string::npos)
            keys[Trimmed(line.substr(0, eq))] = Trimmed(line.substr(eq + 1));
    }
    const auto fail = [&](const std::string& what) { throw ECaptureError(fileName + ": metadata: " + what); };
    if (devices == 0) fail("no [device 1] section: not a sigrok session");
    const std::string capture = keys.count("capturefile") ? keys["capturefile"] : "";
    if (capture.empty()) fail("no capturefile: the session holds no logic samples");
    // A missing samplerate becomes an empty string here, which SamplePeriod rejects, so it ends in
    // the same message.
    const auto period = SamplePeriod(keys["samplerate"]);
    if (!period) fail("samplerate '" + keys["samplerate"] + "' is not a rate");
    const std::string unitText = keys.count("unitsize") ? keys["unitsize"] : "1";
    // Anything but a single digit from 1 to 8 becomes 0, which marks the failure tested next.
    const std::size_t unitSize = unitText.size() == 1 && unitText[0] >= '1' && unitText[0] <= '8'
                                     ? static_cast<std::size_t>(unitText[0] - '0')
                                     : 0;
    if (unitSize == 0) fail("unitsize '" + unitText + "' is not 1 to 8");
    std::vector<std::string> names;
    for (std::size_t k = 1; k <= unitSize * 8; ++k) {
        const auto found = keys.find("probe" + std::to_string(k));
        // Stops at the first gap, because a name's position must equal its bit in the sample: with
        // probe1, probe2 and probe4, only the first two are usable.
        if (found == keys.end()) break;
        names.push_back(found->second);
    }
    const std::array<int, kPinCount> pins = ResolvePins(names, choice, fileName);
    TCaptureInfo info;
    info.Format = "sigrok";
    for (std::size_t p = 0; p < kPinCount; ++p) {
        if (pins[p] >= 0) info.Channels[p] = names[static_cast<std::size_t>(pins[p])];
    }
    info.SamplePeriod = *period;
    sink.Begin(info);

    // The chunks in their numeric order: logic-1-1, logic-1-2, ..., logic-1-10.
    std::vector<std::pair<std::uint64_t, const TZipMember*>> chunks;
    const std::string prefix = capture + "-";
    for (const TZipMember& m : zip.Members()) {
        if (m.Name.rfind(prefix, 0) != 0) continue;
        const std::string n = m.Name.substr(prefix.size());
        // Skips members whose suffix is not a plain number; the limit of nine digits keeps
        // std::stoull within range.
        if (n.empty() || n.size() > 9 || n.find_first_not_of("0123456789") != std::string::npos) continue;
        chunks.emplace_back(std::stoull(n), &m);
    }
    if (chunks.empty()) fail("no sample chunks '" + prefix + "N' in the session");
    // Sorting by number matters because by name "logic-1-10" would come before "logic-1-2" and the
    // samples would be out of order.
    std::sort(chunks.begin(), chunks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Runs on across the chunks, so time does not restart with each one.
    std::uint64_t sample = 0;
    // -1 equals no real level, so the first sample reports every pin that was found.
    std::array<int, kPinCount> last{-1, -1, -1, -1};
    // Lives outside the chunk loop, so a sample may also straddle two chunks. Bytes left over at
    // the very end form no sample and are dropped.
    std::vector<unsigned char> partial;  // a sample split across pieces
    TTime now = 0;
    for (const auto& chunk : chunks) {
        zip.Read(*chunk.second, [&](const char* p, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) {
                partial.push_back(static_cast<unsigned char>(p[i]));
                if (partial.size() < unitSize) continue;
                const auto t = Multiply(sample, *period);
                if (!t) throw ECaptureError(fileName + ": sample time beyond 2^64 ps");
                now = *t;
                for (std::size_t pin = 0; pin < kPinCount; ++pin) {
                    if (pins[pin] < 0) continue;
                    const auto bit = static_cast<std::size_t>(pins[pin]);
                    // The lowest channels are in the first byte: channel index 10 is bit 2 of
                    // partial[1].
                    const int level = (partial[bit / 8] >> (bit % 8)) & 1;
                    // Binary samples have no text line, so the line is given as 0.
                    if (level != last[pin]) sink.Change(now, static_cast<TPin>(pin), level, 0);
                    last[pin] = level;
                }
                partial.clear();
                ++sample;
            }
        });
    }
    sink.End(now);
}

}  // namespace nrf::capture
