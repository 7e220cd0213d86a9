/*
 * Converts names between UTF-8 and UTF-16 and decides whether a path can name a file. Both
 * conversions call the Win32 function twice, first to measure and then to fill a buffer of that
 * size. The name check strips a namespace prefix and a drive, then tests the rest part by part
 * through IsGoodPart, which leaves device names to IsDeviceName. Nothing is kept between calls.
 */
#include "files/PathsWin32.h"

#include <climits>

#include "files/FileSystemWin32.h"

namespace nrf::win32 {

namespace {

bool IsSeparator(wchar_t c) noexcept {
    return c == L'\\' || c == L'/';
}

wchar_t UpperAscii(wchar_t c) noexcept {
    return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool SameAsciiNoCase(std::wstring_view a, std::wstring_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    }
    return true;
}

// Windows opens the device whatever extension follows ("nul.txt") and
// whatever blanks stand before it ("nul .txt").
bool IsDeviceName(std::wstring_view part) noexcept {
    // Cuts at the first dot, so "nul.tar.gz" gives "nul"; with no dot, find returns npos and
    // substr keeps the whole part.
    std::wstring_view stem = part.substr(0, part.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') stem.remove_suffix(1);
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
        if (SameAsciiNoCase(stem, device)) return true;
    }
    if (stem.size() == 4 &&
        (SameAsciiNoCase(stem.substr(0, 3), L"COM") || SameAsciiNoCase(stem.substr(0, 3), L"LPT"))) {
        const wchar_t n = stem[3];
        return (n >= L'0' && n <= L'9') || n == L'\u00B9' || n == L'\u00B2' || n == L'\u00B3';
    }
    return false;
}

bool IsGoodPart(std::wstring_view part) noexcept {
    // Must come before the trailing-dot test below, which would refuse both.
    if (part == L"." || part == L"..") return true;
    for (const wchar_t c : part) {
        if (c < 32 || std::wstring_view(L"<>:\"|?*").find(c) != std::wstring_view::npos) return false;
    }
    // back() needs a part that is not empty; IsWindowsFileName passes no other.
    if (part.back() == L'.' || part.back() == L' ') return false;
    return !IsDeviceName(part);
}

}  // namespace

bool Utf8ToWide(std::string_view utf8, std::wstring& wide) {
    if (utf8.empty()) {
        wide.clear();
        return true;
    }
    if (utf8.size() > INT_MAX) return false;
    const int size = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (n <= 0) return false;
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    // Fills a local string, so that wide is still untouched if this call fails.
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, out.data(), n) != n)
        return false;
    wide = std::move(out);
    return true;
}

std::string WideToUtf8(std::wstring_view wide) {
    // A UTF-16 unit takes at most 3 bytes in UTF-8, so this bound keeps the byte count within int.
    if (wide.empty() || wide.size() > INT_MAX / 3) return {};
    const int size = static_cast<int>(wide.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

bool IsWindowsFileName(std::wstring_view path) noexcept {
    if (path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[3] == L'\\') {
        if (path[2] == L'.') return false;  // \\.\COM1, \\.\pipe\...: devices
        if (path[2] == L'?') {
            // Otherwise the "?" would fail IsGoodPart; "\\?\C:\a.h" goes on as "C:\a.h", with its
            // drive in front for the next test.
            path.remove_prefix(4);
            if (path.size() >= 4 && SameAsciiNoCase(path.substr(0, 4), L"UNC\\")) path.remove_prefix(4);
        }
    }
    if (path.size() >= 2 && path[1] == L':' && UpperAscii(path[0]) >= L'A' && UpperAscii(path[0]) <= L'Z')
        path.remove_prefix(2);
    // Also refuses a bare "C:", which is empty by now.
    if (path.empty() || IsSeparator(path.back())) return false;

    while (!path.empty()) {
        std::size_t end = 0;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        // Empty parts, as from the leading "\\" of a UNC path, are skipped.
        if (end > 0 && !IsGoodPart(path.substr(0, end))) return false;
        path.remove_prefix(end < path.size() ? end + 1 : end);
    }
    return true;
}

}  // namespace nrf::win32
