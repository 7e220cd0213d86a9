#include "files/ConfigFile.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "files/IniFile.h"
#include "word/IntConv.h"

namespace nrf {

namespace {

constexpr std::string_view kChannel1 = "RXChannel 1";
constexpr std::string_view kChannel2 = "RXChannel 2";
constexpr std::string_view kWidthAndChannel = "Address Width & Channel";
constexpr std::string_view kMode = "Communication Mode";
constexpr std::string_view kCrc = "CRC";
constexpr std::string_view kDirection = "Radio Direction";
constexpr std::string_view kCrystal = "Crystal Frequency";
constexpr std::string_view kPower = "Output Power";
constexpr std::string_view kRate = "Data Rate";

constexpr std::string_view kSections[] = {kChannel1,  kChannel2, kWidthAndChannel, kMode, kCrc,
                                          kDirection, kCrystal,  kPower,           kRate};

// "Address Width" in the two channel sections holds the address; the width
// is the key of the same name in "Address Width & Channel". The file format
// has always been so.
constexpr std::string_view kPayloadKey = "Payload length";
constexpr std::string_view kAddressKey = "Address Width";
constexpr std::string_view kWidthKey = "Address Width";
constexpr std::string_view kRFChannelKey = "RF Channel";

struct TCrystalKey {
    std::string_view key;
    TCrystalFrequency value;
};
constexpr TCrystalKey kCrystalKeys[] = {{"4Mhz", TCrystalFrequency::Mhz4},
                                        {"8Mhz", TCrystalFrequency::Mhz8},
                                        {"12Mhz", TCrystalFrequency::Mhz12},
                                        {"16Mhz", TCrystalFrequency::Mhz16},
                                        {"20Mhz", TCrystalFrequency::Mhz20}};

// The 0 dBm key is saved as "0dbm" and asked for as "0dBm", as the files in
// circulation have it; names match without regard to case.
struct TPowerKey {
    std::string_view saveKey;
    std::string_view loadKey;
    TOutputPower value;
};
constexpr TPowerKey kPowerKeys[] = {{"-20dBm", "-20dBm", TOutputPower::Minus20dBm},
                                    {"-10dBm", "-10dBm", TOutputPower::Minus10dBm},
                                    {"-5dBm", "-5dBm", TOutputPower::Minus5dBm},
                                    {"0dbm", "0dBm", TOutputPower::Zero_dBm}};

std::string Decimal(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

std::string JoinAddress(const TAddressTexts& address) {
    std::string joined;
    for (const std::string& part : address) joined += part;
    return joined;
}

// Cut by position: index i takes characters 2i+1 and 2i+2 as far as they
// exist. A 9-character value gives index 4 one character; a shorter value
// leaves the later fields short or empty, so a missing key empties all five.
// Characters after the tenth are ignored.
TAddressTexts CutAddress(const std::string& value) {
    TAddressTexts address;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const std::size_t at = 2 * i;
        address[i] = at < value.size() ? value.substr(at, 2) : std::string();
    }
    return address;
}

}  // namespace

void SaveConfiguration(const TRadioSettings& settings, const std::string& fileName) {
    // All four first, in the order their keys come: a bad one writes nothing.
    const std::string payload1 = Decimal(StrToInt(settings.RXChannel1PayloadLength));
    const std::string payload2 = Decimal(StrToInt(settings.RXChannel2PayloadLength));
    const std::string width = Decimal(StrToInt(settings.AddressWidth));
    const std::string rfChannel = Decimal(StrToInt(settings.RFChannel));

    // The keys go into the file as it is now, with everything else in it kept.
    // With room for the keys a save adds, so the text need not move.
    constexpr std::size_t kRoomForTheKeys = 4096;
    std::string old;
    if (const int err = ReadWholeFile(fileName, old, kMaxConfigurationFileSize, kRoomForTheKeys);
        err != 0 && err != ENOENT)
        throw EIniWriteError(fileName, err);
    TIniFile ini = [&] {
        try {
            return TIniFile(std::move(old));
        } catch (const std::bad_alloc&) {
            throw EIniWriteError(fileName, ENOMEM);
        }
    }();

    bool ok = true;
    const auto write = [&](std::string_view section, std::string_view key, const std::string& value) {
        try {
            ok = ini.WriteString(section, key, value) && ok;
        } catch (const std::bad_alloc&) {
            throw EIniWriteError(fileName, ENOMEM);
        }
    };
    write(kChannel1, kPayloadKey, payload1);
    write(kChannel1, kAddressKey, JoinAddress(settings.RXChannel1Address));
    write(kChannel2, kPayloadKey, payload2);
    write(kChannel2, kAddressKey, JoinAddress(settings.RXChannel2Address));
    write(kWidthAndChannel, kWidthKey, width);
    write(kWidthAndChannel, kRFChannelKey, rfChannel);
    write(kMode, "Shockburst", Flag(settings.Shockburst));
    write(kMode, "Direct Mode", Flag(!settings.Shockburst));
    write(kMode, "2 Channel Mode", Flag(settings.TwoChannelReceiver));
    write(kCrc, "CRCOnOff", Flag(settings.CRCOnOff));
    write(kCrc, "8 Bit", Flag(!settings.CRC16Bit));
    write(kCrc, "16 Bit", Flag(settings.CRC16Bit));
    write(kDirection, "RX", Flag(settings.RX));
    write(kDirection, "TX", Flag(!settings.RX));
    for (const auto& c : kCrystalKeys) write(kCrystal, c.key, Flag(settings.CrystalFrequency == c.value));
    for (const auto& p : kPowerKeys) write(kPower, p.saveKey, Flag(settings.OutputPower == p.value));
    write(kRate, "250 kbps", Flag(settings.DataRate == TDataRate::Kbps250));
    write(kRate, "1 Mbps", Flag(settings.DataRate == TDataRate::Mbps1));
    // Only an address holding a line break cannot be written.
    if (!ok) throw EIniWriteError(fileName, EINVAL);
    // A file just under the cap can grow by the keys it lacked: what the
    // load would refuse is not written.
    if (ini.Text().size() > kMaxConfigurationFileSize) throw EIniWriteError(fileName, EFBIG);

    if (const int err = WriteFileAtomically(fileName, ini.Text()); err != 0)
        throw EIniWriteError(fileName, err);
}

void LoadConfiguration(const std::string& fileName, TRadioSettings& settings) {
    std::string text;
    if (const int err = ReadWholeFile(fileName, text, kMaxConfigurationFileSize); err != 0)
        throw ELoadError::CannotRead(fileName, err);
    const TIniFile ini = [&] {
        try {
            return TIniFile(std::move(text));
        } catch (const std::bad_alloc&) {
            throw ELoadError::OutOfMemory(fileName);
        }
    }();

    bool any = false;
    for (std::string_view section : kSections) any = any || ini.SectionExists(section);
    if (!any) throw ELoadError::NotAConfiguration(fileName);

    // Work on a copy: settings change all at once or not at all.
    TRadioSettings s = settings;
    const auto read = [&](std::string_view section, std::string_view key) {
        return ini.ReadString(section, key, "");
    };

    s.RXChannel1PayloadLength = read(kChannel1, kPayloadKey);
    s.RXChannel1Address = CutAddress(read(kChannel1, kAddressKey));
    s.RXChannel2PayloadLength = read(kChannel2, kPayloadKey);
    s.RXChannel2Address = CutAddress(read(kChannel2, kAddressKey));
    s.AddressWidth = read(kWidthAndChannel, kWidthKey);
    s.RFChannel = read(kWidthAndChannel, kRFChannelKey);

    // Exact "1"/"0" only; any other value or a missing key changes nothing.
    // Within a group the later key wins. "Direct Mode" and "1 Mbps" are
    // written for people reading the file but never read back.
    const auto choice = [&](std::string_view section, std::string_view key, auto onOne, auto onZero) {
        const std::string value = read(section, key);
        if (value == "1") onOne();
        if (value == "0") onZero();
    };
    const auto nothing = [] {};

    choice(
        kMode, "Shockburst", [&] { s.Shockburst = true; }, [&] { s.Shockburst = false; });
    choice(
        kMode, "2 Channel Mode", [&] { s.TwoChannelReceiver = true; }, [&] { s.TwoChannelReceiver = false; });
    choice(
        kCrc, "CRCOnOff", [&] { s.CRCOnOff = true; }, [&] { s.CRCOnOff = false; });
    choice(
        kCrc, "8 Bit", [&] { s.CRC16Bit = false; }, nothing);
    choice(
        kCrc, "16 Bit", [&] { s.CRC16Bit = true; }, nothing);
    choice(
        kDirection, "RX", [&] { s.RX = true; }, nothing);
    choice(
        kDirection, "TX", [&] { s.RX = false; }, nothing);
    for (const auto& c : kCrystalKeys)
        choice(
            kCrystal, c.key, [&] { s.CrystalFrequency = c.value; }, nothing);
    for (const auto& p : kPowerKeys)
        choice(
            kPower, p.loadKey, [&] { s.OutputPower = p.value; }, nothing);
    choice(
        kRate, "250 kbps", [&] { s.DataRate = TDataRate::Kbps250; }, [&] { s.DataRate = TDataRate::Mbps1; });

    settings = std::move(s);
}

}  // namespace nrf
