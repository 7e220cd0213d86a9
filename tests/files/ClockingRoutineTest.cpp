// The clocking routine as the tool writes it (nrf2401 header --driver),
// compiled as C89 and run against a model of the chip's configuration shift
// register: the model records every pin change and wait, finds each fault of
// timing order, and holds what the chip would take when CS falls. What it
// holds must be the word, for random settings, for the whole word and for the
// one-byte update of channel and direction.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "chip.h"  // generated: nrf2401 header --prefix chip --driver --source chip.c
#include "chip_pins.h"
#include "word/ConfigWord.h"
#include "word/SettingTable.h"
#include "word/WordDecode.h"

namespace {

using nrf::TWordBytes;

// The configuration shift register and its pins. Time passes only in the
// routine's waits, in microseconds.
class TChipModel {
public:
    void Pin(chip_pin pin, bool high) {
        switch (pin) {
            case CHIP_PIN_CE:
                if (cs_ && high != ce_) Fault("CE changed while CS is high");
                ce_ = high;
                break;
            case CHIP_PIN_CS:
                high ? CsRises() : CsFalls();
                break;
            case CHIP_PIN_CLK1:
                high ? ClockRises() : ClockFalls();
                break;
            case CHIP_PIN_DATA:
                if (!dataOutput_) Fault("DATA driven before the pin is an output");
                if (clock_) Fault("DATA changed while CLK1 is high");
                data_ = high;
                dataChanged_ = now_;
                break;
            case CHIP_PIN_DATA_OUTPUT:
                // In receive mode the chip drives DATA until CS is high.
                if (high && !cs_) Fault("DATA made an output while CS is low");
                if (!high && cs_) Fault("DATA made an input while CS is high");
                dataOutput_ = high;
                break;
        }
    }
    void Delay(unsigned us) { now_ += us; }

    const TWordBytes& Held() const { return held_; }
    const std::vector<std::string>& Faults() const { return faults_; }
    std::size_t LastClocked() const { return lastClocked_; }
    // Standby: CE low, CS low, and DATA left to the chip.
    bool InStandby() const { return !ce_ && !cs_ && !dataOutput_; }
    // The firmware raises CE to go active again.
    void RaiseCe() { ce_ = true; }
    void Hold(const TWordBytes& bytes) { held_ = bytes; }

private:
    // The waits the routine promises by default: CS high 10 us before the
    // first clock, DATA settled 1 us before a rising edge and CLK1 high for
    // 1 us, 20 us from the last clock to CS low.
    static constexpr long kCsSetup = 10;
    static constexpr long kDataSetup = 1;
    static constexpr long kClockHigh = 1;
    static constexpr long kCsHold = 20;

    void Fault(const std::string& what) { faults_.push_back(what + " at " + std::to_string(now_) + " us"); }

    void CsRises() {
        if (clock_) Fault("CS raised while CLK1 is high");
        if (ce_) Fault("CS raised while CE is high (not configuration mode)");
        cs_ = true;
        csRose_ = now_;
        bits_.clear();
    }
    void ClockRises() {
        if (!cs_) Fault("CLK1 rises while CS is low");
        if (ce_) Fault("CLK1 rises while CE is high");
        if (now_ - csRose_ < kCsSetup) Fault("CLK1 rises too soon after CS");
        if (!dataOutput_) Fault("CLK1 rises before DATA is driven");
        if (now_ - dataChanged_ < kDataSetup) Fault("DATA not stable before the rising edge");
        clock_ = true;
        rose_ = now_;
        if (cs_) bits_.push_back(data_);
    }
    void ClockFalls() {
        if (clock_ && now_ - rose_ < kClockHigh) Fault("CLK1 high too short");
        if (clock_) fell_ = now_;
        clock_ = false;
    }
    // The chip takes the bits: the last n of them replace the low n bits of
    // the 120-bit register, the first of them the most significant.
    void CsFalls() {
        if (clock_) Fault("CS lowered while CLK1 is high");
        if (!bits_.empty() && now_ - fell_ < kCsHold) Fault("CS lowered too soon after the last clock");
        cs_ = false;
        const std::size_t n = std::min<std::size_t>(bits_.size(), 120);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t bit = n - 1 - k;  // 0 is the word's bit 0
            const std::size_t byte = 14 - bit / 8;
            const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
            const bool set = bits_[bits_.size() - n + k];
            held_[byte] = static_cast<std::uint8_t>(set ? held_[byte] | mask : held_[byte] & ~mask);
        }
        lastClocked_ = bits_.size();
    }

    bool ce_ = true, cs_ = false, clock_ = false, data_ = false, dataOutput_ = false;
    long now_ = 0, csRose_ = 0, dataChanged_ = -1000, rose_ = 0, fell_ = 0;
    std::vector<bool> bits_;
    std::size_t lastClocked_ = 0;
    TWordBytes held_{};
    std::vector<std::string> faults_;
};

TChipModel* gChip = nullptr;

// Random settings from the table's rows: numbers within their limits, any
// address, any choice (the CRC off too).
nrf::TRadioSettings RandomSettings(std::mt19937& random) {
    nrf::TRadioSettings s;
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (const nrf::TSettingRow& row : nrf::kSettingTable) {
        if (row.OtherReading) continue;
        std::string text;
        switch (row.Kind) {
            case nrf::TSettingKind::Number:
                text = std::to_string(pick(row.Limit.Min, row.Limit.Max));
                break;
            case nrf::TSettingKind::Address:
                for (int i = 0; i < 10; ++i) text += "0123456789ABCDEF"[pick(0, 15)];
                break;
            case nrf::TSettingKind::Choice: {
                const int count = static_cast<int>(row.Choices.size());
                const int k = pick(0, count - (row.Switch != nullptr ? 0 : 1));
                text = k == count ? std::string(row.Switch->OffWord)
                                  : std::string(row.Choices[static_cast<std::size_t>(k)].Word);
                break;
            }
        }
        s.SetText(row.Id, text);
    }
    return s;
}

class ClockingRoutine : public testing::Test {
protected:
    void SetUp() override { gChip = &chip; }
    void TearDown() override { gChip = nullptr; }
    TChipModel chip;
};

TEST_F(ClockingRoutine, SendsTheGeneratedWord) {
    chip_send_configuration();
    const TWordBytes expected = {CHIP_CONFIGURATION_INIT};
    EXPECT_EQ(chip.Held(), expected);
    EXPECT_EQ(chip.LastClocked(), 120u);
    EXPECT_EQ(chip.Faults(), std::vector<std::string>{});
}

// 1,000 random settings: the whole word, then the last byte alone with a
// random channel and direction, which keeps the rest of the word.
TEST_F(ClockingRoutine, ChipHoldsTheWordForRandomSettings) {
    std::mt19937 random(2401);
    for (int n = 0; n < 1000; ++n) {
        nrf::TRadioSettings s = RandomSettings(random);
        const TWordBytes word = nrf::WordBytes(nrf::BuildConfigWord(s));
        chip.Hold(TWordBytes{});
        chip_clock_in(word.data(), static_cast<std::uint8_t>(word.size()));
        ASSERT_EQ(chip.Held(), word) << "settings " << n;
        ASSERT_EQ(nrf::DecodeConfigWord(chip.Held()).Settings, nrf::DecodeConfigWord(word).Settings);

        const unsigned channel = std::uniform_int_distribution<unsigned>(0, 124)(random);
        const bool rx = (random() & 1u) != 0;
        chip_send_last_byte(CHIP_LAST_BYTE(channel, rx ? CHIP_RECEIVE : CHIP_TRANSMIT));
        ASSERT_EQ(chip.LastClocked(), 8u);
        s.RFChannel = std::to_string(channel);
        s.RX = rx;
        ASSERT_EQ(chip.Held(), nrf::WordBytes(nrf::BuildConfigWord(s))) << "settings " << n;
        const nrf::TRadioSettings decoded = nrf::DecodeConfigWord(chip.Held()).Settings;
        ASSERT_EQ(decoded.RFChannel, std::to_string(channel));
        ASSERT_EQ(decoded.RX, rx);
        ASSERT_EQ(chip.Faults(), std::vector<std::string>{}) << "settings " << n;
        ASSERT_TRUE(chip.InStandby()) << "settings " << n;
    }
}

// The hop from an active receiver: CE high, as the firmware left it. The
// routine lowers CE before CS rises, and the chip takes the channel; a
// channel the chip lacks clocks nothing.
TEST_F(ClockingRoutine, HopsFromAnActiveReceiver) {
    chip_send_configuration();
    const TWordBytes word = {CHIP_CONFIGURATION_INIT};
    for (unsigned channel : {0u, 77u, 124u}) {
        chip.RaiseCe();
        EXPECT_EQ(chip_hop(channel, CHIP_RECEIVE), 0);
        TWordBytes expected = word;
        expected[14] = static_cast<std::uint8_t>(channel << 1 | 1u);
        EXPECT_EQ(chip.Held(), expected) << "channel " << channel;
        EXPECT_EQ(chip.LastClocked(), 8u);
        EXPECT_TRUE(chip.InStandby());
    }
    const TWordBytes before = chip.Held();
    for (unsigned channel : {125u, 127u, 130u, 255u, 70000u}) {
        chip.RaiseCe();
        EXPECT_NE(chip_hop(channel, CHIP_TRANSMIT), 0) << "channel " << channel;
        EXPECT_EQ(chip.Held(), before) << "channel " << channel;
    }
    EXPECT_EQ(chip.Faults(), std::vector<std::string>{});
}

// The modes' bytes are the last byte of each direction.
TEST_F(ClockingRoutine, ModeBytesAreTheLastByte) {
    EXPECT_EQ(CHIP_TX_MODE, CHIP_LAST_BYTE(CHIP_RF_CHANNEL, CHIP_TRANSMIT));
    EXPECT_EQ(CHIP_RX_MODE, CHIP_LAST_BYTE(CHIP_RF_CHANNEL, CHIP_RECEIVE));
    const TWordBytes word = {CHIP_CONFIGURATION_INIT};
    EXPECT_EQ(word[14], CHIP_LAST_BYTE(CHIP_RF_CHANNEL, CHIP_DIRECTION));
}

// The model finds what it is there to find.
TEST(ChipModel, FindsClocksOutOfOrder) {
    TChipModel model;
    model.Pin(CHIP_PIN_CE, false);
    model.Pin(CHIP_PIN_CLK1, true);  // no CS
    model.Pin(CHIP_PIN_CLK1, false);
    model.Pin(CHIP_PIN_CS, true);
    model.Pin(CHIP_PIN_DATA_OUTPUT, true);
    model.Delay(10);
    model.Pin(CHIP_PIN_DATA, true);
    model.Pin(CHIP_PIN_CLK1, true);   // DATA changed just now
    model.Pin(CHIP_PIN_DATA, false);  // while CLK1 is high
    model.Pin(CHIP_PIN_CS, false);    // CLK1 still high, no hold
    model.Delay(1);
    model.Pin(CHIP_PIN_CLK1, false);
    model.Pin(CHIP_PIN_CE, true);
    model.Pin(CHIP_PIN_CS, true);            // CE high: no configuration mode
    model.Pin(CHIP_PIN_DATA_OUTPUT, false);  // while CS is high
    EXPECT_EQ(model.Faults(), (std::vector<std::string>{
                                  "CLK1 rises while CS is low at 0 us",
                                  "CLK1 rises too soon after CS at 0 us",
                                  "CLK1 rises before DATA is driven at 0 us",
                                  "CLK1 high too short at 0 us",
                                  "DATA not stable before the rising edge at 10 us",
                                  "DATA changed while CLK1 is high at 10 us",
                                  "CS lowered while CLK1 is high at 10 us",
                                  "CS lowered too soon after the last clock at 10 us",
                                  "CS raised while CE is high (not configuration mode) at 11 us",
                                  "DATA made an input while CS is high at 11 us",
                              }));
}

}  // namespace

extern "C" void chip_model_pin(enum chip_pin pin, int level) {
    if (gChip != nullptr) gChip->Pin(pin, level != 0);
}

extern "C" void chip_model_delay_us(unsigned us) {
    if (gChip != nullptr) gChip->Delay(us);
}
