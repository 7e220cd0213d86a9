#pragma once
// The texts the window holds, as the Win32 controls hold them (UTF-16).
//
// Captions, titles and file names are UTF-8 in the description and the
// core. The edit fields' texts are the core's 8-bit texts, one byte for
// each character (Latin-1), as the configuration file and the include file
// copy them; a character that Latin-1 lacks cannot reach a field's text and
// becomes "?".

#include <string>
#include <string_view>

namespace nrf::win32 {

// UTF-8 to UTF-16; bytes that are no UTF-8 are read as Latin-1, so that no
// text is lost on its way to the screen.
std::wstring Widen(std::string_view utf8);
// UTF-16 to UTF-8.
std::string Narrow(std::wstring_view wide);

// A field's 8-bit text and back.
std::wstring FieldTextToWide(std::string_view text);
std::string WideToFieldText(std::wstring_view wide);

}  // namespace nrf::win32
