#pragma once
// Settings and files the tests of several layers share.

#include <string>
#include <vector>

#include "word/RadioSettings.h"

namespace nrf::test {

// Every field away from its default: the word " 00 20 A1 B2 C3 D4 E5 12 34
// 56 78 9A A3 91 C8". The channel-2 payload of 32 bytes wraps to 0 in the
// word and is beyond the window's field check.
inline TRadioSettings FullExampleSettings() {
    TRadioSettings s;
    s.RXChannel1PayloadLength = "4";
    s.RXChannel1Address = {"12", "34", "56", "78", "9A"};
    s.RXChannel2PayloadLength = "32";
    s.RXChannel2Address = {"a1", "B2", "c3", "D4", "e5"};
    s.AddressWidth = "5";
    s.RFChannel = "100";
    s.Shockburst = false;
    s.TwoChannelReceiver = true;
    s.CRCOnOff = true;
    s.CRC16Bit = true;
    s.RX = false;
    s.CrystalFrequency = TCrystalFrequency::Mhz20;
    s.OutputPower = TOutputPower::Minus10dBm;
    s.DataRate = TDataRate::Mbps1;
    return s;
}

// The 34 lines a save of the default settings writes into a new file.
inline const std::vector<std::string>& DefaultConfigurationLines() {
    static const std::vector<std::string> lines = {
        "[RXChannel 1]",
        "Payload length=0",
        "Address Width=0000000000",
        "[RXChannel 2]",
        "Payload length=0",
        "Address Width=0000000000",
        "[Address Width & Channel]",
        "Address Width=0",
        "RF Channel=0",
        "[Communication Mode]",
        "Shockburst=1",
        "Direct Mode=0",
        "2 Channel Mode=0",
        "[CRC]",
        "CRCOnOff=0",
        "8 Bit=1",
        "16 Bit=0",
        "[Radio Direction]",
        "RX=1",
        "TX=0",
        "[Crystal Frequency]",
        "4Mhz=0",
        "8Mhz=0",
        "12Mhz=0",
        "16Mhz=1",
        "20Mhz=0",
        "[Output Power]",
        "-20dBm=0",
        "-10dBm=0",
        "-5dBm=0",
        "0dbm=1",
        "[Data Rate]",
        "250 kbps=1",
        "1 Mbps=0",
    };
    return lines;
}

}  // namespace nrf::test
