#pragma once
// Every setting the window holds, as the window holds it: the edit fields
// stay text exactly as typed (the files copy some of them verbatim).

#include <array>
#include <string>

namespace nrf {

enum class TCrystalFrequency { Mhz4 = 4, Mhz8 = 8, Mhz12 = 12, Mhz16 = 16, Mhz20 = 20 };
enum class TOutputPower { Minus20dBm = -20, Minus10dBm = -10, Minus5dBm = -5, Zero_dBm = 0 };
enum class TDataRate { Kbps250, Mbps1 };

using TAddressTexts = std::array<std::string, 5>;  // index 0 is the most significant byte

struct TRadioSettings {
    std::string RXChannel1PayloadLength = "0";
    TAddressTexts RXChannel1Address = {"00", "00", "00", "00", "00"};
    std::string RXChannel2PayloadLength = "0";
    TAddressTexts RXChannel2Address = {"00", "00", "00", "00", "00"};
    std::string AddressWidth = "0";
    std::string RFChannel = "0";
    bool Shockburst = true;
    bool TwoChannelReceiver = false;
    bool CRCOnOff = false;
    bool CRC16Bit = false;
    bool RX = true;
    TCrystalFrequency CrystalFrequency = TCrystalFrequency::Mhz16;
    TOutputPower OutputPower = TOutputPower::Zero_dBm;
    TDataRate DataRate = TDataRate::Kbps250;

    bool operator==(const TRadioSettings&) const = default;
};

}  // namespace nrf
