// Value change dump (IEEE 1364, section 18): a header of "$keyword ... $end"
// sections, then times ("#N") and value changes ("0!", "b1 !").

#include <limits>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "capture/Readers.h"
#include "capture/TimeText.h"
#include "capture/TokenStream.h"

namespace nrf::capture {

namespace {

// Far more than any analyser records; a header declaring more is hostile.
constexpr std::size_t kMaxVariables = 100000;

// Reads a dump in one pass: Header collects the timescale and the variables, Resolve ties codes to
// pins and calls Begin on the sink, and Body sends the changes and then End. Next overwrites
// token_, so text needed after another read must be copied first. The file name, the choice and
// the sink are held by reference and must outlive the object.
class TVcd {
public:
    TVcd(std::istream& in, const std::string& fileName, const TPinChoice& choice, ISignalSink& sink)
        : tokens_(in), fileName_(fileName), choice_(choice), sink_(sink) {}

    void Read() {
        try {
            Header();
            Body();
        } catch (const std::length_error&) {
            // The tokenizer sets its line before it throws, so the message names the line where
            // the overlong token starts.
            Fail("a token longer than " + std::to_string(TTokenStream::kMaxToken) + " characters");
        }
    }

private:
    // The line is that of the last token read. For a bad $timescale or $var this is the line of
    // its $end, as a section is read whole before it is checked.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ECaptureError(fileName_ + ":" + std::to_string(tokens_.Line()) + ": " + what);
    }

    bool Next() { return tokens_.Next(token_); }

    // The tokens up to "$end", which must come.
    std::vector<std::string> Section(const std::string& keyword) {
        std::vector<std::string> words;
        while (Next()) {
            if (token_ == "$end") return words;
            // Words past the sixteenth are read but dropped, so a long $comment in the header
            // takes no more memory; $var uses only its first four.
            if (words.size() < 16) words.push_back(token_);
        }
        Fail(keyword + " has no $end before the end of the file");
    }

    void Timescale(const std::vector<std::string>& words) {
        std::string text;
        // Number and unit may come as one word or two: "10 ns" and "10ns" both become "10ns",
        // which is then split after the digits.
        for (const std::string& w : words) text += w;
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        const std::string number = text.substr(0, digits);
        const std::string unit = text.substr(digits);
        if (number != "1" && number != "10" && number != "100") {
            Fail("timescale '" + text + "' is not 1, 10 or 100 of a unit");
        }
        // Each unit as picoseconds, numerator and denominator, since a femtosecond is 1/1000 ps
        // and times are whole numbers. "10 us" gives num_ = 10000000 and den_ = 1.
        const std::map<std::string, std::pair<TTime, TTime>> units = {{"s", {1000000000000ull, 1}},
                                                                      {"ms", {1000000000, 1}},
                                                                      {"us", {1000000, 1}},
                                                                      {"ns", {1000, 1}},
                                                                      {"ps", {1, 1}},
                                                                      {"fs", {1, 1000}}};
        const auto found = units.find(unit);
        if (found == units.end()) Fail("unknown timescale unit '" + unit + "' (s, ms, us, ns, ps or fs)");
        num_ = found->second.first * std::stoull(number);
        den_ = found->second.second;
        if (num_ >= 100 && den_ > 1) {
            num_ /= den_;
            den_ = 1;
        }
    }

    void Header() {
        std::vector<std::string> names;
        std::vector<std::string> codes;
        bool sawAny = false;
        while (Next()) {
            sawAny = true;
            if (token_.empty() || token_[0] != '$') {
                Fail("'" + Shown(token_) + "' where the header expects a $keyword");
            }
            // Copied, because Section reads on into token_.
            const std::string keyword = token_;
            if (keyword == "$enddefinitions") {
                Section(keyword);
                // Pins are resolved only here, when every $var has been seen; Begin must reach the
                // sink before the first change.
                Resolve(names, codes);
                return;
            }
            const std::vector<std::string> words = Section(keyword);
            if (keyword == "$timescale") {
                Timescale(words);
            } else if (keyword == "$var") {
                // type size code reference [range]
                if (words.size() < 4) Fail("$var needs a type, a size, a code and a name");
                if (names.size() >= kMaxVariables) Fail("more than 100000 variables");
                // codes and names grow together, so that one index finds both in Resolve.
                codes.push_back(words[2]);
                names.push_back(words[3]);
            } else if (keyword == "$end") {
                Fail("$end without a section");
            }
            // $scope, $upscope, $date, $version, $comment: nothing the chip needs.
        }
        if (!sawAny) Fail("empty file: no VCD header");
        Fail("the header has no $enddefinitions");
    }

    void Resolve(const std::vector<std::string>& names, const std::vector<std::string>& codes) {
        const std::array<int, kPinCount> pins = ResolvePins(names, choice_, fileName_);
        TCaptureInfo info;
        info.Format = "vcd";
        for (std::size_t p = 0; p < kPinCount; ++p) {
            // A negative index is a pin without a channel: its name in info is left unset and its
            // changes are not sent.
            if (pins[p] < 0) continue;
            info.Channels[p] = names[static_cast<std::size_t>(pins[p])];
            pinsOf_.push_back({codes[static_cast<std::size_t>(pins[p])], static_cast<TPin>(p)});
        }
        // A den_ other than 1 means a unit finer than a picosecond, which a whole number of
        // picoseconds cannot state, so 0 is given.
        info.SamplePeriod = den_ == 1 ? num_ : 0;  // the finest time the file can state
        sink_.Begin(info);
    }

    static std::string Shown(const std::string& token) {
        std::string shown;
        for (char c : token.substr(0, 40)) {
            const auto u = static_cast<unsigned char>(c);
            shown += (u >= 0x20 && u < 0x7F) ? std::string(1, c) : "?";
        }
        return shown + (token.size() > 40 ? "..." : "");
    }

    // Most changes are of channels the chip does not use: a look at the
    // few codes of its pins, without a copy of the token.
    void Set(std::string_view code, int level) {
        // The loop goes on after a match, since one code may feed two pins. A code that belongs to
        // no pin has no effect.
        for (const TCode& c : pinsOf_) {
            if (c.Code == code) sink_.Change(now_, c.Pin, level, tokens_.Line());
        }
    }

    // Gives -1 for an unknown or high-impedance level and -2 for a character that is no level.
    // Body tells a scalar change by a result of -1 or more, so the order of these numbers matters.
    static int Level(char c) {
        switch (c) {
            case '0':
                return 0;
            case '1':
                return 1;
            case 'x':
            case 'X':
            case 'z':
            case 'Z':
                return -1;
            default:
                return -2;
        }
    }

    void Body() {
        bool first = true;
        while (Next()) {
            // Next returns true only with a non-empty token, so the first character exists.
            const char c = token_[0];
            if (c == '#') {
                const std::string digits = token_.substr(1);
                if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
                    Fail("'" + Shown(token_) + "' is not a time");
                }
                TTime t = 0;
                for (char d : digits) {
                    const auto next = Multiply(t, 10);
                    // The digit is tested before it is added, so the sum cannot wrap:
                    // 18446744073709551615 passes, as its 5 just fits, while a final 6 is refused.
                    if (!next || *next > std::numeric_limits<TTime>::max() - static_cast<TTime>(d - '0')) {
                        Fail("time '" + Shown(token_) + "' is too large");
                    }
                    t = *next + static_cast<TTime>(d - '0');
                }
                const auto scaled = Multiply(t, num_);
                if (!scaled) Fail("time '" + Shown(token_) + "' is too large (beyond 2^64 ps)");
                // Dividing last loses the least, and rounds down: #12 at 1 ns is 12000 ps, and
                // #250 at 10 fs is 2500 / 1000 = 2 ps.
                const TTime time = *scaled / den_;
                // An equal time passes; only a step back is refused.
                if (!first && time < now_) Fail("time '" + Shown(token_) + "' goes back");
                first = false;
                now_ = time;
            } else if (c == '$') {
                // $dumpvars, $dumpall, $dumpon, $dumpoff and their $end
                // frame changes; $comment holds text.
                if (token_ == "$comment") Section(token_);
            } else if (Level(c) >= -1) {
                // A scalar and its code form one token: "1!" sets code "!" to 1, while "1 !" stops
                // here.
                if (token_.size() < 2) Fail("value '" + Shown(token_) + "' has no variable code");
                Set(std::string_view(token_).substr(1), Level(c));
            } else if (c == 'b' || c == 'B' || c == 'r' || c == 'R') {
                const std::string value = token_;
                // The code is read after a real number too, though that value is dropped; left
                // unread, it would be taken for the next change.
                if (!Next()) Fail("value '" + Shown(value) + "' has no variable code");
                // A one-bit vector's value is its last digit.
                if (c == 'b' || c == 'B') {
                    // "b1010" gives 0 and "bx" gives -1. A lone "b" gives -2, as its last
                    // character is the letter itself.
                    const int level = Level(value.back());
                    if (value.size() < 2 || level < -1) Fail("'" + Shown(value) + "' is not a binary value");
                    Set(token_, level);
                }
            } else {
                Fail("'" + Shown(token_) + "' is neither a time nor a value change");
            }
        }
        // The end is the last time stated, even when no change follows it; a file without any "#N"
        // ends at 0.
        sink_.End(now_);
    }

    TTokenStream tokens_;
    const std::string& fileName_;
    const TPinChoice& choice_;
    ISignalSink& sink_;
    std::string token_;
    struct TCode {
        std::string Code;
        TPin Pin;
    };
    std::vector<TCode> pinsOf_;  // a code may stand for several pins
    TTime num_ = 1000;           // a timescale of 1 ns unless the header says another
    TTime den_ = 1;
    // Changes that come before the first "#N" are sent at this 0.
    TTime now_ = 0;
};

}  // namespace

void ReadVcd(std::istream& in, const std::string& fileName, const TPinChoice& choice, ISignalSink& sink) {
    TVcd(in, fileName, choice, sink).Read();
}

}  // namespace nrf::capture
