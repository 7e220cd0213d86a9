/*
 * Reads and writes a single setting as text, with its table row deciding the form and the member
 * used. Numbers and addresses finish inside the switch on the kind. Choices leave it for the code
 * below, which deals with the off word before the choice words.
 */
#include "word/SettingTable.h"

#include <string>

#include "word/Errors.h"

namespace nrf {

std::string TRadioSettings::Text(TSettingId id) const {
    const TSettingRow& row = Setting(id);
    switch (row.Kind) {
        case TSettingKind::Number:
            return NumberText(*this, id);
        case TSettingKind::Address: {
            std::string joined;
            for (const std::string& part : AddressTexts(*this, id)) joined += part;
            return joined;
        }
        case TSettingKind::Choice:
            break;
    }
    // Tested before the lookup, which would find the kept length: a 16-bit CRC that is off reads
    // "off", not "16".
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
            TAddressTexts& address = AddressTexts(*this, id);
            for (std::size_t i = 0; i < address.size(); ++i) {
                const std::size_t at = 2 * i;
                // substr throws for a start past the end, hence the test: "A1B2C" gives "A1",
                // "B2", "C" and two empty texts.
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
        // The off word leads the list, so for the CRC it reads "off, 8, 16".
        if (row.Switch != nullptr) words = row.Switch->OffWord;
        for (const TChoice& c : row.Choices) words += (words.empty() ? "" : ", ") + std::string(c.Word);
        throw ESettingTextError("'" + std::string(text) + "' is not a " + std::string(row.Name) + " (" +
                                words + ")");
    }
    // Choosing a CRC length also switches the CRC on; for a setting without a switch the second
    // call does nothing.
    SetChoiceValue(*this, id, choice->Value);
    SetSwitchedOn(*this, id, true);
}

}  // namespace nrf
