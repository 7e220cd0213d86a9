#pragma once
// File names on Windows: the UTF-8 that the rest of the program holds, the
// UTF-16 that the Win32 calls take, and the names Windows cannot hold as a
// file of its own.

#include <string>
#include <string_view>

namespace nrf::win32 {

// UTF-8 to UTF-16. False for bytes that are no UTF-8; wide is then unchanged.
bool Utf8ToWide(std::string_view utf8, std::wstring& wide);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string WideToUtf8(std::wstring_view wide);

// Whether the path can name a file of its own on Windows. Refused, in any
// part of the path: the device names (CON, PRN, AUX, NUL, COM0 to COM9,
// LPT0 to LPT9 and their superscript forms, CONIN$, CONOUT$), also with an
// extension ("nul.txt"); the characters < > : " | ? * and control
// characters; a name that ends in a dot or a blank (Windows would drop them
// and write another file). Also refused: the device namespace (\\.\), an
// empty path and a path that ends in a separator. Allowed: a drive ("C:"),
// "." and "..", UNC paths (\\server\share\...) and the \\?\ prefix.
bool IsWindowsFileName(std::wstring_view path) noexcept;

}  // namespace nrf::win32
