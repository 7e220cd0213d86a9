#pragma once
// The file layer's door to the operating system on Windows: the Win32 calls
// it makes, as a table that tests replace to make any single call fail with
// a chosen error code (see FileSystem.h for the POSIX table and the idea).
//
//     nrf::TFileSystem faulty = nrf::CurrentFileSystem();
//     faulty.FlushFileBuffers = [](HANDLE) -> BOOL { SetLastError(ERROR_DISK_FULL); return FALSE; };
//     nrf::TFileSystemOverride guard(faulty);   // restored when guard ends
//
// Each entry has the shape and the error convention of the Win32 call of the
// same name: a failure value (FALSE, INVALID_HANDLE_VALUE, 0 or
// INVALID_FILE_ATTRIBUTES) with the code in GetLastError(). Replacements must
// keep that convention. Paths are UTF-16: the layer converts the UTF-8 names
// it is given, so every name reaches the file system intact. The table is
// process-wide and not locked, as on POSIX.

#include <windows.h>

namespace nrf {

struct TFileSystem {
    decltype(&::CreateFileW) CreateFileW;
    decltype(&::ReadFile) ReadFile;
    decltype(&::WriteFile) WriteFile;
    decltype(&::SetEndOfFile) SetEndOfFile;
    // Used with FileAllocationInfo only: reserves disk space for a file
    // without changing its size or content.
    decltype(&::SetFileInformationByHandle) SetFileInformationByHandle;
    decltype(&::FlushFileBuffers) FlushFileBuffers;
    decltype(&::CloseHandle) CloseHandle;
    decltype(&::GetFileType) GetFileType;  // FILE_TYPE_UNKNOWN with NO_ERROR is no failure
    decltype(&::GetFileInformationByHandle) GetFileInformationByHandle;
    decltype(&::GetFileSizeEx) GetFileSizeEx;  // a file being read: its size, before it is read
    decltype(&::GetFinalPathNameByHandleW) GetFinalPathNameByHandleW;
    decltype(&::GetFileAttributesW) GetFileAttributesW;  // of a link itself, not what it points at
    decltype(&::GetFullPathNameW) GetFullPathNameW;
    decltype(&::MoveFileExW) MoveFileExW;
    decltype(&::DeleteFileW) DeleteFileW;
    // The system's random generator (BCryptGenRandom), with the Win32
    // convention: FALSE and the code in GetLastError() on failure.
    BOOL (*GenRandom)(void* buffer, ULONG size);
};

// The plain Win32 calls.
const TFileSystem& RealFileSystem() noexcept;

// The table in use now: RealFileSystem() unless an override is active.
const TFileSystem& CurrentFileSystem() noexcept;

// Installs a table for its lifetime and puts the previous one back when it
// ends. Overrides nest; end them in reverse order of creation.
class TFileSystemOverride {
public:
    explicit TFileSystemOverride(const TFileSystem& replacement) noexcept;
    ~TFileSystemOverride();
    TFileSystemOverride(const TFileSystemOverride&) = delete;
    TFileSystemOverride& operator=(const TFileSystemOverride&) = delete;

private:
    TFileSystem previous_;
};

}  // namespace nrf
