#include "word/ChipChecks.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "word/AirTime.h"
#include "word/ChipRate.h"
#include "word/FieldChecks.h"
#include "word/IntConv.h"
#include "word/TextForms.h"

namespace nrf {

namespace {

constexpr int kPacketBits = 256;  // address + payload + CRC of one ShockBurst packet
constexpr int kLastChannel = FieldLimit(TSettingId::RFChannel).Max;
constexpr int kChannel2Offset = 8;  // channel 2 listens 8 MHz above channel 1
// Chip notes: channels above 83 fall outside 2400-2483.5 MHz, which some
// countries restrict; a warning, not an error.
constexpr int kLastBandChannel = 83;
// Chip notes: with the CRC off or 8-bit and an address this short, noise
// passes the address check ("the receiver will find all sorts of junk in
// the air", users report false packets).
constexpr int kShortAddressBytes = 2;

std::optional<std::array<std::uint8_t, 5>> AddressBytes(const TAddressTexts& texts) {
    std::array<std::uint8_t, 5> bytes{};
    for (std::size_t i = 0; i < 5; ++i) {
        // One unreadable byte text discards the whole address, including when that byte lies
        // outside the width in use.
        const auto value = TryStrToInt("$" + texts[i]);
        if (!value) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(*value & 0xFF);  // the word keeps the low 8 bits
    }
    return bytes;
}

class Checker {
public:
    explicit Checker(const TRadioSettings& s) : s_(s) {}

    std::vector<TChipFinding> Run() {
        const auto width = CheckedNumber(TSettingId::AddressWidth, s_.AddressWidth);
        const auto channel = CheckedNumber(TSettingId::RFChannel, s_.RFChannel);
        const auto payload1 = CheckedNumber(TSettingId::Ch1Payload, s_.RXChannel1PayloadLength);
        const auto payload2 = CheckedNumber(TSettingId::Ch2Payload, s_.RXChannel2PayloadLength);

        if (s_.Shockburst) {
            const int crcBits = s_.CRCOnOff ? (s_.CRC16Bit ? 16 : 8) : 0;
            Packet(TSettingId::Ch1Payload, payload1, width, crcBits);
            if (s_.TwoChannelReceiver) Packet(TSettingId::Ch2Payload, payload2, width, crcBits);
        }
        // The rate on the air is the chip's reading of bit 13, not the
        // window's name for the choice (see ChipRate.h).
        if (ChipDataRate(s_.DataRate) == TDataRate::Mbps1 &&
            s_.CrystalFrequency != TCrystalFrequency::Mhz16) {
            Warn(TSettingId::Rate,
                 "sets bit 13, which the chip reads as 1 Mbps; 1 Mbps needs a 16 MHz "
                 "crystal, not " +
                     std::to_string(static_cast<int>(s_.CrystalFrequency)) + " MHz");
        }
        if (s_.TwoChannelReceiver && channel && *channel + kChannel2Offset > kLastChannel) {
            Warn(TSettingId::RFChannel, "puts channel 2 on " + std::to_string(*channel + kChannel2Offset) +
                                            ", above 124 (two-channel receive listens 8 MHz higher)");
        }
        if (channel && *channel > kLastBandChannel) {
            Warn(TSettingId::RFChannel,
                 "is above 83: " + std::to_string(2400 + *channel) +
                     " MHz lies outside 2400-2483.5 MHz, restricted in some countries");
        } else if (s_.TwoChannelReceiver && channel && *channel + kChannel2Offset > kLastBandChannel) {
            Warn(TSettingId::RFChannel,
                 "puts channel 2 on " + std::to_string(*channel + kChannel2Offset) +
                     ", above 83: outside 2400-2483.5 MHz, restricted in some countries");
        }
        if (s_.Shockburst && width && *width <= kShortAddressBytes && (!s_.CRCOnOff || !s_.CRC16Bit)) {
            Warn(TSettingId::Crc,
                 std::string(s_.CRCOnOff ? "is only 8 bits" : "leaves the packets unchecked") +
                     " with an address of " + std::to_string(*width) + (*width == 1 ? " byte" : " bytes") +
                     ": random noise passes as packets (use a 16-bit CRC or a longer address)");
        }
        if (s_.Shockburst) {
            if (width && *width == 0) Warn(TSettingId::AddressWidth, "leaves ShockBurst without an address");
            if (payload1 && *payload1 == 0) {
                Warn(TSettingId::Ch1Payload, "leaves the ShockBurst payload empty");
            }
            if (s_.TwoChannelReceiver && payload2 && *payload2 == 0) {
                Warn(TSettingId::Ch2Payload, "leaves the ShockBurst payload empty");
            }
            if (width && *width > 0) {
                Address(TSettingId::Ch1Address, s_.RXChannel1Address, *width);
                if (s_.TwoChannelReceiver) Address(TSettingId::Ch2Address, s_.RXChannel2Address, *width);
            }
        }
        // The packet's time on the air (chip notes: preamble, address,
        // payload and CRC at the rate the chip runs at), which firmware
        // needs for its transmit wait; only for a packet that fits and has
        // an address and a payload (the findings above say when not).
        for (TSettingId payload : {TSettingId::Ch1Payload, TSettingId::Ch2Payload}) {
            const auto air = ShockBurstAirTime(s_, payload);
            if (!air) continue;
            findings_.push_back(
                {TChipSeverity::Note, payload, "makes a ShockBurst packet of " + air->Text()});
        }
        return std::move(findings_);
    }

private:
    void Warn(TSettingId setting, std::string message) {
        findings_.push_back({TChipSeverity::Warning, setting, std::move(message)});
    }

    void Packet(TSettingId setting, std::optional<int> payload, std::optional<int> width, int crcBits) {
        if (!payload || !width) return;
        const int payloadBits = *payload * 8;
        const int addressBits = *width * 8;
        const int total = payloadBits + addressBits + crcBits;
        // Exactly 256 bits still fit. With a 5-byte address and 16 CRC bits, 25 payload bytes make
        // 200 + 40 + 16 = 256 and pass; 28 bytes make 280 and are reported, with (256 - 40 - 16) /
        // 8 = 25 as the number that fits.
        if (total <= kPacketBits) return;
        findings_.push_back({TChipSeverity::Error, setting,
                             "does not fit a ShockBurst packet: " + std::to_string(payloadBits) +
                                 " payload + " + std::to_string(addressBits) + " address + " +
                                 std::to_string(crcBits) + " CRC bits = " + std::to_string(total) +
                                 ", more than 256 (" +
                                 std::to_string((kPacketBits - addressBits - crcBits) / 8) + " bytes fit)"});
    }

    // The address is the low `width` bytes: indexes 5 - width to 4, sent
    // first to last right after the preamble.
    void Address(TSettingId setting, const TAddressTexts& texts, int width) {
        const auto bytes = AddressBytes(texts);
        if (!bytes) return;
        // Width 5 starts at index 0, width 3 at index 2. The width must be 1 to 5.
        const auto first = static_cast<std::size_t>(5 - width);

        // A single byte would trivially equal itself, so the rule starts at two.
        bool allEqual = width >= 2;
        for (std::size_t i = first + 1; i < 5 && allEqual; ++i) allEqual = (*bytes)[i] == (*bytes)[first];
        if (allEqual) {
            Warn(setting, "has all " + std::to_string(width) + " address bytes equal (" +
                              HexByte((*bytes)[first]) + ")");
        }
        // 0x55 is 01010101 and 0xAA is 10101010; the first byte counts because it directly follows
        // the preamble.
        if ((*bytes)[first] == 0x55 || (*bytes)[first] == 0xAA) {
            Warn(setting, "continues the preamble's alternating bits (" + HexByte((*bytes)[first]) + ")");
        }

        int changes = 0;
        // -1 means no bit seen yet, so the first bit is no change. The value carries over from
        // byte to byte, which counts changes at byte borders too.
        int previous = -1;
        for (std::size_t i = first; i < 5; ++i) {
            for (int k = 7; k >= 0; --k) {
                const int bit = ((*bytes)[i] >> k) & 1;
                if (previous >= 0 && bit != previous) ++changes;
                previous = bit;
            }
        }
        // Equal bytes were reported above. Two or more bytes without a change are all equal, so
        // the "never" text arises only at width 1, for 0x00 or 0xFF. Bytes 0x00 0xFF change once
        // and get the other text.
        if (!allEqual && changes <= 1) {
            Warn(setting, changes == 0 ? "never changes level in its address bits"
                                       : "changes level only once in its address bits");
        }
    }

    // A reference, not a copy: the settings must outlive the Checker, as they do in
    // CheckChipRules.
    const TRadioSettings& s_;
    std::vector<TChipFinding> findings_;
};

}  // namespace

std::vector<TChipFinding> CheckChipRules(const TRadioSettings& settings) {
    return Checker(settings).Run();
}

}  // namespace nrf
