/*
 * Makes symbolic links and tells them by their reparse-point attribute. A new link is looked up
 * again before it is reported as made; a system refusal is marked Refusable, a name that is not
 * UTF-8 is not.
 */
#include <string>

#include "SymbolicLinks.h"
#include "files/FileSystem.h"
#include "files/PathsWin32.h"

namespace nrf::test {

namespace {

DWORD AttributesOf(const std::string& path) {
    std::wstring wide;
    if (!nrf::win32::Utf8ToWide(path, wide)) return INVALID_FILE_ATTRIBUTES;
    return ::GetFileAttributesW(wide.c_str());
}

}  // namespace

TLinkMade MakeSymbolicLink(const std::string& target, const std::string& link) {
    std::wstring wideLink;
    std::wstring wideTarget;
    if (!nrf::win32::Utf8ToWide(link, wideLink) || !nrf::win32::Utf8ToWide(target, wideTarget))
        return {false, false, "not UTF-8: " + link};
    // A relative target with forward slashes may not resolve on Windows, so "../a" is stored as
    // "..\a".
    for (wchar_t& c : wideTarget) {
        if (c == L'/') c = L'\\';
    }
    if (!::CreateSymbolicLinkW(wideLink.c_str(), wideTarget.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return {false, true, "no symbolic links here: " + std::to_string(::GetLastError())};
    // Wine 8 says yes and makes nothing.
    if (!IsSymbolicLink(link)) return {false, true, "no symbolic link was made"};
    return {true, false, ""};
}

bool IsSymbolicLink(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, the reparse-point bit too, so without the first
    // test a missing path would pass for a link.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace nrf::test
