#pragma once
// Every setting the window holds, as the window holds it: the edit fields
// stay text exactly as typed (the files copy some of them verbatim).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nrf {

enum class TCrystalFrequency { Mhz4 = 4, Mhz8 = 8, Mhz12 = 12, Mhz16 = 16, Mhz20 = 20 };
enum class TOutputPower { Minus20dBm = -20, Minus10dBm = -10, Minus5dBm = -5, Zero_dBm = 0 };
enum class TDataRate { Kbps250, Mbps1 };

enum class TSettingId : std::uint8_t;  // word/SettingTable.h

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

    // A setting's text as the command line and the configuration file spell
    // it: a number as held, an address as its five texts joined, a choice as
    // its word (the switch's off word for a CRC that is off).
    std::string Text(TSettingId id) const;

    // Sets a setting from such a text. A number is taken as it is; an
    // address is cut by position, two characters per byte (a shorter text
    // leaves the later bytes short or empty, characters after the tenth are
    // dropped); a choice must be one of its words (ESettingTextError
    // otherwise, changing nothing). Switching the CRC off keeps its length.
    void SetText(TSettingId id, std::string_view text);

    bool operator==(const TRadioSettings&) const = default;
};

// Where TRadioSettings keeps a value, by its type: pointers to its members.
using TTextMember = std::string TRadioSettings::*;
using TAddressMember = TAddressTexts TRadioSettings::*;
using TFlagMember = bool TRadioSettings::*;

}  // namespace nrf
