/*
 * Fixes the rules by which TIniFile reads and changes INI text, hand-edited files included. The
 * object is built from a text, ReadString and KeyLine look things up in it, WriteString edits it
 * and Text() hands back the result. The write cases compare the whole text and then read the value
 * back, so that a change to the writing rules can't drift away from the reading rules. Whatever a
 * write doesn't concern must keep its bytes, down to odd line ends and comments.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/IniFile.h"

namespace {

using namespace std::string_literals;
using nrf::TIniFile;

// The fallback passed to ReadString. It differs from an empty string, so a missing key can be told
// from a key with an empty value.
constexpr const char* kNone = "<none>";

// ---- Reading, including hand-edited files ----------------------------------

struct ReadCase {
    // Text and expected value are std::string because some cases hold NUL bytes; those literals
    // carry the s suffix, without which they would end at the first NUL.
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    std::string expected;
};

// Shows the case name alone, since the texts hold control bytes and run to 3000 characters.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, Value) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(TIniFile(c.text).ReadString(c.section, c.key, kNone), c.expected);
}

// Blanks around a value go first, then one pair of double quotes, and blanks inside that pair
// stay: k = " 5 " gives 5 with a blank on either side. A single quote character is no pair and is
// kept. Only the first block of a repeated section counts, even if the key is missing there and
// present in a later one. Values are cut at 2047 bytes, and a byte order mark is skipped only at
// the very start of the text. Case is folded for ASCII letters alone, so \xC4 doesn't match \xE4.
INSTANTIATE_TEST_SUITE_P(
    HandEditRules, IniRead,
    ::testing::Values(
        ReadCase{"CrLf", "[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"LfOnly", "[A]\nk=v\n[B]\nk=w\n", "B", "k", "w"},
        ReadCase{"CrOnly", "[A]\rk=v\r[B]\rk=w", "B", "k", "w"},
        ReadCase{"NoFinalLineEnd", "[A]\r\nk=v", "A", "k", "v"},
        ReadCase{"SectionAndKeyCase", "[output power]\r\n0DBM=1\r\n", "Output Power", "0dBm", "1"},
        ReadCase{"BlanksAroundEverything", "  [ A ]  \r\n\t k \t=\t v v \t\r\n", "A", "k", "v v"},
        ReadCase{"BlankLines", "\r\n\r\n[A]\r\n\r\nk=v\r\n\r\n", "A", "k", "v"},
        ReadCase{"CommentLineSkipped", "[A]\r\n;k=comment\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"IndentedCommentIsNoKey", "[A]\r\n  ; k=x\r\n", "A", "k", kNone},
        ReadCase{"NoCommentAfterValue", "[A]\r\nk=1 ; on\r\n", "A", "k", "1 ; on"},
        // One pair of double quotes around the value goes, as Windows reads it.
        ReadCase{"QuotesDropped", "[A]\r\nk=\"1\"\r\n", "A", "k", "1"},
        ReadCase{"QuotesDroppedAfterBlanks", "[A]\r\nk = \" 5 \" \r\n", "A", "k", " 5 "},
        ReadCase{"OnlyOnePairDropped", "[A]\r\nk=\"\"1\"\"\r\n", "A", "k", "\"1\""},
        ReadCase{"EmptyQuotes", "[A]\r\nk=\"\"\r\n", "A", "k", ""},
        ReadCase{"UnmatchedQuoteKept", "[A]\r\nk=\"1\r\n", "A", "k", "\"1"},
        ReadCase{"LoneQuoteKept", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        ReadCase{"SingleQuotesKept", "[A]\r\nk='1'\r\n", "A", "k", "'1'"},
        ReadCase{"InnerQuotesKept", "[A]\r\nk=a\"1\"\r\n", "A", "k", "a\"1\""},
        ReadCase{"EqualsInValue", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        ReadCase{"EmptyValueIsNotMissing", "[A]\r\nk=\r\n", "A", "k", ""},
        ReadCase{"LineWithoutEquals", "[A]\r\nk\r\n", "A", "k", kNone},
        ReadCase{"EmptyKeyNameMeansNothing", "[A]\r\n=v\r\n", "A", "", kNone},
        ReadCase{"FirstKeyWins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        ReadCase{"FirstSectionBlockOnly", "[A]\r\nx=1\r\n[B]\r\n[a]\r\nk=2\r\n", "A", "k", kNone},
        ReadCase{"FirstSectionBlockIsRead", "[A]\r\nx=1\r\n[B]\r\n[a]\r\nx=2\r\n", "A", "x", "1"},
        ReadCase{"KeyBeforeAnySection", "k=1\r\n[A]\r\n", "A", "k", kNone},
        ReadCase{"KeyOfAnotherSection", "[A]\r\n[B]\r\nk=1\r\n", "A", "k", kNone},
        ReadCase{"MissingSection", "[A]\r\nk=1\r\n", "B", "k", kNone},
        ReadCase{"HeaderWithTrailingText", "[A] old\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"HeaderWithoutBracket", "[A\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"NonAsciiLettersNotFolded", "[\xC4]\r\nk=1\r\n", "\xE4", "k", kNone},
        ReadCase{"NonAsciiLettersExact", "[\xC4]\r\nk=1\r\n", "\xC4", "k", "1"},
        ReadCase{"NulByteInValue", "[A]\r\nk=a\0b\r\n"s, "A", "k", "a\0b"s},
        ReadCase{"ValueCutAt2047", "[A]\r\nk=" + std::string(3000, 'x') + "\r\n", "A", "k",
                 std::string(2047, 'x')},
        ReadCase{"ValueOf2047Whole", "[A]\r\nk=" + std::string(2046, 'x') + "y", "A", "k",
                 std::string(2046, 'x') + "y"},
        ReadCase{"EmptyText", "", "A", "k", kNone},
        ReadCase{"ByteOrderMarkBeforeTheFirstSection", "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
        ReadCase{"ByteOrderMarkAfterBlanksIsText", " \xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", kNone},
        ReadCase{"ByteOrderMarkOnALaterLineIsText", "[B]\r\n\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", kNone},
        ReadCase{"Utf16IsNoSection", "\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0v\0"s, "A", "k", kNone}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IniFile, SectionExistsIgnoresCase) {
    // The blanks inside the brackets and the case are ignored for section names, but a name in a
    // comment or used as a key makes no section.
    const TIniFile ini("; [CRC]\r\nCRC=1\r\n[ data RATE ]\r\n");
    EXPECT_TRUE(ini.SectionExists("Data Rate"));
    EXPECT_FALSE(ini.SectionExists("CRC"));  // only in a comment and as a key
}

// The line a key's value is read from, for messages that point editors at it.
TEST(IniFile, KeyLineIsTheLineReadStringReads) {
    const TIniFile ini(
        "; header\r\n"   // 1
        "[A]\r\n"        // 2
        "\r\n"           // 3
        "k=1\n"          // 4: LF alone
        "K=2\r"          // 5: CR alone; the repeated key is not read
        "[b]\r\n"        // 6
        "  x = 3  \r\n"  // 7
        "[a]\r\n"        // 8: the section again, neither read nor written
        "y=4");          // 9
    // Lines count from 1, which leaves 0 free to mean that the key was not found. CRLF is one line
    // end, and so is a lone LF or a lone CR.
    EXPECT_EQ(ini.KeyLine("A", "k"), 4u);
    EXPECT_EQ(ini.KeyLine("a", "K"), 4u);
    EXPECT_EQ(ini.KeyLine("B", "X"), 7u);
    EXPECT_EQ(ini.KeyLine("A", "y"), 0u);  // only in the second block of [A]
    EXPECT_EQ(ini.KeyLine("A", "missing"), 0u);
    EXPECT_EQ(ini.KeyLine("C", "k"), 0u);
    EXPECT_EQ(TIniFile("").KeyLine("A", "k"), 0u);
}

// ---- Bytes in, bytes out --------------------------------------------------

TEST(IniFile, UnwrittenTextComesBackByteForByte) {
    // Reading must not tidy anything up. The fourth text has four line ends in a row (CR, CRLF,
    // LF, CR), and the last one holds a NUL byte and bytes that are not valid UTF-8.
    const std::string texts[] = {
        "",
        "[A]\r\nk=v\r\n",
        "[A]\nk=v",
        "\r\r\n\n\r",
        " ; comment\r\n[ A ]x\n\tk = v \r=\r[\r\n",
        "no sections at all\r\n\xff\xfe\0\x01"s,
    };
    for (const std::string& text : texts)
        EXPECT_EQ(TIniFile(text).Text(), text) << testing::PrintToString(text);
}

// ---- Writing ---------------------------------------------------------------

struct WriteCase {
    // The value is a C string, so a written value holding a NUL byte is outside these cases.
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, Text) {
    const WriteCase& c = GetParam();
    TIniFile ini(c.before);
    // An assertion that stops the test, since comparing texts after a refused write would only add
    // noise.
    ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(ini.Text(), c.after);
    // Proves that the quoting added by the write is undone by the read.
    EXPECT_EQ(ini.ReadString(c.section, c.key, kNone), c.value);
}

// An existing value is replaced between the blanks around it, and the key keeps its spelling: " K
// = old " becomes " K = new ". A new key goes after the last key of the section's first block, or
// right after the header if it has none, so blank lines and comments before the next section stay
// with that section. Added lines end in CRLF even among LF lines, and a last line without an end
// gets one first. A 3000-byte value is replaced whole; stopping at the 2047 bytes that reading
// returns would leave 953 behind.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniWrite,
    ::testing::Values(
        WriteCase{"NewFile", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
        WriteCase{"ReplacedWhereItStands", "[A]\r\nx=1\r\n K = old \r\ny=2\r\n", "A", "k", "new",
                  "[A]\r\nx=1\r\n K = new \r\ny=2\r\n"},
        WriteCase{"ShorterValue", "[A]\r\nk=a long old value\r\n", "A", "k", "1", "[A]\r\nk=1\r\n"},
        WriteCase{"TabsAroundKeptAndValueInside", "[A]\r\n\tk\t=\told\t\r\n", "A", "k", "v",
                  "[A]\r\n\tk\t=\tv\t\r\n"},
        WriteCase{"IntoAnEmptyValue", "[A]\r\nk=\r\n", "A", "k", "v", "[A]\r\nk=v\r\n"},
        WriteCase{"IntoBlanksAlone", "[A]\r\nk =  \r\n", "A", "k", "v", "[A]\r\nk =  v\r\n"},
        WriteCase{"LastLineKeepsNoLineEnd", "[A]\r\nk=1", "A", "k", "2", "[A]\r\nk=2"},
        WriteCase{"ValueBeyond2047Replaced", "[A]\r\nk=" + std::string(3000, 'x') + "\r\nz=1\r\n", "A", "k",
                  "v", "[A]\r\nk=v\r\nz=1\r\n"},
        WriteCase{"EqualsAndQuotesInTheOldValue", "[A]\r\nk=\"a=b\"\r\n", "A", "k", "c", "[A]\r\nk=c\r\n"},
        WriteCase{"LaterLinesStillFound", "[A]\r\nk=1\r\n[B]\r\nm=2\r\n", "A", "k", "longer",
                  "[A]\r\nk=longer\r\n[B]\r\nm=2\r\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "2",
                  "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
        WriteCase{"ByteOrderMarkAloneThenSection", "\xEF\xBB\xBF", "A", "k", "v",
                  "\xEF\xBB\xBF[A]\r\nk=v\r\n"},
        WriteCase{"FirstOfRepeatedKeys", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "9", "[A]\r\nk=9\r\nk=2\r\n"},
        WriteCase{"NewKeyAfterLastKey", "[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\n", "A", "k", "v",
                  "[A]\r\nx=1\r\nk=v\r\n\r\n; about B\r\n[B]\r\n"},
        WriteCase{"NewKeyRightAfterHeader", "[A]\r\n; note\r\n[B]\r\n", "A", "k", "v",
                  "[A]\r\nk=v\r\n; note\r\n[B]\r\n"},
        WriteCase{"NewSectionAtEnd", "[A]\r\nx=1\r\n", "B", "k", "v", "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        WriteCase{"AfterLineWithoutEnd", "[A]\r\nx=1", "A", "k", "v", "[A]\r\nx=1\r\nk=v\r\n"},
        WriteCase{"NewSectionAfterLineWithoutEnd", "[A]", "B", "k", "v", "[A]\r\n[B]\r\nk=v\r\n"},
        WriteCase{"LinesKeepLf", "[A]\nx=1\n[B]\ny=2\n", "A", "x", "3", "[A]\nx=3\n[B]\ny=2\n"},
        WriteCase{"AddedLineGetsCrLfAmongLf", "[A]\nx=1\n[B]\ny=2\n", "A", "k", "v",
                  "[A]\nx=1\nk=v\r\n[B]\ny=2\n"},
        WriteCase{"CrOnlyFile", "[A]\rx=1\r", "A", "k", "v", "[A]\rx=1\rk=v\r\n"},
        WriteCase{"NamesMatchWithoutCase", "[output power]\r\n0DBM=1\r\n", "Output Power", "0dbm", "0",
                  "[output power]\r\n0DBM=0\r\n"},
        WriteCase{"FirstOfRepeatedSections", "[A]\r\nx=1\r\n[A]\r\nk=2\r\n", "A", "k", "3",
                  "[A]\r\nx=1\r\nk=3\r\n[A]\r\nk=2\r\n"},
        WriteCase{"KeyBeforeFirstSectionUntouched", "k=1\r\n", "A", "k", "2", "k=1\r\n[A]\r\nk=2\r\n"},
        WriteCase{"EmptyValue", "[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
        // Values that reading would change go inside one more pair of
        // quotes, so that they come back as written; others stay bare.
        WriteCase{"QuotedValueQuotedAgain", "", "A", "k", "\"1\"", "[A]\r\nk=\"\"1\"\"\r\n"},
        WriteCase{"PairOfQuotesQuotedAgain", "", "A", "k", "\"\"", "[A]\r\nk=\"\"\"\"\r\n"},
        WriteCase{"LeadingBlankQuoted", "", "A", "k", " E7", "[A]\r\nk=\" E7\"\r\n"},
        WriteCase{"TrailingTabQuoted", "", "A", "k", "E7\t", "[A]\r\nk=\"E7\t\"\r\n"},
        WriteCase{"LoneQuoteBare", "", "A", "k", "\"", "[A]\r\nk=\"\r\n"},
        WriteCase{"InnerQuotesAndBlanksBare", "", "A", "k", "a \"b\"", "[A]\r\nk=a \"b\"\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IniFile, RefusesWhatTheFileCannotHold) {
    // Each row would read back as something else. A line break would start a new line, "]" would
    // close the header early and "=" would end the key. A leading "[" or ";" would make the line a
    // header or a comment. Blanks at the ends of a name are dropped on reading, so the name would
    // not match again.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {{"A", "k", "a\r\nb"}, {"A", "k", "a\nb"}, {"A", "k", "a\rb"}, {"A\n", "k", "v"},
                   {"A]", "k", "v"},     {"", "k", "v"},     {" A", "k", "v"},   {"A", "", "v"},
                   {"A", "k=", "v"},     {"A", "[k", "v"},   {"A", ";k", "v"},   {"A", "k ", "v"},
                   {"A", "\tk", "v"},    {"A", "k\r", "v"}};
    // Already holds A and k, so the rows with a bad value aim at an existing key and would show up
    // as a changed line.
    const std::string before = "[A]\r\nk=1\r\n";
    for (const auto& r : refused) {
        // A fresh object for each row keeps one wrongly accepted write from spoiling the rows
        // after it.
        TIniFile ini(before);
        EXPECT_FALSE(ini.WriteString(r.section, r.key, r.value))
            << testing::PrintToString(std::string(r.section)) << ' '
            << testing::PrintToString(std::string(r.key)) << ' '
            << testing::PrintToString(std::string(r.value));
        // A refusal must leave the text as it was, with no half-made edit.
        EXPECT_EQ(ini.Text(), before);
    }
}

TEST(SameTextAscii, FoldsAsciiLettersOnly) {
    EXPECT_TRUE(nrf::SameTextAscii("Address Width & Channel", "ADDRESS width & channel"));
    EXPECT_TRUE(nrf::SameTextAscii("", ""));
    EXPECT_FALSE(nrf::SameTextAscii("RX", "RX "));
    // These pairs differ by 0x20, just like 'A' and 'a' (0x40 and 0x60 here, 0x5B and 0x7B below),
    // so folding by flipping that bit without a range check would take them for equal. The same
    // holds for \xC4 and \xE4, which are letters in Latin-1 but not in ASCII.
    EXPECT_FALSE(nrf::SameTextAscii("@", "`"));  // next to 'A' and 'a', not letters
    EXPECT_FALSE(nrf::SameTextAscii("[", "{"));
    EXPECT_FALSE(nrf::SameTextAscii("\xC4", "\xE4"));
}

}  // namespace
