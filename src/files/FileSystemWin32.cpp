/*
 * Keeps the table of Win32 calls in use and hands it out by reference, so a later override shows
 * through a reference still held, while a copy of the table stays as it was.
 */
#include "files/FileSystemWin32.h"

#include <bcrypt.h>
#include <winternl.h>  // RtlNtStatusToDosError

namespace nrf {

namespace {

BOOL WINAPI RealGenRandom(void* buffer, ULONG size) {
    const NTSTATUS status =
        ::BCryptGenRandom(nullptr, static_cast<PUCHAR>(buffer), size, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    // An NTSTATUS of zero or above means success; a negative one is turned into a Win32 code,
    // because callers look for it in GetLastError().
    if (status >= 0) return TRUE;
    ::SetLastError(::RtlNtStatusToDosError(status));
    return FALSE;
}

const TFileSystem kReal{
    ::CreateFileW,
    ::ReadFile,
    ::WriteFile,
    ::SetEndOfFile,
    ::SetFileInformationByHandle,
    ::FlushFileBuffers,
    ::CloseHandle,
    ::GetFileType,
    ::GetFileInformationByHandle,
    ::GetFileSizeEx,
    ::GetFinalPathNameByHandleW,
    ::GetFileAttributesW,
    ::GetFullPathNameW,
    ::MoveFileExW,
    ::DeleteFileW,
    RealGenRandom,
};

TFileSystem& Current() noexcept {
    static TFileSystem current = kReal;
    return current;
}

}  // namespace

const TFileSystem& RealFileSystem() noexcept {
    return kReal;
}

const TFileSystem& CurrentFileSystem() noexcept {
    return Current();
}

TFileSystemOverride::TFileSystemOverride(const TFileSystem& replacement) noexcept : previous_(Current()) {
    // The table is copied by value, so the replacement need not outlive this call.
    Current() = replacement;
}

TFileSystemOverride::~TFileSystemOverride() {
    Current() = previous_;
}

}  // namespace nrf
