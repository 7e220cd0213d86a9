// The fault injector over the Win32 table (files/FileSystemWin32.h).
#include "FaultInjector.h"

namespace nrf::test {

// The switch has no default, so compilers that warn about unhandled enum values can point out a
// step added without a name. "?" is left for values outside the enum.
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

// CreateNew, 5 and "new" give "create_new_5_new"; the hyphens of StepName would not be valid in a
// GoogleTest parameter name.
std::string FaultName(TStep step, int err, const char* what) {
    std::string name = std::string(StepName(step)) + "_" + std::to_string(err) + "_" + what;
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
}

namespace {

// The table entries are plain function pointers, so the plan lives here.
struct TPlan {
    TStep step = TStep::GetAttributes;
    int err = 0;
    int left = 0;  // failures still to cause; negative: no end
    int hits = 0;
};
TPlan plan;

bool Strike(TStep step) {
    // The zero check comes before the decrement: with times = 1 the first matching call strikes
    // and leaves 0, and later ones pass. Calls of other steps use up nothing.
    if (step != plan.step || plan.left == 0) return false;
    if (plan.left > 0) --plan.left;
    ++plan.hits;
    ::SetLastError(static_cast<DWORD>(plan.err));
    return true;
}

// The replacement lambdas have no captures, as function pointers require, so this is their way to
// the table they forward to.
const TFileSystem& Real() {
    return RealFileSystem();
}

// Stores the plan, then returns a copy of the real table with its entries wrapped. A struck entry
// skips the real call, except CloseHandle, and returns the value by which that Win32 function
// reports failure.
TFileSystem Faulty(TStep step, int err, int times) {
    // The whole plan is replaced, which also sets hits back to 0 for the new injector.
    plan = TPlan{step, err, times, 0};
    TFileSystem fs = Real();
    fs.GetFileAttributesW = [](LPCWSTR path) -> DWORD {
        return Strike(TStep::GetAttributes) ? INVALID_FILE_ATTRIBUTES : Real().GetFileAttributesW(path);
    };
    fs.CreateFileW = [](LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                        DWORD disposition, DWORD flags, HANDLE model) -> HANDLE {
        // The disposition decides first, since a new file may be opened for reading as well. After
        // that GENERIC_READ wins: read and write access together on an existing file count as
        // OpenRead, GENERIC_WRITE alone as OpenExisting.
        const TStep kind = disposition == CREATE_NEW      ? TStep::CreateNew
                           : (access & GENERIC_READ) != 0 ? TStep::OpenRead
                                                          : TStep::OpenExisting;
        // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with a null handle.
        return Strike(kind) ? INVALID_HANDLE_VALUE
                            : Real().CreateFileW(path, access, share, security, disposition, flags, model);
    };
    fs.GetFileType = [](HANDLE file) -> DWORD {
        // FILE_TYPE_UNKNOWN can also be a valid answer; a caller tells the two apart by the last
        // error, so this step needs a nonzero err.
        return Strike(TStep::FileType) ? FILE_TYPE_UNKNOWN : Real().GetFileType(file);
    };
    fs.GetFileInformationByHandle = [](HANDLE file, LPBY_HANDLE_FILE_INFORMATION info) -> BOOL {
        return Strike(TStep::FileInformation) ? FALSE : Real().GetFileInformationByHandle(file, info);
    };
    fs.GetFileSizeEx = [](HANDLE file, PLARGE_INTEGER size) -> BOOL {
        return Strike(TStep::FileSize) ? FALSE : Real().GetFileSizeEx(file, size);
    };
    fs.GetFinalPathNameByHandleW = [](HANDLE file, LPWSTR path, DWORD size, DWORD flags) -> DWORD {
        // A length of 0 is the failure result here; the caller's path buffer stays unwritten.
        return Strike(TStep::FinalPath) ? 0 : Real().GetFinalPathNameByHandleW(file, path, size, flags);
    };
    fs.ReadFile = [](HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped) -> BOOL {
        // On a strike neither the buffer nor the byte count is written, and the file position does
        // not move.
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
        // The information class is not examined, so a call of any class counts as the Reserve
        // step.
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
        // The real CloseHandle may set its own error, so the injected one is kept and restored
        // before returning.
        const DWORD saved = ::GetLastError();
        (void)Real().CloseHandle(file);
        ::SetLastError(saved);
        return FALSE;
    };
    fs.MoveFileExW = [](LPCWSTR from, LPCWSTR to, DWORD flags) -> BOOL {
        // A struck move leaves both paths untouched, so a test can check that the old target
        // survived.
        return Strike(TStep::Move) ? FALSE : Real().MoveFileExW(from, to, flags);
    };
    return fs;
}

}  // namespace

// The argument is evaluated before guard_ is constructed, so the plan is ready when the guard gets
// the table.
TFaultInjector::TFaultInjector(TStep step, int err, int times) : guard_(Faulty(step, err, times)) {}

// Reads the shared plan, so the count is that of the newest injector.
int TFaultInjector::Hits() const {
    return plan.hits;
}

}  // namespace nrf::test
