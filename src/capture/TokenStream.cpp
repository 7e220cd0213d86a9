/*
 * Splits a stream into blank-separated tokens or into lines, counting lines as it goes. Fill keeps
 * one chunk in the buffer; the token reader takes bytes from it, moves at_ on and asks for another
 * chunk when a token runs to its end. The line reader has no buffer of its own and reads character
 * by character.
 */
#include "capture/TokenStream.h"

#include <stdexcept>

namespace nrf::capture {

bool TTokenStream::Fill() {
    if (at_ < size_) return true;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    size_ = static_cast<std::size_t>(in_.gcount());
    at_ = 0;
    return size_ > 0;
}

namespace {

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

// A token may straddle two chunks; blanks and lines are counted in place.
bool TTokenStream::Next(std::string& token) {
    token.clear();
    for (;;) {
        if (!Fill()) return !token.empty();
        const char* p = buffer_.data() + at_;
        const char* const end = buffer_.data() + size_;
        if (token.empty()) {
            while (p < end && IsBlank(*p)) {
                if (*p == '\n') ++line_;
                ++p;
            }
            if (p == end) {
                at_ = size_;
                continue;
            }
            tokenLine_ = line_;
        }
        const char* const start = p;
        while (p < end && !IsBlank(*p)) ++p;
        // Checked before the append, so a token never grows past the cap: with 4090 characters
        // held, 6 more pass and 7 throw.
        if (token.size() + static_cast<std::size_t>(p - start) > kMaxToken) throw std::length_error("token");
        token.append(start, p);
        at_ = static_cast<std::size_t>(p - buffer_.data());
        // At the chunk's end the token may go on in the next one; a blank seen here ends it.
        if (p < end) return true;
    }
}

bool TLineStream::Next(std::string& line) {
    line.clear();
    if (!in_.good()) return false;
    int c;
    bool any = false;
    while ((c = in_.get()) != std::char_traits<char>::eof()) {
        any = true;
        if (c == '\n') break;
        if (line.size() >= kMaxLine) throw std::length_error("line");
        line.push_back(static_cast<char>(c));
    }
    // An empty line has set any, which tells it from the end of the stream.
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++line_;
    return true;
}

}  // namespace nrf::capture
