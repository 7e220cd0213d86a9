#pragma once
// The other side of a link with an nRF2401 in the field: the settings of an
// nRF24L01(+) or of an nRF52's RADIO that send the packet a word's radio
// expects, or expect the packet it sends. Pure: from the word's 15 bytes to
// the registers, what had to be approximated (warnings) and what no setting
// of the chip can match (refusals).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "word/WordDecode.h"

namespace nrf {

enum class TPeerChip { Nrf24l01p, Nrf24l01, Nrf52832, Nrf52840 };

// The other side transmits (the word's radio receives) or receives.
enum class TPeerRole { Tx, Rx };

struct TPeerChipName {
    std::string_view Word;   // on the command line and in JSON: "nrf24l01p"
    std::string_view Shown;  // in texts: "nRF24L01+"
    TPeerChip Chip;
};

inline constexpr TPeerChipName kPeerChips[] = {
    {"nrf24l01p", "nRF24L01+", TPeerChip::Nrf24l01p},
    {"nrf24l01", "nRF24L01", TPeerChip::Nrf24l01},
    {"nrf52832", "nRF52832", TPeerChip::Nrf52832},
    {"nrf52840", "nRF52840", TPeerChip::Nrf52840},
};

const TPeerChipName& PeerChipName(TPeerChip chip) noexcept;
bool IsNrf52(TPeerChip chip) noexcept;

struct TPeerRequest {
    TPeerChip Chip = TPeerChip::Nrf24l01p;
    // None: the one that talks to the word, a transmitter for a word that
    // receives and a receiver for a word that transmits.
    std::optional<TPeerRole> Role;
    // None: channel 1, unless the word receives on two channels (refused).
    std::optional<int> Channel;
};

// What the word's radio puts on the air (or expects there), as the chip
// notes describe its ShockBurst packet.
struct TPeerLink {
    TPeerRole Role = TPeerRole::Tx;     // the other side's
    int Channel = 1;                    // the word's receive channel: 1 or 2
    std::vector<std::uint8_t> Address;  // on-air order, first byte first
    unsigned PayloadBytes = 0;
    unsigned CrcBits = 0;      // 0, 8 or 16
    unsigned RateKbps = 1000;  // as the chip reads bit 13
    unsigned RfChannel = 0;    // 2400 + RfChannel MHz
    int PowerDbm = 0;          // the word's output power
};

// One register of the other chip. For the nRF24L01(+) Spi is the write as
// clocked with CSN low: 0x20 | register, then the data, least significant
// byte first; Value is that data as a number. For the nRF52 Value is the
// register's 32 bits.
struct TPeerRegister {
    std::string Name;  // the datasheet's: "SETUP_AW", "PCNF1"
    std::uint8_t Address = 0;
    std::vector<std::uint8_t> Spi;
    std::uint64_t Value = 0;
    std::string Fields;    // the value spelled out, field by field
    bool Derived = false;  // worked out from the sources, not stated by one
};

// A thing the other chip can only approximate, or cannot do at all.
struct TPeerNotice {
    std::string Field;   // the word's field: "ADDR_W", "RF_PWR"
    std::string Reason;  // what the word asks and what the chip does
    std::string Fact;    // the chip fact behind it
};

struct TPeerSettings {
    TPeerChip Chip = TPeerChip::Nrf24l01p;
    TPeerLink Link;
    std::vector<TPeerRegister> Registers;  // empty when refused
    std::vector<TPeerNotice> Warnings;
    std::vector<TPeerNotice> Refusals;

    bool Refused() const noexcept { return !Refusals.empty(); }
};

// The settings in the order to write them (nRF24L01(+): CONFIG last, with
// PWR_UP). Refused when the word asks for something the chip cannot do;
// then Registers is empty and Refusals names every such field.
TPeerSettings PeerSettings(const TWordBytes& word, const TPeerRequest& request);

}  // namespace nrf
