#pragma once
// The settings table: one row for each setting that the command-line tool,
// the configuration file and the decode output name. What a setting is - its
// option name, kind, help text, limits, file keys, choice words, where
// TRadioSettings keeps it, its bits in the word and their unit - is written
// down here once; the tool's options, help, JSON and decode table, the
// decoding, the pictures of the word and the file's keys are loops over these
// rows. Only the packing stays hand-written in BuildConfigWord, which a test
// ties to the rows.
//
// A new setting is a new TSettingId and its row here, and its field in
// TRadioSettings; where the word holds new bits, their packing in
// BuildConfigWord. A row that does not say where its value is kept does not
// compile.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "word/ChipRate.h"
#include "word/RadioSettings.h"

namespace nrf {

// One id per setting, in the order of the table: the order of the options in
// the help, of the members of the JSON output, of the field-check reports
// and of the keys in the configuration file.
enum class TSettingId : std::uint8_t {
    Ch1Payload,
    Ch1Address,
    Ch2Payload,
    Ch2Address,
    AddressWidth,
    RFChannel,
    Mode,
    TwoChannel,
    Crc,
    Direction,
    Crystal,
    Power,
    Rate,
    ChipRate,
};
inline constexpr std::size_t kSettingCount = 14;

enum class TSettingKind : std::uint8_t {
    Number,   // a decimal text as typed, checked against its limits
    Address,  // five hex byte texts, index 0 first
    Choice,   // one of the row's choices
};

// A number's range, and the window's box text for a value above it. Beyond
// names the largest value in the decoder's finding for a word above it: "the
// 40 bits of an address" (empty where the word's bits cannot go above it).
struct TFieldLimit {
    int Min;
    int Max;
    const char* Message;
    std::string_view Beyond;
};

// What one unit of a setting's value is, for the texts that show the value
// with its unit (the decode table, the pictures of the word, the tool tips).
enum class TUnit : std::uint8_t {
    None,        // a count, an address or a mode
    Bytes,       // a length in bytes; the word holds it in bits (BitsPerUnit 8)
    ChannelMhz,  // an RF channel: kChannelBaseMhz + 1 MHz per unit
    Mhz,         // a frequency in MHz
    Dbm,         // a power in dBm
};

inline constexpr int kChannelBaseMhz = 2400;

// The unit as a tool tip or a document names it: "bytes", "MHz above 2400".
constexpr std::string_view UnitName(TUnit unit) noexcept {
    switch (unit) {
        case TUnit::None:
            return "";
        case TUnit::Bytes:
            return "bytes";
        case TUnit::ChannelMhz:
            return "MHz above 2400";
        case TUnit::Mhz:
            return "MHz";
        case TUnit::Dbm:
            return "dBm";
    }
    return "";
}

// A channel's frequency in MHz.
constexpr int ChannelMhz(int channel) noexcept {
    return kChannelBaseMhz + channel;
}

// Bits High down to Low of the word, named as the chip's datasheet names
// them. Bit 119 is the first bit of the first byte, bit 0 the last.
struct TWordBits {
    std::string_view Name;
    int High;
    int Low;

    constexpr int Width() const noexcept { return High - Low + 1; }
};

struct TChoice {
    std::string_view Word;   // on the command line and in JSON: "shockburst", "16", "-20"
    int Value;               // what TRadioSettings holds for it (see ChoiceValue)
    unsigned Code;           // its bits in the word
    std::string_view Shown;  // in the decode table: "ShockBurst", "16 MHz"
    // The configuration file: a save writes SaveKey as "1" for the choice
    // made and "0" for the others; a load that reads "1" under LoadKey makes
    // this choice. Where only one choice of two is read, its "0" makes the
    // other one. An empty key is not written or not read.
    std::string_view SaveKey;
    std::string_view LoadKey;
    // In the pictures of the word, where Shown does not read well there:
    // "8-bit CRC", "two channels". Empty: Shown.
    std::string_view Pictured{};

    constexpr std::string_view PictureText() const noexcept { return Pictured.empty() ? Shown : Pictured; }
};

// Where TRadioSettings keeps a setting's value: the text of a number, the
// five texts of an address, or the value of a choice (TChoice::Value) read
// and written through Get and Set. Make one with NumberIn, AddressIn,
// FlagIn, EnumIn or ChoiceIn.
struct TStorage {
    TTextMember Number = nullptr;
    TAddressMember Address = nullptr;
    int (*Get)(const TRadioSettings&) = nullptr;
    void (*Set)(TRadioSettings&, int) = nullptr;
    // Set by the choice helpers below. The build checks this flag and not
    // the two pointers: a function's address is no constant expression under
    // the sanitizers' instrumentation.
    bool Choice = false;
};

constexpr TStorage NumberIn(TTextMember text) noexcept {
    return {.Number = text};
}
constexpr TStorage AddressIn(TAddressMember texts) noexcept {
    return {.Address = texts};
}
// A choice of two kept as a flag: the value IfSet sets it, any other clears it.
template <TFlagMember Flag, int IfSet = 1, int IfClear = 0>
constexpr TStorage FlagIn() noexcept {
    return {.Get = [](const TRadioSettings& s) { return s.*Flag ? IfSet : IfClear; },
            .Set = [](TRadioSettings& s, int value) { s.*Flag = value == IfSet; },
            .Choice = true};
}
// A choice kept as an enum whose values are the choices' values.
template <auto Member>
constexpr TStorage EnumIn() noexcept {
    using TEnum = std::remove_cvref_t<decltype(std::declval<TRadioSettings&>().*Member)>;
    return {.Get = [](const TRadioSettings& s) { return static_cast<int>(s.*Member); },
            .Set = [](TRadioSettings& s, int value) { s.*Member = static_cast<TEnum>(value); },
            .Choice = true};
}
// A choice kept in some other way, through its own two functions.
constexpr TStorage ChoiceIn(int (*get)(const TRadioSettings&), void (*set)(TRadioSettings&, int)) noexcept {
    return {.Get = get, .Set = set, .Choice = true};
}

// A choice setting that can be switched off and keeps its choice while it
// is off: the CRC is off, or on with 8 or 16 bits, and its length stays in
// the word and the file while it is off.
struct TSwitch {
    std::string_view OffWord;  // the choice word that switches it off: "off"
    std::string_view Key;      // file key: "1" on, "0" off, written and read
    TWordBits Bit;             // set while on
    std::string_view OnShown;  // the bit in the decode table
    std::string_view OffShown;
    std::string_view KeptName;    // JSON name of the choice kept while off: "crc-length"
    TFlagMember On;               // where TRadioSettings keeps it
    std::string_view OnPictured;  // the bit in the pictures of the word
    std::string_view OffPictured;
};

struct TSettingRow {
    TSettingId Id;
    // The option's name; in JSON with "_" for "-". The JSON type follows
    // from the kind and the choice words (cli/JsonTypes.h): a choice whose
    // words are all numbers is a number, "on"/"off" and a switch a boolean.
    std::string_view Name;
    TSettingKind Kind;
    std::string_view Help;
    TFieldLimit Limit{};  // numbers
    // The configuration file: the section, and for numbers and addresses
    // their key. A setting with no section is not in the file.
    std::string_view Section{};
    std::string_view Key{};
    std::span<const TChoice> Choices{};  // choices, in the order they are listed
    const TSwitch* Switch = nullptr;
    TStorage Stored{};    // where TRadioSettings keeps the value
    TWordBits Bits{};     // the word field, as the decode table prints it
    int BitsPerUnit = 1;  // numbers: the word holds the value times this (8: bytes as bits)
    TUnit Unit = TUnit::None;
    // The value in words in the pictures of the word: Pictured comes before
    // a number in whole units or stands for an address; PicturedOdd comes
    // before bits that are not whole units or are above the limit.
    std::string_view Pictured{};
    std::string_view PicturedOdd{};
    // What a choice's code names, for a code that names none: "crystal frequency".
    std::string_view Noun{};
    // Another reading of the bits of the row before it: its option and that
    // row's exclude each other, and the file keeps only the other row.
    bool OtherReading = false;
};

namespace settings_detail {

inline constexpr TChoice kMode[] = {
    {"shockburst", 1, 1, "ShockBurst", "Shockburst", "Shockburst", ""},
    {"direct", 0, 0, "Direct Mode", "Direct Mode", "", ""},  // written for people, never read
};
inline constexpr TChoice kTwoChannel[] = {
    {"on", 1, 1, "on", "2 Channel Mode", "2 Channel Mode", "two channels"},
    {"off", 0, 0, "off", "", "", "one channel"},
};
// The CRC's length, kept while the CRC is off.
inline constexpr TChoice kCrcLength[] = {
    {"8", 8, 0, "8-bit", "8 Bit", "8 Bit", "8-bit CRC"},
    {"16", 16, 1, "16-bit", "16 Bit", "16 Bit", "16-bit CRC"},
};
inline constexpr TSwitch kCrcSwitch = {"off",    "CRCOnOff",   {"CRC_EN", 16, 16},        "on",
                                       "off",    "crc-length", &TRadioSettings::CRCOnOff, "CRC on",
                                       "CRC off"};
inline constexpr TChoice kDirection[] = {
    {"rx", 1, 1, "receive", "RX", "RX", ""},
    {"tx", 0, 0, "transmit", "TX", "TX", ""},
};
inline constexpr TChoice kCrystal[] = {
    {"4", 4, 0b000, "4 MHz", "4Mhz", "4Mhz", ""},      {"8", 8, 0b001, "8 MHz", "8Mhz", "8Mhz", ""},
    {"12", 12, 0b010, "12 MHz", "12Mhz", "12Mhz", ""}, {"16", 16, 0b011, "16 MHz", "16Mhz", "16Mhz", ""},
    {"20", 20, 0b100, "20 MHz", "20Mhz", "20Mhz", ""},
};
// The 0 dBm key is saved as "0dbm" and asked for as "0dBm", as the files in
// circulation have it; key names match without regard to case.
inline constexpr TChoice kPower[] = {
    {"-20", -20, 0b00, "-20 dBm", "-20dBm", "-20dBm", ""},
    {"-10", -10, 0b01, "-10 dBm", "-10dBm", "-10dBm", ""},
    {"-5", -5, 0b10, "-5 dBm", "-5dBm", "-5dBm", ""},
    {"0", 0, 0b11, "0 dBm", "0dbm", "0dBm", ""},
};
// 250 kbps sets bit 13 and 1 Mbps clears it: the tool's encoding, which the
// words and files made with it rely on (the chip reads the bit the other way,
// as the pictures of the word show it).
inline constexpr TChoice kRate[] = {
    {"250k", static_cast<int>(TDataRate::Kbps250), 1, "250 kbps (bit set)", "250 kbps", "250 kbps",
     "1 Mbps (chip)"},
    {"1m", static_cast<int>(TDataRate::Mbps1), 0, "1 Mbps (bit clear)", "1 Mbps", "",  // never read
     "250 kbps (chip)"},
};
// The same bit as the chip's datasheet reads it: set runs the chip at
// 1 Mbps, clear at 250 kbps. Not in the file, which keeps the rate above.
inline constexpr TChoice kChipRate[] = {
    {"250k", static_cast<int>(TDataRate::Kbps250), 0, "250 kbps (the chip's reading)", "", "", ""},
    {"1m", static_cast<int>(TDataRate::Mbps1), 1, "1 Mbps (the chip's reading)", "", "", ""},
};
inline constexpr TStorage kChipRateStorage = ChoiceIn(
    [](const TRadioSettings& s) { return static_cast<int>(ChipDataRate(s.DataRate)); },
    [](TRadioSettings& s, int value) { s.DataRate = ChoiceForChipRate(static_cast<TDataRate>(value)); });

}  // namespace settings_detail

// "Address Width" in the two channel sections holds the channel's address;
// the width is the key of the same name in "Address Width & Channel". The
// file format has always been so.
inline constexpr TSettingRow kSettingTable[kSettingCount] = {
    {.Id = TSettingId::Ch1Payload,
     .Name = "ch1-payload",
     .Kind = TSettingKind::Number,
     .Help = "Payload length of receive channel 1 in bytes, 0 to 31",
     .Limit = {0, 31, "Payload length is out of range !", ""},
     .Section = "RXChannel 1",
     .Key = "Payload length",
     .Stored = NumberIn(&TRadioSettings::RXChannel1PayloadLength),
     .Bits = {"DATA1_W", 111, 104},
     .BitsPerUnit = 8,
     .Unit = TUnit::Bytes,
     .Pictured = "channel 1 payload, ",
     .PicturedOdd = "channel 1 payload, "},
    {.Id = TSettingId::Ch1Address,
     .Name = "ch1-address",
     .Kind = TSettingKind::Address,
     .Help = "Address of receive channel 1: 10 hex digits, first byte first",
     .Section = "RXChannel 1",
     .Key = "Address Width",
     .Stored = AddressIn(&TRadioSettings::RXChannel1Address),
     .Bits = {"ADDR1", 63, 24},
     .Pictured = "channel 1 address"},
    {.Id = TSettingId::Ch2Payload,
     .Name = "ch2-payload",
     .Kind = TSettingKind::Number,
     .Help = "Payload length of receive channel 2 in bytes, 0 to 31",
     .Limit = {0, 31, "Payload length is out of range !", ""},
     .Section = "RXChannel 2",
     .Key = "Payload length",
     .Stored = NumberIn(&TRadioSettings::RXChannel2PayloadLength),
     .Bits = {"DATA2_W", 119, 112},
     .BitsPerUnit = 8,
     .Unit = TUnit::Bytes,
     .Pictured = "channel 2 payload, ",
     .PicturedOdd = "channel 2 payload, "},
    {.Id = TSettingId::Ch2Address,
     .Name = "ch2-address",
     .Kind = TSettingKind::Address,
     .Help = "Address of receive channel 2: 10 hex digits",
     .Section = "RXChannel 2",
     .Key = "Address Width",
     .Stored = AddressIn(&TRadioSettings::RXChannel2Address),
     .Bits = {"ADDR2", 103, 64},
     .Pictured = "channel 2 address"},
    {.Id = TSettingId::AddressWidth,
     .Name = "address-width",
     .Kind = TSettingKind::Number,
     .Help = "Address width in bytes, 0 to 5",
     .Limit = {0, 5, "Address Width is out of range !", "the 40 bits of an address"},
     .Section = "Address Width & Channel",
     .Key = "Address Width",
     .Stored = NumberIn(&TRadioSettings::AddressWidth),
     .Bits = {"ADDR_W", 23, 18},
     .BitsPerUnit = 8,
     .Unit = TUnit::Bytes,
     .Pictured = "address "},
    {.Id = TSettingId::RFChannel,
     .Name = "rf-channel",
     .Kind = TSettingKind::Number,
     .Help = "RF channel, 0 to 124 (2400 + N MHz)",
     .Limit = {0, 124, "RF Channel is out of range !", "124, the chip's last channel"},
     .Section = "Address Width & Channel",
     .Key = "RF Channel",
     .Stored = NumberIn(&TRadioSettings::RFChannel),
     .Bits = {"RF_CH", 7, 1},
     .Unit = TUnit::ChannelMhz},
    {.Id = TSettingId::Mode,
     .Name = "mode",
     .Kind = TSettingKind::Choice,
     .Help = "Communication mode",
     .Section = "Communication Mode",
     .Choices = settings_detail::kMode,
     .Stored = FlagIn<&TRadioSettings::Shockburst>(),
     .Bits = {"CM", 14, 14}},
    {.Id = TSettingId::TwoChannel,
     .Name = "two-channel",
     .Kind = TSettingKind::Choice,
     .Help = "Two-channel receive (channel 2 is 8 MHz above channel 1)",
     .Section = "Communication Mode",
     .Choices = settings_detail::kTwoChannel,
     .Stored = FlagIn<&TRadioSettings::TwoChannelReceiver>(),
     .Bits = {"RX2_EN", 15, 15}},
    {.Id = TSettingId::Crc,
     .Name = "crc",
     .Kind = TSettingKind::Choice,
     .Help = "CRC off, or on with 8 or 16 bits",
     .Section = "CRC",
     .Choices = settings_detail::kCrcLength,
     .Switch = &settings_detail::kCrcSwitch,
     .Stored = FlagIn<&TRadioSettings::CRC16Bit, 16, 8>(),
     .Bits = {"CRC_L", 17, 17}},
    {.Id = TSettingId::Direction,
     .Name = "direction",
     .Kind = TSettingKind::Choice,
     .Help = "Radio direction: receive or transmit",
     .Section = "Radio Direction",
     .Choices = settings_detail::kDirection,
     .Stored = FlagIn<&TRadioSettings::RX>(),
     .Bits = {"RXEN", 0, 0}},
    {.Id = TSettingId::Crystal,
     .Name = "crystal",
     .Kind = TSettingKind::Choice,
     .Help = "Crystal frequency in MHz",
     .Section = "Crystal Frequency",
     .Choices = settings_detail::kCrystal,
     .Stored = EnumIn<&TRadioSettings::CrystalFrequency>(),
     .Bits = {"XO_F", 12, 10},
     .Unit = TUnit::Mhz,
     .Noun = "crystal frequency"},
    {.Id = TSettingId::Power,
     .Name = "power",
     .Kind = TSettingKind::Choice,
     .Help = "Output power in dBm",
     .Section = "Output Power",
     .Choices = settings_detail::kPower,
     .Stored = EnumIn<&TRadioSettings::OutputPower>(),
     .Bits = {"RF_PWR", 9, 8},
     .Unit = TUnit::Dbm},
    {.Id = TSettingId::Rate,
     .Name = "rate",
     .Kind = TSettingKind::Choice,
     .Help = "Data rate (250k sets bit 13 of the word, 1m clears it)",
     .Section = "Data Rate",
     .Choices = settings_detail::kRate,
     .Stored = EnumIn<&TRadioSettings::DataRate>(),
     .Bits = {"RFDR_SB", 13, 13}},
    {.Id = TSettingId::ChipRate,
     .Name = "chip-rate",
     .Kind = TSettingKind::Choice,
     .Help = "Data rate as the chip runs it, by the datasheet (250k clears bit 13, 1m sets it); "
             "instead of --rate, whose choice the files keep",
     .Choices = settings_detail::kChipRate,
     .Stored = settings_detail::kChipRateStorage,
     .Bits = {"RFDR_SB", 13, 13},
     .OtherReading = true},
};

constexpr const TSettingRow& Setting(TSettingId id) noexcept {
    return kSettingTable[static_cast<std::size_t>(id)];
}

// Each row stands at the place of its id.
consteval bool RowsInIdOrder() {
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        if (static_cast<std::size_t>(kSettingTable[i].Id) != i) return false;
    }
    return true;
}
static_assert(RowsInIdOrder(), "kSettingTable: each row at the index of its id");

// The choice with this word, value or code in the word, or nullptr.
constexpr const TChoice* ChoiceByWord(TSettingId id, std::string_view word) noexcept {
    for (const TChoice& c : Setting(id).Choices) {
        if (c.Word == word) return &c;
    }
    return nullptr;
}
constexpr const TChoice* ChoiceByValue(TSettingId id, int value) noexcept {
    for (const TChoice& c : Setting(id).Choices) {
        if (c.Value == value) return &c;
    }
    return nullptr;
}
constexpr const TChoice* ChoiceByCode(TSettingId id, unsigned code) noexcept {
    for (const TChoice& c : Setting(id).Choices) {
        if (c.Code == code) return &c;
    }
    return nullptr;
}

// Each row says where TRadioSettings keeps its value, as its kind needs it.
consteval bool EveryRowStored() {
    for (const TSettingRow& row : kSettingTable) {
        const TStorage& stored = row.Stored;
        switch (row.Kind) {
            case TSettingKind::Number:
                if (stored.Number == nullptr) return false;
                break;
            case TSettingKind::Address:
                if (stored.Address == nullptr) return false;
                break;
            case TSettingKind::Choice:
                if (!stored.Choice) return false;
                break;
        }
    }
    return true;
}
static_assert(EveryRowStored(), "kSettingTable: each row says where TRadioSettings keeps it (.Stored)");

// The value of a choice setting as TRadioSettings holds it (its choices'
// Value); for a switched setting the choice kept while off.
inline int ChoiceValue(const TRadioSettings& settings, TSettingId id) {
    return Setting(id).Stored.Get(settings);
}
inline void SetChoiceValue(TRadioSettings& settings, TSettingId id, int value) {
    Setting(id).Stored.Set(settings, value);
}

// The text of a number setting, the five byte texts of an address setting.
inline const std::string& NumberText(const TRadioSettings& settings, TSettingId number) {
    return settings.*Setting(number).Stored.Number;
}
inline std::string& NumberText(TRadioSettings& settings, TSettingId number) {
    return settings.*Setting(number).Stored.Number;
}
inline const TAddressTexts& AddressTexts(const TRadioSettings& settings, TSettingId address) {
    return settings.*Setting(address).Stored.Address;
}
inline TAddressTexts& AddressTexts(TRadioSettings& settings, TSettingId address) {
    return settings.*Setting(address).Stored.Address;
}

// Whether a setting with a switch is on (a setting without one always is).
inline bool SwitchedOn(const TRadioSettings& settings, TSettingId id) {
    const TSwitch* on = Setting(id).Switch;
    return on == nullptr || settings.*(on->On);
}
inline void SetSwitchedOn(TRadioSettings& settings, TSettingId id, bool on) {
    if (const TSwitch* sw = Setting(id).Switch) settings.*(sw->On) = on;
}

}  // namespace nrf
