/*
 * Turns a configuration word, or the settings decoded from one, into the text that commands print,
 * and settings into the text of a new configuration file. WordText, DecodeJson and DecodeTable
 * work from their arguments alone; the two JSON forms share JsonObject, which escapes keys and
 * string values through JsonString. NewConfigFileText instead saves into a temporary folder and
 * reads the file back, so that its text is exactly what SaveConfiguration writes.
 */
#include "cli/Formats.h"

#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "files/ConfigFile.h"
#ifdef _WIN32
#include <random>

#include "files/PathsWin32.h"
#endif

namespace nrf::cli {

namespace {

// A path as the file layer takes it: UTF-8 (std::filesystem would give the
// ANSI code page on Windows).
std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    return win32::WideToUtf8(path.wstring());
#else
    return path.string();
#endif
}

#ifdef _WIN32
// Windows has no mkdtemp: a folder with a random name, made by std::filesystem.
std::filesystem::path NewTempFolder() {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = base / ("nrf2401-" + std::to_string(random()));
        std::error_code error;
        // create_directory returns false without an error when the name is already there, which
        // leads to another attempt with a new number; a real error throws at once. A folder that
        // was there before must not be used, since NewConfigFileText deletes the folder with all
        // it holds.
        if (fs::create_directory(folder, error)) return folder;
        if (error) {
            throw std::runtime_error("cannot create a temporary folder in " + PathText(base) + ": " +
                                     error.message());
        }
    }
    throw std::runtime_error("cannot create a temporary folder in " + PathText(base));
}
#endif

std::string Hex2(unsigned v) {
    char buf[4];
    // The mask keeps the result at two digits, which fit buf with the closing NUL: 0x1A5 gives
    // "A5".
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFFu);
    return buf;
}

std::string Joined(const TAddressTexts& address) {
    std::string joined;
    for (const std::string& part : address) joined += part;
    return joined;
}

std::string Spaced(const TAddressTexts& address) {
    std::string spaced;
    for (const std::string& part : address) spaced += (spaced.empty() ? "" : " ") + part;
    return spaced;
}

std::string Bytes(unsigned bits) {
    // Bits beyond a whole byte are dropped from the byte count but stay in the bit count: 20 gives
    // "2 bytes (20 bits)", and 8 gives "1 byte (8 bits)".
    const unsigned whole = bits / 8;
    return std::to_string(whole) + (whole == 1 ? " byte (" : " bytes (") + std::to_string(bits) + " bits)";
}

std::string Binary3(unsigned v) {
    // Highest bit first: 5 gives "101".
    return {static_cast<char>('0' + ((v >> 2) & 1u)), static_cast<char>('0' + ((v >> 1) & 1u)),
            static_cast<char>('0' + (v & 1u))};
}

std::string HexText(const TWordBytes& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) text += (text.empty() ? "" : " ") + Hex2(b);
    return text;
}

// One JSON member per line, two blanks in; the caller closes the object.
class JsonObject {
   public:
    // value goes in as it stands, so it must already be JSON text; a plain string needs Str. A key
    // given twice is written twice.
    void Raw(std::string_view key, const std::string& value) {
        text_ += first_ ? "{\n" : ",\n";
        first_ = false;
        text_ += "  " + JsonString(key) + ": " + value;
    }
    void Str(std::string_view key, std::string_view value) { Raw(key, JsonString(value)); }
    void Num(std::string_view key, long long value) { Raw(key, std::to_string(value)); }
    // Without members the opening brace has not been written yet, so both braces come from here.
    std::string Close() { return text_ + (first_ ? "{}\n" : "\n}\n"); }

   private:
    std::string text_;
    bool first_ = true;
};

}  // namespace

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // The unsigned copy matters where char is signed: a UTF-8 byte such as 0xC3 would be
        // negative, count as below 0x20 and be escaped. As it is, bytes from 0x80 up pass through
        // unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", u);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string WordText(const TConfigWord& word, std::string_view format) {
    if (format == "c") return word.CArray + "\n";
    if (format == "bits") return word.Bits + "\n";
    const std::string hex = word.ByteCode.substr(1);  // without its leading blank
    if (format == "json") {
        JsonObject json;
        json.Str("bytes", hex);
        json.Str("c_array", word.CArray);
        json.Str("bits", word.Bits);
        json.Num("channel_byte", word.ChannelByte);
        // Bit 0 is the direction: a channel byte of 5 gives 4 to transmit and 5 to receive on the
        // same channel.
        json.Num("tx_mode", word.ChannelByte & 254);
        json.Num("rx_mode", word.ChannelByte | 1);
        return json.Close();
    }
    return hex + "\n";
}

// The names are spelled as the options, with "-", which DecodeJson turns into "_". A value outside
// the enumeration gives "?".
const char* WordFieldSetting(TWordField field) noexcept {
    switch (field) {
        case TWordField::RXChannel2PayloadLength:
            return "ch2-payload";
        case TWordField::RXChannel1PayloadLength:
            return "ch1-payload";
        case TWordField::AddressWidth:
            return "address-width";
        case TWordField::CrystalFrequency:
            return "crystal";
        case TWordField::RFChannel:
            return "rf-channel";
    }
    return "?";
}

std::string DecodeJson(const TWordBytes& bytes, const TDecodedWord& decoded) {
    const TRadioSettings& s = decoded.Settings;
    // stoi throws on text that does not start with a number, so the decoded settings must hold
    // decimal texts. A channel of 2 gives 2402 MHz below.
    const int channel = std::stoi(s.RFChannel);
    JsonObject json;
    json.Str("word", HexText(bytes));
    json.Num("ch1_payload", std::stoi(s.RXChannel1PayloadLength));
    json.Str("ch1_address", Joined(s.RXChannel1Address));
    json.Num("ch2_payload", std::stoi(s.RXChannel2PayloadLength));
    json.Str("ch2_address", Joined(s.RXChannel2Address));
    json.Num("address_width", std::stoi(s.AddressWidth));
    json.Num("rf_channel", channel);
    json.Num("frequency_mhz", 2400 + channel);
    json.Str("mode", s.Shockburst ? "shockburst" : "direct");
    json.Str("two_channel", s.TwoChannelReceiver ? "on" : "off");
    json.Str("crc", !s.CRCOnOff ? "off" : s.CRC16Bit ? "16" : "8");
    json.Num("crc_length", s.CRC16Bit ? 16 : 8);  // bit 17 is kept while the CRC is off
    json.Str("direction", s.RX ? "rx" : "tx");
    json.Num("crystal", static_cast<int>(s.CrystalFrequency));
    json.Num("power", static_cast<int>(s.OutputPower));
    json.Str("rate", s.DataRate == TDataRate::Mbps1 ? "1m" : "250k");

    std::string findings = "[";
    for (const TDecodeFinding& f : decoded.Findings) {
        std::string key = WordFieldSetting(f.Field);
        for (char& c : key) c = c == '-' ? '_' : c;  // the key of this object it is about
        // The text is just "[" before the first finding, so a size above 1 means that a comma is
        // due.
        findings += (findings.size() > 1 ? ",\n" : "\n");
        findings += "    {\"setting\": " + JsonString(key) + ", \"bits\": " + std::to_string(f.Raw) +
                    ", \"message\": " + JsonString(f.Message) + "}";
    }
    findings += decoded.Findings.empty() ? "]" : "\n  ]";
    json.Raw("findings", findings);
    return json.Close();
}

std::string DecodeTable(const TWordBytes& bytes, const TDecodedWord& decoded) {
    const TRadioSettings& s = decoded.Settings;
    // bytes[13] holds bits 15 to 8 of the word, so bits 12 to 10 are its bits 4 to 2. Codes 0 to 4
    // name a crystal; a byte of 0x14 gives code 5, shown as "none (code 101)".
    const unsigned crystal = (bytes[13] >> 2) & 0x7u;
    const int channel = std::stoi(s.RFChannel);
    struct Row {
        const char* bits;
        const char* field;
        const char* setting;
        std::string value;
    };
    // The two payload lengths and the address width come from the word's bytes, not from the
    // settings, so the table shows what the word holds even where the settings differ.
    const Row rows[] = {
        {"119-112", "DATA2_W", "ch2-payload", Bytes(bytes[0])},
        {"111-104", "DATA1_W", "ch1-payload", Bytes(bytes[1])},
        {"103-64", "ADDR2", "ch2-address", Spaced(s.RXChannel2Address)},
        {"63-24", "ADDR1", "ch1-address", Spaced(s.RXChannel1Address)},
        {"23-18", "ADDR_W", "address-width", Bytes(bytes[12] >> 2)},
        {"17", "CRC_L", "crc", s.CRC16Bit ? "16-bit" : "8-bit"},
        {"16", "CRC_EN", "crc", s.CRCOnOff ? "on" : "off"},
        {"15", "RX2_EN", "two-channel", s.TwoChannelReceiver ? "on" : "off"},
        {"14", "CM", "mode", s.Shockburst ? "ShockBurst" : "Direct Mode"},
        {"13", "RFDR_SB", "rate",
         s.DataRate == TDataRate::Mbps1 ? "1 Mbps (bit clear)" : "250 kbps (bit set)"},
        {"12-10", "XO_F", "crystal",
         crystal < 5 ? std::to_string(static_cast<int>(s.CrystalFrequency)) + " MHz"
                     : "none (code " + Binary3(crystal) + ")"},
        {"9-8", "RF_PWR", "power", std::to_string(static_cast<int>(s.OutputPower)) + " dBm"},
        {"7-1", "RF_CH", "rf-channel",
         std::to_string(channel) + " (" + std::to_string(2400 + channel) + " MHz)"},
        {"0", "RXEN", "direction", s.RX ? "receive" : "transmit"},
    };
    std::ostringstream out;
    // The first three texts must fit their columns of 9, 9 and 15 characters: a longer one would
    // make the unsigned difference wrap round to a huge count, and std::string would throw.
    const auto line = [&out](std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
        out << a << std::string(9 - a.size(), ' ') << b << std::string(9 - b.size(), ' ') << c
            << std::string(15 - c.size(), ' ') << d << '\n';
    };
    line("Bits", "Field", "Setting", "Value");
    for (const Row& r : rows) line(r.bits, r.field, r.setting, r.value);
    return out.str();
}

std::string NewConfigFileText(const TRadioSettings& settings) {
    namespace fs = std::filesystem;
#ifdef _WIN32
    const fs::path folder = NewTempFolder();
#else
    std::string pattern = (fs::temp_directory_path() / "nrf2401-XXXXXX").string();
    // mkdtemp replaces the X's in place and needs writable text with a closing NUL, hence the
    // copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder in " + fs::temp_directory_path().string() +
                                 ": " + std::strerror(errno));
    }
    const fs::path folder(buffer.data());
#endif
    // The folder goes whatever happens; it never holds more than the one file.
    struct Cleanup {
        fs::path path;
        // cleanup is declared before the input stream and so destroyed after it: the file is
        // closed by the time the folder is removed, which matters on Windows. The error_code
        // overload keeps a failed removal from throwing out of the destructor.
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{folder};

    const fs::path file = folder / "new.nrf";
    // The fresh folder holds no file of that name, so nothing of an older file can be carried over
    // into the text.
    SaveConfiguration(settings, PathText(file));
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failbit set without eofbit, and ends here rather than as
    // an empty text.
    if (!in.good() && !in.eof()) throw std::runtime_error("cannot read back " + file.string());
    return text;
}

}  // namespace nrf::cli
