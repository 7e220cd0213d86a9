#include <cwchar>
#include <optional>
#include <tuple>

#include "files/FileSystem.h"
#include "files/PathsWin32.h"
#include "files/SameFile.h"

namespace nrf {

namespace {

// Volume and file index of the file, or of its folder with the last part of
// the name when the file does not exist (compared without regard to case,
// as Windows names are).
struct TIdentity {
    DWORD Volume;
    DWORD IndexHigh;
    DWORD IndexLow;
    std::wstring NewName;  // empty for an existing file

    bool operator==(const TIdentity& other) const {
        return std::tie(Volume, IndexHigh, IndexLow) ==
                   std::tie(other.Volume, other.IndexHigh, other.IndexLow) &&
               _wcsicmp(NewName.c_str(), other.NewName.c_str()) == 0;
    }
};

std::optional<TIdentity> OpenIdentity(const std::wstring& path, DWORD& error) {
    const TFileSystem& fs = CurrentFileSystem();
    // No access asked: enough to read the identity, and never refused by a
    // file that another program holds open. FILE_FLAG_BACKUP_SEMANTICS opens
    // folders too; links are followed.
    const HANDLE h = fs.CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const BOOL ok = fs.GetFileInformationByHandle(h, &info);
    error = ok ? 0 : GetLastError();
    (void)fs.CloseHandle(h);
    if (!ok) return std::nullopt;
    return TIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, {}};
}

std::optional<TIdentity> IdentityOf(const std::string& path) {
    std::wstring wide;
    if (!win32::Utf8ToWide(path, wide) || wide.empty()) return std::nullopt;
    DWORD error = 0;
    if (auto identity = OpenIdentity(wide, error)) return identity;
    if (error != ERROR_FILE_NOT_FOUND) return std::nullopt;
    const auto slash = wide.find_last_of(L"/\\");
    if (slash == wide.size() - 1) return std::nullopt;
    const std::wstring folder = slash == std::wstring::npos ? std::wstring(L".") : wide.substr(0, slash + 1);
    auto identity = OpenIdentity(folder, error);
    if (identity) identity->NewName = wide.substr(slash == std::wstring::npos ? 0 : slash + 1);
    return identity;
}

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
    const auto first = IdentityOf(a);
    return first && first == IdentityOf(b);
}

}  // namespace nrf
