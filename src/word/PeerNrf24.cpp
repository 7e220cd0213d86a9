// The nRF24L01(+) side: every register write, in order, with Enhanced
// ShockBurst off so that the packet is the nRF2401's ShockBurst packet.

#include <string>

#include "word/PeerChips.h"

namespace nrf::peer {

namespace {

std::string Hex2(unsigned value) {
    const char* digits = "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xFu], digits[value & 0xFu]};
}

std::string Bits2(unsigned value) {
    return std::string(1, (value & 2u) != 0 ? '1' : '0') + ((value & 1u) != 0 ? '1' : '0');
}

// A write of one byte, or of an address (data least significant byte first).
TPeerRegister Write(std::string name, std::uint8_t address, std::vector<std::uint8_t> data,
                    std::string fields, bool derived = false) {
    TPeerRegister r;
    r.Name = std::move(name);
    r.Address = address;
    r.Spi.push_back(static_cast<std::uint8_t>(0x20u | address));
    std::uint64_t value = 0;
    for (std::size_t k = data.size(); k-- > 0;) value = (value << 8) | data[k];
    r.Spi.insert(r.Spi.end(), data.begin(), data.end());
    r.Value = value;
    r.Fields = std::move(fields);
    r.Derived = derived;
    return r;
}

// The address for TX_ADDR or RX_ADDR_P0: sent most significant byte first,
// written least significant byte first, so the on-air bytes reversed.
TPeerRegister AddressWrite(std::string name, std::uint8_t address, const TPeerLink& link) {
    std::string onAir;
    for (const std::uint8_t b : link.Address) onAir += (onAir.empty() ? "" : " ") + Hex2(b);
    return Write(std::move(name), address, {link.Address.rbegin(), link.Address.rend()},
                 onAir + " on air, most significant byte first; written least significant byte first", true);
}

}  // namespace

std::vector<TPeerRegister> Nrf24Registers(TPeerChip chip, const TPeerLink& link) {
    const bool plus = chip == TPeerChip::Nrf24l01p;
    const bool rx = link.Role == TPeerRole::Rx;
    std::vector<TPeerRegister> writes;
    // EN_AA first: EN_CRC can be cleared only while it is 0.
    writes.push_back(
        Write("EN_AA", 0x01, {0x00}, "ENAA_P5..ENAA_P0 0: no auto acknowledgement, Enhanced ShockBurst off"));
    writes.push_back(Write("SETUP_RETR", 0x04, {0x00}, "ARD 0, ARC 0: no retransmits"));
    writes.push_back(Write("DYNPD", 0x1C, {0x00}, "DPL_P5..DPL_P0 0: static payload length"));
    writes.push_back(
        Write("FEATURE", 0x1D, {0x00}, "EN_DPL 0, EN_ACK_PAY 0, EN_DYN_ACK 0: no packet control field"));
    const unsigned aw = static_cast<unsigned>(link.Address.size()) - 2u;  // 3, 4, 5 bytes: 01, 10, 11
    writes.push_back(Write("SETUP_AW", 0x03, {static_cast<std::uint8_t>(aw)},
                           "AW " + Bits2(aw) + ": " + std::to_string(link.Address.size()) + "-byte address"));
    writes.push_back(Write(
        "RF_CH", 0x05, {static_cast<std::uint8_t>(link.RfChannel)},
        "RF_CH " + std::to_string(link.RfChannel) + ": " + std::to_string(2400 + link.RfChannel) + " MHz"));
    const TPowerLevel power = NearestPower(chip, link.PowerDbm);
    const std::string powerText = "RF_PWR " + Bits2(power.Code) + ": " + std::to_string(power.Dbm) + " dBm" +
                                  (rx ? " (unused while receiving)" : "");
    unsigned setup = power.Code << 1;
    std::string rate;
    if (plus) {
        const bool low = link.RateKbps == 250;
        setup |= low ? 0x20u : 0u;  // RF_DR_LOW; RF_DR_HIGH (bit 3) stays 0 for both rates
        rate = low ? "RF_DR_LOW 1, RF_DR_HIGH 0: 250 kbps" : "RF_DR_LOW 0, RF_DR_HIGH 0: 1 Mbps";
    } else {
        setup |= 0x01u;  // LNA_HCURR, the chip's reset value: its full receive gain
        rate = "RF_DR 0: 1 Mbps";
    }
    writes.push_back(Write("RF_SETUP", 0x06, {static_cast<std::uint8_t>(setup)},
                           rate + "; " + powerText + (plus ? "" : "; LNA_HCURR 1 (its reset value)")));
    if (rx) {
        writes.push_back(Write("EN_RXADDR", 0x02, {0x01}, "ERX_P0 1, the others 0: pipe 0 alone listens"));
        writes.push_back(AddressWrite("RX_ADDR_P0", 0x0A, link));
        writes.push_back(Write("RX_PW_P0", 0x11, {static_cast<std::uint8_t>(link.PayloadBytes)},
                               "RX_PW_P0 " + std::to_string(link.PayloadBytes) +
                                   ": the static payload length of pipe 0, in bytes"));
    } else {
        writes.push_back(AddressWrite("TX_ADDR", 0x10, link));
    }
    // CONFIG last: PWR_UP starts the radio once everything else is set.
    const bool crc = link.CrcBits != 0;
    const bool two = link.CrcBits == 16;
    const unsigned config = (crc ? 0x08u : 0u) | (two ? 0x04u : 0u) | 0x02u | (rx ? 0x01u : 0u);
    writes.push_back(Write("CONFIG", 0x00, {static_cast<std::uint8_t>(config)},
                           std::string("EN_CRC ") + (crc ? "1 (CRC on)" : "0 (CRC off)") + ", CRCO " +
                               (two   ? "1 (2 bytes)"
                                : crc ? "0 (1 byte)"
                                      : "0") +
                               ", PWR_UP 1, PRIM_RX " + (rx ? "1 (receive)" : "0 (transmit)")));
    return writes;
}

}  // namespace nrf::peer
