// The nRF52 side: the RADIO registers for the nRF2401's ShockBurst packet,
// as the vendor's micro-esb library sets them for its legacy mode: no
// length field, a static payload sent most significant bit first, the
// address bit-reversed into a base and a prefix.

#include <string>

#include "word/PeerChips.h"

namespace nrf::peer {

namespace {

std::string Hex(std::uint64_t value, int digits) {
    const char* hex = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int k = digits - 1; k >= 0; --k, value >>= 4) text[static_cast<std::size_t>(k)] = hex[value & 0xFu];
    return "0x" + text;
}

// The RADIO sends each address byte least significant bit first; the
// nRF2401 sends it most significant bit first.
std::uint8_t Reversed(std::uint8_t b) {
    std::uint8_t r = 0;
    for (unsigned k = 0; k < 8; ++k)
        r = static_cast<std::uint8_t>(r | (((static_cast<unsigned>(b) >> k) & 1u) << (7u - k)));
    return r;
}

TPeerRegister Register(std::string name, std::uint64_t value, std::string fields) {
    TPeerRegister r;
    r.Name = std::move(name);
    r.Value = value;
    r.Fields = std::move(fields);
    // Every value here is worked out from the library and the specification.
    r.Derived = true;
    return r;
}

std::string ByteList(const std::vector<std::uint8_t>& bytes, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) text += (text.empty() ? "" : " ") + Hex(bytes[k], 2).substr(2);
    return text;
}

}  // namespace

std::vector<TPeerRegister> Nrf52Registers(TPeerChip chip, const TPeerLink& link) {
    std::vector<TPeerRegister> regs;
    const bool low = link.RateKbps == 250;
    regs.push_back(Register("MODE", low ? 2 : 0,
                            low ? "Nrf_250Kbit (2): 250 kbps, deprecated" : "Nrf_1Mbit (0): 1 Mbps"));
    regs.push_back(Register("FREQUENCY", link.RfChannel,
                            "FREQUENCY " + std::to_string(link.RfChannel) +
                                ", MAP 0: " + std::to_string(2400 + link.RfChannel) + " MHz"));
    const TPowerLevel power = NearestPower(chip, link.PowerDbm);
    regs.push_back(Register("TXPOWER", power.Code,
                            "TXPOWER " + Hex(power.Code, 2) + ": " + std::to_string(power.Dbm) + " dBm" +
                                (link.Role == TPeerRole::Rx ? " (unused while receiving)" : "")));
    regs.push_back(Register("PCNF0", 0, "LFLEN 0, S0LEN 0, S1LEN 0: no length field, no S0, no S1"));
    const std::size_t bytes = link.Address.size();
    const unsigned balen = static_cast<unsigned>(bytes) - 1u;
    const unsigned pcnf1 = (1u << 24) | (balen << 16) | (link.PayloadBytes << 8) | link.PayloadBytes;
    regs.push_back(Register("PCNF1", pcnf1,
                            "WHITEEN 0, ENDIAN 1 (big: most significant bit first), BALEN " +
                                std::to_string(balen) + " (" + std::to_string(bytes) +
                                "-byte address), STATLEN " + std::to_string(link.PayloadBytes) + ", MAXLEN " +
                                std::to_string(link.PayloadBytes) + " (bytes)"));
    // The base: every address byte but the last, each bit-reversed, the last
    // of them in the top byte; unused low bytes stay 0.
    std::uint32_t base = 0;
    for (std::size_t k = 0; k + 1 < bytes; ++k)
        base |= static_cast<std::uint32_t>(Reversed(link.Address[k])) << (8 * (4 - (bytes - 1) + k));
    regs.push_back(Register("BASE0", base,
                            "address bytes " + ByteList(link.Address, bytes - 1) +
                                ", each bit-reversed, the last in the top byte"));
    const std::uint8_t prefix = Reversed(link.Address.back());
    regs.push_back(Register("PREFIX0", prefix,
                            "AP0 " + Hex(prefix, 2) + ": the address's last byte, " +
                                Hex(link.Address.back(), 2).substr(2) + ", bit-reversed"));
    regs.push_back(Register("TXADDRESS", 0, "TXADDRESS 0: logical address 0, BASE0 and PREFIX0.AP0"));
    regs.push_back(Register("RXADDRESSES", 1, "ADDR0 1, the others 0: logical address 0 alone"));
    const unsigned crcBytes = link.CrcBits / 8;
    regs.push_back(Register("CRCCNF", crcBytes,
                            "LEN " + std::to_string(crcBytes) +
                                (crcBytes == 0   ? " (CRC off)"
                                 : crcBytes == 1 ? " (1 byte)"
                                                 : " (2 bytes)") +
                                ", SKIPADDR 0: the address included"));
    const bool sixteen = link.CrcBits == 16;
    const bool eight = link.CrcBits == 8;
    regs.push_back(Register("CRCPOLY",
                            sixteen ? 0x11021
                            : eight ? 0x107
                                    : 0,
                            sixteen ? "x^16 + x^12 + x^5 + 1"
                            : eight ? "x^8 + x^2 + x + 1"
                                    : "unused: CRC off"));
    regs.push_back(Register("CRCINIT",
                            sixteen ? 0xFFFF
                            : eight ? 0xFF
                                    : 0,
                            sixteen ? "0xFFFF"
                            : eight ? "0xFF"
                                    : "unused: CRC off"));
    return regs;
}

}  // namespace nrf::peer
