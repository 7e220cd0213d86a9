/*
 * Builds the tooltip texts that tie a control to its place in the 120-bit word. The public
 * functions look a setting up in the settings table, turn its bit range into a byte number and a
 * range text through ByteOf and BitsText, and join fixed wording to that. Nothing is stored and no
 * control is touched, so calls may come in any order. The positions follow the table, but the
 * values and limits quoted in the wording are literal text and do not change with it.
 */
#include "ToolTips.h"

namespace nrf::form {

namespace {

// Byte 1 holds bits 119 to 112, byte 15 bits 7 to 0.
int ByteOf(int bit) {
    // Bits count down while bytes count up, so the distance from bit 119 is divided by 8: bit 12
    // gives 107 / 8 = 13, plus 1 is byte 14. Valid for bits 119 to 0 only.
    return (119 - bit) / 8 + 1;
}

// Expects high >= low. Two neighbouring bits are joined by "and", longer ranges by "to": 3 and 2
// give "bits 3 and 2", 12 and 10 give "bits 12 to 10".
std::string BitsText(int high, int low) {
    if (high == low) return "bit " + std::to_string(high);
    const char* join = high - low == 1 ? " and " : " to ";
    return "bits " + std::to_string(high) + join + std::to_string(low);
}

// "Byte 14 of the word, bits 12 to 10 (XO_F)"
std::string Where(const TWordBits& bits) {
    // Only the high bit picks the byte, so the wording suits a field that lies within a single
    // byte.
    return "Byte " + std::to_string(ByteOf(bits.High)) + " of the word, " + BitsText(bits.High, bits.Low) +
           " (" + std::string(bits.Name) + ")";
}

const TWordBits& BitsOf(TSettingId id) {
    return Setting(id).Bits;
}

std::string PayloadTip(TSettingId id, int channel) {
    return Where(BitsOf(id)) + ": payload length of receive channel " + std::to_string(channel) +
           " in bits, that is this number of bytes \u00D7 8.\n"
           "The field holds 8 bits, so at most 31 bytes (248 bits) can be stated. A ShockBurst packet holds "
           "at most 256 bits of address, payload and CRC together\n"
           "(25 bytes of payload with a 5-byte address and a 16-bit CRC). Decimal; $ or 0x for hexadecimal.";
}

const char* const kDirectModeNote =
    "In Direct Mode the chip reads only the last two bytes of the word (bits 15 to 0) and ignores the "
    "address, "
    "width and payload fields.";

}  // namespace

std::string AddressToolTip(TSettingId address, int index) {
    const TWordBits& bits = BitsOf(address);
    const int channel = address == TSettingId::Ch1Address ? 1 : 2;
    // Byte 0 is the most significant, so each step of index moves the range down by 8 bits: with
    // High at 63, index 4 gives 63 - 32 = 31, that is bits 31 to 24 in byte 12. The index must
    // stay within 0 to 4.
    const int high = bits.High - 8 * index;
    return "Receive address of channel " + std::to_string(channel) + ", byte " + std::to_string(index) +
           " of 5 (hexadecimal, 0 is the most significant): byte " + std::to_string(ByteOf(high)) +
           " of the word, " + BitsText(high, high - 7) + " (" + std::string(bits.Name) + ", " +
           BitsText(bits.High, bits.Low) +
           ").\n"
           "A shorter address than 5 bytes sits in the low bytes (the right-hand fields).\n"
           "Avoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) "
           "and 0x55/0xAA patterns: they raise the packet error rate.";
}

std::string SwitchToolTip(TSettingId setting) {
    // Switch is dereferenced unchecked, so the setting must have one. The tip starts from the
    // switch's own bit, while the setting's own bits are named as the length.
    const TSwitch& on = *Setting(setting).Switch;
    const TWordBits& length = BitsOf(setting);
    return Where(on.Bit) + ": 1 = the chip computes and checks the CRC; its length is " +
           BitsText(length.High, length.Low) + ".";
}

// Only Mode looks at value, because its two choices have different texts; the other cases ignore
// it.
std::string SettingToolTip(TSettingId setting, int value) {
    const std::string where = Where(BitsOf(setting));
    switch (setting) {
        case TSettingId::Ch1Payload:
            return PayloadTip(setting, 1);
        case TSettingId::Ch2Payload:
            return PayloadTip(setting, 2);
        case TSettingId::AddressWidth:
            return where +
                   ": address width in bits, that is this number of bytes \u00D7 8.\n"
                   "At most 5 bytes (40 bits). Decimal; $ or 0x for hexadecimal.";
        case TSettingId::RFChannel:
            return where +
                   ": RF channel; frequency = 2400 MHz + channel \u00D7 1 MHz.\n"
                   "The chip has 125 channels, 0 to 124. Some countries restrict the upper channels "
                   "(above 83 lies outside 2400 to 2483.5 MHz).\n"
                   "With two-channel receive, channel 2 listens 8 MHz above this one.";
        case TSettingId::Mode:
            return value != 0 ? where + " = 1: ShockBurst mode; the chip adds the preamble itself.\n" +
                                    kDirectModeNote
                              : where + " = 0: Direct Mode.\n" + kDirectModeNote;
        case TSettingId::TwoChannel:
            return where + ": 1 = two-channel receive; channel 2 listens 8 MHz above channel 1 (RF channel).";
        case TSettingId::Crc: {
            const TWordBits& on = Setting(setting).Switch->Bit;
            return where + ": 0 = 8-bit CRC, 1 = 16-bit CRC. Used only while CRC is on (" +
                   BitsText(on.High, on.Low) + ").";
        }
        case TSettingId::Direction:
            return where +
                   ": 1 = receive, 0 = transmit.\n"
                   "The include file's TX_MODE and RX_MODE are byte 15 with this bit cleared and set.";
        case TSettingId::Crystal:
            return where +
                   ": the crystal on the board.\n"
                   "000 = 4 MHz, 001 = 8 MHz, 010 = 12 MHz, 011 = 16 MHz, 100 = 20 MHz. 1 Mbps needs a 16 "
                   "MHz "
                   "crystal.";
        case TSettingId::Power:
            return where +
                   ": RF output power.\n"
                   "00 = -20 dBm, 01 = -10 dBm, 10 = -5 dBm, 11 = 0 dBm.";
        case TSettingId::Rate:
            return where +
                   ": on-air data rate.\n"
                   "Note: this tool sets the bit for \"250 kbps\" and clears it for \"1 Mbps\", and keeps "
                   "doing "
                   "so on purpose so that its words stay as they always were.\n"
                   "The chip itself reads 0 as 250 kbps and 1 as 1 Mbps, so the chip runs at the other rate "
                   "than the one chosen here. 1 Mbps needs a 16 MHz crystal.";
        default:
            // Ch1Address, for one, ends here with an empty text: an address tip needs a byte index
            // and comes from AddressToolTip.
            return {};
    }
}

}  // namespace nrf::form
