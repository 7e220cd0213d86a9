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
#include <iterator>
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

enum class TSettingKind : std::uint8_t {
    Number,   // a decimal text as typed, checked against its limits
    Address,  // five hex byte texts, index 0 first
    Choice,   // one of the row's choices
};

// A number's range, and the window's box text for a value above it.
// Longest is the longest text a settings link may give for it: as many
// characters as the window's field takes, or 10 where the field takes any.
struct TFieldLimit {
    int Min = 0;
    int Max = 0;
    const char* Message = "";
    std::size_t Longest = 0;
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
    std::string_view Word{};   // on the command line and in JSON: "shockburst", "16", "-20"
    int Value = 0;             // what TRadioSettings holds for it (see ChoiceValue)
    unsigned Code = 0;         // its bits in the word
    std::string_view Shown{};  // in the decode table: "ShockBurst", "16 MHz"
    // The configuration file: a save writes SaveKey as "1" for the choice
    // made and "0" for the others; a load that reads "1" under LoadKey makes
    // this choice. Where only one choice of two is read, its "0" makes the
    // other one. An empty key is not written or not read.
    std::string_view SaveKey{};
    std::string_view LoadKey{};
    // In the pictures of the word, where Shown does not read well there:
    // "8-bit CRC", "two channels". Empty: Shown.
    std::string_view Pictured{};
    // The tool tip's words for this choice, where the row's tip names the
    // choice made ({choice}): "Direct Mode.".
    std::string_view Tip{};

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
    TFlagMember On = nullptr;     // where TRadioSettings keeps it
    std::string_view OnPictured;  // the bit in the pictures of the word
    std::string_view OffPictured;
    std::string_view Tip;  // the check box's tool tip, after its bit (see TSettingRow::Tip)
};

// How the pictures of the word and the decoder's findings put a value in
// words.
struct TValueWords {
    // Pictured comes before a number in whole units or stands for an
    // address; PicturedOdd comes before bits that are not whole units or are
    // above the limit.
    std::string_view Pictured{};
    std::string_view PicturedOdd{};
    // What a choice's code names, for a code that names none: "crystal frequency".
    std::string_view Noun{};
    // The largest value, in the finding for a word above it: "the 40 bits of
    // an address" (empty where the word's bits cannot go above it).
    std::string_view Beyond{};
};

struct TSettingRow {
    TSettingId Id;
    // The option's name; in JSON with "_" for "-". The JSON type follows
    // from the kind and the choice words (formats/JsonTypes.h): a choice whose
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
    TValueWords Words{};
    // What the window's tool tip says of the setting. For a number or a
    // choice it follows the place of the bits ("Byte 14 of the word, bits 12
    // to 10 (XO_F)"); for an address it names the address and the byte's
    // place follows. In it, {bits} stands for the row's bits ("bits 12 to
    // 10"), {switch} for the switch's bit, {codes} for each choice's code
    // and its Shown ("00 = -20 dBm, 01 = -10 dBm"), {code} and {choice} for
    // the code and the Tip of the choice the control makes. Each row the
    // window shows has one.
    std::string_view Tip{};
    // Another reading of the bits of the row before it: its option and that
    // row's exclude each other, and the file keeps only the other row.
    bool OtherReading = false;
};

namespace settings_detail {

inline constexpr TChoice kMode[] = {
    {.Word = "shockburst",
     .Value = 1,
     .Code = 1,
     .Shown = "ShockBurst",
     .SaveKey = "Shockburst",
     .LoadKey = "Shockburst",
     .Tip = "ShockBurst mode; the chip adds the preamble itself."},
    {.Word = "direct",
     .Value = 0,
     .Code = 0,
     .Shown = "Direct Mode",
     .SaveKey = "Direct Mode",
     .LoadKey = "",  // written for people, never read
     .Tip = "Direct Mode."},
};
inline constexpr TChoice kTwoChannel[] = {
    {.Word = "on",
     .Value = 1,
     .Code = 1,
     .Shown = "on",
     .SaveKey = "2 Channel Mode",
     .LoadKey = "2 Channel Mode",
     .Pictured = "two channels"},
    {.Word = "off", .Value = 0, .Code = 0, .Shown = "off", .Pictured = "one channel"},
};
// The CRC's length, kept while the CRC is off.
inline constexpr TChoice kCrcLength[] = {
    {.Word = "8",
     .Value = 8,
     .Code = 0,
     .Shown = "8-bit",
     .SaveKey = "8 Bit",
     .LoadKey = "8 Bit",
     .Pictured = "8-bit CRC"},
    {.Word = "16",
     .Value = 16,
     .Code = 1,
     .Shown = "16-bit",
     .SaveKey = "16 Bit",
     .LoadKey = "16 Bit",
     .Pictured = "16-bit CRC"},
};
inline constexpr TSwitch kCrcSwitch = {
    .OffWord = "off",
    .Key = "CRCOnOff",
    .Bit = {"CRC_EN", 16, 16},
    .OnShown = "on",
    .OffShown = "off",
    .KeptName = "crc-length",
    .On = &TRadioSettings::CRCOnOff,
    .OnPictured = "CRC on",
    .OffPictured = "CRC off",
    .Tip = ": 1 = the chip computes and checks the CRC; its length is {bits}.",
};
inline constexpr TChoice kDirection[] = {
    {.Word = "rx", .Value = 1, .Code = 1, .Shown = "receive", .SaveKey = "RX", .LoadKey = "RX"},
    {.Word = "tx", .Value = 0, .Code = 0, .Shown = "transmit", .SaveKey = "TX", .LoadKey = "TX"},
};
inline constexpr TChoice kCrystal[] = {
    {.Word = "4", .Value = 4, .Code = 0b000, .Shown = "4 MHz", .SaveKey = "4Mhz", .LoadKey = "4Mhz"},
    {.Word = "8", .Value = 8, .Code = 0b001, .Shown = "8 MHz", .SaveKey = "8Mhz", .LoadKey = "8Mhz"},
    {.Word = "12", .Value = 12, .Code = 0b010, .Shown = "12 MHz", .SaveKey = "12Mhz", .LoadKey = "12Mhz"},
    {.Word = "16", .Value = 16, .Code = 0b011, .Shown = "16 MHz", .SaveKey = "16Mhz", .LoadKey = "16Mhz"},
    {.Word = "20", .Value = 20, .Code = 0b100, .Shown = "20 MHz", .SaveKey = "20Mhz", .LoadKey = "20Mhz"},
};
// The 0 dBm key is saved as "0dbm" and asked for as "0dBm", as the files in
// circulation have it; key names match without regard to case.
inline constexpr TChoice kPower[] = {
    {.Word = "-20", .Value = -20, .Code = 0b00, .Shown = "-20 dBm", .SaveKey = "-20dBm", .LoadKey = "-20dBm"},
    {.Word = "-10", .Value = -10, .Code = 0b01, .Shown = "-10 dBm", .SaveKey = "-10dBm", .LoadKey = "-10dBm"},
    {.Word = "-5", .Value = -5, .Code = 0b10, .Shown = "-5 dBm", .SaveKey = "-5dBm", .LoadKey = "-5dBm"},
    {.Word = "0", .Value = 0, .Code = 0b11, .Shown = "0 dBm", .SaveKey = "0dbm", .LoadKey = "0dBm"},
};
// 250 kbps sets bit 13 and 1 Mbps clears it: the tool's encoding, which the
// words and files made with it rely on (the chip reads the bit the other way,
// as the pictures of the word show it).
inline constexpr TChoice kRate[] = {
    {.Word = "250k",
     .Value = static_cast<int>(TDataRate::Kbps250),
     .Code = 1,
     .Shown = "250 kbps (bit set)",
     .SaveKey = "250 kbps",
     .LoadKey = "250 kbps",
     .Pictured = "1 Mbps (chip)"},
    {.Word = "1m",
     .Value = static_cast<int>(TDataRate::Mbps1),
     .Code = 0,
     .Shown = "1 Mbps (bit clear)",
     .SaveKey = "1 Mbps",
     .LoadKey = "",  // never read
     .Pictured = "250 kbps (chip)"},
};
// The same bit as the chip's datasheet reads it: set runs the chip at
// 1 Mbps, clear at 250 kbps. Not in the file, which keeps the rate above.
inline constexpr TChoice kChipRate[] = {
    {.Word = "250k",
     .Value = static_cast<int>(TDataRate::Kbps250),
     .Code = 0,
     .Shown = "250 kbps (the chip's reading)"},
    {.Word = "1m",
     .Value = static_cast<int>(TDataRate::Mbps1),
     .Code = 1,
     .Shown = "1 Mbps (the chip's reading)"},
};
inline constexpr TStorage kChipRateStorage = ChoiceIn(
    [](const TRadioSettings& s) { return static_cast<int>(ChipDataRate(s.DataRate)); },
    [](TRadioSettings& s, int value) { s.DataRate = ChoiceForChipRate(static_cast<TDataRate>(value)); });

inline constexpr std::string_view kPayloadTip1 =
    ": payload length of receive channel 1"
    " in bits, that is this number of bytes \u00D7 8.\n"
    "The field holds 8 bits, so at most 31 bytes (248 bits) can be stated. A ShockBurst packet holds "
    "at most 256 bits of address, payload and CRC together\n"
    "(25 bytes of payload with a 5-byte address and a 16-bit CRC). Decimal; $ or 0x for hexadecimal.";
inline constexpr std::string_view kPayloadTip2 =
    ": payload length of receive channel 2"
    " in bits, that is this number of bytes \u00D7 8.\n"
    "The field holds 8 bits, so at most 31 bytes (248 bits) can be stated. A ShockBurst packet holds "
    "at most 256 bits of address, payload and CRC together\n"
    "(25 bytes of payload with a 5-byte address and a 16-bit CRC). Decimal; $ or 0x for hexadecimal.";

}  // namespace settings_detail

// "Address Width" in the two channel sections holds the channel's address;
// the width is the key of the same name in "Address Width & Channel". The
// file format has always been so.
inline constexpr TSettingRow kSettingTable[] = {
    {.Id = TSettingId::Ch1Payload,
     .Name = "ch1-payload",
     .Kind = TSettingKind::Number,
     .Help = "Payload length of receive channel 1 in bytes, 0 to 31",
     .Limit = {.Min = 0, .Max = 31, .Message = "Payload length is out of range !", .Longest = 3},
     .Section = "RXChannel 1",
     .Key = "Payload length",
     .Stored = NumberIn(&TRadioSettings::RXChannel1PayloadLength),
     .Bits = {"DATA1_W", 111, 104},
     .BitsPerUnit = 8,
     .Unit = TUnit::Bytes,
     .Words = {.Pictured = "channel 1 payload, ", .PicturedOdd = "channel 1 payload, "},
     .Tip = settings_detail::kPayloadTip1},
    {.Id = TSettingId::Ch1Address,
     .Name = "ch1-address",
     .Kind = TSettingKind::Address,
     .Help = "Address of receive channel 1: 10 hex digits, first byte first",
     .Section = "RXChannel 1",
     .Key = "Address Width",
     .Stored = AddressIn(&TRadioSettings::RXChannel1Address),
     .Bits = {"ADDR1", 63, 24},
     .Words = {.Pictured = "channel 1 address"},
     .Tip = "Receive address of channel 1"},
    {.Id = TSettingId::Ch2Payload,
     .Name = "ch2-payload",
     .Kind = TSettingKind::Number,
     .Help = "Payload length of receive channel 2 in bytes, 0 to 31",
     .Limit = {.Min = 0, .Max = 31, .Message = "Payload length is out of range !", .Longest = 3},
     .Section = "RXChannel 2",
     .Key = "Payload length",
     .Stored = NumberIn(&TRadioSettings::RXChannel2PayloadLength),
     .Bits = {"DATA2_W", 119, 112},
     .BitsPerUnit = 8,
     .Unit = TUnit::Bytes,
     .Words = {.Pictured = "channel 2 payload, ", .PicturedOdd = "channel 2 payload, "},
     .Tip = settings_detail::kPayloadTip2},
    {.Id = TSettingId::Ch2Address,
     .Name = "ch2-address",
     .Kind = TSettingKind::Address,
     .Help = "Address of receive channel 2: 10 hex digits",
     .Section = "RXChannel 2",
     .Key = "Address Width",
     .Stored = AddressIn(&TRadioSettings::RXChannel2Address),
     .Bits = {"ADDR2", 103, 64},
     .Words = {.Pictured = "channel 2 address"},
     .Tip = "Receive address of channel 2"},
    {.Id = TSettingId::AddressWidth,
     .Name = "address-width",
     .Kind = TSettingKind::Number,
     .Help = "Address width in bytes, 0 to 5",
     .Limit = {.Min = 0, .Max = 5, .Message = "Address Width is out of range !", .Longest = 3},
     .Section = "Address Width & Channel",
     .Key = "Address Width",
     .Stored = NumberIn(&TRadioSettings::AddressWidth),
     .Bits = {"ADDR_W", 23, 18},
     .BitsPerUnit = 8,
     .Unit = TUnit::Bytes,
     .Words = {.Pictured = "address ", .Beyond = "the 40 bits of an address"},
     .Tip = ": address width in bits, that is this number of bytes \u00D7 8.\n"
            "At most 5 bytes (40 bits). Decimal; $ or 0x for hexadecimal."},
    {.Id = TSettingId::RFChannel,
     .Name = "rf-channel",
     .Kind = TSettingKind::Number,
     .Help = "RF channel, 0 to 124 (2400 + N MHz)",
     .Limit = {.Min = 0, .Max = 124, .Message = "RF Channel is out of range !", .Longest = 10},
     .Section = "Address Width & Channel",
     .Key = "RF Channel",
     .Stored = NumberIn(&TRadioSettings::RFChannel),
     .Bits = {"RF_CH", 7, 1},
     .Unit = TUnit::ChannelMhz,
     .Words = {.Beyond = "124, the chip's last channel"},
     .Tip = ": RF channel; frequency = 2400 MHz + channel \u00D7 1 MHz.\n"
            "The chip has 125 channels, 0 to 124. Some countries restrict the upper channels "
            "(above 83 lies outside 2400 to 2483.5 MHz).\n"
            "With two-channel receive, channel 2 listens 8 MHz above this one."},
    {.Id = TSettingId::Mode,
     .Name = "mode",
     .Kind = TSettingKind::Choice,
     .Help = "Communication mode",
     .Section = "Communication Mode",
     .Choices = settings_detail::kMode,
     .Stored = FlagIn<&TRadioSettings::Shockburst>(),
     .Bits = {"CM", 14, 14},
     .Tip =
         " = {code}: {choice}\n"
         "In Direct Mode the chip reads only the last two bytes of the word (bits 15 to 0) and ignores the "
         "address, width and payload fields."},
    {.Id = TSettingId::TwoChannel,
     .Name = "two-channel",
     .Kind = TSettingKind::Choice,
     .Help = "Two-channel receive (channel 2 is 8 MHz above channel 1)",
     .Section = "Communication Mode",
     .Choices = settings_detail::kTwoChannel,
     .Stored = FlagIn<&TRadioSettings::TwoChannelReceiver>(),
     .Bits = {"RX2_EN", 15, 15},
     .Tip = ": 1 = two-channel receive; channel 2 listens 8 MHz above channel 1 (RF channel)."},
    {.Id = TSettingId::Crc,
     .Name = "crc",
     .Kind = TSettingKind::Choice,
     .Help = "CRC off, or on with 8 or 16 bits",
     .Section = "CRC",
     .Choices = settings_detail::kCrcLength,
     .Switch = &settings_detail::kCrcSwitch,
     .Stored = FlagIn<&TRadioSettings::CRC16Bit, 16, 8>(),
     .Bits = {"CRC_L", 17, 17},
     .Tip = ": 0 = 8-bit CRC, 1 = 16-bit CRC. Used only while CRC is on ({switch})."},
    {.Id = TSettingId::Direction,
     .Name = "direction",
     .Kind = TSettingKind::Choice,
     .Help = "Radio direction: receive or transmit",
     .Section = "Radio Direction",
     .Choices = settings_detail::kDirection,
     .Stored = FlagIn<&TRadioSettings::RX>(),
     .Bits = {"RXEN", 0, 0},
     .Tip = ": {codes}.\n"
            "The include file's TX_MODE and RX_MODE are byte 15 with this bit cleared and set."},
    {.Id = TSettingId::Crystal,
     .Name = "crystal",
     .Kind = TSettingKind::Choice,
     .Help = "Crystal frequency in MHz",
     .Section = "Crystal Frequency",
     .Choices = settings_detail::kCrystal,
     .Stored = EnumIn<&TRadioSettings::CrystalFrequency>(),
     .Bits = {"XO_F", 12, 10},
     .Unit = TUnit::Mhz,
     .Words = {.Noun = "crystal frequency"},
     .Tip = ": the crystal on the board.\n"
            "{codes}. 1 Mbps needs a 16 MHz crystal."},
    {.Id = TSettingId::Power,
     .Name = "power",
     .Kind = TSettingKind::Choice,
     .Help = "Output power in dBm",
     .Section = "Output Power",
     .Choices = settings_detail::kPower,
     .Stored = EnumIn<&TRadioSettings::OutputPower>(),
     .Bits = {"RF_PWR", 9, 8},
     .Unit = TUnit::Dbm,
     .Tip = ": RF output power.\n"
            "{codes}."},
    {.Id = TSettingId::Rate,
     .Name = "rate",
     .Kind = TSettingKind::Choice,
     .Help = "Data rate (250k sets bit 13 of the word, 1m clears it)",
     .Section = "Data Rate",
     .Choices = settings_detail::kRate,
     .Stored = EnumIn<&TRadioSettings::DataRate>(),
     .Bits = {"RFDR_SB", 13, 13},
     .Tip = ": on-air data rate.\n"
            "Note: this tool sets the bit for \"250 kbps\" and clears it for \"1 Mbps\", and keeps doing "
            "so on purpose so that its words stay as they always were.\n"
            "The chip itself reads 0 as 250 kbps and 1 as 1 Mbps, so the chip runs at the other rate "
            "than the one chosen here. 1 Mbps needs a 16 MHz crystal."},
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

inline constexpr std::size_t kSettingCount = std::size(kSettingTable);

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

// Each setting the window shows explains itself in its tool tip; the chip's
// reading of the rate bit is the command-line tool's alone. (A switch's tip
// is checked by a test: the sanitizers' builds cannot compare its address
// here.)
consteval bool EveryShownRowExplained() {
    for (const TSettingRow& row : kSettingTable) {
        if (!row.OtherReading && row.Tip.empty()) return false;
    }
    return true;
}
static_assert(EveryShownRowExplained(), "kSettingTable: each row the window shows has its tool tip (.Tip)");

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
