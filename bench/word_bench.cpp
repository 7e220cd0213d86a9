// BuildConfigWord against the least a word encoder can do: pack the same
// 15 bytes with shifts and format the same two texts.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "Examples.h"
#include "word/ConfigWord.h"

namespace {

void BM_BuildConfigWord(benchmark::State& state) {
    // Made once outside the loop, so that only the building of the word is timed.
    const nrf::TRadioSettings settings = nrf::test::FullExampleSettings();
    for (auto _ : state) {
        nrf::TConfigWord word = nrf::BuildConfigWord(settings);
        benchmark::DoNotOptimize(word);
    }
}
BENCHMARK(BM_BuildConfigWord);

// The baseline takes the numbers already converted and the flags as bits:
// only packing and formatting remain.
struct Baseline {
    std::string byteCode;
    std::string cArray;
    std::uint16_t channelByte;
};

// Lays the word out as 15 bytes: the two lengths, address 2, address 1, width with the CRC flags,
// the mode byte, then channel with direction. Both texts are then filled in one pass, by index
// into strings sized beforehand, so nothing is appended.
Baseline PackBaseline(std::uint32_t ch1Len, std::uint32_t ch2Len, const std::array<std::uint8_t, 5>& a1,
                      const std::array<std::uint8_t, 5>& a2, std::uint32_t width, std::uint32_t channel,
                      std::uint8_t modeByte, bool crc16, bool crcOn, bool rx) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::array<std::uint8_t, 15> b{};
    b[0] = static_cast<std::uint8_t>(ch2Len << 3);
    b[1] = static_cast<std::uint8_t>(ch1Len << 3);
    for (std::size_t i = 0; i < 5; ++i) {
        b[2 + i] = a2[i];
        b[7 + i] = a1[i];
    }
    // Width 5 shifted by 5 is 0xA0, which is 40 in the upper six bits; with both CRC flags set the
    // byte becomes 0xA3.
    b[12] = static_cast<std::uint8_t>(((width << 5) & 0xFCu) | (crc16 ? 2u : 0u) | (crcOn ? 1u : 0u));
    b[13] = modeByte;
    // Seven channel bits sit above the direction bit: channel 100 gives 0xC8, or 0xC9 with rx set.
    b[14] = static_cast<std::uint8_t>(((channel & 0x7Fu) << 1) | (rx ? 1u : 0u));
    Baseline out;
    out.byteCode.resize(45);
    // Six characters an item, less the ", " that the last one lacks: 15 * 6 - 2 = 88.
    out.cArray.resize(88);
    for (std::size_t i = 0; i < 15; ++i) {
        out.byteCode[i * 3] = ' ';
        out.byteCode[i * 3 + 1] = hex[b[i] >> 4];
        out.byteCode[i * 3 + 2] = hex[b[i] & 15];
        out.cArray[i * 6] = '0';
        out.cArray[i * 6 + 1] = 'x';
        out.cArray[i * 6 + 2] = hex[b[i] >> 4];
        out.cArray[i * 6 + 3] = hex[b[i] & 15];
        if (i < 14) {
            out.cArray[i * 6 + 4] = ',';
            out.cArray[i * 6 + 5] = ' ';
        }
    }
    out.channelByte = b[14];
    return out;
}

void BM_ShiftPackBaseline(benchmark::State& state) {
    std::uint32_t ch1 = 4, ch2 = 32, width = 5, channel = 100;
    std::array<std::uint8_t, 5> a1{0x12, 0x34, 0x56, 0x78, 0x9A};
    std::array<std::uint8_t, 5> a2{0xA1, 0xB2, 0xC3, 0xD4, 0xE5};
    std::uint8_t mode = 0x91;
    for (auto _ : state) {
        // Makes the compiler treat these inputs as unknown in each round; otherwise it could work
        // out the constant result beforehand and leave little to time.
        benchmark::DoNotOptimize(ch1);
        benchmark::DoNotOptimize(a1);
        benchmark::DoNotOptimize(mode);
        Baseline out = PackBaseline(ch1, ch2, a1, a2, width, channel, mode, true, true, false);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ShiftPackBaseline);

}  // namespace

BENCHMARK_MAIN();
