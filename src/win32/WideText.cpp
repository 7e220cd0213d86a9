/*
 * Converts between UTF-16 and the program's two 8-bit forms, UTF-8 and one byte per character.
 */
#include "WideText.h"

#include "files/PathsWin32.h"
#include "form/ErrorReport.h"

namespace nrf::win32 {

std::wstring Widen(std::string_view utf8) {
    std::wstring wide;
    if (Utf8ToWide(utf8, wide)) return wide;
    Utf8ToWide(nrf::form::CoreTextToUtf8(std::string(utf8)), wide);
    return wide;
}

std::string Narrow(std::wstring_view wide) {
    return WideToUtf8(wide);
}

std::wstring FieldTextToWide(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    // Through unsigned char, 0xE9 becomes U+00E9; a signed char would extend to 0xFFE9.
    for (const char c : text) wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return wide;
}

std::string WideToFieldText(std::wstring_view wide) {
    std::string text;
    text.reserve(wide.size());
    for (const wchar_t c : wide) text += c <= 0xFF ? static_cast<char>(c) : '?';
    return text;
}

}  // namespace nrf::win32
