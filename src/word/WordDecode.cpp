#include "word/WordDecode.h"

#include <cstdio>

namespace nrf {

namespace {

int HexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSeparator(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

// Printable characters are shown as themselves, others by their code, so a
// message never carries a control character to the terminal.
std::string Shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    char buf[16];
    if (u >= 0x20 && u < 0x7F) {
        std::snprintf(buf, sizeof buf, "'%c'", c);
    } else {
        std::snprintf(buf, sizeof buf, "0x%02X", u);
    }
    return buf;
}

struct Group {
    std::size_t Position;  // 1-based, where the group starts (its "0x" if any)
    bool Prefixed;
    std::string Digits;
};

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 20;  // long enough to recognise, short enough to read
    std::string out = "'";
    out.append(text.substr(0, kShown));
    if (text.size() > kShown) out.append("...");
    out.push_back('\'');
    return out;
}

std::vector<Group> SplitGroups(std::string_view text) {
    std::vector<Group> groups;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        Group g{i + 1, false, {}};
        if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            g.Prefixed = true;
            i += 2;
        }
        for (; i < text.size() && !IsSeparator(text[i]); ++i) {
            if (HexValue(text[i]) < 0) {
                throw EWordTextError("unexpected character " + Shown(text[i]) + " at position " +
                                     std::to_string(i + 1));
            }
            g.Digits.push_back(text[i]);
        }
        if (g.Prefixed && g.Digits.empty()) {
            throw EWordTextError("no hex digits after '0x' at position " + std::to_string(g.Position));
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

// The Bits form: exactly 120 binary digits, however grouped, no "0x".
bool ReadAsBits(const std::vector<Group>& groups, TWordBytes& bytes) {
    std::size_t count = 0;
    for (const Group& g : groups) {
        if (g.Prefixed) return false;
        for (char c : g.Digits) {
            if (c != '0' && c != '1') return false;
        }
        count += g.Digits.size();
    }
    if (count != 120) return false;
    bytes.fill(0);
    std::size_t k = 0;
    for (const Group& g : groups) {
        for (char c : g.Digits) {
            bytes[k / 8] =
                static_cast<std::uint8_t>((static_cast<unsigned>(bytes[k / 8]) << 1) | (c == '1' ? 1u : 0u));
            ++k;
        }
    }
    return true;
}

std::string Hex2(unsigned v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    return {kHex[(v >> 4) & 0xFu], kHex[v & 0xFu]};
}

// A C initializer, "{0x00, 0x20, ...}" with or without a ";" after it: the
// braces (and the ";") become blanks, so that positions in messages still
// count from the text as given.
std::string WithoutBraces(std::string_view text) {
    std::string out(text);
    const std::size_t first = out.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || out[first] != '{') return out;
    std::size_t last = out.find_last_not_of(" \t\r\n");
    if (out[last] == ';' && last > first) {
        out[last] = ' ';
        last = out.find_last_not_of(" \t\r\n");
    }
    if (out[last] != '}' || last == first) {
        throw EWordTextError("'{' at position " + std::to_string(first + 1) + " has no closing '}'");
    }
    out[first] = ' ';
    out[last] = ' ';
    return out;
}

}  // namespace

TWordBytes ParseWordText(std::string_view text) {
    const std::string unbraced = WithoutBraces(text);
    const std::vector<Group> groups = SplitGroups(unbraced);
    TWordBytes bytes{};
    if (ReadAsBits(groups, bytes)) return bytes;

    std::size_t found = 0;
    for (const Group& g : groups) {
        if (g.Digits.size() % 2 != 0) {
            throw EWordTextError("odd number of hex digits in " + Quoted(g.Digits) + " at position " +
                                 std::to_string(g.Position + (g.Prefixed ? 2 : 0)));
        }
        found += g.Digits.size() / 2;
    }
    if (found != bytes.size()) {
        throw EWordTextError("expected 15 bytes of hex, found " + std::to_string(found));
    }
    std::size_t b = 0;
    for (const Group& g : groups) {
        for (std::size_t k = 0; k < g.Digits.size(); k += 2) {
            bytes[b++] = static_cast<std::uint8_t>(HexValue(g.Digits[k]) * 16 + HexValue(g.Digits[k + 1]));
        }
    }
    return bytes;
}

std::uint64_t WordBits(const TWordBytes& bytes, const TWordBits& field) noexcept {
    std::uint64_t value = 0;
    for (int bit = field.High; bit >= field.Low; --bit) {
        const std::size_t at = static_cast<std::size_t>(119 - bit);  // bit 119 is the first of byte 0
        value = (value << 1) | ((static_cast<unsigned>(bytes[at / 8]) >> (7 - at % 8)) & 1u);
    }
    return value;
}

TWordBytes WordBytes(const TConfigWord& word) {
    return ParseWordText(word.ByteCode);
}

TDecodedWord DecodeConfigWord(const TWordBytes& bytes) {
    TDecodedWord out;
    TRadioSettings& s = out.Settings;

    auto report = [&out](TSettingId field, unsigned raw, std::string message) {
        out.Findings.push_back({field, raw, std::move(message)});
    };
    // A payload length in bits back to whole bytes; 8 bits hold at most 31.
    auto payload = [&report](TSettingId field, unsigned bits) {
        if (bits % 8 != 0) {
            report(field, bits,
                   std::to_string(bits) + " bits is not a whole number of bytes; decoded as " +
                       std::to_string(bits / 8));
        }
        return std::to_string(bits / 8);
    };

    s.RXChannel2PayloadLength = payload(TSettingId::Ch2Payload, bytes[0]);
    s.RXChannel1PayloadLength = payload(TSettingId::Ch1Payload, bytes[1]);
    for (std::size_t i = 0; i < 5; ++i) {
        s.RXChannel2Address[i] = Hex2(bytes[2 + i]);
        s.RXChannel1Address[i] = Hex2(bytes[7 + i]);
    }

    const unsigned widthBits = bytes[12] >> 2;
    s.AddressWidth = std::to_string(widthBits / 8);
    if (widthBits % 8 != 0) {
        report(TSettingId::AddressWidth, widthBits,
               std::to_string(widthBits) + " bits is not a whole number of bytes; decoded as " +
                   std::to_string(widthBits / 8));
    } else if (widthBits > 40) {
        report(TSettingId::AddressWidth, widthBits,
               std::to_string(widthBits) + " bits is more than the 40 bits of an address; decoded as " +
                   std::to_string(widthBits / 8));
    }
    s.CRC16Bit = (bytes[12] & 0x02u) != 0;
    s.CRCOnOff = (bytes[12] & 0x01u) != 0;

    const unsigned b13 = bytes[13];
    s.TwoChannelReceiver = (b13 & 0x80u) != 0;
    s.Shockburst = (b13 & 0x40u) != 0;
    // The tool's own reading of bit 13, the one BuildConfigWord writes.
    s.DataRate = static_cast<TDataRate>(ChoiceByCode(TSettingId::Rate, (b13 >> 5) & 1u)->Value);
    const unsigned crystal = (b13 >> 2) & 0x7u;
    if (const TChoice* c = ChoiceByCode(TSettingId::Crystal, crystal)) {
        s.CrystalFrequency = static_cast<TCrystalFrequency>(c->Value);
    } else {
        const std::string code{static_cast<char>('0' + ((crystal >> 2) & 1u)),
                               static_cast<char>('0' + ((crystal >> 1) & 1u)),
                               static_cast<char>('0' + (crystal & 1u))};
        report(TSettingId::Crystal, crystal,
               "code " + code + " names no crystal frequency; decoded as 16 MHz");
    }
    // Every code of one bit names a rate, and every code of two bits a power.
    s.OutputPower = static_cast<TOutputPower>(ChoiceByCode(TSettingId::Power, b13 & 0x3u)->Value);

    const unsigned channel = bytes[14] >> 1;
    s.RFChannel = std::to_string(channel);
    if (channel > 124) {
        report(TSettingId::RFChannel, channel,
               std::to_string(channel) + " is above 124, the chip's last channel");
    }
    s.RX = (bytes[14] & 0x01u) != 0;
    return out;
}

}  // namespace nrf
