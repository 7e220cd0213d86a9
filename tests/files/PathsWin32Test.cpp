// Windows names: what the file layer refuses before Windows sees a name,
// and the UTF-8 / UTF-16 conversions the names go through.
#include <gtest/gtest.h>

#include <string>

#include "files/PathsWin32.h"

namespace {

using nrf::win32::IsWindowsFileName;
using nrf::win32::Utf8ToWide;
using nrf::win32::WideToUtf8;

const wchar_t* const kRefused[] = {L"CON",
                                   L"con",
                                   L"PRN",
                                   L"AUX",
                                   L"NUL",
                                   L"nul.txt",
                                   L"NUL.tar.gz",
                                   L"nul .h",
                                   L"COM1",
                                   L"com9.h",
                                   L"COM0",
                                   L"LPT1",
                                   L"lpt9.nrf",
                                   L"COM\u00B9",
                                   L"LPT\u00B3.h",
                                   L"CONIN$",
                                   L"conout$.txt",
                                   L"C:\\work\\CON",
                                   L"C:\\work\\aux\\radio.nrf",
                                   L"a<b.nrf",
                                   L"a>b.nrf",
                                   L"ab:c.nrf",
                                   L"C:\\a:b.nrf",
                                   L"a\"b.nrf",
                                   L"a|b.nrf",
                                   L"a?b.nrf",
                                   L"a*.nrf",
                                   L"tab\there.nrf",
                                   L"line\nbreak.nrf",
                                   L"radio.nrf.",
                                   L"radio.nrf ",
                                   L"folder.\\radio.nrf",
                                   L"folder \\radio.nrf",
                                   L"C:/work/radio.",
                                   L"folder\\",
                                   L"folder/",
                                   L"C:\\",
                                   L"C:",
                                   L"",
                                   L"\\\\.\\COM1",
                                   L"\\\\.\\pipe\\x",
                                   L"//./C:/x.nrf",
                                   L"\\\\?\\C:\\work\\nul.h",
                                   L"\\\\?\\C:\\a?b"};

const wchar_t* const kAccepted[] = {L"radio.nrf",
                                    L"nRF2401.h",
                                    L".hidden",
                                    L"a.b.c",
                                    L"x..y",
                                    L"console.h",
                                    L"COM10.h",
                                    L"LPT.h",
                                    L"nul_file",
                                    L"CONIN",
                                    L"com",
                                    L"radio file.nrf",
                                    L" leading blank.nrf",
                                    L"r\u00e0dio \u20ac.nrf",
                                    L"\U0001F600.nrf",
                                    L"C:\\work\\radio.nrf",
                                    L"C:/work/radio.nrf",
                                    L"c:radio.nrf",
                                    L"a:radio.nrf" /* drive A:, relative */,
                                    L"..\\x.h",
                                    L".\\x.h",
                                    L"sub/./../x.h",
                                    L"\\\\server\\share\\radio.nrf",
                                    L"\\\\?\\C:\\work\\radio.nrf",
                                    L"\\\\?\\UNC\\server\\share\\radio.nrf",
                                    L"/tmp/radio.nrf"};

TEST(IsWindowsFileName, RefusesWhatWindowsCannotHoldAsAFile) {
    // EXPECT rather than ASSERT lets the loop go on, so one run lists every name that is wrongly
    // accepted.
    for (const wchar_t* path : kRefused) EXPECT_FALSE(IsWindowsFileName(path)) << WideToUtf8(path);
}

TEST(IsWindowsFileName, AcceptsOrdinaryNames) {
    for (const wchar_t* path : kAccepted) EXPECT_TRUE(IsWindowsFileName(path)) << WideToUtf8(path);
}

TEST(Utf8ToWide, ConvertsUtf8AndRefusesOtherBytes) {
    // The start value is not empty, so a conversion that appends to the output or leaves it alone
    // is noticed.
    std::wstring wide = L"unchanged";
    // The literal is split after \xA0 because the d of "dio" is a hex digit and would be read as
    // part of the escape. The input covers sequences of two, three and four bytes: E2 82 AC is
    // U+20AC, F0 9F 98 80 is U+1F600.
    EXPECT_TRUE(
        Utf8ToWide("r\xC3\xA0"
                   "dio \xE2\x82\xAC \xF0\x9F\x98\x80",
                   wide));
    // Where wchar_t has 16 bits, the last character is a surrogate pair on both sides of the
    // comparison.
    EXPECT_EQ(wide, L"r\u00e0dio \u20ac \U0001F600");
    // Empty input is a success that clears the output, unlike a failure, which leaves it as it
    // was.
    EXPECT_TRUE(Utf8ToWide("", wide));
    EXPECT_EQ(wide, L"");

    wide = L"unchanged";
    // FF occurs nowhere in UTF-8, E9 announces two more bytes but a t follows, C3 ends before its
    // second byte, and ED A0 80 would decode to the surrogate U+D800.
    for (const char* bytes : {"\xFF\xFE.nrf", "latin \xE9t\xE9", "\xC3", "\xED\xA0\x80" /* a surrogate */}) {
        EXPECT_FALSE(Utf8ToWide(bytes, wide)) << bytes;
        EXPECT_EQ(wide, L"unchanged");
    }
}

TEST(WideToUtf8, ConvertsAndReplacesLoneSurrogates) {
    EXPECT_EQ(WideToUtf8(L"r\u00e0dio \U0001F600"),
              "r\xC3\xA0"
              "dio \xF0\x9F\x98\x80");
    EXPECT_EQ(WideToUtf8(L""), "");
    // A universal character name cannot denote a surrogate, so the text is built from single units
    // with its own closing zero.
    const wchar_t lone[] = {L'a', static_cast<wchar_t>(0xD800), L'b', 0};
    // The lone surrogate becomes U+FFFD, bytes EF BF BD, and its neighbours stay. The literal is
    // split because b is a hex digit too.
    EXPECT_EQ(WideToUtf8(lone),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
