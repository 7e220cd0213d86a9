/*
 * Converts integers and hex text to binary digits, and binary digits back to hex. Values are
 * shifted as unsigned patterns, so negative numbers yield their two's complement bits.
 */
#include "word/BitText.h"

#include "word/IntConv.h"

namespace nrf {

namespace {

constexpr char kDigits[2] = {'0', '1'};

struct NibbleRow {
    const char* bits;
    char hex;
};
constexpr NibbleRow kNibbles[16] = {
    {"0000", '0'}, {"0001", '1'}, {"0010", '2'}, {"0011", '3'}, {"0100", '4'}, {"0101", '5'},
    {"0110", '6'}, {"0111", '7'}, {"1000", '8'}, {"1001", '9'}, {"1010", 'A'}, {"1011", 'B'},
    {"1100", 'C'}, {"1101", 'D'}, {"1110", 'E'}, {"1111", 'F'},
};

}  // namespace

std::string IntToBin(std::int32_t value, int top) {
    const auto pattern = static_cast<std::uint32_t>(value);
    std::string out;
    out.reserve(static_cast<std::size_t>(top) + 1);
    for (int k = top; k >= 0; --k) out.push_back(kDigits[(pattern >> k) & 1u]);
    return out;
}

std::string ByteToBin(std::int32_t value) {
    auto pattern = static_cast<std::uint32_t>(value);
    std::string out(8, '0');
    // Fills from the right, taking the lowest bit first; -1 gives "11111111".
    for (int k = 7; k >= 0; --k) {
        out[static_cast<std::size_t>(k)] = kDigits[pattern & 1u];
        pattern >>= 1;
    }
    return out;
}

std::string HexByteToBin(std::string text) {
    // The "$" prefix makes the conversion read hexadecimal; "1FF" passes and keeps its low byte,
    // "11111111".
    return ByteToBin(StrToInt("$" + text));
}

std::string BinToHex(std::string text) {
    static constexpr const char* kPad[4] = {"", "000", "00", "0"};
    // Pads to whole groups of four: "10110" has remainder 1, gets "000" and becomes "00010110",
    // hence "16". Empty text stays empty.
    text.insert(0, kPad[text.size() % 4]);
    std::string out(text.size() / 4, '0');
    for (std::size_t g = 0; g < out.size(); ++g) {
        unsigned v = 0;
        for (std::size_t b = 0; b < 4; ++b) v = (v << 1) | (text[g * 4 + b] == '1' ? 1u : 0u);
        out[g] = kNibbles[v].hex;
    }
    return out;
}

}  // namespace nrf
