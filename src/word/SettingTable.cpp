#include "word/SettingTable.h"

#include <string>

#include "word/ChipRate.h"
#include "word/Errors.h"

namespace nrf {

namespace {

// The text fields of the number and address settings, for reading
// (Settings is const) and for writing.
template <class Settings>
auto& NumberText(Settings& s, TSettingId id) {
    switch (id) {
        case TSettingId::Ch1Payload:
            return s.RXChannel1PayloadLength;
        case TSettingId::Ch2Payload:
            return s.RXChannel2PayloadLength;
        case TSettingId::AddressWidth:
            return s.AddressWidth;
        default:
            return s.RFChannel;
    }
}

template <class Settings>
auto& AddressOf(Settings& s, TSettingId id) {
    return id == TSettingId::Ch1Address ? s.RXChannel1Address : s.RXChannel2Address;
}

}  // namespace

int ChoiceValue(const TRadioSettings& s, TSettingId id) {
    switch (id) {
        case TSettingId::Mode:
            return s.Shockburst ? 1 : 0;
        case TSettingId::TwoChannel:
            return s.TwoChannelReceiver ? 1 : 0;
        case TSettingId::Crc:
            return s.CRC16Bit ? 16 : 8;
        case TSettingId::Direction:
            return s.RX ? 1 : 0;
        case TSettingId::Crystal:
            return static_cast<int>(s.CrystalFrequency);
        case TSettingId::Power:
            return static_cast<int>(s.OutputPower);
        case TSettingId::Rate:
            return static_cast<int>(s.DataRate);
        case TSettingId::ChipRate:
            return static_cast<int>(ChipDataRate(s.DataRate));
        default:
            return 0;
    }
}

void SetChoiceValue(TRadioSettings& s, TSettingId id, int value) {
    switch (id) {
        case TSettingId::Mode:
            s.Shockburst = value != 0;
            break;
        case TSettingId::TwoChannel:
            s.TwoChannelReceiver = value != 0;
            break;
        case TSettingId::Crc:
            s.CRC16Bit = value == 16;
            break;
        case TSettingId::Direction:
            s.RX = value != 0;
            break;
        case TSettingId::Crystal:
            s.CrystalFrequency = static_cast<TCrystalFrequency>(value);
            break;
        case TSettingId::Power:
            s.OutputPower = static_cast<TOutputPower>(value);
            break;
        case TSettingId::Rate:
            s.DataRate = static_cast<TDataRate>(value);
            break;
        case TSettingId::ChipRate:
            s.DataRate = ChoiceForChipRate(static_cast<TDataRate>(value));
            break;
        default:
            break;
    }
}

const TAddressTexts& AddressTexts(const TRadioSettings& s, TSettingId address) {
    return AddressOf(s, address);
}

bool SwitchedOn(const TRadioSettings& s, TSettingId id) {
    return id == TSettingId::Crc ? s.CRCOnOff : true;
}

void SetSwitchedOn(TRadioSettings& s, TSettingId id, bool on) {
    if (id == TSettingId::Crc) s.CRCOnOff = on;
}

std::string TRadioSettings::Text(TSettingId id) const {
    const TSettingRow& row = Setting(id);
    switch (row.Kind) {
        case TSettingKind::Number:
            return NumberText(*this, id);
        case TSettingKind::Address: {
            std::string joined;
            for (const std::string& part : AddressOf(*this, id)) joined += part;
            return joined;
        }
        case TSettingKind::Choice:
            break;
    }
    if (row.Switch != nullptr && !SwitchedOn(*this, id)) return std::string(row.Switch->OffWord);
    const TChoice* choice = ChoiceByValue(id, ChoiceValue(*this, id));
    return choice != nullptr ? std::string(choice->Word) : std::string();
}

void TRadioSettings::SetText(TSettingId id, std::string_view text) {
    const TSettingRow& row = Setting(id);
    switch (row.Kind) {
        case TSettingKind::Number:
            NumberText(*this, id) = text;
            return;
        case TSettingKind::Address: {
            TAddressTexts& address = AddressOf(*this, id);
            for (std::size_t i = 0; i < address.size(); ++i) {
                const std::size_t at = 2 * i;
                address[i] = at < text.size() ? std::string(text.substr(at, 2)) : std::string();
            }
            return;
        }
        case TSettingKind::Choice:
            break;
    }
    if (row.Switch != nullptr && text == row.Switch->OffWord) {
        SetSwitchedOn(*this, id, false);  // the choice stays for when it is on again
        return;
    }
    const TChoice* choice = ChoiceByWord(id, text);
    if (choice == nullptr) {
        std::string words;
        if (row.Switch != nullptr) words = row.Switch->OffWord;
        for (const TChoice& c : row.Choices) words += (words.empty() ? "" : ", ") + std::string(c.Word);
        throw ESettingTextError("'" + std::string(text) + "' is not a " + std::string(row.Name) + " (" +
                                words + ")");
    }
    SetChoiceValue(*this, id, choice->Value);
    SetSwitchedOn(*this, id, true);
}

}  // namespace nrf
