// What each setting control puts into the 120-bit word and what the chip
// makes of it, so that the word can be read without the datasheet. Bytes are
// counted 1 to 15 as the "Configuration Word" box shows them; bits 119 to 0.

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QToolTip>

#include "LimitedEdit.h"
#include "Unit1.h"

namespace nrf::ui {

namespace {

// Builds the payload tip for one channel. highBit is the top bit of the named byte and has to
// agree with it: highBit = 119 - 8 * (byte - 1), so byte 1 goes with 119 and byte 2 with 111. The
// low bit is derived here as highBit - 7. The channel number is one argument although its marker
// stands twice in the text, since arg() fills every copy of a marker.
QString PayloadTip(int channel, int byte, int highBit) {
    return QStringLiteral(
               "Byte %1 of the word, bits %2 to %3 (DATA%4_W): payload length of receive channel %4 in bits, "
               "that is this number of bytes \u00D7 8.\n"
               "The field holds 8 bits, so at most 31 bytes (248 bits) can be stated. A ShockBurst packet "
               "holds "
               "at most 256 bits of address, payload and CRC together\n"
               "(25 bytes of payload with a 5-byte address and a 16-bit CRC). Decimal; $ or 0x for "
               "hexadecimal.")
        .arg(byte)
        .arg(highBit)
        .arg(highBit - 7)
        .arg(channel);
}

// index counts from 0, the most significant byte, to 4. The last two arguments give the span of
// the whole address field: 5 bytes are 40 bits, so channel 1 covers bits 63 to 24 and channel 2
// bits 103 to 64. The arguments must stay in the order of their marker numbers, because each arg()
// call fills the lowest marker left.
QString AddressTip(int channel, int index, int byte, int highBit) {
    return QStringLiteral(
               "Receive address of channel %1, byte %2 of 5 (hexadecimal, 0 is the most significant): byte "
               "%3 of "
               "the word, bits %4 to %5 (ADDR%1, bits %6 to %7).\n"
               "A shorter address than 5 bytes sits in the low bytes (the right-hand fields).\n"
               "Avoid addresses of equal bytes, addresses whose bits change level only once (such as "
               "000FFFFFFF) "
               "and 0x55/0xAA patterns: they raise the packet error rate.")
        .arg(channel)
        .arg(index)
        .arg(byte)
        .arg(highBit)
        .arg(highBit - 7)
        .arg(channel == 1 ? 63 : 103)
        .arg(channel == 1 ? 24 : 64);
}

// Appended to the tips of both mode buttons, so that the limit is read whichever of the two the
// pointer is on.
const QString kDirectModeNote = QStringLiteral(
    "In Direct Mode the chip reads only the last two bytes of the word (bits 15 to 0) and ignores the "
    "address, "
    "width and payload fields.");

const QString kCrystalCodes = QStringLiteral(
    "Byte 14 of the word, bits 12 to 10 (XO_F): the crystal on the board.\n"
    "000 = 4 MHz, 001 = 8 MHz, 010 = 12 MHz, 011 = 16 MHz, 100 = 20 MHz. 1 Mbps needs a 16 MHz crystal.");

const QString kPowerCodes = QStringLiteral(
    "Byte 14 of the word, bits 9 and 8 (RF_PWR): RF output power.\n"
    "00 = -20 dBm, 01 = -10 dBm, 10 = -5 dBm, 11 = 0 dBm.");

const QString kDataRate = QStringLiteral(
    "Byte 14 of the word, bit 13 (RFDR_SB): on-air data rate.\n"
    "Note: this tool sets the bit for \"250 kbps\" and clears it for \"1 Mbps\", and keeps doing so on "
    "purpose so "
    "that its words stay as they always were.\n"
    "The chip itself reads 0 as 250 kbps and 1 as 1 Mbps, so the chip runs at the other rate than the one "
    "chosen here. 1 Mbps needs a 16 MHz crystal.");

const QString kCrcLength = QStringLiteral(
    "Byte 13 of the word, bit 17 (CRC_L): 0 = 8-bit CRC, 1 = 16-bit CRC. Used only while CRC is on (bit "
    "16).");

const QString kDirection = QStringLiteral(
    "Byte 15 of the word, bit 0 (RXEN): 1 = receive, 0 = transmit.\n"
    "The include file's TX_MODE and RX_MODE are byte 15 with this bit cleared and set.");

// Qt shows a plain-text tooltip as one line, however long (the data-rate
// note would be some 880 pixels wide). As rich text in a table of about 64
// characters' width it wraps there; the texts' own line breaks stay.
void SetTip(QWidget* widget, const QString& text) {
    // The order of the replacements matters. The ampersand goes first, or the "&" of a fresh
    // "&lt;" would be escaped again and show as text. The line break goes last, or its "<br>"
    // would lose its angle brackets to the steps before it.
    QString html = text;
    html.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'\n', QStringLiteral("<br>"));
    // Measured in the tooltip's own font, so the wrap follows the user's font size: at an average
    // of 6 pixels a character the table is 384 pixels wide.
    const int width = 64 * QFontMetrics(QToolTip::font()).averageCharWidth();
    // The text is put in by the last arg() call, so a percent sign followed by a digit in a tip
    // would not be taken for a marker.
    widget->setToolTip(
        QStringLiteral("<qt><table width=\"%1\"><tr><td>%2</td></tr></table></qt>").arg(width).arg(html));
}

}  // namespace

// Writes through the control pointers, so the controls have to exist before this runs. The byte
// and bit numbers passed here must match the layout of the word.
void TForm1::SetToolTips() {
    // The channels stand in the word in reverse: channel 2's payload length is byte 1 and channel
    // 1's is byte 2.
    SetTip(RXChannel1PayloadLength, PayloadTip(1, 2, 111));
    SetTip(RXChannel2PayloadLength, PayloadTip(2, 1, 119));
    // One step of i is one byte further on and 8 bits further down. For i = 4 this gives channel 1
    // byte 12, bits 31 to 24, and channel 2 byte 7, bits 71 to 64.
    for (int i = 0; i < 5; ++i) {
        SetTip(RXChannel1Address[i], AddressTip(1, i, 8 + i, 63 - 8 * i));
        SetTip(RXChannel2Address[i], AddressTip(2, i, 3 + i, 103 - 8 * i));
    }
    SetTip(AddressWidth,
           QStringLiteral("Byte 13 of the word, bits 23 to 18 (ADDR_W): address width in bits, that is this "
                          "number of bytes \u00D7 8.\n"
                          "At most 5 bytes (40 bits). Decimal; $ or 0x for hexadecimal."));
    // The channel shares byte 15 with the direction bit and so sits one bit up: channel 2 while
    // receiving gives 2 * 2 + 1 = 5.
    SetTip(RFChannel,
           QStringLiteral("Byte 15 of the word, bits 7 to 1 (RF_CH): RF channel; "
                          "frequency = 2400 MHz + channel \u00D7 1 MHz.\n"
                          "The chip has 125 channels, 0 to 124. Some countries restrict the upper channels "
                          "(above 83 lies outside 2400 to 2483.5 MHz).\n"
                          "With two-channel receive, channel 2 listens 8 MHz above this one."));

    SetTip(
        CommunicationModeShockburst,
        QStringLiteral(
            "Byte 14 of the word, bit 14 (CM) = 1: ShockBurst mode; the chip adds the preamble itself.\n") +
            kDirectModeNote);
    SetTip(CommunicationModeDirectMode,
           QStringLiteral("Byte 14 of the word, bit 14 (CM) = 0: Direct Mode.\n") + kDirectModeNote);
    SetTip(CommunicationModeTwoChannelReceiver,
           QStringLiteral(
               "Byte 14 of the word, bit 15 (RX2_EN): 1 = two-channel receive; channel 2 listens 8 MHz "
               "above channel 1 (RF channel)."));
    SetTip(CRCOnOff, QStringLiteral("Byte 13 of the word, bit 16 (CRC_EN): 1 = the chip computes and checks "
                                    "the CRC; its length is bit 17."));
    SetTip(CRC8Bit, kCrcLength);
    SetTip(CRC16Bit, kCrcLength);
    SetTip(DataRate250, kDataRate);
    SetTip(DataRate1, kDataRate);
    // Every button of the group gets the full code table, so the codes can be compared from
    // whichever one is pointed at.
    for (QRadioButton* button : {CrystalFrequency4Mhz, CrystalFrequency8Mhz, CrystalFrequency12Mhz,
                                 CrystalFrequency16Mhz, CrystalFrequency20Mhz})
        SetTip(button, kCrystalCodes);
    for (QRadioButton* button : {OutputPower_20dBm, OutputPower_10dBm, OutputPower_5dBm, OutputPower0dBm})
        SetTip(button, kPowerCodes);
    SetTip(RX, kDirection);
    SetTip(TX, kDirection);
}

}  // namespace nrf::ui
