// What the chip makes of its pins, from the chip notes ("Clocking the word
// in"): CE low and CS high is configuration mode; DATA is read on each
// rising edge of CLK1, bit 119 first; when CS falls the bits clocked replace
// the low end of the register; 120 bits are the whole word, the bits above
// them the test field. Fed pin changes directly, each case one rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "capture/ChipReader.h"

namespace {

using nrf::TWordBytes;
using namespace nrf::capture;

constexpr TWordBytes kStart = {0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12,
                               0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8};

// A capture of one transfer: CS rises, each bit set on DATA while CLK1 is
// low and clocked with a rising edge 1 us later, CS falls 20 us after.
// ceHighAt: the indexes of the bits clocked with CE high.
struct TRun {
    TWordBytes Word;
    std::vector<TTransfer> Transfers;
    std::vector<TCaptureFinding> Findings;
};

TRun Clock(const std::string& bits, const std::vector<std::size_t>& ceHighAt = {}, bool end = true) {
    TRun run;
    TChipReader chip(kStart, std::nullopt, [&run](const TTransfer& t) { run.Transfers.push_back(t); });
    TCaptureInfo info;
    info.Format = "vcd";
    info.Channels = {"CS", "CE", "CLK1", "DATA"};
    chip.Begin(info);
    TTime t = 0;
    const TTime us = 1000000;
    for (TPin pin : {TPin::Cs, TPin::Ce, TPin::Clk, TPin::Data}) chip.Change(t, pin, 0, 0);
    chip.Change(t += 10 * us, TPin::Cs, 1, 0);
    t += 10 * us;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const bool ceHigh = std::find(ceHighAt.begin(), ceHighAt.end(), i) != ceHighAt.end();
        if (ceHigh) chip.Change(t, TPin::Ce, 1, 0);
        chip.Change(t += us, TPin::Data, bits[i] == '1' ? 1 : 0, 0);
        chip.Change(t += us, TPin::Clk, 1, 0);
        chip.Change(t += us, TPin::Clk, 0, 0);
        if (ceHigh) chip.Change(t, TPin::Ce, 0, 0);
    }
    if (end) chip.Change(t += 20 * us, TPin::Cs, 0, 0);
    chip.End(t + us);
    run.Word = chip.Word();
    run.Findings = chip.Findings();
    return run;
}

std::string Bits(const std::vector<int>& bytes) {
    std::string bits;
    for (int b : bytes)
        for (int k = 7; k >= 0; --k) bits.push_back(((b >> k) & 1) != 0 ? '1' : '0');
    return bits;
}

TEST(ChipReader, OneByteChangesChannelAndDirectionOnly) {
    const TRun run = Clock(Bits({0x0A}));
    TWordBytes want = kStart;
    want[14] = 0x0A;
    EXPECT_EQ(run.Word, want);
    ASSERT_EQ(run.Transfers.size(), 1u);
    EXPECT_EQ(run.Transfers[0].Bits, 8u);
    EXPECT_EQ(run.Transfers[0].Data, "0A");
    EXPECT_TRUE(run.Findings.empty());
}

TEST(ChipReader, FifteenBytesAreTheWholeWord) {
    const std::vector<int> word = {0x28, 0x50, 0, 0, 0, 0, 0, 0xE7, 0xE7, 0x07, 0x00, 0x01, 0xA0, 0x6F, 0xC8};
    const TRun run = Clock(Bits(word));
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(run.Word[i], word[i]) << i;
    EXPECT_TRUE(run.Transfers[0].TestField.empty());
}

TEST(ChipReader, EighteenBytesPutTheTestFieldAboveTheWord) {
    std::vector<int> bytes = {0x8E, 0x08, 0x1C};
    for (std::uint8_t b : kStart) bytes.push_back(b ^ 0xFF);
    const TRun run = Clock(Bits(bytes));
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(run.Word[i], kStart[i] ^ 0xFF) << i;
    EXPECT_EQ(run.Transfers[0].TestField, "8E 08 1C");
}

TEST(ChipReader, AShortTransferUpdatesTheLowEndBitByBit) {
    // 12 bits: the low 4 bits of byte 14 and all of byte 15.
    const TRun run = Clock("0101" + Bits({0xFF}));
    TWordBytes want = kStart;
    want[13] = static_cast<std::uint8_t>((kStart[13] & 0xF0) | 0x5);
    want[14] = 0xFF;
    EXPECT_EQ(run.Word, want);
    ASSERT_EQ(run.Findings.size(), 1u);
    EXPECT_EQ(run.Findings[0].Message,
              "a transfer of 12 bits, not a multiple of 8: a bit lost or one too many");
}

TEST(ChipReader, ClocksWhileCeIsHighAreIgnored) {
    const TRun run = Clock(Bits({0x0A}), {3});
    EXPECT_EQ(run.Transfers[0].Bits, 7u);
    ASSERT_EQ(run.Findings.size(), 2u);
    EXPECT_EQ(run.Findings[0].Message,
              "CLK1 rises while CE is high: not configuration mode, the chip ignores the clock");
}

TEST(ChipReader, ATransferCutOffIsNotTaken) {
    const TRun run = Clock(Bits({0x0A}), {}, false);
    EXPECT_EQ(run.Word, kStart);
    EXPECT_TRUE(run.Transfers.empty());
    ASSERT_EQ(run.Findings.size(), 1u);
    EXPECT_NE(run.Findings[0].Message.find("the capture ends inside a transfer"), std::string::npos);
}

}  // namespace
