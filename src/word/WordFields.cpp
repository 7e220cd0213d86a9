#include "word/WordFields.h"

#include <cstdio>

#include "word/ChipRate.h"

namespace nrf {

namespace {

std::string PayloadWords(int channel, unsigned bits) {
    const std::string what = "channel " + std::to_string(channel) + " payload, ";
    if (bits % 8 != 0) return what + std::to_string(bits) + " bits (not whole bytes)";
    return what + std::to_string(bits / 8) + (bits == 8 ? " byte" : " bytes");
}

std::string WidthWords(unsigned bits) {
    if (bits % 8 != 0) return std::to_string(bits) + " bits (not whole bytes)";
    if (bits > 40) return std::to_string(bits) + " bits (more than 40)";
    return "address " + std::to_string(bits / 8) + (bits == 8 ? " byte" : " bytes");
}

std::string CrystalWords(unsigned code) {
    static constexpr int kMhz[5] = {4, 8, 12, 16, 20};
    if (code < 5) return std::to_string(kMhz[code]) + " MHz";
    return "none (code " + std::to_string(code >> 2) + std::to_string((code >> 1) & 1u) +
           std::to_string(code & 1u) + ")";
}

std::string ChannelWords(unsigned channel) {
    return std::to_string(channel) + " (" + std::to_string(2400 + channel) + " MHz)" +
           (channel > 124 ? ", above 124" : "");
}

}  // namespace

std::string TWordFieldView::Hex() const {
    const int digits = (Bits() + 3) / 4;
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%0*llX", digits, static_cast<unsigned long long>(Value));
    return buf;
}

std::uint64_t WordBits(const TWordBytes& bytes, int msb, int lsb) {
    std::uint64_t value = 0;
    for (int bit = msb; bit >= lsb; --bit) {
        const std::size_t index = 14 - static_cast<std::size_t>(bit / 8);
        const unsigned b = (static_cast<unsigned>(bytes[index]) >> (bit % 8)) & 1u;
        value = (value << 1) | b;
    }
    return value;
}

std::vector<TWordFieldView> WordFieldViews(const TWordBytes& bytes) {
    const auto v = [&bytes](int msb, int lsb) { return WordBits(bytes, msb, lsb); };
    const auto u = [&v](int msb, int lsb) { return static_cast<unsigned>(v(msb, lsb)); };
    static constexpr const char* kPower[4] = {"-20 dBm", "-10 dBm", "-5 dBm", "0 dBm"};
    const TDataRate choice = v(13, 13) != 0 ? TDataRate::Kbps250 : TDataRate::Mbps1;
    return {
        {"DATA2_W", 119, 112, v(119, 112), PayloadWords(2, u(119, 112)), 0},
        {"DATA1_W", 111, 104, v(111, 104), PayloadWords(1, u(111, 104)), 0},
        {"ADDR2", 103, 64, v(103, 64), "channel 2 address", 1},
        {"ADDR1", 63, 24, v(63, 24), "channel 1 address", 1},
        {"ADDR_W", 23, 18, v(23, 18), WidthWords(u(23, 18)), 2},
        {"CRC_L", 17, 17, v(17, 17), v(17, 17) != 0 ? "16-bit CRC" : "8-bit CRC", 2},
        {"CRC_EN", 16, 16, v(16, 16), v(16, 16) != 0 ? "CRC on" : "CRC off", 2},
        {"RX2_EN", 15, 15, v(15, 15), v(15, 15) != 0 ? "two channels" : "one channel", 3},
        {"CM", 14, 14, v(14, 14), v(14, 14) != 0 ? "ShockBurst" : "Direct Mode", 3},
        {"RFDR_SB", 13, 13, v(13, 13), std::string(DataRateWords(ChipDataRate(choice))) + " (chip)", 3},
        {"XO_F", 12, 10, v(12, 10), CrystalWords(u(12, 10)), 3},
        {"RF_PWR", 9, 8, v(9, 8), kPower[u(9, 8)], 3},
        {"RF_CH", 7, 1, v(7, 1), ChannelWords(u(7, 1)), 4},
        {"RXEN", 0, 0, v(0, 0), v(0, 0) != 0 ? "receive" : "transmit", 4},
    };
}

}  // namespace nrf
