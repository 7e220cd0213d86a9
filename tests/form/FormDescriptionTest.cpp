// The window's description. Its rules are tested as rules
// (FormDescriptionRules: ids, bindings, radio groups, tooltips, access keys,
// commands, the default button), so that a wrong row fails with what is
// wrong about it. The golden text below is a change detector only: every
// row as it is now, so that any change of place, caption, tab order, limit,
// binding, menu item, dialog or tooltip shows in review, right or wrong; a
// deliberate change updates it.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "DescriptionDump.h"
#include "form/FormDescription.h"
#include "word/SettingTable.h"

using namespace nrf::form;

namespace {

// The whole expected dump, which MatchesTheDesign compares character by character. It is a raw
// string: quotes, parentheses and backslashes stand as they are, so the "\n" inside a tip is a
// backslash and an n, and a tooltip of several lines still takes one row. The text starts right
// after the opening parenthesis and ends with a line break, so the dump must begin with the form
// row and close its last row with a line break. Rows come in the order form, controls, tab walk,
// menu, dialogs, tips.
const char* const kGolden = R"golden(form Form1 "nRF2401 - Varnwick" client 530x478 default GenerateCode
control RXChannel1 group in ClientArea at 8,16 249x81 tab 0 limit 0 "RX Channel 1"
control RXChannel2 group in ClientArea at 272,16 249x81 tab 1 limit 0 "RX Channel 2"
control AddressANDChannel group in ClientArea at 8,112 249x81 tab 2 limit 0 "Address Width && Channel"
control CommunicationMode group in ClientArea at 272,112 249x81 tab 3 limit 0 "Communication Mode"
control CRC group in ClientArea at 8,208 249x57 tab 4 limit 0 "CRC"
control DataRate group in ClientArea at 272,280 121x113 tab 5 limit 0 "Data Rate"
control CrystalFrequency group in ClientArea at 8,280 113x113 tab 6 limit 0 "Crystal Frequency"
control RadioDirection group in ClientArea at 272,208 121x57 tab 7 limit 0 "Radio direction"
control GenerateCode button in ClientArea at 272,430 105x25 tab 8 limit 0 "&Generate code" runs generate-code
control GroupBox1 group in ClientArea at 408,208 113x185 tab 9 limit 0 "C Code"
control OutputPower group in ClientArea at 136,280 121x113 tab 10 limit 0 "Output Power"
control GroupBox2 group in ClientArea at 8,408 249x57 tab 11 limit 0 "Configuration Word"
control Button1 button in ClientArea at 384,430 137x25 tab 12 limit 0 "Generate C include file ..." runs include-file
control VersionInfo label in ClientArea at 432,4 87x13 tab -1 limit 0 "Version 1.0.0.0" look grey-right
control Label4 label in ClientArea at 264,413 202x14 tab -1 limit 0 "nrf2401-config · nRF2401 word builder" look grey-right
control Label5 label in RXChannel1 at 8,24 76x14 tab -1 limit 0 "Payload length: " look arial
control Label1 label in RXChannel1 at 8,50 73x13 tab -1 limit 0 "Address (Hex):"
control RXChannel1PayloadLength edit in RXChannel1 at 87,20 26x21 tab 0 limit 3 "" holds "0" binds ch1-payload
control RXChannel1Address0 edit in RXChannel1 at 87,47 25x21 tab 5 limit 2 "" holds "00" binds ch1-address[0]
control RXChannel1Address1 edit in RXChannel1 at 115,47 25x21 tab 4 limit 2 "" holds "00" binds ch1-address[1]
control RXChannel1Address2 edit in RXChannel1 at 143,47 25x21 tab 3 limit 2 "" holds "00" binds ch1-address[2]
control RXChannel1Address3 edit in RXChannel1 at 171,47 25x21 tab 2 limit 2 "" holds "00" binds ch1-address[3]
control RXChannel1Address4 edit in RXChannel1 at 199,47 25x21 tab 1 limit 2 "" holds "00" binds ch1-address[4]
control Label7 label in RXChannel2 at 8,24 73x14 tab -1 limit 0 "Payload length:" look arial
control Label3 label in RXChannel2 at 8,50 73x13 tab -1 limit 0 "Address (Hex):"
control RXChannel2PayloadLength edit in RXChannel2 at 87,20 25x21 tab 0 limit 3 "" holds "0" binds ch2-payload
control RXChannel2Address0 edit in RXChannel2 at 87,47 25x21 tab 1 limit 2 "" holds "00" binds ch2-address[0]
control RXChannel2Address1 edit in RXChannel2 at 115,47 25x21 tab 5 limit 2 "" holds "00" binds ch2-address[1]
control RXChannel2Address2 edit in RXChannel2 at 143,47 25x21 tab 2 limit 2 "" holds "00" binds ch2-address[2]
control RXChannel2Address3 edit in RXChannel2 at 171,47 25x21 tab 3 limit 2 "" holds "00" binds ch2-address[3]
control RXChannel2Address4 edit in RXChannel2 at 199,47 25x21 tab 4 limit 2 "" holds "00" binds ch2-address[4]
control Label6 label in AddressANDChannel at 8,24 75x14 tab -1 limit 0 "Address Width:" look arial
control Label2 label in AddressANDChannel at 8,48 59x13 tab -1 limit 0 "RF Channel:"
control AddressWidth edit in AddressANDChannel at 96,22 17x21 tab 1 limit 3 "" holds "0" binds address-width
control RFChannel edit in AddressANDChannel at 96,48 25x21 tab 0 limit 0 "" holds "0" binds rf-channel
control CommunicationModeShockburst radio in CommunicationMode at 8,24 113x17 tab 0 limit 0 "Shockburst" checked binds mode=1
control CommunicationModeDirectMode radio in CommunicationMode at 8,48 113x17 tab 1 limit 0 "Direct Mode" binds mode=0
control CommunicationModeTwoChannelReceiver check in CommunicationMode at 128,32 113x17 tab 2 limit 0 "2 Channel Receiver" binds two-channel=1
control CRCOnOff check in CRC at 8,24 97x17 tab 0 limit 0 "ON / OFF" binds crc on
control CRC8Bit radio in CRC at 88,24 49x17 tab 1 limit 0 "8-Bit" checked binds crc=8
control CRC16Bit radio in CRC at 144,24 73x17 tab 2 limit 0 "16-Bit" binds crc=16
control DataRate250 radio in DataRate at 8,24 81x17 tab 0 limit 0 "250 kbps" checked binds rate=0
control DataRate1 radio in DataRate at 8,48 81x17 tab 1 limit 0 "1 Mbps" binds rate=1
control CrystalFrequency4Mhz radio in CrystalFrequency at 24,24 65x17 tab 0 limit 0 "4 Mhz" binds crystal=4
control CrystalFrequency8Mhz radio in CrystalFrequency at 24,40 73x17 tab 1 limit 0 "8 Mhz" binds crystal=8
control CrystalFrequency12Mhz radio in CrystalFrequency at 24,56 73x17 tab 2 limit 0 "12 Mhz" binds crystal=12
control CrystalFrequency16Mhz radio in CrystalFrequency at 24,72 73x17 tab 3 limit 0 "16 Mhz" checked binds crystal=16
control CrystalFrequency20Mhz radio in CrystalFrequency at 24,88 65x17 tab 4 limit 0 "20 Mhz" binds crystal=20
control RX radio in RadioDirection at 8,24 41x17 tab 0 limit 0 "RX" checked binds direction=1
control TX radio in RadioDirection at 64,24 49x17 tab 1 limit 0 "TX" binds direction=0
control OutputPower_20dBm radio in OutputPower at 16,24 81x17 tab 0 limit 0 "-20 dBm" binds power=-20
control OutputPower_10dBm radio in OutputPower at 16,40 73x17 tab 1 limit 0 "-10 dBm" binds power=-10
control OutputPower_5dBm radio in OutputPower at 16,56 73x17 tab 2 limit 0 "-5 dBm" binds power=-5
control OutputPower0dBm radio in OutputPower at 16,72 73x17 tab 3 limit 0 "0 dBm" checked binds power=0
control ByteCode edit in GroupBox2 at 8,24 233x21 tab 0 limit 0 ""
control Memo2 memo in GroupBox1 at 8,24 97x153 tab 0 limit 0 ""
tab walk RXChannel1PayloadLength RXChannel1Address4 RXChannel1Address3 RXChannel1Address2 RXChannel1Address1 RXChannel1Address0 RXChannel2PayloadLength RXChannel2Address0 RXChannel2Address2 RXChannel2Address3 RXChannel2Address4 RXChannel2Address1 RFChannel AddressWidth CommunicationModeShockburst CommunicationModeDirectMode CommunicationModeTwoChannelReceiver CRCOnOff CRC8Bit CRC16Bit DataRate250 DataRate1 CrystalFrequency4Mhz CrystalFrequency8Mhz CrystalFrequency12Mhz CrystalFrequency16Mhz CrystalFrequency20Mhz RX TX GenerateCode Memo2 OutputPower_20dBm OutputPower_10dBm OutputPower_5dBm OutputPower0dBm ByteCode Button1
menu File1 in MainMenu1 "&File"
menu File_New in File1 "New" key Ctrl+N runs new
menu N2 in File1 "-"
menu File_Save in File1 "&Save configuration..." key Ctrl+S runs save
menu File_Open in File1 "&Open configuration ..." key Ctrl+O runs open
menu N1 in File1 "-"
menu File_Exit in File1 "E&xit" runs exit
menu Checkforupdates1 in MainMenu1 "Website/Updates" runs website
dialog SaveDialog1 save for save "Save nRF2401 configuration ..." filters "nRF2401 Configuration (*.nrf)" "All files (*.*)" suffix "nrf" name "" checks-folder
dialog OpenDialog1 open for open "Load nRF2401 configuration ..." filters "nRF2401 Configuration (*.nrf)" "All files (*.*)" suffix "" name ""
dialog SaveDialog2 save for include-file "Save include file to..." filters "C include file (*.h)" "All files (*.*)" suffix "h" name "nRF2401.h" checks-folder
tip RXChannel1PayloadLength Byte 2 of the word, bits 111 to 104 (DATA1_W): payload length of receive channel 1 in bits, that is this number of bytes × 8.\nThe field holds 8 bits, so at most 31 bytes (248 bits) can be stated. A ShockBurst packet holds at most 256 bits of address, payload and CRC together\n(25 bytes of payload with a 5-byte address and a 16-bit CRC). Decimal; $ or 0x for hexadecimal.
tip RXChannel1Address0 Receive address of channel 1, byte 0 of 5 (hexadecimal, 0 is the most significant): byte 8 of the word, bits 63 to 56 (ADDR1, bits 63 to 24).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel1Address1 Receive address of channel 1, byte 1 of 5 (hexadecimal, 0 is the most significant): byte 9 of the word, bits 55 to 48 (ADDR1, bits 63 to 24).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel1Address2 Receive address of channel 1, byte 2 of 5 (hexadecimal, 0 is the most significant): byte 10 of the word, bits 47 to 40 (ADDR1, bits 63 to 24).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel1Address3 Receive address of channel 1, byte 3 of 5 (hexadecimal, 0 is the most significant): byte 11 of the word, bits 39 to 32 (ADDR1, bits 63 to 24).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel1Address4 Receive address of channel 1, byte 4 of 5 (hexadecimal, 0 is the most significant): byte 12 of the word, bits 31 to 24 (ADDR1, bits 63 to 24).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel2PayloadLength Byte 1 of the word, bits 119 to 112 (DATA2_W): payload length of receive channel 2 in bits, that is this number of bytes × 8.\nThe field holds 8 bits, so at most 31 bytes (248 bits) can be stated. A ShockBurst packet holds at most 256 bits of address, payload and CRC together\n(25 bytes of payload with a 5-byte address and a 16-bit CRC). Decimal; $ or 0x for hexadecimal.
tip RXChannel2Address0 Receive address of channel 2, byte 0 of 5 (hexadecimal, 0 is the most significant): byte 3 of the word, bits 103 to 96 (ADDR2, bits 103 to 64).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel2Address1 Receive address of channel 2, byte 1 of 5 (hexadecimal, 0 is the most significant): byte 4 of the word, bits 95 to 88 (ADDR2, bits 103 to 64).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel2Address2 Receive address of channel 2, byte 2 of 5 (hexadecimal, 0 is the most significant): byte 5 of the word, bits 87 to 80 (ADDR2, bits 103 to 64).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel2Address3 Receive address of channel 2, byte 3 of 5 (hexadecimal, 0 is the most significant): byte 6 of the word, bits 79 to 72 (ADDR2, bits 103 to 64).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip RXChannel2Address4 Receive address of channel 2, byte 4 of 5 (hexadecimal, 0 is the most significant): byte 7 of the word, bits 71 to 64 (ADDR2, bits 103 to 64).\nA shorter address than 5 bytes sits in the low bytes (the right-hand fields).\nAvoid addresses of equal bytes, addresses whose bits change level only once (such as 000FFFFFFF) and 0x55/0xAA patterns: they raise the packet error rate.
tip AddressWidth Byte 13 of the word, bits 23 to 18 (ADDR_W): address width in bits, that is this number of bytes × 8.\nAt most 5 bytes (40 bits). Decimal; $ or 0x for hexadecimal.
tip RFChannel Byte 15 of the word, bits 7 to 1 (RF_CH): RF channel; frequency = 2400 MHz + channel × 1 MHz.\nThe chip has 125 channels, 0 to 124. Some countries restrict the upper channels (above 83 lies outside 2400 to 2483.5 MHz).\nWith two-channel receive, channel 2 listens 8 MHz above this one.
tip CommunicationModeShockburst Byte 14 of the word, bit 14 (CM) = 1: ShockBurst mode; the chip adds the preamble itself.\nIn Direct Mode the chip reads only the last two bytes of the word (bits 15 to 0) and ignores the address, width and payload fields.
tip CommunicationModeDirectMode Byte 14 of the word, bit 14 (CM) = 0: Direct Mode.\nIn Direct Mode the chip reads only the last two bytes of the word (bits 15 to 0) and ignores the address, width and payload fields.
tip CommunicationModeTwoChannelReceiver Byte 14 of the word, bit 15 (RX2_EN): 1 = two-channel receive; channel 2 listens 8 MHz above channel 1 (RF channel).
tip CRCOnOff Byte 13 of the word, bit 16 (CRC_EN): 1 = the chip computes and checks the CRC; its length is bit 17.
tip CRC8Bit Byte 13 of the word, bit 17 (CRC_L): 0 = 8-bit CRC, 1 = 16-bit CRC. Used only while CRC is on (bit 16).
tip CRC16Bit Byte 13 of the word, bit 17 (CRC_L): 0 = 8-bit CRC, 1 = 16-bit CRC. Used only while CRC is on (bit 16).
tip DataRate250 Byte 14 of the word, bit 13 (RFDR_SB): on-air data rate.\nNote: this tool sets the bit for "250 kbps" and clears it for "1 Mbps", and keeps doing so on purpose so that its words stay as they always were.\nThe chip itself reads 0 as 250 kbps and 1 as 1 Mbps, so the chip runs at the other rate than the one chosen here. 1 Mbps needs a 16 MHz crystal.
tip DataRate1 Byte 14 of the word, bit 13 (RFDR_SB): on-air data rate.\nNote: this tool sets the bit for "250 kbps" and clears it for "1 Mbps", and keeps doing so on purpose so that its words stay as they always were.\nThe chip itself reads 0 as 250 kbps and 1 as 1 Mbps, so the chip runs at the other rate than the one chosen here. 1 Mbps needs a 16 MHz crystal.
tip CrystalFrequency4Mhz Byte 14 of the word, bits 12 to 10 (XO_F): the crystal on the board.\n000 = 4 MHz, 001 = 8 MHz, 010 = 12 MHz, 011 = 16 MHz, 100 = 20 MHz. 1 Mbps needs a 16 MHz crystal.
tip CrystalFrequency8Mhz Byte 14 of the word, bits 12 to 10 (XO_F): the crystal on the board.\n000 = 4 MHz, 001 = 8 MHz, 010 = 12 MHz, 011 = 16 MHz, 100 = 20 MHz. 1 Mbps needs a 16 MHz crystal.
tip CrystalFrequency12Mhz Byte 14 of the word, bits 12 to 10 (XO_F): the crystal on the board.\n000 = 4 MHz, 001 = 8 MHz, 010 = 12 MHz, 011 = 16 MHz, 100 = 20 MHz. 1 Mbps needs a 16 MHz crystal.
tip CrystalFrequency16Mhz Byte 14 of the word, bits 12 to 10 (XO_F): the crystal on the board.\n000 = 4 MHz, 001 = 8 MHz, 010 = 12 MHz, 011 = 16 MHz, 100 = 20 MHz. 1 Mbps needs a 16 MHz crystal.
tip CrystalFrequency20Mhz Byte 14 of the word, bits 12 to 10 (XO_F): the crystal on the board.\n000 = 4 MHz, 001 = 8 MHz, 010 = 12 MHz, 011 = 16 MHz, 100 = 20 MHz. 1 Mbps needs a 16 MHz crystal.
tip RX Byte 15 of the word, bit 0 (RXEN): 1 = receive, 0 = transmit.\nThe include file's TX_MODE and RX_MODE are byte 15 with this bit cleared and set.
tip TX Byte 15 of the word, bit 0 (RXEN): 1 = receive, 0 = transmit.\nThe include file's TX_MODE and RX_MODE are byte 15 with this bit cleared and set.
tip OutputPower_20dBm Byte 14 of the word, bits 9 and 8 (RF_PWR): RF output power.\n00 = -20 dBm, 01 = -10 dBm, 10 = -5 dBm, 11 = 0 dBm.
tip OutputPower_10dBm Byte 14 of the word, bits 9 and 8 (RF_PWR): RF output power.\n00 = -20 dBm, 01 = -10 dBm, 10 = -5 dBm, 11 = 0 dBm.
tip OutputPower_5dBm Byte 14 of the word, bits 9 and 8 (RF_PWR): RF output power.\n00 = -20 dBm, 01 = -10 dBm, 10 = -5 dBm, 11 = 0 dBm.
tip OutputPower0dBm Byte 14 of the word, bits 9 and 8 (RF_PWR): RF output power.\n00 = -20 dBm, 01 = -10 dBm, 10 = -5 dBm, 11 = 0 dBm.
)golden";

// One comparison of the two complete texts, so any difference fails, spaces and row order
// included. GoogleTest prints a line diff for texts of several lines, which points to the changed
// rows.
TEST(FormDescription, MatchesTheDesign) {
    EXPECT_EQ(test::DumpDescription(MainForm()), kGolden);
}

// Collects the ids in table order, so it checks order as well as existence: a control's parent
// must already be in the set when the control's own row is reached.
TEST(FormDescription, IdsAreUniqueAndParentsExist) {
    // ClientArea is the parent of the outermost controls but has no row of its own, so it is put
    // in first. That also keeps a row from taking its name as an id.
    std::set<std::string> ids = {"ClientArea"};
    for (const TControlRow& row : MainForm().Controls) {
        // Asked before the row's own id goes in, so a row that names itself as its parent fails
        // too.
        EXPECT_TRUE(ids.count(row.Parent)) << row.Id << " before its parent " << row.Parent;
        EXPECT_TRUE(ids.insert(row.Id).second) << row.Id;
    }
    // Menu items and dialogs go into the same set as the controls, so one id cannot serve in two
    // of the tables. Their parents are not looked up here: File1, for instance, hangs in
    // MainMenu1, which has no row.
    for (const TMenuRow& row : MainForm().Menu) EXPECT_TRUE(ids.insert(row.Id).second) << row.Id;
    for (const TDialogRow& row : MainForm().Dialogs) EXPECT_TRUE(ids.insert(row.Id).second) << row.Id;
}

// Goes from the settings to the controls, the opposite way to the rules below, so a setting added
// to the table without a control in the window fails here.
TEST(FormDescription, EverySettingOfTheWindowHasItsControls) {
    // Every setting but the chip's other reading of the data rate is shown.
    for (const nrf::TSettingRow& setting : nrf::kSettingTable) {
        // The number of controls bound to this setting. It may well be more than one: the address
        // of a channel has five edit fields, the crystal five radio buttons.
        int bound = 0;
        // The binding's kind is tested along with the setting, because a row without a binding
        // still has some value in its Setting member, and that value could equal a real id.
        for (const TControlRow& row : MainForm().Controls)
            bound += row.Binding.Kind != TBindingKind::None && row.Binding.Setting == setting.Id;
        // A setting marked as another reading of bits must have no control at all; any other needs
        // at least one.
        if (setting.OtherReading)
            EXPECT_EQ(bound, 0) << setting.Name;
        else
            EXPECT_GT(bound, 0) << setting.Name;
    }
}

// Fixed samples against the numbers of the word. Byte 0 is the most significant of 16, so byte b
// holds bits (15 - b) × 8 + 7 down to (15 - b) × 8: byte 15 holds bits 7 to 0, and byte 1 bits 119
// to 112.
TEST(FormDescription, ToolTipsTakeTheirBitsFromTheSettingsTable) {
    EXPECT_NE(FindControl("RFChannel")->ToolTip.find("Byte 15 of the word, bits 7 to 1 (RF_CH)"),
              std::string::npos);
    // ADDR1 covers bits 63 to 24 and address byte 0 is its most significant, so it takes the top
    // eight bits, 63 to 56.
    EXPECT_NE(FindControl("RXChannel1Address0")->ToolTip.find("bits 63 to 56"), std::string::npos);
    // The last address byte, counted down from the top of ADDR2: 103 - 8 × 4 = 71, and 71 - 7 =
    // 64.
    EXPECT_NE(FindControl("RXChannel2Address4")->ToolTip.find("bits 71 to 64"), std::string::npos);
    EXPECT_NE(FindControl("RXChannel2PayloadLength")->ToolTip.find("Byte 1 of the word, bits 119 to 112"),
              std::string::npos);
    // A field of two bits is worded with "and" where a wider one has "to".
    EXPECT_NE(FindControl("OutputPower0dBm")->ToolTip.find("bits 9 and 8 (RF_PWR)"), std::string::npos);
    // A switch names the bit of its own, not the bits of the setting it turns on: the CRC's length
    // is bit 17.
    EXPECT_NE(FindControl("CRCOnOff")->ToolTip.find("bit 16 (CRC_EN)"), std::string::npos);
}

// Every command there is: a switch without default, so that a new command
// is a compile error here (-Wswitch) until it is listed.
std::vector<TCommand> AllCommands() {
    std::vector<TCommand> all;
    // Tries the values 0 to 255 and keeps those that match a case, so the result comes in order of
    // value without a second list to maintain. A command must have a value in this range to be
    // found; numbers that are no command match no case and add nothing.
    for (int i = 0; i < 256; ++i) {
        const auto command = static_cast<TCommand>(i);
        switch (command) {
            // Listed because the switch must name each command to compile without the warning, but
            // not collected: it stands for "runs nothing", and no menu item or button has to offer
            // it.
            case TCommand::None:
                break;
            case TCommand::GenerateCode:
            case TCommand::IncludeFile:
            case TCommand::New:
            case TCommand::Save:
            case TCommand::Open:
            case TCommand::Exit:
            case TCommand::Website:
                all.push_back(command);
                break;
        }
    }
    return all;
}

// Ties the window's rows to the settings table: a button whose value the setting does not offer
// would stand for no choice.
TEST(FormDescriptionRules, EveryRadioButtonsValueIsAChoiceOfItsSetting) {
    for (const TControlRow& row : MainForm().Controls) {
        if (row.Kind != TControlKind::RadioButton) continue;
        // Adds the control's id to the message of any failure until the end of this turn of the
        // loop, since the checks themselves do not say which row they were looking at.
        SCOPED_TRACE(row.Id);
        // An assertion that ends the test, because Value is read below as the value of a choice,
        // which it is only for this kind of binding.
        ASSERT_EQ(row.Binding.Kind, TBindingKind::Choice);
        int matches = 0;
        for (const nrf::TChoice& choice : nrf::Setting(row.Binding.Setting).Choices)
            matches += choice.Value == row.Binding.Value;
        // Zero means the setting has no such choice; two would mean that the settings table lists
        // one value twice.
        EXPECT_EQ(matches, 1);
    }
}

// A check box that makes a choice is checked for one choice and unchecked
// for the other: its value is a choice of a setting of two.
TEST(FormDescriptionRules, EveryChoiceCheckBoxsValueIsOneOfTwoChoices) {
    for (const TControlRow& row : MainForm().Controls) {
        // CRCOnOff is passed over here, as it is bound to a switch and not to a choice.
        // CommunicationModeTwoChannelReceiver, bound to two-channel=1, is a box this rule covers.
        if (row.Kind != TControlKind::CheckBox || row.Binding.Kind != TBindingKind::Choice) continue;
        SCOPED_TRACE(row.Id);
        const nrf::TSettingRow& setting = nrf::Setting(row.Binding.Setting);
        // With three choices, an unchecked box would not tell which of the other two is meant.
        ASSERT_EQ(setting.Choices.size(), 2u);
        int matches = 0;
        for (const nrf::TChoice& choice : setting.Choices) matches += choice.Value == row.Binding.Value;
        EXPECT_EQ(matches, 1);
    }
}

// The word's field a bound control writes: its setting's bits, or the bit
// of the setting's switch.
nrf::TWordBits FieldOf(const TControlRow& row) {
    // The row must have a binding, which the callers check first; without one the setting looked
    // up here would mean nothing.
    const nrf::TSettingRow& setting = nrf::Setting(row.Binding.Setting);
    // Switch is followed only for a row bound to a switch, so such a row's setting must have one.
    // CRCOnOff gives bit 16 (CRC_EN), CRC8Bit gives bit 17 (CRC_L). For an address byte the result
    // is the whole address field, which the caller narrows to one byte.
    return row.Binding.Kind == TBindingKind::Switch ? setting.Switch->Bit : setting.Bits;
}

// A code as the chip notes write it: as many binary digits as its field.
std::string Binary(unsigned code, int width) {
    std::string text;
    // Runs from the highest bit down and keeps leading zeros, so code 1 in a field of three bits
    // gives "001". Bits above the width are dropped.
    for (int bit = width - 1; bit >= 0; --bit) text += ((code >> bit) & 1U) != 0 ? '1' : '0';
    return text;
}

// Works out the expected words from the settings table for each bound control and looks for them
// in the tooltip, so a field that moves in the table without its tooltip fails here.
TEST(FormDescriptionRules, EveryBoundControlsToolTipNamesItsField) {
    for (const TControlRow& row : MainForm().Controls) {
        if (row.Binding.Kind == TBindingKind::None) continue;
        SCOPED_TRACE(row.Id);
        const nrf::TWordBits bits = FieldOf(row);
        // Looks for the opening parenthesis and the name without the closing one, since an address
        // tooltip goes on after the name: "(ADDR1, bits 63 to 24)".
        EXPECT_NE(row.ToolTip.find("(" + std::string(bits.Name)), std::string::npos) << row.ToolTip;
        // Address bytes count from the most significant, eight bits each: for index 4 of ADDR1, 63
        // - 32 = 31 is the high bit and 31 - 7 = 24 the low one.
        const int high =
            row.Binding.Kind == TBindingKind::AddressByte ? bits.High - 8 * row.Binding.Index : bits.High;
        const int low = row.Binding.Kind == TBindingKind::AddressByte ? high - 7 : bits.Low;
        // Three wordings by width: "bit 16" for one bit, "bits 9 and 8" for two neighbours, "bits
        // 7 to 1" for more. The tooltips must use the same words, or the search below misses them.
        const std::string span = high == low ? "bit " + std::to_string(high)
                                             : "bits " + std::to_string(high) +
                                                   (high - low == 1 ? " and " : " to ") + std::to_string(low);
        // The range of the whole address, which these tooltips also state, cannot pass for that of
        // a byte: byte 0 needs "bits 63 to 56", and "bits 63 to 24" does not contain it.
        EXPECT_NE(row.ToolTip.find(span), std::string::npos) << span << " in " << row.ToolTip;
    }
}

// A tooltip that states codes ("000 = 4 MHz", "1 = receive") states only
// codes its field can hold, as wide as the field: a choice's code (a
// switch: 1 or 0), and the code of the choice whose words follow it. One
// that states the control's own code ("(CM) = 1: ShockBurst mode") states
// the code of the choice the control makes.
TEST(FormDescriptionRules, ToolTipsNameNoWrongCode) {
    // Matches a code in a list: "001 = 8 MHz, 010 = ..." gives code "001" and words "8 MHz", as
    // the words end at a comma, full stop, semicolon or line break. The first group asks for a
    // separator before the code, so that the last digits of a longer number are not taken for one.
    const std::regex listed(R"((^|[ :,(])([01]+) = ([^,.;\n]*))");
    // Matches the control's own code after the field's name: "(CM) = 1:" gives "CM" and "1". The
    // list pattern does not match this form, because there a code stands before the equals sign
    // and here a parenthesis does; no statement is therefore counted twice.
    const std::regex own(R"(\(([A-Z0-9_]+)\) = ([01]+):)");
    int codes = 0;
    for (const TControlRow& row : MainForm().Controls) {
        // Fields for numbers and address bytes have no table of codes, so there is nothing to
        // compare in their tooltips.
        if (row.Binding.Kind != TBindingKind::Choice && row.Binding.Kind != TBindingKind::Switch) continue;
        SCOPED_TRACE(row.Id);
        const nrf::TSettingRow& setting = nrf::Setting(row.Binding.Setting);
        const nrf::TWordBits bits = FieldOf(row);
        std::map<std::string, std::string> shownOf;  // code -> the choice's words
        // A switch has one bit and no choices with words, so both codes are allowed and their
        // empty words keep them out of the comparison of words below.
        if (row.Binding.Kind == TBindingKind::Switch) {
            shownOf = {{"1", ""}, {"0", ""}};
        } else {
            // The key is the code written out to the field's full width, so a tooltip that writes
            // a code with too few or too many digits does not find it and fails, even where the
            // number itself would be right.
            for (const nrf::TChoice& choice : setting.Choices)
                shownOf[Binary(choice.Code, bits.Width())] = std::string(choice.Shown);
        }
        // A reference to the row's own text, not a copy made for each search: the regex iterators
        // and their matches point into this string and need it to outlive them.
        const std::string& tip = row.ToolTip;
        // A default-made iterator marks the end, so a tooltip without codes runs the loop no
        // times.
        for (std::sregex_iterator m(tip.begin(), tip.end(), listed), end; m != end; ++m) {
            ++codes;
            const std::string code = (*m)[2];
            const std::string words = (*m)[3];
            // Catches a code the field has no choice for, whatever words follow it.
            EXPECT_TRUE(shownOf.count(code)) << code << " is no code of " << setting.Name << ": " << tip;
            // Finds the choice by its words and then compares the codes, which catches two valid
            // codes that have been swapped. If the choice shown as "8 MHz" has code 001, then "010
            // = 8 MHz" passes the check above but fails here.
            for (const auto& [other, shown] : shownOf) {
                // rfind from position 0 asks whether the words begin with the choice's, so a
                // tooltip may add more after them. Words that begin like no choice are not
                // compared.
                if (!shown.empty() && words.rfind(shown, 0) == 0) {
                    EXPECT_EQ(code, other) << "\"" << words << "\" is " << other << ", not " << code;
                }
            }
        }
        // The second search over the same text, for the code that belongs to this very control and
        // not to the list its whole group shares.
        for (std::sregex_iterator m(tip.begin(), tip.end(), own), end; m != end; ++m) {
            ++codes;
            // A control's own code comes from the choice it makes, so this form has no meaning on
            // a switch. The assertion stops before Value is read as a choice.
            ASSERT_EQ(row.Binding.Kind, TBindingKind::Choice) << tip;
            EXPECT_EQ((*m)[1].str(), std::string(bits.Name));
            const nrf::TChoice* chosen = nullptr;
            for (const nrf::TChoice& choice : setting.Choices)
                if (choice.Value == row.Binding.Value) chosen = &choice;
            // Must come before the next line, which follows the pointer; it stays null when the
            // setting has no choice of this value.
            ASSERT_NE(chosen, nullptr);
            // Compares the choice's code, not the value in the binding, as the two are different
            // numbers: crystal=4 is the value of the choice that the tooltip gives as code 000.
            EXPECT_EQ((*m)[2].str(), Binary(chosen->Code, bits.Width())) << tip;
        }
    }
    // Without a lower bound, a pattern that no longer matched the tooltips' wording would pass
    // with nothing checked. The number is a floor and not an exact count, so tooltips can be
    // reworded without changing it.
    EXPECT_GT(codes, 20) << "the tooltips' codes were not found";
}

// The reverse of the rule for a radio button's value: that one starts from the buttons and finds
// values without a choice, this one starts from the choices and finds those without a button.
TEST(FormDescriptionRules, EveryChoiceOfASettingShownByRadioButtonsHasExactlyOne) {
    for (const nrf::TSettingRow& setting : nrf::kSettingTable) {
        std::vector<const TControlRow*> radios;
        // The kind of binding is not asked here; EveryRadioButtonsValueIsAChoiceOfItsSetting
        // already demands that a radio button is bound to a choice.
        for (const TControlRow& row : MainForm().Controls)
            if (row.Kind == TControlKind::RadioButton && row.Binding.Setting == setting.Id)
                radios.push_back(&row);
        // Settings shown by edit fields or check boxes alone have no buttons to count.
        if (radios.empty()) continue;
        SCOPED_TRACE(std::string(setting.Name));
        // A choice without a button could not be picked in the window; with two, it would not be
        // clear which of them to check for a loaded value.
        for (const nrf::TChoice& choice : setting.Choices) {
            int count = 0;
            for (const TControlRow* radio : radios) count += radio->Binding.Value == choice.Value;
            EXPECT_EQ(count, 1) << "choice " << choice.Value;
        }
        // One radio group: the same group box holds them all.
        for (const TControlRow* radio : radios) EXPECT_EQ(radio->Parent, radios.front()->Parent);
    }
}

TEST(FormDescriptionRules, AccessKeysAreUniqueWithinAGroupAndAMenu) {
    // The keys seen so far, by the place where they compete: a parent's id for controls, "menu "
    // and the parent's id for menu items. The same letter in two places is allowed.
    std::map<std::string, std::set<char>> keys;
    for (const TControlRow& row : MainForm().Controls) {
        const char key = AccessKey(row.Caption);
        // 0 means that the caption marks no key. Many captions have none, so they must not count
        // as repeats of one another.
        if (key != 0) {
            // insert reports false for a letter already there. AccessKey gives capitals, so "&s"
            // and "&S" in one group clash as well.
            EXPECT_TRUE(keys[row.Parent].insert(key).second) << row.Id << " repeats " << key;
        }
    }
    for (const TMenuRow& row : MainForm().Menu) {
        const char key = AccessKey(row.Caption);
        if (key != 0) {
            // The prefix keeps a menu apart from a group box whose id might be the same. File1
            // holds S, O and X from "&Save", "&Open" and "E&xit", while the F of "&File" belongs
            // to MainMenu1.
            EXPECT_TRUE(keys["menu " + row.Parent].insert(key).second) << row.Id << " repeats " << key;
        }
    }
}

TEST(FormDescriptionRules, EveryCommandHasAMenuItemOrAButton) {
    // The commands come from AllCommands, so one added to the enum and to the collecting cases
    // there fails here until the window offers it.
    for (const TCommand command : AllCommands()) {
        int places = 0;
        for (const TMenuRow& row : MainForm().Menu) places += row.Command == command;
        // Counts buttons only, so a command set on another kind of control does not make it
        // reachable. include-file, for example, has no menu item and passes through Button1 alone.
        for (const TControlRow& row : MainForm().Controls)
            places += row.Kind == TControlKind::Button && row.Command == command;
        // More than one place is fine. The command is printed as its number.
        EXPECT_GE(places, 1) << "command " << static_cast<int>(command);
    }
}

TEST(FormDescriptionRules, TheDefaultButtonIsAButtonWithACommand) {
    const TControlRow* button = FindControl(MainForm().DefaultButton);
    // FindControl gives null for an unknown id, so the test must end here before the pointer is
    // followed.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Kind, TControlKind::Button);
    EXPECT_NE(button->Command, TCommand::None);
}

// The result is a capital whatever the caption has, and 0 when no key is marked.
TEST(AccessKey, IsTheLetterAfterASingleAmpersand) {
    EXPECT_EQ(AccessKey("&Generate code"), 'G');
    EXPECT_EQ(AccessKey("E&xit"), 'X');
    EXPECT_EQ(AccessKey("Address Width && Channel"), 0);
    EXPECT_EQ(AccessKey("Generate C include file ..."), 0);
    // The doubled ampersand is consumed as a pair, so the B after it is not taken for the key and
    // the search goes on to "&a".
    EXPECT_EQ(AccessKey("&&Both &and"), 'A');
}

// What a caption shows and which character it marks: "&x" marks x and is
// drawn as x, "&&" is drawn as one "&", only the first "&x" marks a key, and
// a lone "&" at the end is drawn as it is.
TEST(CaptionText, ShownTextAndTheMarkedCharacter) {
    struct TCase {
        const char* Caption;
        const char* Shown;
        // A position in the shown text, not in the caption, whose ampersands move the characters
        // along; npos when no character is marked.
        std::size_t KeyAt;
    };
    const std::size_t none = std::string::npos;
    // In "Address Width && &Channel" the shown text has its "&" at 14 and a space at 15, so C
    // stands at 16. "&&&x" reads from the left as the pair "&&" and then "&x", which gives "&x"
    // with the mark at 1. In the last case the letter before the mark takes two bytes in UTF-8, so
    // position 2 shows that KeyAt counts bytes, not characters.
    for (const TCase& c : {TCase{"&Generate code", "Generate code", 0}, TCase{"O&pen", "Open", 1},
                           TCase{"Payload length:", "Payload length:", none},
                           TCase{"Address Width && &Channel", "Address Width & Channel", 16},
                           TCase{"&A&B", "AB", 0}, TCase{"&&&x", "&x", 1}, TCase{"a&", "a&", none},
                           TCase{"&&", "&", none}, TCase{"\xC3\xA9&\xC3\xA9t", "\xC3\xA9\xC3\xA9t", 2}}) {
        const TCaptionText text = CaptionText(c.Caption);
        EXPECT_EQ(text.Shown, c.Shown) << c.Caption;
        EXPECT_EQ(text.KeyAt, c.KeyAt) << c.Caption;
    }
}

// Looks the keys up the other way round, from what is pressed to the command, with a miss giving
// None and not an error.
TEST(AccessKey, AndShortcutsRunTheirCommands) {
    EXPECT_EQ(AccessKeyCommand(MainForm(), 'G'), TCommand::GenerateCode);
    EXPECT_EQ(AccessKeyCommand(MainForm(), 'Q'), TCommand::None);
    // AccessKey also gives 0 for a caption without a key, such as that of Button1, which runs
    // include-file. A plain comparison of the two would run that command, so 0 must be turned
    // away.
    EXPECT_EQ(AccessKeyCommand(MainForm(), 0), TCommand::None);
    EXPECT_EQ(ShortcutCommand(MainForm(), "Ctrl+N"), TCommand::New);
    EXPECT_EQ(ShortcutCommand(MainForm(), "Ctrl+S"), TCommand::Save);
    EXPECT_EQ(ShortcutCommand(MainForm(), "Ctrl+O"), TCommand::Open);
    EXPECT_EQ(ShortcutCommand(MainForm(), "Ctrl+Q"), TCommand::None);
    EXPECT_EQ(ShortcutCommand(MainForm(), ""), TCommand::None);
}

// Every control once; a group box's own controls right after it; the
// controls Tab never visits after their parent's others.
TEST(FormDescription, CreationOrderHoldsEveryControlOnce) {
    // The rows come as pointers. The same number of entries as the table, together with no pointer
    // twice, shows that none was left out or repeated.
    const std::vector<const TControlRow*> order = CreationOrder(MainForm());
    EXPECT_EQ(order.size(), MainForm().Controls.size());
    std::set<const TControlRow*> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The client area has no row, so its direct children have no parent to look for in the
        // list.
        if (order[i]->Parent == "ClientArea") continue;
        bool afterParent = false;
        // Searches only the entries before this one, so a parent that comes later counts as
        // missing. RXChannel1PayloadLength, for example, needs RXChannel1 ahead of it, as a child
        // window can only be created in a parent that is there.
        for (std::size_t j = 0; j < i; ++j) afterParent = afterParent || order[j]->Id == order[i]->Parent;
        EXPECT_TRUE(afterParent) << order[i]->Id;
    }
    // The walk visits the focusable ones in the same order.
    std::vector<const TControlRow*> focusable;
    // Leaves out the labels, whose tab order is -1, and the group boxes, which have a tab order to
    // place their contents in the walk but are no stop themselves.
    for (const TControlRow* row : order)
        if (row->TabOrder >= 0 && row->Kind != TControlKind::Group) focusable.push_back(row);
    // Compares addresses, not contents, so both lists must point to the rows of the same form
    // object: MainForm() has to give the same one at each call. The order is by tab order and not
    // by table row; RXChannel1Address4 with tab 1 follows the payload length directly.
    EXPECT_EQ(focusable, TabWalk(MainForm()));
}

// Both lookups answer a miss with null, so a caller has to test the result unless it knows the row
// exists.
TEST(FormDescription, FindsRows) {
    EXPECT_EQ(FindControl("RX")->Caption, "RX");
    EXPECT_EQ(FindControl("NoSuchControl"), nullptr);
    EXPECT_EQ(FindDialog(TCommand::IncludeFile)->Id, "SaveDialog2");
    // New is a real command that has no file dialog, so null here is an ordinary answer.
    EXPECT_EQ(FindDialog(TCommand::New), nullptr);
}

}  // namespace
