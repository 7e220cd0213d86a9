// The Win32 calls a fault can hit (files/FileSystemWin32.h): their names
// and the table whose calls strike (FaultInjector.cpp holds the plan).
#include "FaultSteps.h"

namespace nrf::test {

const char* StepName(TStep step) {
    switch (step) {
        case TStep::GetAttributes:
            return "get-attributes";
        case TStep::OpenExisting:
            return "open-existing";
        case TStep::FileType:
            return "file-type";
        case TStep::FileInformation:
            return "file-information";
        case TStep::FileSize:
            return "file-size";
        case TStep::FinalPath:
            return "final-path";
        case TStep::OpenRead:
            return "open-read";
        case TStep::Read:
            return "read";
        case TStep::Random:
            return "random";
        case TStep::CreateNew:
            return "create-new";
        case TStep::Write:
            return "write";
        case TStep::Reserve:
            return "reserve";
        case TStep::SetEndOfFile:
            return "set-end-of-file";
        case TStep::Flush:
            return "flush";
        case TStep::Close:
            return "close";
        case TStep::Move:
            return "move";
    }
    return "?";
}

void SetFaultError(int err) {
    ::SetLastError(static_cast<DWORD>(err));
}

namespace {

const TFileSystem& Real() {
    return RealFileSystem();
}

}  // namespace

TFileSystem FaultyFileSystem() {
    TFileSystem fs = Real();
    fs.GetFileAttributesW = [](LPCWSTR path) -> DWORD {
        return Strike(TStep::GetAttributes) ? INVALID_FILE_ATTRIBUTES : Real().GetFileAttributesW(path);
    };
    fs.CreateFileW = [](LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                        DWORD disposition, DWORD flags, HANDLE model) -> HANDLE {
        const TStep kind = disposition == CREATE_NEW      ? TStep::CreateNew
                           : (access & GENERIC_READ) != 0 ? TStep::OpenRead
                                                          : TStep::OpenExisting;
        return Strike(kind) ? INVALID_HANDLE_VALUE
                            : Real().CreateFileW(path, access, share, security, disposition, flags, model);
    };
    fs.GetFileType = [](HANDLE file) -> DWORD {
        return Strike(TStep::FileType) ? FILE_TYPE_UNKNOWN : Real().GetFileType(file);
    };
    fs.GetFileInformationByHandle = [](HANDLE file, LPBY_HANDLE_FILE_INFORMATION info) -> BOOL {
        return Strike(TStep::FileInformation) ? FALSE : Real().GetFileInformationByHandle(file, info);
    };
    fs.GetFileSizeEx = [](HANDLE file, PLARGE_INTEGER size) -> BOOL {
        return Strike(TStep::FileSize) ? FALSE : Real().GetFileSizeEx(file, size);
    };
    fs.GetFinalPathNameByHandleW = [](HANDLE file, LPWSTR path, DWORD size, DWORD flags) -> DWORD {
        return Strike(TStep::FinalPath) ? 0 : Real().GetFinalPathNameByHandleW(file, path, size, flags);
    };
    fs.ReadFile = [](HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped) -> BOOL {
        return Strike(TStep::Read) ? FALSE : Real().ReadFile(file, buffer, size, read, overlapped);
    };
    fs.GenRandom = [](void* buffer, ULONG size) -> BOOL {
        return Strike(TStep::Random) ? FALSE : Real().GenRandom(buffer, size);
    };
    fs.WriteFile = [](HANDLE file, LPCVOID data, DWORD size, LPDWORD written,
                      LPOVERLAPPED overlapped) -> BOOL {
        return Strike(TStep::Write) ? FALSE : Real().WriteFile(file, data, size, written, overlapped);
    };
    fs.SetFileInformationByHandle = [](HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info,
                                       DWORD size) -> BOOL {
        return Strike(TStep::Reserve) ? FALSE : Real().SetFileInformationByHandle(file, kind, info, size);
    };
    fs.SetEndOfFile = [](HANDLE file) -> BOOL {
        return Strike(TStep::SetEndOfFile) ? FALSE : Real().SetEndOfFile(file);
    };
    fs.FlushFileBuffers = [](HANDLE file) -> BOOL {
        return Strike(TStep::Flush) ? FALSE : Real().FlushFileBuffers(file);
    };
    // A failed CloseHandle still releases the handle, as Windows does.
    fs.CloseHandle = [](HANDLE file) -> BOOL {
        if (!Strike(TStep::Close)) return Real().CloseHandle(file);
        const DWORD saved = ::GetLastError();
        (void)Real().CloseHandle(file);
        ::SetLastError(saved);
        return FALSE;
    };
    fs.MoveFileExW = [](LPCWSTR from, LPCWSTR to, DWORD flags) -> BOOL {
        return Strike(TStep::Move) ? FALSE : Real().MoveFileExW(from, to, flags);
    };
    return fs;
}

}  // namespace nrf::test
