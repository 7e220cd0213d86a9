// The Win32 calls a fault can hit (files/FileSystemWin32.h): the table
// whose calls strike (FaultInjector.cpp holds the plan).
#include "FaultSteps.h"

namespace nrf::test {

// Wraps the Win32 file calls so that each first asks Strike whether to fail. On a yes the last
// error is already set through SetLastError, and the wrapper returns the value by which that call
// reports failure, which differs from call to call; otherwise the real call runs with the same
// arguments.
void SetFaultError(int err) {
    ::SetLastError(static_cast<DWORD>(err));
}

TFileSystem FaultyFileSystem() {
    // Starting from a copy of the real table keeps an entry that is not replaced below working as
    // usual.
    TFileSystem fs = RealFileSystem();
    fs.GetFileAttributesW = [](LPCWSTR path) -> DWORD {
        return Strike(TStep::GetAttributes) ? INVALID_FILE_ATTRIBUTES
                                            : RealFileSystem().GetFileAttributesW(path);
    };
    fs.CreateFileW = [](LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                        DWORD disposition, DWORD flags, HANDLE model) -> HANDLE {
        // The order decides: CREATE_NEW wins whatever the access, then GENERIC_READ makes it
        // OpenRead, even together with GENERIC_WRITE. An existing file opened with GENERIC_WRITE
        // alone is OpenExisting.
        const TStep kind = disposition == CREATE_NEW      ? TStep::CreateNew
                           : (access & GENERIC_READ) != 0 ? TStep::OpenRead
                                                          : TStep::OpenExisting;
        // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with a null handle.
        return Strike(kind)
                   ? INVALID_HANDLE_VALUE
                   : RealFileSystem().CreateFileW(path, access, share, security, disposition, flags, model);
    };
    fs.GetFileType = [](HANDLE file) -> DWORD {
        // FILE_TYPE_UNKNOWN can also be a genuine answer; only the last error, set by Strike,
        // marks it as a failure.
        return Strike(TStep::FileType) ? FILE_TYPE_UNKNOWN : RealFileSystem().GetFileType(file);
    };
    fs.GetFileInformationByHandle = [](HANDLE file, LPBY_HANDLE_FILE_INFORMATION info) -> BOOL {
        return Strike(TStep::FileInformation) ? FALSE
                                              : RealFileSystem().GetFileInformationByHandle(file, info);
    };
    fs.GetFileSizeEx = [](HANDLE file, PLARGE_INTEGER size) -> BOOL {
        return Strike(TStep::FileSize) ? FALSE : RealFileSystem().GetFileSizeEx(file, size);
    };
    fs.GetFinalPathNameByHandleW = [](HANDLE file, LPWSTR path, DWORD size, DWORD flags) -> DWORD {
        // Zero is the failure value here, since a success returns a length.
        return Strike(TStep::FinalPath) ? 0
                                        : RealFileSystem().GetFinalPathNameByHandleW(file, path, size, flags);
    };
    fs.ReadFile = [](HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped) -> BOOL {
        return Strike(TStep::Read) ? FALSE : RealFileSystem().ReadFile(file, buffer, size, read, overlapped);
    };
    fs.GenRandom = [](void* buffer, ULONG size) -> BOOL {
        return Strike(TStep::Random) ? FALSE : RealFileSystem().GenRandom(buffer, size);
    };
    fs.WriteFile = [](HANDLE file, LPCVOID data, DWORD size, LPDWORD written,
                      LPOVERLAPPED overlapped) -> BOOL {
        // A struck write stores nothing in written, so the caller has only the FALSE and the last
        // error to go by.
        return Strike(TStep::Write) ? FALSE
                                    : RealFileSystem().WriteFile(file, data, size, written, overlapped);
    };
    fs.SetFileInformationByHandle = [](HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info,
                                       DWORD size) -> BOOL {
        // Strikes as Reserve whatever the information class, so a use of this call for another
        // class would be hit by the same step.
        return Strike(TStep::Reserve) ? FALSE
                                      : RealFileSystem().SetFileInformationByHandle(file, kind, info, size);
    };
    fs.SetEndOfFile = [](HANDLE file) -> BOOL {
        return Strike(TStep::SetEndOfFile) ? FALSE : RealFileSystem().SetEndOfFile(file);
    };
    fs.FlushFileBuffers = [](HANDLE file) -> BOOL {
        return Strike(TStep::Flush) ? FALSE : RealFileSystem().FlushFileBuffers(file);
    };
    // A failed CloseHandle still releases the handle, as Windows does.
    fs.CloseHandle = [](HANDLE file) -> BOOL {
        if (!Strike(TStep::Close)) return RealFileSystem().CloseHandle(file);
        // Read before the real CloseHandle, which may replace the last error; the injected code is
        // put back afterwards, so the caller sees it together with the FALSE.
        const DWORD saved = ::GetLastError();
        (void)RealFileSystem().CloseHandle(file);
        ::SetLastError(saved);
        return FALSE;
    };
    fs.MoveFileExW = [](LPCWSTR from, LPCWSTR to, DWORD flags) -> BOOL {
        return Strike(TStep::Move) ? FALSE : RealFileSystem().MoveFileExW(from, to, flags);
    };
    return fs;
}

}  // namespace nrf::test
