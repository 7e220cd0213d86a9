#include "cli/SettingsInput.h"

#include <cstdint>

#include "files/ConfigFile.h"
#include "word/Errors.h"
#include "word/FieldChecks.h"
#include "word/IntConv.h"

namespace nrf::cli {

namespace {

constexpr const char* kNames[kSettingCount] = {
    "ch1-payload", "ch1-address", "ch2-payload", "ch2-address", "address-width", "rf-channel", "mode",
    "two-channel", "crc",         "direction",   "crystal",     "power",         "rate",
};

constexpr std::size_t Index(TSetting s) noexcept {
    return static_cast<std::size_t>(s);
}

bool IsHexDigit(char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

std::string Joined(const TAddressTexts& address) {
    std::string joined;
    for (const std::string& part : address) joined += part;
    return joined;
}

TCrystalFrequency CrystalFrom(const std::string& v) {
    if (v == "4") return TCrystalFrequency::Mhz4;
    if (v == "8") return TCrystalFrequency::Mhz8;
    if (v == "12") return TCrystalFrequency::Mhz12;
    if (v == "20") return TCrystalFrequency::Mhz20;
    return TCrystalFrequency::Mhz16;
}

TOutputPower PowerFrom(const std::string& v) {
    if (v == "-20") return TOutputPower::Minus20dBm;
    if (v == "-10") return TOutputPower::Minus10dBm;
    if (v == "-5") return TOutputPower::Minus5dBm;
    return TOutputPower::Zero_dBm;
}

}  // namespace

const char* SettingName(TSetting setting) noexcept {
    return kNames[Index(setting)];
}

const std::vector<std::string>& SettingChoices(TSetting setting) {
    static const std::vector<std::string> kNone;
    static const std::vector<std::string> kMode{"shockburst", "direct"};
    static const std::vector<std::string> kOnOff{"on", "off"};
    static const std::vector<std::string> kCrc{"off", "8", "16"};
    static const std::vector<std::string> kDirection{"rx", "tx"};
    static const std::vector<std::string> kCrystal{"4", "8", "12", "16", "20"};
    static const std::vector<std::string> kPower{"-20", "-10", "-5", "0"};
    static const std::vector<std::string> kRate{"250k", "1m"};
    switch (setting) {
        case TSetting::Mode:
            return kMode;
        case TSetting::TwoChannel:
            return kOnOff;
        case TSetting::Crc:
            return kCrc;
        case TSetting::Direction:
            return kDirection;
        case TSetting::Crystal:
            return kCrystal;
        case TSetting::Power:
            return kPower;
        case TSetting::Rate:
            return kRate;
        default:
            return kNone;
    }
}

TInput::TInput(const TSettingArgs& args) : file_(args.File) {
    if (file_) {
        LoadConfiguration(*file_, settings_);
        origins_.fill(TOrigin::File);
    }

    TRadioSettings& s = settings_;
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const auto setting = static_cast<TSetting>(i);
        const std::optional<std::string>& given = args[setting];
        if (!given) continue;
        const std::string& v = *given;
        switch (setting) {
            case TSetting::Ch1Payload:
                s.RXChannel1PayloadLength = v;
                break;
            case TSetting::Ch2Payload:
                s.RXChannel2PayloadLength = v;
                break;
            case TSetting::AddressWidth:
                s.AddressWidth = v;
                break;
            case TSetting::RFChannel:
                s.RFChannel = v;
                break;
            case TSetting::Ch1Address:
            case TSetting::Ch2Address: {
                bool good = v.size() == 10;
                for (char c : v) good = good && IsHexDigit(c);
                if (!good) {
                    // Reported with the option's own name, whatever the file held.
                    origins_[i] = TOrigin::Option;
                    optionProblems_.push_back({setting, Quote(v) + " is not 10 hex digits"});
                    continue;
                }
                TAddressTexts& address =
                    setting == TSetting::Ch1Address ? s.RXChannel1Address : s.RXChannel2Address;
                for (std::size_t k = 0; k < 5; ++k) address[k] = v.substr(2 * k, 2);  // case kept, as typed
                break;
            }
            case TSetting::Mode:
                s.Shockburst = v == "shockburst";
                break;
            case TSetting::TwoChannel:
                s.TwoChannelReceiver = v == "on";
                break;
            case TSetting::Crc:
                s.CRCOnOff = v != "off";
                if (v != "off") s.CRC16Bit = v == "16";  // "off" keeps the length for a later "on"
                break;
            case TSetting::Direction:
                s.RX = v == "rx";
                break;
            case TSetting::Crystal:
                s.CrystalFrequency = CrystalFrom(v);
                break;
            case TSetting::Power:
                s.OutputPower = PowerFrom(v);
                break;
            case TSetting::Rate:
                s.DataRate = v == "1m" ? TDataRate::Mbps1 : TDataRate::Kbps250;
                break;
        }
        origins_[i] = TOrigin::Option;
    }
}

std::string TInput::Where(TSetting setting) const {
    switch (origins_[Index(setting)]) {
        case TOrigin::Option:
            return std::string("--") + SettingName(setting);
        case TOrigin::File:
            return *file_ + ": " + SettingName(setting);
        case TOrigin::Default:
            break;
    }
    return SettingName(setting);
}

std::string TInput::Value(TSetting setting) const {
    const TRadioSettings& s = settings_;
    switch (setting) {
        case TSetting::Ch1Payload:
            return s.RXChannel1PayloadLength;
        case TSetting::Ch1Address:
            return Joined(s.RXChannel1Address);
        case TSetting::Ch2Payload:
            return s.RXChannel2PayloadLength;
        case TSetting::Ch2Address:
            return Joined(s.RXChannel2Address);
        case TSetting::AddressWidth:
            return s.AddressWidth;
        case TSetting::RFChannel:
            return s.RFChannel;
        case TSetting::Mode:
            return s.Shockburst ? "shockburst" : "direct";
        case TSetting::TwoChannel:
            return s.TwoChannelReceiver ? "on" : "off";
        case TSetting::Crc:
            return !s.CRCOnOff ? "off" : s.CRC16Bit ? "16" : "8";
        case TSetting::Direction:
            return s.RX ? "rx" : "tx";
        case TSetting::Crystal:
            return std::to_string(static_cast<int>(s.CrystalFrequency));
        case TSetting::Power:
            return std::to_string(static_cast<int>(s.OutputPower));
        case TSetting::Rate:
            return s.DataRate == TDataRate::Mbps1 ? "1m" : "250k";
    }
    return {};
}

std::vector<TProblem> TInput::FieldProblems() const {
    std::vector<TProblem> problems;
    const auto number = [&](TSetting setting, TNumberField field, const std::string& text) {
        // The window lets an empty field through its change check, but no
        // action takes it: it is a number that does not convert.
        if (text.empty()) {
            problems.push_back({setting, EConvertError(text).what() + MissingHint(setting)});
            return;
        }
        try {
            if (CheckNumberField(field, text) == TFieldCheck::OutOfRange) {
                const TFieldLimit& limit = FieldLimit(field);
                problems.push_back({setting, Quote(text) + " is out of range (" + std::to_string(limit.Min) +
                                                 " to " + std::to_string(limit.Max) + ")"});
            }
        } catch (const EConvertError& e) {
            problems.push_back({setting, e.what()});
        }
    };
    const auto address = [&](TSetting setting, const TAddressTexts& texts) {
        for (const TProblem& p : optionProblems_) {
            if (p.Setting == setting) {
                problems.push_back(p);
                return;
            }
        }
        if (Joined(texts).empty()) {
            problems.push_back({setting, EConvertError("$").what() + MissingHint(setting)});
            return;
        }
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const std::string prefixed = "$" + texts[k];
            if (!TryStrToInt(prefixed)) {
                problems.push_back({setting, EConvertError(prefixed).what() + std::string(" (byte ") +
                                                 std::to_string(k + 1) + " of " + Quote(Joined(texts)) +
                                                 ")"});
                return;  // one report per address is enough to find it
            }
        }
    };

    const TRadioSettings& s = settings_;
    number(TSetting::Ch1Payload, TNumberField::RXChannel1PayloadLength, s.RXChannel1PayloadLength);
    address(TSetting::Ch1Address, s.RXChannel1Address);
    number(TSetting::Ch2Payload, TNumberField::RXChannel2PayloadLength, s.RXChannel2PayloadLength);
    address(TSetting::Ch2Address, s.RXChannel2Address);
    number(TSetting::AddressWidth, TNumberField::AddressWidth, s.AddressWidth);
    number(TSetting::RFChannel, TNumberField::RFChannel, s.RFChannel);
    return problems;
}

std::string TInput::MissingHint(TSetting setting) const {
    return origins_[Index(setting)] == TOrigin::File ? " (missing or empty in the file)" : "";
}

std::string TInput::Describe(const TProblem& problem) const {
    return Where(problem.Setting) + ": " + problem.Text;
}

}  // namespace nrf::cli
