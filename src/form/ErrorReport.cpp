/*
 * Prepares error messages for display and shows them through the platform. ReportError runs the
 * steps in a fixed order: the full stop is added, the text is turned into UTF-8, and a long quoted
 * part is shortened. The shortening must follow the conversion because it steps through the text
 * by UTF-8 lead and continuation bytes.
 */
#include "ErrorReport.h"

#include <cstddef>
#include <cstdint>

#include "text/Utf8Text.h"

namespace nrf::form {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

bool IsUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length = DecodeUtf8(text, at, code);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// UTF-16 units of the character whose UTF-8 sequence starts with this byte.
std::size_t Units(unsigned char lead) {
    // Lead bytes from 0xF0 up start four-byte sequences, for code points above 0xFFFF, which
    // UTF-16 writes as a surrogate pair.
    return lead >= 0xF0 ? 2 : 1;
}

}  // namespace

std::string WithFullStop(std::string message) {
    // The casts matter where char is signed: a last byte such as 0xE9 would be negative and get no
    // stop. A closing ")" is 0x29, below the 0x2E of ".", so nothing is added after it.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

std::string CoreTextToUtf8(const std::string& text) {
    if (IsUtf8(text)) return text;
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // Latin-1 bytes equal their code points, so two bytes are enough: 0xE9 becomes 0xC3
            // 0xA9.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::string ElideQuoted(const std::string& message) {
    constexpr std::size_t kShown = 100;  // units of the quoted text, "…" included
    constexpr std::size_t kHead = kShown / 2;
    // The "…" takes one unit: 50 + 1 + 49 = 100.
    constexpr std::size_t kTail = kShown - 1 - kHead;
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (open == std::string::npos || close <= open) return message;
    std::size_t units = 0;
    for (std::size_t at = open + 1; at < close; ++at) {
        const auto byte = static_cast<unsigned char>(message[at]);
        if (!IsContinuation(byte)) units += Units(byte);
    }
    if (units <= kShown) return message;
    // The head: whole characters up to kHead units.
    std::size_t headEnd = open + 1;
    // No test against close is needed for the lead byte: more than 100 units are quoted, so the
    // loop stops at 50 or, before a two-unit character, at 49.
    for (std::size_t taken = 0;;) {
        const std::size_t width = Units(static_cast<unsigned char>(message[headEnd]));
        if (taken + width > kHead) break;
        taken += width;
        ++headEnd;
        while (headEnd < close && IsContinuation(static_cast<unsigned char>(message[headEnd]))) ++headEnd;
    }
    // The tail: whole characters back from the closing quote, up to kTail units.
    std::size_t tailBegin = close;
    for (std::size_t taken = 0;;) {
        std::size_t lead = tailBegin - 1;
        while (IsContinuation(static_cast<unsigned char>(message[lead]))) --lead;
        const std::size_t width = Units(static_cast<unsigned char>(message[lead]));
        if (taken + width > kTail) break;
        taken += width;
        tailBegin = lead;
    }
    return message.substr(0, headEnd) + "\u2026" + message.substr(tailBegin);
}

void ReportError(IPlatform& platform, const std::string& message) {
    // Guarded() is noexcept and calls this from its catch blocks, so an exception leaving here
    // would end the program.
    try {
        platform.ShowError(std::string(kApplicationTitle),
                           ElideQuoted(CoreTextToUtf8(WithFullStop(message))));
    } catch (...) {
        // Nothing is left to report a failing report to.
    }
}

}  // namespace nrf::form
