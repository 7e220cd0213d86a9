// The peer settings in the core: the chip notes' worked example, the
// address rule for every width, the power levels, and a refused word's
// empty register list.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "word/Peer.h"

namespace {

using nrf::ParseWordText;
using nrf::PeerSettings;
using nrf::TPeerChip;
using nrf::TPeerRegister;
using nrf::TPeerRequest;
using nrf::TPeerRole;
using nrf::TPeerSettings;

const TPeerRegister* Named(const TPeerSettings& p, const std::string& name) {
    for (const TPeerRegister& r : p.Registers) {
        if (r.Name == name) return &r;
    }
    return nullptr;
}

std::uint64_t Value(const TPeerSettings& p, const std::string& name) {
    const TPeerRegister* r = Named(p, name);
    EXPECT_NE(r, nullptr) << name;
    return r == nullptr ? 0 : r->Value;
}

TPeerSettings Peer(const char* word, TPeerChip chip, std::optional<TPeerRole> role = std::nullopt) {
    TPeerRequest request;
    request.Chip = chip;
    request.Role = role;
    return PeerSettings(ParseWordText(word), request);
}

// The notes: the address's last byte, bit-reversed, is PREFIX0.AP0; the
// others, each bit-reversed, in reverse order, make BASE0 from its top byte
// down; BALEN is the address bytes less one.
TEST(PeerSettings, Nrf52AddressForEachWidth) {
    struct TCase {
        const char* Word;
        std::uint64_t Base, Prefix, Pcnf1;
    };
    const TCase cases[] = {
        // E7 D3 C2 B1 A0, 4-byte payload: the notes' example.
        {"00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05", 0x8D43CBE7, 0x05, 0x01040404},
        // D3 C2 B1 A0 (width 32 bits: the field's last 4 bytes), 1 byte.
        {"00 08 00 00 00 00 00 E7 D3 C2 B1 A0 83 6F 05", 0x8D43CB00, 0x05, 0x01030101},
        // 12 34 56 (24 bits), 31 bytes.
        {"00 F8 00 00 00 00 00 00 00 12 34 56 63 6F 05", 0x2C480000, 0x6A, 0x01021F1F},
    };
    for (const TCase& c : cases) {
        const TPeerSettings p = Peer(c.Word, TPeerChip::Nrf52840);
        ASSERT_FALSE(p.Refused()) << c.Word;
        EXPECT_EQ(Value(p, "BASE0"), c.Base) << c.Word;
        EXPECT_EQ(Value(p, "PREFIX0"), c.Prefix) << c.Word;
        EXPECT_EQ(Value(p, "PCNF1"), c.Pcnf1) << c.Word;
    }
}

// The notes: SETUP_AW 01/10/11 = 3/4/5 bytes; TX_ADDR is the address bytes
// reversed, as SPI takes it least significant byte first.
TEST(PeerSettings, Nrf24AddressForEachWidth) {
    const TPeerSettings three = Peer("00 F8 00 00 00 00 00 00 00 12 34 56 63 6F 05", TPeerChip::Nrf24l01p);
    ASSERT_FALSE(three.Refused());
    EXPECT_EQ(Value(three, "SETUP_AW"), 1u);
    EXPECT_EQ(Named(three, "TX_ADDR")->Spi, (std::vector<std::uint8_t>{0x30, 0x56, 0x34, 0x12}));
    const TPeerSettings four = Peer("00 08 00 00 00 00 00 E7 D3 C2 B1 A0 83 6F 05", TPeerChip::Nrf24l01p);
    EXPECT_EQ(Value(four, "SETUP_AW"), 2u);
    EXPECT_EQ(Named(four, "TX_ADDR")->Spi, (std::vector<std::uint8_t>{0x30, 0xA0, 0xB1, 0xC2, 0xD3}));
}

// The word's levels (-20, -10, -5, 0 dBm) on each chip's own: nRF24L01(+)
// RF_PWR 00 -18, 01 -12, 10 -6, 11 0 dBm; the nRF52's TXPOWER in dBm.
TEST(PeerSettings, PowerGoesToTheNearestLevel) {
    struct TCase {
        unsigned Byte14;  // RF_PWR in bits 9..8
        std::uint64_t RfSetup, TxPower;
    };
    const TCase cases[] = {
        {0x6F, 0x06, 0x00},  //   0 dBm:   0,   0
        {0x6E, 0x04, 0xFC},  //  -5 dBm:  -6,  -4
        {0x6D, 0x02, 0xF8},  // -10 dBm: -12,  -8 (-8 and -12 as near: the stronger)
        {0x6C, 0x00, 0xEC},  // -20 dBm: -18, -20
    };
    for (const TCase& c : cases) {
        char word[64];
        std::snprintf(word, sizeof word, "00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 %02X 05", c.Byte14);
        EXPECT_EQ(Value(Peer(word, TPeerChip::Nrf24l01p), "RF_SETUP"), c.RfSetup) << word;
        EXPECT_EQ(Value(Peer(word, TPeerChip::Nrf52832), "TXPOWER"), c.TxPower) << word;
    }
}

TEST(PeerSettings, ARefusedWordHasNoRegisters) {
    const TPeerSettings p = Peer("00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 4F 05", TPeerChip::Nrf52840);
    EXPECT_TRUE(p.Refused());
    EXPECT_TRUE(p.Registers.empty());
    ASSERT_EQ(p.Refusals.size(), 1u);
    EXPECT_EQ(p.Refusals[0].Field, "RFDR_SB");
}

TEST(PeerSettings, RoleFollowsTheWordUnlessGiven) {
    EXPECT_EQ(Peer("00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05", TPeerChip::Nrf24l01p).Link.Role,
              TPeerRole::Tx);
    EXPECT_EQ(Peer("00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 04", TPeerChip::Nrf24l01p).Link.Role,
              TPeerRole::Rx);
    EXPECT_EQ(
        Peer("00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05", TPeerChip::Nrf24l01p, TPeerRole::Rx).Link.Role,
        TPeerRole::Rx);
}

}  // namespace
