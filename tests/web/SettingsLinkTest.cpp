// The settings in the page's address: written with the table's names,
// read back whole, and a hostile link refused at its first bad value with
// the window's texts.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "web/SettingsLink.h"
#include "word/ConfigWord.h"
#include "word/Errors.h"
#include "word/SettingTable.h"

namespace {

using nrf::TRadioSettings;
using nrf::web::ReadSettingsLink;
using nrf::web::SettingsLink;

// Compares the whole string, so a changed name, order, default or separator shows up here.
// Settings that are not in force are still written: crc-length=8 stands beside crc=off, and both
// addresses have their ten digits at address width 0.
TEST(SettingsLink, DefaultsInTheTablesOrder) {
    EXPECT_EQ(SettingsLink(TRadioSettings{}),
              "ch1-payload=0&ch1-address=0000000000&ch2-payload=0&ch2-address=0000000000&address-width=0&"
              "rf-channel=0&mode=shockburst&two-channel=off&crc=off&crc-length=8&direction=rx&crystal=16&"
              "power=0&rate=250k");
}

// The settings go out to a link and come back over a fresh default base, so a changed value can
// only have travelled through the text.
TEST(SettingsLink, RoundTripKeepsTheWord) {
    TRadioSettings settings;
    settings.SetText(nrf::TSettingId::RFChannel, "2");
    settings.SetText(nrf::TSettingId::Ch1Payload, "31");
    nrf::SetChoiceValue(settings, nrf::TSettingId::Crc, 16);  // kept while the CRC is off
    nrf::SetChoiceValue(settings, nrf::TSettingId::Power, -10);
    const TRadioSettings read = ReadSettingsLink(SettingsLink(settings), TRadioSettings{});
    EXPECT_EQ(nrf::BuildConfigWord(read).ByteCode, nrf::BuildConfigWord(settings).ByteCode);
    // The word alone could hide a setting that does not alter it; comparing the links checks each
    // pair as written.
    EXPECT_EQ(SettingsLink(read), SettingsLink(settings));
}

// Only names found in the link replace the base's values: the base's address width of 5 survives
// because the link does not mention it.
TEST(SettingsLink, PartialLinkOverlaysTheBase) {
    TRadioSettings base;
    base.SetText(nrf::TSettingId::AddressWidth, "5");
    const TRadioSettings read = ReadSettingsLink("rf-channel=2&crc=16", base);
    EXPECT_EQ(read.Text(nrf::TSettingId::RFChannel), "2");
    EXPECT_EQ(read.Text(nrf::TSettingId::AddressWidth), "5");
    // The single pair crc=16 does two things, switching the CRC on and choosing the 16-bit length,
    // although the writer uses separate crc and crc-length pairs.
    EXPECT_TRUE(nrf::SwitchedOn(read, nrf::TSettingId::Crc));
    EXPECT_EQ(nrf::ChoiceValue(read, nrf::TSettingId::Crc), 16);
}

// Fragment is the link text without its leading #, and Message is the complete error text,
// compared for equality.
struct THostileLink {
    const char* Name;
    std::string Fragment;
    std::string Message;
};

// A failed case names itself and the start of its link (one is a megabyte).
void PrintTo(const THostileLink& link, std::ostream* os) {
    *os << link.Name << " #" << link.Fragment.substr(0, 80) << (link.Fragment.size() > 80 ? "..." : "");
}

class HostileLinks : public testing::TestWithParam<THostileLink> {};

// FAIL is reached only if the reader accepts the link. Only nrf::Error is caught, so an exception
// of an unrelated type fails the case too.
TEST_P(HostileLinks, RefusedWithTheWindowsText) {
    const THostileLink& link = GetParam();
    try {
        (void)ReadSettingsLink(link.Fragment, TRadioSettings{});
        FAIL() << "taken: " << link.Fragment.substr(0, 80);
    } catch (const nrf::Error& e) {
        EXPECT_EQ(std::string(e.what()), link.Message);
    }
}

// A case may hold a good pair before the bad one: rf-channel=2 passes, then ch1-payload=32 is
// refused, one above the 31 used in the round trip. Names and values are percent-decoded before
// they are quoted, so %0D%0A becomes a line break and is then shown as \r\n. The value 0001 is
// refused for its length although it reads as 1, and the megabyte link gets a message that does
// not repeat its digits.
INSTANTIATE_TEST_SUITE_P(
    Links, HostileLinks,
    testing::Values(
        THostileLink{"OutOfRange", "rf-channel=2&ch1-payload=32", "Payload length is out of range !"},
        THostileLink{"RfChannelOutOfRange", "rf-channel=200", "RF Channel is out of range !"},
        THostileLink{"NotANumber", "address-width=1a", "'1a' is not a valid integer value"},
        THostileLink{"PrefixWithoutDigits", "address-width=x", "'x' is not a valid integer value"},
        THostileLink{"Empty", "rf-channel=", "'' is not a valid integer value"},
        THostileLink{"LongerThanTheField", "ch2-payload=0001", "ch2-payload: '0001' is too long"},
        THostileLink{"AddressNotHex", "ch1-address=00112233GG", "'$GG' is not a valid integer value"},
        THostileLink{"AddressShort", "ch1-address=001122", "ch1-address: '001122' is not 10 hex digits"},
        THostileLink{"UnknownName", "rf-channel=2&colour=red", "'colour' is not an nRF2401 setting"},
        THostileLink{"ChipsReadingIsNotAWindowSetting", "chip-rate=1m",
                     "'chip-rate' is not an nRF2401 setting"},
        THostileLink{"UnknownChoice", "crystal=13", "crystal: '13' is not one of its choices"},
        THostileLink{"Markup", "mode=%3Cscript%3E", "mode: '<script>' is not one of its choices"},
        // Anyone's text in a message is shown as the command line shows it.
        THostileLink{"LineBreaks", "colour%0D%0AYour%20settings%20were%20lost=1",
                     "'colour\\r\\nYour settings were lost' is not an nRF2401 setting"},
        THostileLink{"RightToLeftOverride", "%E2%80%AEder=1", "'\\u202Eder' is not an nRF2401 setting"},
        THostileLink{"Nul", "%00=1", "'\\0' is not an nRF2401 setting"},
        THostileLink{"EscapeInAChoice", "crystal=%1B%5B2J", "crystal: '\\x1B[2J' is not one of its choices"},
        THostileLink{"AMegabyte", "rf-channel=" + std::string(1024 * 1024, '9'),
                     "The link is too long to hold nRF2401 settings"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
