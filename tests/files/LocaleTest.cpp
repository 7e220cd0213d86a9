/*
 * Saves and loads a configuration and writes an include file while the global locale uses a
 * decimal comma and groups digits, then checks the bytes. A fixture installs the locale for C++
 * streams and, where possible, for the C library, and restores both afterwards.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "TestSupport.h"
#include "files/ConfigFile.h"
#include "files/IncludeFile.h"
#include "word/ConfigWord.h"

namespace {

// Decimal comma, dot grouping every three digits: what a German desktop
// gives C++ streams.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte 3 is the group size, so a stream using this locale would print 1000 as 1.000.
    std::string do_grouping() const override { return "\3"; }
};

// Installs a comma-decimal locale for C++ (always possible) and for C (where
// the system has one), and puts both back at the end.
class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // A null name only asks for the current locale. The answer is copied because later
        // setlocale calls may overwrite the buffer.
        previousC_ = std::setlocale(LC_ALL, nullptr);
        // The locale owns the facet and deletes it, so there is no delete here.
        previousCpp_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
                cLocale_ = name;
                break;
            }
        }
        // Records in the test report whether the C half was really exercised.
        RecordProperty("c_locale", cLocale_.empty() ? "none installed" : cLocale_);
        ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
    }
    void TearDown() override {
        // C++ goes first: setting a named global locale also sets the C one, so the C locale has
        // to be restored last.
        std::locale::global(previousCpp_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }

private:
    std::string previousC_;
    std::locale previousCpp_;
    std::string cLocale_;
};

TEST_F(CommaDecimalLocale, FilesDoNotDependOnIt) {
    nrf::TRadioSettings s;
    // Values of four digits or more are the ones that grouping would alter. The channel 0x7C is
    // saved in decimal, as 124.
    s.RXChannel1PayloadLength = "1000";
    s.AddressWidth = "-2147483648";
    s.RFChannel = "0x7C";
    s.OutputPower = nrf::TOutputPower::Minus5dBm;
    nrf::test::TTempDir dir;
    nrf::SaveConfiguration(s, dir / "de.nrf");
    const std::string bytes = nrf::test::ReadBytes(dir / "de.nrf");
    EXPECT_NE(bytes.find("[RXChannel 1]\r\nPayload length=1000\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nAddress Width=-2147483648\r\nRF Channel=124\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n-5dBm=1\r\n"), std::string::npos);

    nrf::TRadioSettings loaded;
    nrf::LoadConfiguration(dir / "de.nrf", loaded);
    EXPECT_EQ(loaded.RXChannel1PayloadLength, "1000");
    EXPECT_EQ(loaded.RFChannel, "124");
    EXPECT_EQ(loaded.OutputPower, nrf::TOutputPower::Minus5dBm);

    // Channel 100 gives 2*100 = 200 for TX_MODE and 201 for RX_MODE.
    s.RFChannel = "100";
    const nrf::TConfigWord word = nrf::BuildConfigWord(s);
    nrf::WriteIncludeFile(dir / "de.h", s, word.CArray + "\r\n", word.ChannelByte);
    const std::string include = nrf::test::ReadBytes(dir / "de.h");
    EXPECT_NE(include.find("\r\n#define PAYLOAD_CH1_SIZE 1000\r\n"), std::string::npos);
    EXPECT_NE(include.find("\r\n#define ADDRESS_SIZE -2147483648\r\n"), std::string::npos);
    EXPECT_NE(include.find("\r\n#define TX_MODE 200\r\n#define RX_MODE 201\r\n"), std::string::npos);
}

}  // namespace
