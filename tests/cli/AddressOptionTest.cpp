// The forms an address option takes: the ten digits of the file, and the
// forms firmware sources and datasheets write; anything else is refused
// with the value and the forms in the message.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CliRun.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "cli/AddressOption.h"

namespace {

using nrf::test::Nrf2401;
using TScratch = nrf::test::TTempDir;

// One spelling of an address with the digits it should give. The name also becomes the last part
// of the test's name, so it must be unique in the list and made of letters and digits.
struct AddressCase {
    const char* name;
    std::string text;
    std::optional<std::string> digits;  // none: refused
};
// GoogleTest finds this by argument lookup and prints the short name in its reports, not the raw
// bytes of the struct.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class AddressForms : public testing::TestWithParam<AddressCase> {};

// Compares optionals, so a refused form must give no value at all; an empty string would fail the
// test.
TEST_P(AddressForms, ReadOrRefused) {
    EXPECT_EQ(nrf::cli::AddressDigits(GetParam().text), GetParam().digits);
}

// The refused forms each break a rule the accepted ones keep: exactly five bytes, one kind of
// separator throughout, two digits between separators, nothing before or after. A 0x prefix goes
// with ten unbroken digits and not with separators. The digits keep their letter case, so
// "0XC0ffee1234" gives "C0ffee1234".
INSTANTIATE_TEST_SUITE_P(Options, AddressForms,
                         testing::Values(
                             // Accepted, letter case as typed.
                             AddressCase{"TenDigits", "C0FFEE1234", "C0FFEE1234"},
                             AddressCase{"TenDigitsLower", "c0ffee1234", "c0ffee1234"},
                             AddressCase{"Colons", "C0:FF:EE:12:34", "C0FFEE1234"},
                             AddressCase{"Blanks", "C0 FF EE 12 34", "C0FFEE1234"},
                             AddressCase{"Dashes", "c0-ff-ee-12-34", "c0ffee1234"},
                             AddressCase{"Prefix", "0xC0FFEE1234", "C0FFEE1234"},
                             AddressCase{"UpperPrefix", "0XC0ffee1234", "C0ffee1234"},
                             // Refused.
                             AddressCase{"Empty", "", std::nullopt},
                             AddressCase{"NineDigits", "C0FFEE123", std::nullopt},
                             AddressCase{"ElevenDigits", "C0FFEE12345", std::nullopt},
                             AddressCase{"FourBytes", "C0:FF:EE:12", std::nullopt},
                             AddressCase{"SixBytes", "C0:FF:EE:12:34:56", std::nullopt},
                             AddressCase{"MixedSeparators", "C0:FF-EE:12:34", std::nullopt},
                             AddressCase{"OddGroups", "C0F:FE:E1:23:4", std::nullopt},
                             AddressCase{"OneDigitGroups", "C:0:F:F:E:E:1:2:3:4", std::nullopt},
                             AddressCase{"DoubleSeparator", "C0::FF:EE:12:34", std::nullopt},
                             AddressCase{"TrailingSeparator", "C0:FF:EE:12:34:", std::nullopt},
                             AddressCase{"LeadingBlank", " C0FFEE1234", std::nullopt},
                             AddressCase{"TrailingBlank", "C0FFEE1234 ", std::nullopt},
                             AddressCase{"Tabs", "C0\tFF\tEE\t12\t34", std::nullopt},
                             AddressCase{"Underscores", "C0_FF_EE_12_34", std::nullopt},
                             AddressCase{"NotHex", "C0FFEE123G", std::nullopt},
                             AddressCase{"NotHexSeparated", "C0:FF:EE:12:3G", std::nullopt},
                             AddressCase{"PrefixWithSeparators", "0xC0:FF:EE:12:34", std::nullopt},
                             AddressCase{"PrefixPerByte", "0xC0 0xFF 0xEE 0x12 0x34", std::nullopt},
                             AddressCase{"DollarPrefix", "$C0FFEE1234", std::nullopt},
                             AddressCase{"PrefixAlone", "0x", std::nullopt},
                             AddressCase{"PrefixTwelveDigits", "0xC0FFEE123456", std::nullopt}),
                         [](const auto& p) { return std::string(p.param.name); });

// Every address option of every command reads the forms as the ten digits,
// and refuses the rest with the value and the forms.
TEST(AddressOptions, EveryCommandReadsEveryForm) {
    // The folder outlives both rounds of the loop, which share the one file in it.
    TScratch dir;
    const std::string file = dir / "radio.nrf";
    // Made without options, so it holds the defaults; the set commands below rely on that, and the
    // test stops here if it cannot be written.
    ASSERT_EQ(Nrf2401({"new", "-o", file}).Code, 0);
    for (const char* option : {"--ch1-address", "--ch2-address"}) {
        // The output for the plain ten digits is the yardstick: every other form has to give the
        // same text, byte for byte.
        const std::string word = Nrf2401({"word", option, "C0FFEE1234"}).Out;
        const std::string written = Nrf2401({"new", "-o", "-", option, "C0FFEE1234"}).Out;
        // Shows that the option reaches the output at all. If it were ignored, the comparisons
        // with this text below would agree without proving anything.
        ASSERT_NE(written.find("C0FFEE1234"), std::string::npos) << written;
        for (const char* form : {"C0:FF:EE:12:34", "C0 FF EE 12 34", "C0-FF-EE-12-34", "0xC0FFEE1234"}) {
            EXPECT_EQ(Nrf2401({"word", option, form}).Out, word) << option << " " << form;
            EXPECT_EQ(Nrf2401({"header", "-o", "-", option, form}).Out,
                      Nrf2401({"header", "-o", "-", option, "C0FFEE1234"}).Out)
                << option << " " << form;
            EXPECT_EQ(Nrf2401({"new", "-o", "-", option, form}).Out, written) << option << " " << form;
            // Setting one address in a file of defaults must equal a new file with that address.
            // The result goes to standard output through "-o -", so the file keeps its defaults
            // for the next form and the next option.
            EXPECT_EQ(Nrf2401({"set", file, "-o", "-", option, form}).Out, written) << option << " " << form;
            EXPECT_EQ(Nrf2401({"check", option, form}).Out, Nrf2401({"check", option, "C0FFEE1234"}).Out)
                << option << " " << form;
        }
        // The full line, with the option's name in front, so a message that blamed the other
        // option would fail too.
        const std::string refused = std::string("nrf2401: error: ") + option +
                                    ": 'C0:FF-EE:12:34' is not an address: 5 hex bytes, as C0FFEE1234, "
                                    "C0:FF:EE:12:34, C0 FF EE 12 34, C0-FF-EE-12-34 or 0xC0FFEE1234\n";
        // The first command names its type because the element type of the list is deduced from
        // it; the braced ones after it could not supply one.
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"word"}, {"header", "-o", "-"}, {"new", "-o", "-"}, {"set", file}}) {
            // A copy, since the command itself is const and is still needed for the failure
            // messages.
            std::vector<std::string> args = command;
            args.insert(args.end(), {option, "C0:FF-EE:12:34"});
            const auto r = Nrf2401(args);
            EXPECT_EQ(r.Code, 1) << command[0];
            // Nothing may reach standard output before the refusal, or a caller redirecting it
            // would be left with half a result.
            EXPECT_EQ(r.Out, "") << command[0];
            EXPECT_EQ(r.Err, refused) << command[0];
        }
        // check stands apart because its finding is its output: the refusal comes on standard
        // output, not on the error stream.
        const auto check = Nrf2401({"check", option, "C0:FF-EE:12:34"});
        EXPECT_EQ(check.Code, 1);
        // rfind from position 0 can match at the start alone, so this asks whether the output
        // begins with the refusal; more may follow.
        EXPECT_EQ(check.Out.rfind(refused, 0), 0u) << check.Out;
    }
}

}  // namespace
