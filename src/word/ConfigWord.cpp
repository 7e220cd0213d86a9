#include "word/ConfigWord.h"

#include <array>
#include <cstring>
#include <string_view>

#include "word/IntConv.h"
#include "word/SettingTable.h"
#include "word/TextForms.h"

namespace nrf {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// The value of every character as a hex digit, 16 for any other: one load
// per digit.
struct HexValueTable {
    std::uint8_t values[256];
    constexpr HexValueTable() : values{} {
        for (unsigned c = 0; c < 256; ++c) {
            const int v = HexDigitValue(static_cast<char>(c));
            values[c] = static_cast<std::uint8_t>(v < 0 ? 16 : v);
        }
    }
    unsigned operator[](char c) const noexcept { return values[static_cast<unsigned char>(c)]; }
};
constexpr HexValueTable kHexValue;

// Low 8 bits of an address byte text read as hexadecimal ("$" + text).
[[gnu::noinline]] std::uint8_t AddressByteSlow(const std::string& text) {
    return static_cast<std::uint8_t>(StrToInt("$" + text) & 0xFF);
}
inline std::uint8_t AddressByte(const std::string& text) {
    // One or two hex digits, as typed in the window, need no general parse.
    if (text.size() == 2) {
        const unsigned hi = kHexValue[text[0]], lo = kHexValue[text[1]];
        if ((hi | lo) < 16) return static_cast<std::uint8_t>(hi * 16 + lo);
    } else if (text.size() == 1) {
        if (const unsigned v = kHexValue[text[0]]; v < 16) return static_cast<std::uint8_t>(v);
    }
    return AddressByteSlow(text);
}

// A number text read by the integer conversion rule. One to three decimal
// digits, as the window's number fields hold them, need no general parse.
inline std::int32_t Number(const std::string& text) {
    const std::size_t n = text.size();
    if (n >= 1 && n <= 3) {
        std::int32_t value = 0;
        bool digits = true;
        for (std::size_t i = 0; i < n; ++i) {
            const auto d = static_cast<unsigned>(text[i]) - unsigned{'0'};
            digits = digits && d < 10;
            value = value * 10 + static_cast<std::int32_t>(d);
        }
        if (digits) return value;
    }
    return StrToInt(text);
}

// The eight binary digits of every byte value, most significant first.
struct BinaryDigitTable {
    char digits[256][8];
    constexpr BinaryDigitTable() : digits{} {
        for (unsigned v = 0; v < 256; ++v)
            for (unsigned k = 0; k < 8; ++k) digits[v][k] = ((v >> (7 - k)) & 1u) ? '1' : '0';
    }
};
constexpr BinaryDigitTable kBinary;

// Multiplication in unsigned arithmetic: the low bits wrap, nothing overflows.
std::uint32_t TimesEight(std::int32_t value) {
    return static_cast<std::uint32_t>(value) * 8u;
}

// The word codes of a choice setting indexed by value + 20, from the settings
// table at compile time: one load per code, as a switch would compile to.
// The values run from -20 (dBm) to 20 (MHz).
constexpr int kLowestValue = -20;
using TCodesByValue = std::array<std::uint8_t, 41>;
consteval TCodesByValue CodesByValue(TSettingId id) {
    TCodesByValue codes{};
    for (const TChoice& c : Setting(id).Choices) {
        if (c.Value < kLowestValue || c.Value - kLowestValue >= static_cast<int>(codes.size()))
            throw "value off the table";
        codes[static_cast<std::size_t>(c.Value - kLowestValue)] = static_cast<std::uint8_t>(c.Code);
    }
    return codes;
}
constexpr TCodesByValue kRateCodes = CodesByValue(TSettingId::Rate);
constexpr TCodesByValue kCrystalCodes = CodesByValue(TSettingId::Crystal);
constexpr TCodesByValue kPowerCodes = CodesByValue(TSettingId::Power);

unsigned Code(const TCodesByValue& codes, int value) noexcept {
    return codes[static_cast<std::size_t>(value - kLowestValue)];
}

}  // namespace

TConfigWord BuildConfigWord(const TRadioSettings& s) {
    std::array<std::uint8_t, 15> bytes{};

    // The conversions run in this order so that the first bad field in it
    // is the one reported.
    const auto rfChannel = static_cast<std::uint32_t>(Number(s.RFChannel));
    bytes[14] = static_cast<std::uint8_t>(((rfChannel & 0x7Fu) << 1) | (s.RX ? 1u : 0u));

    // The codes of the rate (250 kbps sets bit 13), crystal and power are
    // those of the settings table.
    bytes[13] = static_cast<std::uint8_t>((s.TwoChannelReceiver ? 0x80u : 0u) | (s.Shockburst ? 0x40u : 0u) |
                                          (Code(kRateCodes, static_cast<int>(s.DataRate)) << 5) |
                                          (Code(kCrystalCodes, static_cast<int>(s.CrystalFrequency)) << 2) |
                                          Code(kPowerCodes, static_cast<int>(s.OutputPower)));

    const std::uint32_t widthBits = TimesEight(Number(s.AddressWidth));
    bytes[12] = static_cast<std::uint8_t>(((widthBits & 0x3Fu) << 2) | (s.CRC16Bit ? 2u : 0u) |
                                          (s.CRCOnOff ? 1u : 0u));

    for (std::size_t i = 0; i < 5; ++i) bytes[7 + i] = AddressByte(s.RXChannel1Address[i]);
    for (std::size_t i = 0; i < 5; ++i) bytes[2 + i] = AddressByte(s.RXChannel2Address[i]);

    bytes[1] = static_cast<std::uint8_t>(TimesEight(Number(s.RXChannel1PayloadLength)) & 0xFFu);
    bytes[0] = static_cast<std::uint8_t>(TimesEight(Number(s.RXChannel2PayloadLength)) & 0xFFu);

    // The three texts are written on the stack and copied once each: no
    // string is filled first and written over after.
    char bits[120];
    char byteCode[45];
    char cArray[88];
    for (std::size_t b = 0; b < 15; ++b) {
        const unsigned v = bytes[b];
        std::memcpy(&bits[b * 8], kBinary.digits[v], 8);
        const char hi = kHex[v >> 4];
        const char lo = kHex[v & 0xFu];
        char* code = &byteCode[b * 3];
        code[0] = ' ';
        code[1] = hi;
        code[2] = lo;
        char* item = &cArray[b * 6];
        item[0] = '0';
        item[1] = 'x';
        item[2] = hi;
        item[3] = lo;
        if (b < 14) {
            item[4] = ',';
            item[5] = ' ';
        }
    }
    TConfigWord word;
    word.Bits.assign(bits, sizeof bits);
    word.ByteCode.assign(byteCode, sizeof byteCode);
    word.CArray.assign(cArray, sizeof cArray);
    word.ChannelByte = bytes[14];
    return word;
}

}  // namespace nrf
