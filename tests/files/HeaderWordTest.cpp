// Taking the configuration word out of a C file, as firmware holds it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Examples.h"
#include "TestSupport.h"
#include "files/FileErrors.h"
#include "files/HeaderWord.h"
#include "files/IncludeFile.h"
#include "files/PortableHeader.h"
#include "word/ConfigWord.h"

namespace {

using nrf::TWordBytes;

// Feeds C text to the readers of the configuration array and checks the bytes, the form or the
// exact error text that comes back. kFull is the expected word and kItems the same bytes as C
// source; ClassicText and PortableText generate whole files from the full example settings, which
// ties the writers to the readers. The accept and reject suites call the strict fifteen-byte
// reader, the forms suites the one that takes a base word and knows other lengths. One test goes
// through files on disk; the others pass text directly.
constexpr TWordBytes kFull = {0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12,
                              0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8};

// Must spell the bytes of kFull in the same order. It has no braces, so a case can put items
// before it or a comma after it, and it must begin with "0x00, ", as the fourteen-byte form cuts
// off those six characters.
const std::string kItems =
    "0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8";

// Settings, word and file text come from one example, so a change to FullExampleSettings must be
// followed in kFull and kItems, or the generated cases and the handwritten ones disagree.
std::string ClassicText() {
    const nrf::TRadioSettings s = nrf::test::FullExampleSettings();
    const nrf::TConfigWord word = nrf::BuildConfigWord(s);
    return nrf::IncludeFileText(s, word.CArray + "\r\n", word.ChannelByte);
}

// Returns both generated texts, and the caller picks one. With separate set, the array is defined
// in Source and Header merely declares it, which is why the same call can serve an accept case and
// a reject case. A driver also brings PROGMEM as the storage, so the reader meets an extra word in
// the array's declaration.
nrf::TPortableHeader PortableText(const std::string& prefix, bool separate, bool driver = false) {
    nrf::TPortableOptions o;
    o.Prefix = prefix;
    o.SeparateSource = separate;
    o.Driver = driver;
    o.Storage = driver ? "PROGMEM" : "";
    o.Origin = "radio.nrf";
    o.Version = "1.2.3.4";
    return nrf::PortableHeaderText(nrf::test::FullExampleSettings(), o);
}

struct AcceptCase {
    const char* name;
    std::string text;
};
// GoogleTest finds this by the argument's type and calls it to show the parameter; a failure then
// shows the short case name instead of a dump of the struct.
void PrintTo(const AcceptCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigurationArrayAccepts : public testing::TestWithParam<AcceptCase> {};

TEST_P(ConfigurationArrayAccepts, GivesTheFullExample) {
    EXPECT_EQ(nrf::ConfigurationArrayBytes(GetParam().text, "radio.h"), kFull);
}

// Each text must yield kFull, however it is written. In OtherNumberForms the items mix C's
// notations: 0241 is octal, 2*64 + 4*8 + 1 = 161 = 0xA1, and 195u is 0xC3. The names from the
// lambda become parts of test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigurationArrayAccepts,
    testing::Values(
        AcceptCase{"Classic", ClassicText()},
        AcceptCase{"Portable", PortableText(nrf::kDefaultPrefix, false).Header},
        AcceptCase{"PortableWithDriverAndStorage", PortableText("radio1", false, true).Header},
        AcceptCase{"PortableSourceFileWithDriver", PortableText("radio1", true, true).Source},
        AcceptCase{"PortablePrefixed", PortableText("radio2", false).Header},
        AcceptCase{"PortableSourceFile", PortableText("radio2", true).Source},
        AcceptCase{"TrailingComma", "const unsigned char configuration[15] = {" + kItems + ",};"},
        AcceptCase{
            "OtherNumberForms",
            "char configuration[] = { 0, 32, 0241, 0xb2, 195u, 0XD4, 229UL, 18, 52, 86, 120, 154, 163, "
            "145, 200 };"},
        // Nothing in comments, strings or preprocessor lines is taken.
        AcceptCase{"DecoysSkipped",
                   "/* char configuration[] = { 1, 2 }; */\n"
                   "// char configuration[] = { 1, 2 };\n"
                   "#define SHOW char configuration[] = { 1, 2 }; \\\n  char more_configuration[] = { 3 };\n"
                   "const char *text = \"configuration[] = { 1 }\";\n"
                   "char quote = '\"';\n"
                   "extern char configuration[15];\n"
                   "char configuration[15] = {\n" +
                       kItems + "\n};\n"},
        // As a compiler reads it: line splices, even inside a number or
        // after a line comment, and digraphs.
        AcceptCase{"LineSplices",
                   "char configura\\\ntion[] = { 0x00, 0x2\\\r\n0, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, "
                   "0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8 }; // char configuration[] = \\\n { 1 };\n"},
        AcceptCase{"Digraphs", "char configuration<:15:> = <% " + kItems + " %>;\n%:define X { 1 }\n"},
        AcceptCase{"CrLfLines", "char configuration[] =\r\n{\r\n\r\n " + kItems + "\r\n\r\n};"}),
    [](const auto& p) { return std::string(p.param.name); });

struct RejectCase {
    const char* name;
    std::string text;
    // The whole text of what(), file name included, so a change of wording in the reader has to be
    // repeated here.
    std::string message;
};
void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigurationArrayRejects : public testing::TestWithParam<RejectCase> {};

// FAIL() records the failure and returns, so it is not caught below. An exception of another type
// leaves the test body, and GoogleTest reports it as a failure.
TEST_P(ConfigurationArrayRejects, NamesTheFileAndWhatItFound) {
    try {
        nrf::ConfigurationArrayBytes(GetParam().text, "radio.h");
        FAIL() << "accepted";
    } catch (const nrf::EHeaderWordError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Items are counted from 1 in the messages, and 0x100 is 256, one above the largest byte. Fourteen
// items are refused here although ConfigurationArrayForm takes them. The NUL is added as a
// std::string of length 1, since a plain literal would end at it. In the trigraph case the
// backslash between the question marks keeps this source file itself free of a trigraph.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigurationArrayRejects,
    testing::Values(
        RejectCase{"Empty", "", "radio.h: no configuration array (15 bytes) found"},
        RejectCase{"OtherArray", "const unsigned char config[15] = {" + kItems + "};",
                   "radio.h: no configuration array (15 bytes) found"},
        RejectCase{"OnlyInAComment", "/* char configuration[] = {" + kItems + "}; */",
                   "radio.h: no configuration array (15 bytes) found"},
        RejectCase{"DeclarationOnly", PortableText("radio1", true).Header,
                   "radio.h: declares radio1_configuration but does not define it; decode the source file "
                   "that does"},
        RejectCase{"Fourteen",
                   "char configuration[] = { 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, "
                   "0x56, 0x78, 0x9A, 0xA3, 0x91 };",
                   "radio.h: configuration has 14 items, not the 15 bytes of a configuration word"},
        RejectCase{"NotAByte",
                   "char configuration[] = { 0x100, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, "
                   "0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8 };",
                   "radio.h: configuration: item 1 '0x100' is not a byte (0 to 255)"},
        RejectCase{"NotANumber",
                   "char configuration[] = { 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, "
                   "0x56, 0x78, 0x9A, 0xA3, 0x91, 0xCG };",
                   "radio.h: configuration: item 15 '0xCG' is not a byte (0 to 255)"},
        RejectCase{"Identifier",
                   "char configuration[] = { 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, "
                   "0x56, 0x78, 0x9A, 0xA3, 0x91, LAST };",
                   "radio.h: configuration: item 15 'LAST' is not a byte (0 to 255)"},
        // what() is a C string: the NUL byte is shown, not the end of the message.
        RejectCase{"NulItem",
                   "char configuration[] = { 0x00, " + std::string(1, '\0') +
                       ", 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8 };",
                   "radio.h: configuration: item 2 '\\0' is not a byte (0 to 255)"},
        // The hostile input of the search (see bench/header_word_bench.cpp
        // for its time): every copy is a declaration.
        RejectCase{
            "OpenBracketsRepeated",
            [] {
                std::string text;
                // 5000 copies of 14 characters make 70,000 characters with no opening brace, so
                // there is nothing to define an array; the message still names configuration just
                // once.
                for (int i = 0; i < 5000; ++i) text += "configuration[";
                return text;
            }(),
            "radio.h: declares configuration but does not define it; decode the source file that does"},
        RejectCase{
            "Trigraph", "const char x = 1;\nchar configuration[] = ?\?< " + kItems + " ?\?>;",
            "radio.h: the trigraph '?\?<' on line 2 is not read, as compilers differ on it; write '{'"},
        RejectCase{"Unclosed", "char configuration[] = { 0x00, 0x20",
                   "radio.h: configuration has no closing '}'"},
        RejectCase{
            "TwoRadios", PortableText("radio1", false).Header + PortableText("radio2", false).Header,
            "radio.h: 2 configuration arrays (radio1_configuration, radio2_configuration); decode one at a "
            "time"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(IsCFileName, ByEnding) {
    // Case does not matter: .C and .HPP count like .c and .hpp.
    for (const char* name :
         {"nRF2401.h", "radio.C", "dir/x.HPP", "a.hh", "a.hxx", "a.cc", "a.cpp", "a.cxx", "sketch.ino"}) {
        EXPECT_TRUE(nrf::IsCFileName(name)) << name;
    }
    // An ending needs a name before it, so ".h" alone is refused, and it must be the last one, so
    // "radio.h.bak" is too. The texts of bytes must not pass for file names.
    for (const char* name : {".h", "h", "00 20", "radio.nrf", "radio.h.bak", "0x00,0xC8"}) {
        EXPECT_FALSE(nrf::IsCFileName(name)) << name;
    }
}

TEST(ReadConfigurationArray, ReadsTheFileAndNamesAMissingOne) {
    nrf::test::TTempDir dir;
    nrf::test::WriteBytes(dir / "radio.h", ClassicText());
    EXPECT_EQ(nrf::ReadConfigurationArray(dir / "radio.h"), kFull);
    try {
        nrf::ReadConfigurationArray(dir / "missing.h");
        FAIL() << "read a missing file";
    } catch (const nrf::ELoadError& e) {
        // The slash joins the folder with the whole literal, so the expected text is the full path
        // followed by the error.
        EXPECT_EQ(std::string(e.what()), dir / "missing.h: File not found");
    }
}

// The same forms in a C file, its items read by C's rules: "{ 15, ... }" is
// a decimal length byte.
struct FormCase {
    const char* name;
    std::string text;
    // Whether the form is expected to carry a test field; its bytes are checked through the note
    // alone.
    bool testField;
    std::string note;
};
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigurationArrayForms : public testing::TestWithParam<FormCase> {};

TEST_P(ConfigurationArrayForms, ReadTheWordAndSayTheForm) {
    // The base is the expected word itself: the fourteen-item form lacks the first byte, takes
    // 0x00 from here and so still comes out as kFull.
    const TWordBytes base = kFull;
    const nrf::TWordForm form = nrf::ConfigurationArrayForm(GetParam().text, "radio.h", base, "the base");
    EXPECT_EQ(form.Bytes, kFull);
    EXPECT_EQ(form.TestField.has_value(), GetParam().testField);
    EXPECT_EQ(form.Note, GetParam().note);
}

// The item count selects the form. With 16 items the first must be the count of the rest, 15; 18
// items are 3 of test field and 15 of word; 14 items are the word without its first byte.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigurationArrayForms,
    testing::Values(FormCase{"Fifteen", "const uint8_t configuration[15] = {" + kItems + "};", false, ""},
                    FormCase{"DecimalLengthByte",
                             "unsigned char RFConfig_configuration[] = { 15, " + kItems + " };", false,
                             "a length byte (15) first; then the 15 bytes of the word"},
                    FormCase{"Fourteen", "char configuration[14] = {" + kItems.substr(6) + "};", false,
                             "14 bytes: the low end of the word; DATA2_W kept from the base (00)"},
                    FormCase{"TestField",
                             "static const char configuration[] = { 0x8E, 0x08, 0x1C, " + kItems + " };",
                             true, "18 bytes: the test field 8E 08 1C, then the 15 bytes of the word"}),
    [](const auto& p) { return std::string(p.param.name); });

// The parameterised suite runs as Files/ConfigurationArrayForms, so this plain test can share the
// name. One leading 0 makes 16 items, the size of the length-byte form, but 0 is not 15, so the
// message speaks of the count. Two make 17, which fits no form and gets the strict reader's
// message.
TEST(ConfigurationArrayForms, ACountOfNoFormIsNamed) {
    for (const auto& [items, message] : std::vector<std::pair<std::string, std::string>>{
             {"0, " + kItems,
              "radio.h: the configuration array has 16 items, and its first is not their count: not a form "
              "of "
              "the configuration word"},
             {"0, 0, " + kItems,
              "radio.h: configuration has 17 items, not the 15 bytes of a configuration word"}}) {
        try {
            nrf::ConfigurationArrayForm("char configuration[] = {" + items + "};", "radio.h", kFull,
                                        "the base");
            // Ends the whole test, so the second row is not tried if the first is accepted.
            FAIL() << items;
        } catch (const nrf::EHeaderWordError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

}  // namespace
