#include "word/AirTime.h"

#include "word/ChipRate.h"
#include "word/FieldChecks.h"

namespace nrf {

namespace {

constexpr int kPacketBits = 256;  // address + payload + CRC of one ShockBurst packet

}  // namespace

std::string TAirTime::Text() const {
    return std::to_string(PreambleBits) + " preamble + " + std::to_string(AddressBits) + " address + " +
           std::to_string(PayloadBits) + " payload + " + std::to_string(CrcBits) +
           " CRC bits = " + std::to_string(Bits()) + " bits, " + std::to_string(Microseconds()) +
           " \xC2\xB5s on the air at " + DataRateWords(ChipRate);
}

std::optional<TAirTime> ShockBurstAirTime(const TRadioSettings& s, TSettingId payload) {
    if (!s.Shockburst) return std::nullopt;
    if (payload == TSettingId::Ch2Payload && !s.TwoChannelReceiver) return std::nullopt;
    const auto width = CheckedNumber(TSettingId::AddressWidth, s.AddressWidth);
    const auto bytes = CheckedNumber(
        payload, payload == TSettingId::Ch1Payload ? s.RXChannel1PayloadLength : s.RXChannel2PayloadLength);
    // No address or no payload is no packet (check warns), and one of more
    // than 256 bits does not fit (check's error).
    if (!width || !bytes || *width == 0 || *bytes == 0) return std::nullopt;
    TAirTime air;
    air.AddressBits = *width * 8;
    air.PayloadBits = *bytes * 8;
    air.CrcBits = s.CRCOnOff ? (s.CRC16Bit ? 16 : 8) : 0;
    air.ChipRate = ChipDataRate(s.DataRate);
    if (air.Bits() - air.PreambleBits > kPacketBits) return std::nullopt;
    return air;
}

}  // namespace nrf
