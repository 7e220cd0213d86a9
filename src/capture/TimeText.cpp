/*
 * Converts between times counted in picoseconds and their text, in integers throughout so that
 * decimal input is not blurred by floating point. ParseTimeOption strips a unit and leaves the
 * number to SecondsToTime, which scales it through Multiply. Text that is no number and values too
 * large for TTime both come back as nullopt.
 */
#include "capture/TimeText.h"

#include <cstdio>
#include <limits>

namespace nrf::capture {

// Cuts off below a nanosecond without rounding: 1234567 ps prints as 1.234.
std::string MicrosecondsNumber(TTime t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%llu.%03llu", static_cast<unsigned long long>(t / 1000000),
                  static_cast<unsigned long long>((t / 1000) % 1000));
    return buf;
}

std::string TimeText(TTime t) {
    return MicrosecondsNumber(t) + " \xC2\xB5s";
}

std::optional<TTime> Multiply(TTime a, TTime b) {
    // Dividing the maximum tests for overflow before it can happen; the check for 0 guards that
    // division.
    if (a != 0 && b > std::numeric_limits<TTime>::max() / a) return std::nullopt;
    return a * b;
}

// Collects digits and a power of ten, then applies the unit. "1.5e-3" in seconds is 15 with scale
// -4; the unit shrinks from 10^12 to 10^8, giving 1500000000 ps. A leading sign is refused.
std::optional<TTime> SecondsToTime(std::string_view text, std::uint64_t unitPs) {
    // Digits and a point, then an optional exponent; done in integers, so
    // that 0.000001 is exactly 1000000 ps.
    std::string digits;
    int scale = 0;  // the value is digits * 10^scale units
    std::size_t i = 0;
    bool point = false;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
            // Leading zeros use up none of the 19 digits but still count after the point: "0.05"
            // is 5 with scale -2.
            if (digits.empty() && c == '0') {
                if (point) --scale;
                continue;
            }
            // Nineteen digits always fit in 64 bits. Further ones before the point only raise the
            // scale, and those after it are dropped.
            if (digits.size() < 19) {
                digits.push_back(c);
                if (point) --scale;
            } else if (!point) {
                ++scale;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
        int exponent = 0;
        bool expDigits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            expDigits = true;
            // Stops growing at five digits, which keeps the int from overflowing; the remaining
            // digits are still consumed.
            if (exponent < 10000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (!expDigits || i != text.size()) return std::nullopt;
        scale += negative ? -exponent : exponent;
    }
    std::uint64_t value = 0;
    for (char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value == 0) return 0;
    // value * 10^scale * unitPs
    std::uint64_t unit = unitPs;
    // Taking tens out of the unit first keeps the result exact and the product small, where
    // dividing afterwards could overflow on the way.
    while (scale < 0 && unit % 10 == 0) {
        unit /= 10;
        ++scale;
    }
    auto result = Multiply(value, unit);
    if (!result) return std::nullopt;
    for (; scale > 0; --scale) {
        result = Multiply(*result, 10);
        if (!result) return std::nullopt;
    }
    // What the unit could not absorb is cut off: 1.5 ps becomes 1.
    for (; scale < 0; ++scale) *result /= 10;
    return result;
}

std::optional<TTime> ParseTimeOption(std::string_view text) {
    struct TUnit {
        std::string_view Name;
        std::uint64_t Ps;
    };
    constexpr TUnit kUnits[] = {{"ps", 1},          {"ns", 1000},
                                {"us", 1000000},    {"\xC2\xB5s", 1000000},
                                {"ms", 1000000000}, {"s", 1000000000000ull}};
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    text = text.substr(0, end);
    for (const TUnit& unit : kUnits) {
        if (text.size() > unit.Name.size() && text.substr(text.size() - unit.Name.size()) == unit.Name) {
            std::string_view number = text.substr(0, text.size() - unit.Name.size());
            while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
            // "ms" also ends in "s": the longest unit that leaves a number wins.
            if (!number.empty() && (number.back() == 'm' || number.back() == 'u' || number.back() == 'n' ||
                                    number.back() == 'p'))
                continue;
            return SecondsToTime(number, unit.Ps);
        }
    }
    // No unit matched, so the default one applies; an unknown suffix, as in "5x", is refused there
    // as trailing text.
    return SecondsToTime(text);
}

}  // namespace nrf::capture
