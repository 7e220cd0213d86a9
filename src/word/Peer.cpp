/*
 * Turns a word's 15 bytes into the registers of the chip at the other end of the link, in two
 * stages. TLinkReader first decodes the word into a TPeerLink and records what the chip cannot
 * match or can only approximate. If nothing was refused, the register builder of the chip's family
 * then turns that link into register values. The builders do not check the link themselves, so the
 * refusals are what guarantees them a usable address and payload length. Within the reader, the
 * receive channel must be settled first, because the address, payload and frequency are picked by
 * it.
 */
#include "word/Peer.h"

#include <cstddef>

#include "word/PeerChips.h"

namespace nrf {

namespace {

// A field of the word by its bits, bit 119 first.
unsigned Bits(const TWordBytes& word, int high, int low) {
    // The widest field asked for here is 8 bits, so the narrowing loses nothing.
    return static_cast<unsigned>(WordBits(word, TWordBits{"", high, low}));
}

std::string Mhz(unsigned channel) {
    return std::to_string(2400 + channel) + " MHz";
}

// Two digits for the low byte; higher bits are dropped.
std::string Hex2(unsigned value) {
    const char* digits = "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xFu], digits[value & 0xFu]};
}

// What the word's radio sends or expects, and the refusals that hold for
// every chip of the family.
class TLinkReader {
public:
    // Word, request and result are held by reference and must outlive the reader. The shown name
    // is a view into the constant kPeerChips table, so it stays valid.
    TLinkReader(const TWordBytes& word, const TPeerRequest& request, TPeerSettings& out)
        : word_(word), request_(request), out_(out), shown_(PeerChipName(request.Chip).Shown) {}

    void Read() {
        TPeerLink& link = out_.Link;
        const bool receives = Bits(word_, 0, 0) == 1;
        // A requested role is taken as given; without one the other side gets the role opposite to
        // the word's RXEN bit.
        link.Role = request_.Role.value_or(receives ? TPeerRole::Tx : TPeerRole::Rx);
        if (Bits(word_, 14, 14) == 0) {
            // Nothing else of the word reaches the air in Direct Mode.
            Refuse("CM",
                   "Direct Mode (CM = 0): the nRF2401 sends and takes the DATA pin's bits as they come, "
                   "with no packet of its own; the " +
                       std::string(shown_) + " sends and takes packets only",
                   "in Direct Mode the nRF2401 ignores the address, width and payload fields; on-air "
                   "compatibility holds for its ShockBurst packet");
            // The rest of the link keeps its defaults, with an empty address; the refusal just
            // recorded keeps it from the register builders.
            return;
        }
        // Each of these steps runs even when an earlier one refused, so one call reports the
        // problems of several fields together.
        ReadChannel();
        ReadAddress();
        ReadPayload();
        ReadCrc();
        ReadRate();
        ReadFrequency();
        link.PowerDbm = kPowerDbm[Bits(word_, 9, 8)];
    }

private:
    // Indexed by the two RF_PWR bits, so the order must match the codes in the settings table:
    // code 2 is -5 dBm.
    static constexpr int kPowerDbm[4] = {-20, -10, -5, 0};

    // A single entry here makes Refused() true and leaves the result without registers; a warning
    // does not stop them.
    void Refuse(std::string field, std::string reason, std::string fact) {
        out_.Refusals.push_back({std::move(field), std::move(reason), std::move(fact)});
    }
    void Warn(std::string field, std::string reason, std::string fact) {
        out_.Warnings.push_back({std::move(field), std::move(reason), std::move(fact)});
    }
    bool Nrf52() const noexcept { return IsNrf52(request_.Chip); }

    void ReadChannel() {
        const bool two = Bits(word_, 15, 15) == 1;
        const unsigned rf = Bits(word_, 7, 1);
        out_.Link.Channel = request_.Channel.value_or(1);
        if (two && !request_.Channel) {
            Refuse("RX2_EN",
                   "two-channel receive (RX2_EN = 1): the word listens on channel 1 at " + Mhz(rf) +
                       " and on channel 2 at " + Mhz(rf + 8) + "; one " + std::string(shown_) +
                       " works on one of them: choose it with --channel 1 or --channel 2",
                   Nrf52() ? "the nRF52 RADIO works on one FREQUENCY at a time"
                           : "all pipes of an nRF24L01(+) share one RF channel (RF_CH)");
        }
        // The default is channel 1, so this is reached only when the request names channel 2
        // itself.
        if (!two && out_.Link.Channel == 2) {
            Refuse("RX2_EN", "receive channel 2 is off in this word (RX2_EN = 0)",
                   "the nRF2401 listens on channel 2, 8 MHz above channel 1, only with RX2_EN = 1");
        }
    }

    bool Second() const noexcept { return out_.Link.Channel == 2; }

    void ReadAddress() {
        const unsigned width = Bits(word_, 23, 18);
        // Only 24, 32 and 40 bits pass. The upper bound also keeps the copy below inside the
        // address field, since the 6-bit width could state up to 63.
        if (width % 8 != 0 || width < 24 || width > 40) {
            Refuse("ADDR_W",
                   "an address of " + std::to_string(width) + " bits: the " + std::string(shown_) +
                       " sends 3, 4 or 5 whole bytes of address",
                   Nrf52() ? "BALEN holds 2 to 4 base bytes, which with the prefix byte make 3 to 5"
                           : "SETUP_AW holds 3, 4 or 5 bytes (01, 10, 11) and no other width");
            return;
        }
        // The address is the low bytes of its 40-bit field, sent first byte first.
        const std::size_t last = Second() ? 6 : 11;  // the field's last byte in the word
        const std::size_t bytes = width / 8;
        // With a 24-bit address on channel 1, bytes is 3 and the loop takes word bytes 9, 10 and
        // 11; on channel 2 it takes 4, 5 and 6.
        for (std::size_t k = 0; k < bytes; ++k) out_.Link.Address.push_back(word_[last + 1 - bytes + k]);
        const std::uint8_t first = out_.Link.Address.front();
        if (first == 0x55 || first == 0xAA) {
            Warn(Second() ? "ADDR2" : "ADDR1",
                 "the address starts with 0x" + Hex2(first) +
                     ", which continues the preamble's alternating bits",
                 "addresses starting with 0x55 or 0xAA raise the packet error rate on both sides");
        }
    }

    void ReadPayload() {
        // The two payload lengths are the first two bytes of the word, channel 2's before channel
        // 1's.
        const unsigned bits = Second() ? Bits(word_, 119, 112) : Bits(word_, 111, 104);
        const std::string field = Second() ? "DATA2_W" : "DATA1_W";
        if (bits % 8 != 0) {
            Refuse(field, "a payload of " + std::to_string(bits) + " bits is not a whole number of bytes",
                   Nrf52() ? "STATLEN counts whole bytes"
                           : "the static payload length (RX_PW_Px, the bytes clocked into W_TX_PAYLOAD) "
                             "counts whole bytes");
            return;
        }
        // An nRF52 goes on with an empty payload, which becomes STATLEN 0 and MAXLEN 0.
        if (bits == 0 && !Nrf52()) {
            Refuse(field, "no payload (0 bits)", "RX_PW_Px takes 1 to 32 bytes; 0 leaves the pipe unused");
        }
        // The largest whole-byte length in 8 bits is 248, which gives 31 bytes and so stays within
        // the 32 that RX_PW_Px takes.
        out_.Link.PayloadBytes = bits / 8;
    }

    void ReadCrc() {
        // With the CRC off the length bit is ignored and CrcBits stays 0, which the builders read
        // as no CRC.
        if (Bits(word_, 16, 16) == 0) return;
        out_.Link.CrcBits = Bits(word_, 17, 17) == 1 ? 16 : 8;
        if (out_.Link.CrcBits == 8) {
            Warn("CRC_L",
                 "an 8-bit CRC: the " + std::string(shown_) +
                     " starts it from 0xFF; the nRF2401's initial value is not confirmed",
                 "CRC-8 is x^8 + x^2 + x + 1 from 0xFF on the nRF24L01+; try the link on the bench");
        }
    }

    void ReadRate() {
        // Bit 13 as the chip reads it: set is 1 Mbps, whatever the tool's labels say.
        if (Bits(word_, 13, 13) == 1) return;
        // The builders compare with exactly 250 to select the low rate; the default of 1000 means
        // 1 Mbps.
        out_.Link.RateKbps = 250;
        const std::string asked = "250 kbps (bit 13 clear: the chip's reading, the tool's \"1 Mbps\" choice)";
        switch (request_.Chip) {
            case TPeerChip::Nrf24l01p:
                break;
            case TPeerChip::Nrf24l01:
                Refuse("RFDR_SB", asked + ": the nRF24L01 has no 250 kbps",
                       "the non-plus nRF24L01 has no 250 kbps and silently falls back to 1 Mbps");
                break;
            case TPeerChip::Nrf52832:
                Warn("RFDR_SB", asked + ": MODE Nrf_250Kbit (2), which the vendor deprecates",
                     "250 kbit exists only on the nRF52832, deprecated (MODE 2)");
                break;
            case TPeerChip::Nrf52840:
                Refuse("RFDR_SB", asked + ": the nRF52840 has no 250 kbit mode",
                       "250 kbit exists only on the nRF52832 (MODE 2), not on the nRF52833/52840");
                break;
        }
    }

    void ReadFrequency() {
        // The 8 MHz offset is added before the limit check, so a word can fit on one channel and
        // not the other: with RF_CH 95, an nRF52 accepts channel 1 (95) but refuses channel 2
        // (103).
        const unsigned rf = Bits(word_, 7, 1) + (Second() ? 8u : 0u);
        out_.Link.RfChannel = rf;
        const unsigned highest = peer::HighestChannel(request_.Chip);
        if (rf > highest) {
            Refuse("RF_CH",
                   "channel " + std::to_string(rf) + " (" + Mhz(rf) + "): the " + std::string(shown_) +
                       " reaches " + Mhz(highest) + " at most",
                   Nrf52() ? "FREQUENCY with MAP 0 reaches 0 to 100 (2400 to 2500 MHz)"
                           : "RF_CH reaches 0 to 125 (2400 to 2525 MHz)");
        }
    }

    const TWordBytes& word_;
    const TPeerRequest& request_;
    TPeerSettings& out_;
    std::string_view shown_;
};

}  // namespace

// The reference points into the constant table, so callers may keep it. The first row is returned
// only for a value that is not in the table.
const TPeerChipName& PeerChipName(TPeerChip chip) noexcept {
    for (const TPeerChipName& name : kPeerChips) {
        if (name.Chip == chip) return name;
    }
    return kPeerChips[0];
}

// This test selects the power levels, the channel limit and the register builder; a chip not
// listed here is handled as an nRF24L01.
bool IsNrf52(TPeerChip chip) noexcept {
    return chip == TPeerChip::Nrf52832 || chip == TPeerChip::Nrf52840;
}

TPeerSettings PeerSettings(const TWordBytes& word, const TPeerRequest& request) {
    TPeerSettings out;
    out.Chip = request.Chip;
    TLinkReader(word, request, out).Read();
    // The builders subtract from the address size and the nRF52 one reads its last byte, so a link
    // whose address was refused, and is therefore empty, must not reach them.
    if (out.Refused()) return out;
    // The power matters where the other side sends.
    const peer::TPowerLevel power = peer::NearestPower(request.Chip, out.Link.PowerDbm);
    if (out.Link.Role == TPeerRole::Tx && power.Dbm != out.Link.PowerDbm) {
        std::string levels;
        for (const peer::TPowerLevel& level : peer::PowerLevels(request.Chip))
            levels += (levels.empty() ? "" : ", ") + std::to_string(level.Dbm);
        out.Warnings.push_back(
            {"RF_PWR",
             "the word sends at " + std::to_string(out.Link.PowerDbm) + " dBm; the " +
                 std::string(PeerChipName(request.Chip).Shown) + " sends at " + std::to_string(power.Dbm) +
                 " dBm, its nearest level",
             std::string(IsNrf52(request.Chip) ? "TXPOWER" : "RF_PWR") + " has " + levels + " dBm"});
    }
    // The link still carries the word's own power; each builder calls NearestPower again, so the
    // register holds the same level as the warning names.
    out.Registers = IsNrf52(request.Chip) ? peer::Nrf52Registers(request.Chip, out.Link)
                                          : peer::Nrf24Registers(request.Chip, out.Link);
    return out;
}

}  // namespace nrf
