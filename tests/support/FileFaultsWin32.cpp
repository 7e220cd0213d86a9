// The file layer's faults on Windows: its Win32 calls failing with a code
// they can really give.
#include "FileFaults.h"
#include "WriteFaults.h"
#include "files/ErrorCodes.h"
#include "files/PathsWin32.h"

namespace nrf::test {

namespace {

// The tables hold err as an int on both platforms, and a DWORD in braces would be a narrowing
// conversion, hence the cast.
TCallFault Fault(TStep step, DWORD err) {
    return {step, static_cast<int>(err)};
}

}  // namespace

// The replacement's faults are the write faults every write path is tried
// with (WriteFaultsWin32.cpp).
const std::vector<TStepFault>& AtomicWriteFaults() {
    // The lambda runs once, at the first call, and keeps step, err and the flag of each write
    // fault; the include file's code and message are dropped.
    static const std::vector<TStepFault> faults = [] {
        std::vector<TStepFault> steps;
        for (const TWriteFault& f : WriteFaults()) steps.push_back({f.step, f.err, f.onlyForExistingFile});
        return steps;
    }();
    return faults;
}

// Every name taken: the folder does not let us make a file.
TNameTaken NameTaken() {
    // The two codes differ on purpose: each attempt meets ERROR_FILE_EXISTS (80), but once the
    // names run out the write gives ERROR_ACCESS_DENIED (5).
    return {TStep::CreateNew, static_cast<int>(ERROR_FILE_EXISTS), WindowsError(ERROR_ACCESS_DENIED)};
}

std::vector<TReadRefusal> ReadRefusals(const std::string& folder) {
    // This is code 3, the same as for a missing folder; the name marks the rows where the path
    // exists but is no file to read.
    const std::error_code invalidFilename = WindowsError(ERROR_PATH_NOT_FOUND);
    // Only the last part missing gives code 2, a missing folder on the way gives 3. CON stands
    // without the folder because it names a device, not a file in it.
    return {{folder + "/missing", WindowsError(ERROR_FILE_NOT_FOUND)},
            {folder + "/none/missing", WindowsError(ERROR_PATH_NOT_FOUND)},
            {folder + "/folder", invalidFilename},
            {folder + "/plain/x", WindowsError(ERROR_PATH_NOT_FOUND)},
            {"CON", invalidFilename},  // must not wait for the keyboard
            {"", WindowsError(ERROR_PATH_NOT_FOUND)}};
}

const std::vector<TCallFault>& ReadFaults() {
    static const std::vector<TCallFault> faults{
        Fault(TStep::OpenRead, ERROR_ACCESS_DENIED), Fault(TStep::OpenRead, ERROR_SHARING_VIOLATION),
        Fault(TStep::FileType, ERROR_INVALID_HANDLE), Fault(TStep::FileSize, ERROR_IO_DEVICE),
        Fault(TStep::Read, ERROR_IO_DEVICE)};
    return faults;
}

// Reading the old file comes first, then the replacement. The OpenExisting rows can be met because
// the file is there in each case.
const std::vector<TCallFault>& SaveFaults() {
    static const std::vector<TCallFault> faults{
        Fault(TStep::OpenRead, ERROR_ACCESS_DENIED),  // cannot be read
        Fault(TStep::OpenRead, ERROR_SHARING_VIOLATION),
        Fault(TStep::Read, ERROR_IO_DEVICE),
        Fault(TStep::GetAttributes, ERROR_BAD_NETPATH),
        Fault(TStep::OpenExisting, ERROR_ACCESS_DENIED),
        Fault(TStep::OpenExisting, ERROR_SHARING_VIOLATION),
        Fault(TStep::CreateNew, ERROR_ACCESS_DENIED),
        Fault(TStep::Write, ERROR_DISK_FULL),
        Fault(TStep::Flush, ERROR_DISK_FULL),
        Fault(TStep::Close, ERROR_NETNAME_DELETED),
        Fault(TStep::Move, ERROR_SHARING_VIOLATION),
    };
    return faults;
}

// GetAttributes and OpenExisting are left out here; the one code, ERROR_DISK_FULL, goes with each
// of the five steps.
const TNewFileSave& NewFileSave() {
    static const TNewFileSave save{{TStep::CreateNew, TStep::Write, TStep::Flush, TStep::Close, TStep::Move},
                                   static_cast<int>(ERROR_DISK_FULL)};
    return save;
}

const std::vector<TLoadFault>& LoadFaults() {
    // Rows with err 0 inject nothing: the path itself fails. Codes 3, 4 and 5 have words of their
    // own, while 32 and 1117 show as numbers, written out because Windows fixes their values.
    static const std::vector<TLoadFault> faults{
        // Windows says "path not found" for a missing folder, which is 3.
        {"{dir}/no/such/folder.nrf", TStep::OpenRead, 0, "{dir}/no/such/folder.nrf: Invalid filename"},
        {"NUL", TStep::OpenRead, 0, "NUL: Invalid filename"},
        {"{dir}/locked.nrf", TStep::OpenRead, static_cast<int>(ERROR_ACCESS_DENIED),
         "{dir}/locked.nrf: File access denied"},
        {"{dir}/locked.nrf", TStep::OpenRead, static_cast<int>(ERROR_SHARING_VIOLATION),
         "{dir}/locked.nrf: I/O error 32"},
        {"{dir}/locked.nrf", TStep::OpenRead, static_cast<int>(ERROR_TOO_MANY_OPEN_FILES),
         "{dir}/locked.nrf: Too many open files"},
        {"{dir}/locked.nrf", TStep::Read, static_cast<int>(ERROR_IO_DEVICE),
         "{dir}/locked.nrf: I/O error 1117"},
    };
    return faults;
}

std::vector<TWriteRefusal> WriteRefusals(const std::string& folder) {
    const std::error_code invalidFilename = WindowsError(ERROR_PATH_NOT_FOUND);
    // No row needs anything made in the folder, so unlike the POSIX table this one leaves the disk
    // alone. COM1 is given by its device path and has no folder in front.
    return {{folder + "/folder", invalidFilename},  // as on POSIX
            {folder + "/missing/f.nrf", WindowsError(ERROR_PATH_NOT_FOUND)},
            {folder + "/plain/f.nrf", WindowsError(ERROR_PATH_NOT_FOUND)},
            {"", WindowsError(ERROR_PATH_NOT_FOUND)},
            {"\\\\.\\COM1", invalidFilename}};
}

std::error_code TooLargeError() {
    return WindowsError(ERROR_FILE_TOO_LARGE);
}

TFileSystem ShortWritingFileSystem() {
    TFileSystem fs = CurrentFileSystem();
    // The caller's length is ignored and 1 passed on, and the real call reports that 1 through
    // written. A writer that trusts the success alone would lose the rest; three bytes need three
    // calls.
    fs.WriteFile = [](HANDLE file, LPCVOID data, DWORD, LPDWORD written, LPOVERLAPPED overlapped) {
        return RealFileSystem().WriteFile(file, data, 1, written, overlapped);
    };
    return fs;
}

TFileSystem CreationWatchingFileSystem() {
    TFileSystem fs = CurrentFileSystem();
    fs.CreateFileW = [](LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                        DWORD disposition, DWORD flags, HANDLE model) {
        // CREATE_NEW marks a file being made; opens of existing files are not listed. The name is
        // added before the call, so one that turns out to be taken is listed too.
        if (disposition == CREATE_NEW) CreatedFiles().push_back(win32::WideToUtf8(path));
        return RealFileSystem().CreateFileW(path, access, share, security, disposition, flags, model);
    };
    return fs;
}

// Undoes the cast to int made when the tables were filled.
std::error_code SystemErrorOf(int err) {
    return WindowsError(static_cast<unsigned long>(err));
}

}  // namespace nrf::test
