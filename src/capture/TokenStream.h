#pragma once
// The blank-separated tokens of a text stream, read in chunks, with the line
// each starts on. A token is held whole, so its length is capped: a
// hostile file cannot make one token take the memory.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace nrf::capture {

class TTokenStream {
public:
    static constexpr std::size_t kMaxToken = 4096;

    explicit TTokenStream(std::istream& in) : in_(in), buffer_(1 << 16) {}

    // The next token, or false at the end. Throws std::length_error for a
    // token longer than kMaxToken.
    bool Next(std::string& token);
    // The line of the token Next gave last, counted from 1.
    std::size_t Line() const noexcept { return tokenLine_; }

private:
    bool Fill();

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    std::size_t line_ = 1;
    std::size_t tokenLine_ = 1;
};

// Lines of a text stream, without their line ends ("\n" or "\r\n"), each
// capped at kMaxLine characters (std::length_error beyond).
class TLineStream {
public:
    static constexpr std::size_t kMaxLine = 1 << 16;

    explicit TLineStream(std::istream& in) : in_(in) {}
    bool Next(std::string& line);
    std::size_t Line() const noexcept { return line_; }

private:
    std::istream& in_;
    std::size_t line_ = 0;
};

}  // namespace nrf::capture
