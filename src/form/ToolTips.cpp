/*
 * Builds the tooltip texts that say where a control's value sits in the 120-bit word and how the
 * chip reads it. Each of the three public functions looks up the setting's row in the settings
 * table and has Filled replace the {names} in a tip. Setting and switch tips open with the place
 * that Where gives; an address tip names its byte after the filled text. Nothing is kept between
 * calls.
 */
#include "ToolTips.h"

namespace nrf::form {

namespace {

// Byte 1 holds bits 119 to 112, byte 15 bits 7 to 0.
int ByteOf(int bit) {
    // Bit 119 gives 0 / 8 + 1 = 1, and bit 12 gives 107 / 8 + 1 = 14.
    return (119 - bit) / 8 + 1;
}

std::string BitsText(int high, int low) {
    if (high == low) return "bit " + std::to_string(high);
    const char* join = high - low == 1 ? " and " : " to ";
    return "bits " + std::to_string(high) + join + std::to_string(low);
}

std::string BitsText(const TWordBits& bits) {
    return BitsText(bits.High, bits.Low);
}

// "Byte 14 of the word, bits 12 to 10 (XO_F)"
std::string Where(const TWordBits& bits) {
    return "Byte " + std::to_string(ByteOf(bits.High)) + " of the word, " + BitsText(bits) + " (" +
           std::string(bits.Name) + ")";
}

// A code as many binary digits as its field is wide: "010".
std::string CodeText(unsigned code, int width) {
    std::string text;
    // Highest bit first, so leading zeros stay: code 2 in width 3 gives "010". Bits of the code
    // above the width are dropped.
    for (int bit = width - 1; bit >= 0; --bit) text += (code >> bit & 1U) != 0 ? '1' : '0';
    return text;
}

// "000 = 4 MHz, 001 = 8 MHz": each choice's code as the chip reads it.
std::string CodesText(const TSettingRow& row) {
    std::string text;
    for (const TChoice& choice : row.Choices) {
        if (!text.empty()) text += ", ";
        text += CodeText(choice.Code, row.Bits.Width()) + " = " + std::string(choice.Shown);
    }
    return text;
}

// A row's tip with its {names} filled in (TSettingRow::Tip says which);
// chosen is the choice the control makes, if any.
std::string Filled(std::string_view tip, const TSettingRow& row, const TChoice* chosen) {
    std::string text;
    // The tip is consumed from the front and replacements go straight to text, so braces inside a
    // replacement are not expanded again.
    while (!tip.empty()) {
        const std::size_t open = tip.find('{');
        const std::size_t close = tip.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            text += tip;
            break;
        }
        text += tip.substr(0, open);
        const std::string_view name = tip.substr(open + 1, close - open - 1);
        if (name == "bits") {
            text += BitsText(row.Bits);
        } else if (name == "switch" && row.Switch != nullptr) {
            text += BitsText(row.Switch->Bit);
        } else if (name == "codes") {
            text += CodesText(row);
        } else if (name == "code" && chosen != nullptr) {
            text += CodeText(chosen->Code, row.Bits.Width());
        } else if (name == "choice" && chosen != nullptr) {
            text += chosen->Tip;
        } else {
            // An unknown name, or one whose switch or choice is absent, stays in the text with its
            // braces.
            text += tip.substr(open, close - open + 1);
        }
        tip.remove_prefix(close + 1);
    }
    return text;
}

}  // namespace

std::string AddressToolTip(TSettingId address, int index) {
    const TSettingRow& row = Setting(address);
    const TWordBits& bits = row.Bits;
    // Index 0 is the field's top byte; each further index lies 8 bits lower, so index 2 starts at
    // High - 16.
    const int high = bits.High - 8 * index;
    return Filled(row.Tip, row, nullptr) + ", byte " + std::to_string(index) +
           " of 5 (hexadecimal, 0 is the most significant): byte " + std::to_string(ByteOf(high)) +
           " of the word, " + BitsText(high, high - 7) + " (" + std::string(bits.Name) + ", " +
           BitsText(bits) +
           ").\n"
           "A shorter address than 5 bytes sits in the low bytes (the right-hand fields).\n"
           "Avoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) "
           "and 0x55/0xAA patterns: they raise the packet error rate.";
}

std::string SwitchToolTip(TSettingId setting) {
    const TSettingRow& row = Setting(setting);
    // The setting's row must have a Switch. Where names the switch's own bit, while {bits} in its
    // tip still means the setting's field.
    return Where(row.Switch->Bit) + Filled(row.Switch->Tip, row, nullptr);
}

std::string SettingToolTip(TSettingId setting, int value) {
    const TSettingRow& row = Setting(setting);
    if (row.Tip.empty()) return {};  // a setting the window does not show
    const TChoice* chosen = row.Kind == TSettingKind::Choice ? ChoiceByValue(setting, value) : nullptr;
    return Where(row.Bits) + Filled(row.Tip, row, chosen);
}

}  // namespace nrf::form
