// nrf2401 capture FILE [--format table|hex|json] [--at TIME] [--assume FILE.nrf|WORD]
//                      [--cs NAME|INDEX] [--ce ...] [--clk ...] [--data ...]

#include <fstream>
#include <ostream>
#include <sstream>

#include "capture/ChipReader.h"
#include "capture/Readers.h"
#include "capture/TimeText.h"
#include "cli/Commands.h"
#include "cli/Diagnostics.h"
#include "files/AtomicFile.h"
#include "files/ClockingRoutine.h"
#include "files/FileErrors.h"
#include "files/PortableHeader.h"
#include "formats/DecodeFormats.h"
#include "formats/JsonTypes.h"
#include "text/JsonString.h"
#include "text/TerminalText.h"
#include "word/SettingTable.h"
#include "word/TextForms.h"

namespace nrf::cli {

namespace {

using namespace nrf::capture;

std::string HexText(const TWordBytes& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) text += (text.empty() ? "" : " ") + HexByte(b);
    return text;
}

struct TChange {
    std::string Setting;  // the option's name
    std::string From;
    std::string To;
};

// The settings a transfer changed, as the options spell them.
std::vector<TChange> Changes(const TTransfer& t) {
    // Both words go through the same decoder and are compared as text, so a differing bit that
    // alters no setting's text is not a change.
    const TRadioSettings before = DecodeConfigWord(t.Before).Settings;
    const TRadioSettings after = DecodeConfigWord(t.After).Settings;
    std::vector<TChange> changes;
    for (const TSettingRow& row : kSettingTable) {
        if (row.OtherReading) continue;
        const std::string from = before.Text(row.Id);
        const std::string to = after.Text(row.Id);
        if (from != to) changes.push_back({std::string(row.Name), from, to});
    }
    return changes;
}

std::string ChangesText(const std::vector<TChange>& changes) {
    if (changes.empty()) return "no change";
    std::string text;
    for (const TChange& c : changes) {
        // The escapes are a right arrow in UTF-8. A hex escape takes in every hex digit after it,
        // so the blank that follows also ends the escape.
        text += (text.empty() ? "" : ", ") + c.Setting + " " + c.From + " \xE2\x86\x92 " + c.To;
    }
    return text;
}

// One line for the table and hex formats, its parts two blanks apart. The time is the transfer's
// end; the start appears only in the JSON.
std::string TransferLine(const TTransfer& t) {
    std::string line = TimeText(t.End) + "  " + std::to_string(t.Bits) + (t.Bits == 1 ? " bit" : " bits");
    if (t.Bits > 0) line += "  " + t.Data;
    if (!t.TestField.empty()) line += "  (test field " + t.TestField + ")";
    return line + "  " + ChangesText(Changes(t)) + "\n";
}

// One element of the "transfers" array, without a comma or line end of its own: the callback in
// RunCapture puts those before each element but the first. Times are bare numbers, and an empty
// test field becomes null.
std::string TransferJson(const TTransfer& t) {
    std::string changes;
    for (const TChange& c : Changes(t)) {
        changes += (changes.empty() ? "" : ", ") + std::string("{\"setting\": ") +
                   JsonString(formats::JsonName(c.Setting)) + ", \"from\": " + JsonString(c.From) +
                   ", \"to\": " + JsonString(c.To) + "}";
    }
    return "    {\"start_us\": " + MicrosecondsNumber(t.Start) +
           ", \"time_us\": " + MicrosecondsNumber(t.End) + ", \"bits\": " + std::to_string(t.Bits) +
           ", \"clocked\": " + JsonString(t.Data) +
           ", \"test_field\": " + (t.TestField.empty() ? "null" : JsonString(t.TestField)) +
           ", \"word\": " + JsonString(HexText(t.After)) + ", \"changes\": [" + changes + "]}";
}

// The word the chip held before the capture: the defaults, a .nrf file, or
// a word given as decode takes it.
TWordBytes StartWord(const TCaptureArgs& args, const TStreams& io) {
    if (!args.Assume) return WordBytes(BuildConfigWord(TRadioSettings{}));
    const std::string& given = *args.Assume;
    std::ifstream probe(given, std::ios::binary);
    // The text is a file only when it opens and holds no blank, comma or brace, so a word written
    // in groups is never looked up as a file. A name that does not open goes on to ParseWordText.
    if (probe && given.find_first_of(" ,{") == std::string::npos) {
        TSettingArgs settings;
        settings.File = given;
        // The file's settings are built into a word the same way as the defaults above, so both
        // starts are complete words.
        const TInput input(settings, io.In);
        return WordBytes(BuildConfigWord(input.Settings()));
    }
    return ParseWordText(given);
}

// A member pointer through an alias, which every clang-format version lays
// out alike.
using TTimingField = const TShortest TTimings::*;
struct TTimingRow {
    TTimingField Field;
    std::string_view What;
};
// The order is a rule: AllFindings pairs row i with kClockingTimes[i], and RunCapture pairs it
// with its own list of JSON keys. A row added or moved here must be matched in both.
constexpr TTimingRow kTimingRows[] = {
    {&TTimings::CsSetup, "CS high to the first rising edge of CLK1"},
    {&TTimings::DataSetup, "DATA set up before the rising edge of CLK1"},
    {&TTimings::DataHold, "DATA held after the rising edge of CLK1"},
    {&TTimings::CsHold, "the last rising edge of CLK1 to CS low"},
};

// A finding may lack a place: an empty Time and a Line of 0 are left out of the text form and
// written as null in JSON.
struct TOutFinding {
    TSeverity Severity;
    std::optional<TTime> Time;
    std::size_t Line;
    std::string Message;
};

// Every finding: the reader's, the timings against the routine's defaults,
// and whether configuration mode could be confirmed.
std::vector<TOutFinding> AllFindings(const TChipReader& chip) {
    std::vector<TOutFinding> out;
    if (chip.Info().Channels[static_cast<std::size_t>(TPin::Ce)].empty()) {
        out.push_back(
            {TSeverity::Note, std::nullopt, 0,
             "no CE channel: configuration mode (CE low, CS high) could not be confirmed; every time "
             "CS is high is taken for it"});
    }
    for (const TCaptureFinding& f : chip.Findings()) {
        std::string message = f.Message;
        if (f.Count > 1) message += " (" + std::to_string(f.Count) + " times; the first shown)";
        // What the reader does not call a warning becomes a note.
        out.push_back({f.Severity == TCaptureSeverity::Warning ? TSeverity::Warning : TSeverity::Note, f.Time,
                       f.Line, message});
    }
    std::string macro = std::string(kDefaultPrefix) + "_";
    // Raises only a to z, whatever the locale, to spell the macro names: a prefix "abc_" becomes
    // "ABC_", and digits and underscores stay.
    for (char& c : macro) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    for (std::size_t i = 0; i < std::size(kTimingRows); ++i) {
        const TShortest& s = chip.Timings().*kTimingRows[i].Field;
        // Without a measured value there is nothing to compare, so the row gives no finding; the
        // JSON still shows it as null.
        if (!s.Value) continue;
        const TClockingTime& time = kClockingTimes[i];
        // Defaults are in microseconds and times in picoseconds, so 5 becomes 5000000. The cast
        // comes first to make the product in the wider type.
        const TTime wanted = static_cast<TTime>(time.Default) * 1000000;
        const std::string name = macro + std::string(time.Name);
        // A time equal to the default is enough and falls to the note below. A warning carries the
        // time and line of the shortest case, so that it can be found in the capture.
        if (*s.Value < wanted) {
            out.push_back({TSeverity::Warning, s.At, s.Line,
                           std::string(kTimingRows[i].What) + ": " + TimeText(*s.Value) + ", less than " +
                               name + "'s default of " + std::to_string(time.Default) +
                               " \xC2\xB5s; check it against the datasheet"});
        } else {
            // The note sums up the whole capture, so it has no time or line.
            out.push_back({TSeverity::Note, std::nullopt, 0,
                           std::string(kTimingRows[i].What) + ": shortest " + TimeText(*s.Value) + " (" +
                               name + "'s default: " + std::to_string(time.Default) + " \xC2\xB5s)"});
        }
    }
    return out;
}

std::string FindingText(const std::string& file, const TOutFinding& f) {
    const std::string where = TerminalText(file) + (f.Line > 0 ? ":" + std::to_string(f.Line) : "");
    return where + ": " + std::string(SeverityName(f.Severity)) + ": " +
           (f.Time ? TimeText(*f.Time) + ": " : "") + f.Message + "\n";
}

std::string FindingJson(const TOutFinding& f) {
    return "    {\"severity\": " + JsonString(SeverityName(f.Severity)) +
           ", \"time_us\": " + (f.Time ? MicrosecondsNumber(*f.Time) : "null") +
           ", \"line\": " + (f.Line > 0 ? std::to_string(f.Line) : "null") +
           ", \"message\": " + JsonString(f.Message) + "}";
}

// The decode object, two blanks further in, as a member.
std::string Indented(const std::string& object) {
    std::string out;
    std::size_t start = 0;
    while (start < object.size()) {
        const std::size_t end = object.find('\n', start);
        // When no line end is left, end is npos and the count is huge; substr cuts it to what
        // remains, and the loop then breaks.
        const std::string line = object.substr(start, end - start);
        // The first line gets no blanks because it follows the "word" key on the same line; later
        // ones move in by two.
        out += (start == 0 ? "" : "\n  ") + line;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    // Blanks and line ends at the tail are gone by now, as RunCapture writes a comma straight
    // after the object.
    return out;
}

// Standard output held back until the capture has been read, so that a file
// found bad half-way gives its error and nothing else; beyond 16 MiB (a
// capture of many thousand transfers) it streams, to keep memory bounded.
class THeldOutput {
public:
    // Destruction does not flush: when an exception leaves RunCapture, the text still held is
    // dropped. A successful run must therefore call Flush itself.
    explicit THeldOutput(std::ostream& out) : out_(out) {}
    void Write(const std::string& text) {
        held_ += text;
        if (held_.size() > kHold) Flush();
    }
    void Flush() {
        // Qualified, because the member Write hides the free function of the same name. Clearing
        // afterwards lets the next 16 MiB gather.
        cli::Write(out_, held_);
        held_.clear();
    }

private:
    static constexpr std::size_t kHold = 16 << 20;
    std::ostream& out_;
    std::string held_;
};

}  // namespace

// Checks the options first, then lets ReadCapture drive the chip reader, which calls back for each
// transfer while the capture is still being read. The final word, the timings and the findings are
// written after that. Findings do not alter the exit code: a capture with warnings still returns
// kOk.
int RunCapture(const TCaptureArgs& args, const TStreams& io) {
    std::optional<TTime> at;
    if (args.At) {
        at = ParseTimeOption(*args.At);
        if (!at) {
            return UsageError(io.Err, "nrf2401 capture",
                              "--at: '" + *args.At + "' is not a time (12.5us, 3ms, 1s, 800ns)");
        }
    }
    TWordBytes start;
    try {
        // Only a badly written word is answered here; other exceptions pass to the caller.
        start = StartWord(args, io);
    } catch (const EWordTextError& e) {
        io.Err << ToolMessageLine(TSeverity::Error,
                                  "--assume: not a configuration word: " + TerminalText(e.what()));
        return kFailed;
    }
    TPinChoice choice;
    for (std::size_t p = 0; p < kPinCount; ++p) choice.Given[p] = args.Pins[p];

    const bool json = args.Format == "json";
    const std::string name = args.File == "-" ? std::string(kStdinName) : args.File;
    std::uint64_t shown = 0;
    // Declared before chip, whose callback holds references to out, shown and json.
    THeldOutput out(io.Out);
    TChipReader chip(start, at, [&](const TTransfer& t) {
        if (json) {
            out.Write((shown == 0 ? "" : ",\n") + TransferJson(t));
        } else {
            out.Write(TransferLine(t));
        }
        ++shown;
    });

    // The opening goes out before the reading, since transfers are written as they are found. If
    // the reading throws early, it is dropped with the rest of the held text.
    if (json) out.Write("{\n  \"file\": " + JsonString(name) + ",\n  \"transfers\": [\n");
    if (args.File == "-") {
        ReadCapture(io.In, name, false, choice, chip);
    } else {
        // The file layer's probe names a missing file, a folder or a
        // refusal as every command does; a capture of any size is fine.
        std::string none;
        // With a limit of 0 the probe need not load the capture: "too large" then means that the
        // file is there and can be read, so it is not an error.
        const std::error_code err = ReadWholeFile(args.File, none, 0);
        if (err && err != kFileTooLarge) throw ELoadError::CannotRead(args.File, err);
        // Binary, so that no line-end translation changes the bytes of an archive or a raw
        // capture.
        std::ifstream file(args.File, std::ios::binary);
        // The file can still vanish or be locked between the probe and this second opening.
        if (!file)
            throw ELoadError::CannotRead(args.File, std::make_error_code(std::errc::permission_denied));
        ReadCapture(file, name, true, choice, chip);
    }

    // Taken only now, because a shortest time or a count may change until the last sample is read.
    const std::vector<TOutFinding> findings = AllFindings(chip);
    const TDecodedWord decoded = DecodeConfigWord(chip.Word());
    if (json) {
        const TCaptureInfo& info = chip.Info();
        std::string channels;
        for (std::size_t p = 0; p < kPinCount; ++p) {
            // The names follow the pins' index order, cs, ce, clk, data; the CE test below relies
            // on the same order with its index 1.
            const std::string key = p == 0 ? "cs" : p == 1 ? "ce" : p == 2 ? "clk" : "data";
            channels += (p == 0 ? "" : ", ") + JsonString(key) + ": " +
                        (info.Channels[p].empty() ? "null" : JsonString(info.Channels[p]));
        }
        // The last transfer was written without a line end, so one is added before the bracket;
        // with no transfers the opening has already ended its line.
        std::string text =
            std::string(shown == 0 ? "" : "\n") + "  ],\n  \"format\": " + JsonString(info.Format) +
            ",\n  \"channels\": {" + channels +
            "},\n  \"configuration_mode_confirmed\": " + (info.Channels[1].empty() ? "false" : "true") +
            ",\n  \"at_us\": " + (at ? MicrosecondsNumber(*at) : "null") +
            ",\n  \"word\": " + Indented(formats::DecodeJson(chip.Word(), decoded)) + ",\n  \"timings\": {";
        // In the order of kTimingRows, as both are read with the same index.
        const char* keys[] = {"cs_setup_us", "data_setup_us", "data_hold_us", "cs_hold_us"};
        for (std::size_t i = 0; i < std::size(kTimingRows); ++i) {
            const TShortest& s = chip.Timings().*kTimingRows[i].Field;
            text += std::string(i == 0 ? "" : ", ") + "\"" + keys[i] +
                    "\": " + (s.Value ? MicrosecondsNumber(*s.Value) : "null");
        }
        text += "},\n  \"findings\": [";
        for (std::size_t i = 0; i < findings.size(); ++i)
            text += (i == 0 ? "\n" : ",\n") + FindingJson(findings[i]);
        // An empty list closes on its own line as "[]"; otherwise the bracket gets a line to
        // itself.
        text += findings.empty() ? "]\n}\n" : "\n  ]\n}\n";
        out.Write(text);
        out.Flush();
        return kOk;
    }
    // Said in words only here; the JSON form has an empty array instead.
    if (shown == 0) out.Write("no configuration transfer\n");
    out.Write("\n");
    // Formats other than "hex" and "json" get the table.
    out.Write(args.Format == "hex" ? HexText(chip.Word()) + "\n"
                                   : formats::DecodeTable(chip.Word(), decoded));
    out.Flush();
    // Findings go to the error stream after the flush, so standard output holds only the result
    // and can be piped on. In JSON they are part of the object.
    for (const TOutFinding& f : findings) Write(io.Err, FindingText(name, f));
    return kOk;
}

}  // namespace nrf::cli
