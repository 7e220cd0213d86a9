// Standard input is read under a cap, and "decode -" only as far as its
// input can still be a word: endless and huge streams end quickly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestSupport.h"
#include "cli/Nrf2401.h"
#include "cli/StandardInput.h"

namespace {

using nrf::cli::kMaxStandardInput;
using nrf::cli::ReadStandardInput;
using nrf::cli::TInputEnd;

// A stream repeating a text up to `total` bytes (for ever by default),
// counting how many bytes it has handed out.
class TRepeating : public std::streambuf {
public:
    // The unit must not be empty, because underflow() takes a remainder by its size.
    explicit TRepeating(std::string unit, std::size_t total = std::numeric_limits<std::size_t>::max())
        : unit_(std::move(unit)), total_(total) {}
    // Counts what was put in the buffer, which can be up to one buffer ahead of what the reader
    // has taken.
    std::size_t Given() const { return given_; }

protected:
    // Called by the stream when its buffer is used up. The last piece is cut to what remains: a
    // total of 9999 gives nine pieces of 1024 and one of 783. A total of 0 ends at the first call.
    int_type underflow() override {
        if (given_ >= total_) return traits_type::eof();
        const std::size_t n = std::min(buffer_.size(), total_ - given_);
        // The index runs on from given_, so a unit cut by the buffer's end continues correctly:
        // 1024 is not a multiple of the 6 bytes of "0xA5, ".
        for (std::size_t i = 0; i < n; ++i) buffer_[i] = unit_[(given_ + i) % unit_.size()];
        given_ += n;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        // to_int_type keeps a byte with its high bit set from being taken for end of file.
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::string unit_;
    std::size_t total_;
    std::size_t given_ = 0;
    // The size stands in parentheses because braces would make a list of items instead.
    std::vector<char> buffer_ = std::vector<char>(1024);
};

struct TRunResult {
    int code;
    std::string out;
    std::string err;
};

// Runs the command on a stream buffer the test owns, so that the test can ask afterwards how much
// was taken from it.
TRunResult Decode(std::streambuf& input) {
    std::istream in(&input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = nrf::cli::RunNrf2401({"decode", "-"}, in, out, err);
    return {code, out.str(), err.str()};
}

// ---- The reader ------------------------------------------------------------

TEST(ReadStandardInput, WholeUpToTheCapTooLargeBeyond) {
    // A size equal to the cap still counts as whole. The text starts out filled to show that the
    // reader replaces it and does not append.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{9999}, std::size_t{10000}}) {
        TRepeating input("ab", size);
        std::istream in(&input);
        std::string text = "previous";
        EXPECT_EQ(ReadStandardInput(in, text, 10000), TInputEnd::Whole) << size;
        EXPECT_EQ(text.size(), size);
    }
    TRepeating endless("ab");
    std::istream in(&endless);
    std::string text;
    EXPECT_EQ(ReadStandardInput(in, text, 10000), TInputEnd::TooLarge);
    // One byte past the cap is kept, since only that byte tells an input that is too large from
    // one that just fits. Holding 10001 bytes takes ten of the stream's pieces, 10240 bytes.
    EXPECT_EQ(text.size(), 10001u);
    EXPECT_LE(endless.Given(), 10001u + 1024u);  // one piece of the stream's own buffer at most
}

TEST(ReadStandardInput, StopsWhenTheCommandSaysSo) {
    TRepeating endless("abc");
    std::istream in(&endless);
    std::string seen;
    std::string text;
    // The callback gets each new piece and ends the reading by returning true. Comparing text with
    // seen shows that the pieces join without gap or overlap and that the piece which stopped the
    // reading is kept.
    const auto end = ReadStandardInput(in, text, kMaxStandardInput, [&](std::string_view piece) {
        seen += piece;
        return seen.size() > 5000;
    });
    EXPECT_EQ(end, TInputEnd::Stopped);
    EXPECT_EQ(text, seen);
    EXPECT_LT(text.size(), 10000u);
}

// ---- decode - --------------------------------------------------------------

// "yes 0 | nrf2401 decode -" and its kin: each ends after a few kilobytes.
TEST(DecodeStandardInput, EndlessInputStopsWhenItCannotBeAWord) {
    // Positions count from 1. In WordThenText the 15 bytes and their blanks take 45 characters;
    // the "a" of "and" at 46 is still a hex digit, so "n" at 47 is the first foreign one. Zeros is
    // built with a count because a "\0" literal would become an empty unit.
    const struct {
        const char* name;
        std::string unit;
        std::string err;
    } cases[] = {
        {"Digits", "0\n", "nrf2401: error: not a configuration word: more than 120 digits on <stdin>\n"},
        {"HexBytes", "0xA5, ", "nrf2401: error: not a configuration word: more than 120 digits on <stdin>\n"},
        {"Yes", "y\n", "nrf2401: error: not a configuration word: unexpected character 'y' at position 1\n"},
        {"Zeros", std::string(1, '\0'),
         "nrf2401: error: not a configuration word: unexpected character 0x00 at position 1\n"},
        {"WordThenText", "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01 and more ",
         "nrf2401: error: not a configuration word: unexpected character 'n' at position 47\n"},
    };
    for (const auto& c : cases) {
        TRepeating endless(c.unit);
        const auto r = Decode(endless);
        EXPECT_EQ(r.code, 1) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        // Eight of the stream's 1024-byte pieces. The cap alone would also end an endless stream,
        // but far later and with another message.
        EXPECT_LE(endless.Given(), 8192u) << c.name;
    }
}

// Separators alone never stop the reading: the cap does.
TEST(DecodeStandardInput, BlanksBeyondTheCap) {
    // The message is about size, not about a foreign character, since nothing here rules out a
    // word still to come.
    TRepeating blanks(" \r\n,\t");
    const auto r = Decode(blanks);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "nrf2401: error: <stdin> is too large to be a configuration word\n");
    EXPECT_LE(blanks.Given(), kMaxStandardInput + 1024 + 1);
}

TEST(DecodeStandardInput, WordAfterBlanksUpToTheCap) {
    const std::string word = "00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05\n";
    for (const std::size_t size : {kMaxStandardInput, kMaxStandardInput + 1}) {
        // The blanks make up the difference, so the input has exactly the size under test and the
        // word stands at its very end. One blank more turns the same word from accepted into too
        // large.
        std::stringbuf input(std::string(size - word.size(), ' ') + word);
        const auto r = Decode(input);
        if (size == kMaxStandardInput) {
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_NE(r.out.find("RF Channel=2\r\n"), std::string::npos);
        } else {
            EXPECT_EQ(r.err, "nrf2401: error: <stdin> is too large to be a configuration word\n");
        }
    }
}

// The longest word form, 120 binary digits, is read whole.
TEST(DecodeStandardInput, BitsFormAtTheDigitLimit) {
    // 112 zeros and 8 more digits make 120, the most that is accepted; the newline is not counted
    // as a digit.
    std::stringbuf input(std::string(112, '0') + "00000101\n");
    const auto r = Decode(input);
    EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
