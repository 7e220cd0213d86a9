// WriteFileAtomically and ReadWholeFile on Windows, through the Win32 table
// of FileSystemWin32.h. They work in Windows error codes and return them in
// WindowsCategory() (ErrorCodes.h); such a code is the design's
// input/output error code as it stands (2 "File not found",
// 3 "Invalid filename", 5 "File access denied", 32 a file in use, 112 a full
// disk, ...).
//
// The replacement is a new file in the same folder, flushed with
// FlushFileBuffers and moved over the target with MoveFileExW
// (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). Not ReplaceFileW:
// it keeps more of the old file (its ACL, creation time, streams), but it is
// several steps, and two of its documented failures leave the target gone
// or under another name (ERROR_UNABLE_TO_MOVE_REPLACEMENT without a backup
// name, ERROR_UNABLE_TO_MOVE_REPLACEMENT_2); it also needs the target to
// exist. MoveFileExW is one rename in the file system: the old file or the
// new one, never neither. The attributes that matter for a text file
// (hidden, system, not indexed) are given to the new file when it is
// created; a read-only file is refused before anything is written.
//
// Where the layer refuses on its own, it reports the code the POSIX build
// reports for the same case: a name Windows cannot hold, a folder or a
// device given as the file: 3 "Invalid filename"; a read-only file:
// 5 "File access denied".

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "files/AtomicFile.h"
#include "files/ErrorCodes.h"
#include "files/FileLockInternal.h"
#include "files/FileSystemWin32.h"
#include "files/PathsWin32.h"

namespace nrf {

namespace {

constexpr DWORD kInvalidFilename = ERROR_PATH_NOT_FOUND;  // 3

// Windows' own limit for most calls is MAX_PATH (260) characters, the
// temporary name adds about 22 to the target's, and folders stop at 248.
// Longer paths get the \\?\ form, which has no such limit.
constexpr std::size_t kLongPath = 240;

// Random names are not guessable, so another user cannot block saves by
// creating them first; a taken name is only ever bad luck.
constexpr int kTempAttempts = 16;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

DWORD LastError() noexcept {
    const DWORD err = ::GetLastError();
    return err != ERROR_SUCCESS ? err : ERROR_GEN_FAILURE;  // a replacement that forgot SetLastError
}

// The path the Win32 calls get: as given, or in the \\?\ form when long.
DWORD ApiPath(const TFileSystem& fs, const std::wstring& path, std::wstring& api) {
    if (path.size() < kLongPath || path.rfind(L"\\\\?\\", 0) == 0) {
        api = path;
        return 0;
    }
    std::wstring full(path.size() + MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            fs.GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (n == 0) return LastError();
        if (n < full.size()) {
            full.resize(n);
            break;
        }
        full.resize(n);
    }
    if (full.rfind(L"\\\\", 0) == 0) {
        api = L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share\...
    } else {
        api = L"\\\\?\\" + full;
    }
    return 0;
}

// The UTF-8 name as a path for the Win32 calls, or the code of the refusal.
DWORD WidePath(const TFileSystem& fs, const std::string& path, std::wstring& api) {
    if (path.empty()) return ERROR_PATH_NOT_FOUND;  // what CreateFileW says to ""
    std::wstring wide;
    if (!win32::Utf8ToWide(path, wide) || !win32::IsWindowsFileName(wide)) return kInvalidFilename;
    return ApiPath(fs, wide, api);
}

bool IsFolder(const TFileSystem& fs, const std::wstring& path) {
    const DWORD attributes = fs.GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// 0 for a file on a disk; pipes, consoles and printers are no file to read
// or replace.
DWORD KindError(const TFileSystem& fs, HANDLE file) {
    ::SetLastError(ERROR_SUCCESS);
    const DWORD type = fs.GetFileType(file);
    if (type == FILE_TYPE_DISK) return 0;
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != ERROR_SUCCESS) return LastError();
    return kInvalidFilename;
}

DWORD WriteAll(const TFileSystem& fs, HANDLE file, std::string_view data) {
    while (!data.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));
        DWORD written = 0;
        if (!fs.WriteFile(file, data.data(), chunk, &written, nullptr)) return LastError();
        if (written == 0) return ERROR_WRITE_FAULT;  // no progress: stop rather than spin
        data.remove_prefix(written);
    }
    return 0;
}

// Writing, then closing: the handle is gone after CloseHandle whatever it
// returns, and the first failure is the one reported.
DWORD FinishAndClose(const TFileSystem& fs, HANDLE file, DWORD err) {
    if (err == 0 && !fs.FlushFileBuffers(file)) err = LastError();
    if (!fs.CloseHandle(file) && err == 0) err = LastError();
    return err;
}

// "<folder>\.<name>.<16 random hex digits>.tmp", the name cut so that the
// temporary name stays within the 255 characters of a file name.
DWORD TempNameFor(const TFileSystem& fs, const std::wstring& target, std::wstring& temp) {
    std::uint64_t random = 0;
    if (!fs.GenRandom(&random, sizeof random)) return LastError();
    std::size_t cut = target.find_last_of(L"\\/");
    cut = cut == std::wstring::npos ? (target.size() >= 2 && target[1] == L':' ? 2 : 0) : cut + 1;
    std::wstring name = target.substr(cut, 200);
    if (!name.empty() && name.back() >= 0xD800 && name.back() <= 0xDBFF) name.pop_back();  // half a pair
    wchar_t hex[17];
    for (int i = 15; i >= 0; --i, random >>= 4) hex[i] = L"0123456789abcdef"[random & 15];
    hex[16] = L'\0';
    temp = target.substr(0, cut) + L"." + name + L"." + hex + L".tmp";
    return 0;
}

// Disk space for the file's first size bytes, its size and content left as
// they are, so that a full disk shows before a byte is overwritten. A file
// system that cannot reserve space is no failure: the write goes on without.
DWORD Reserve(const TFileSystem& fs, HANDLE file, std::size_t size) {
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    if (fs.SetFileInformationByHandle(file, FileAllocationInfo, &allocation, sizeof allocation)) return 0;
    switch (const DWORD err = LastError()) {
        case ERROR_INVALID_PARAMETER:
        case ERROR_INVALID_FUNCTION:
        case ERROR_NOT_SUPPORTED:
        case ERROR_CALL_NOT_IMPLEMENTED:  // Wine 8
            return 0;
        default:
            return err;
    }
}

// A file with several names (hard links) is rewritten where it stands: a
// rename would give only this name the new content. Its space is reserved
// first, so a full disk leaves it as it was; only a failing disk in the
// middle of the write leaves old and new bytes mixed.
DWORD WriteInPlace(const TFileSystem& fs, const std::wstring& target, std::string_view contents,
                   ULONGLONG oldSize) {
    // Others may read the file while it is written, not write it.
    const HANDLE file =
        fs.CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    // Another writer in the middle of its own read, change and write back:
    // wait for it.
    DWORD err = LockForWriting(file);
    if (err == 0 && contents.size() > oldSize) err = Reserve(fs, file, contents.size());
    if (err == 0) err = WriteAll(fs, file, contents);
    if (err == 0 && !fs.SetEndOfFile(file)) err = LastError();
    return FinishAndClose(fs, file, err);
}

// Windows will not rename over a file that another program has open, even
// one that lets others write and delete it, and says "access denied" then.
// The file was writable a moment ago, so ask what stands in the way: made
// read-only meanwhile, or an ACL that forbids deleting it, is 5; a handle
// that does not share deleting gives 32; none of these means the file is
// open elsewhere, which is 32 as well.
DWORD WhyNotReplaced(const TFileSystem& fs, const std::wstring& target) {
    const DWORD attributes = fs.GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return ERROR_ACCESS_DENIED;
    const HANDLE file = fs.CreateFileW(target.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    (void)fs.CloseHandle(file);
    return ERROR_SHARING_VIOLATION;
}

DWORD WriteAtomically(const std::string& path, std::string_view contents) {
    const TFileSystem& fs = CurrentFileSystem();
    std::wstring target;
    if (const DWORD err = WidePath(fs, path, target)) return err;

    const DWORD attributes = fs.GetFileAttributesW(target.c_str());
    DWORD keep = FILE_ATTRIBUTE_NORMAL;
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD err = LastError();
        if (err != ERROR_FILE_NOT_FOUND) return err;  // a missing folder is 3
    } else {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return kInvalidFilename;
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return ERROR_ACCESS_DENIED;
        // Open it as a writer would: a file that others hold open against
        // writing gives 32, one whose ACL forbids writing 5, before anything
        // is written. This follows a symbolic link to the file it names.
        const HANDLE probe = fs.CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE) return LastError();
        DWORD err = KindError(fs, probe);
        BY_HANDLE_FILE_INFORMATION info{};
        if (err == 0 && !fs.GetFileInformationByHandle(probe, &info)) err = LastError();
        if (err == 0 && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) err = ERROR_ACCESS_DENIED;
        bool inPlace = err == 0 && info.nNumberOfLinks > 1;
        // Write through a symbolic link: replace the file, not the link.
        if (err == 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            std::wstring final(MAX_PATH, L'\0');
            for (;;) {
                const DWORD n =
                    fs.GetFinalPathNameByHandleW(probe, final.data(), static_cast<DWORD>(final.size()),
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
                if (n == 0) {
                    err = LastError();
                    break;
                }
                const bool fits = n < final.size();
                final.resize(n);
                if (fits) break;
            }
            if (err == 0) target = final;
        }
        (void)fs.CloseHandle(probe);  // opened, never written: nothing to lose
        if (err != 0) return err;
        if (inPlace) {
            const ULONGLONG size = (ULONGLONG{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
            return WriteInPlace(fs, target, contents, size);
        }
        constexpr DWORD kCarried =
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if ((info.dwFileAttributes & kCarried) != 0) keep = info.dwFileAttributes & kCarried;
    }

    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        if (const DWORD err = TempNameFor(fs, target, temp)) return err;
        file = fs.CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, keep, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD err = LastError();
            if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) return err;
            // Every random name taken: something in the folder keeps us from
            // making a file there, as the POSIX build says too.
            if (attempt + 1 >= kTempAttempts) return ERROR_ACCESS_DENIED;
        }
    }

    // The data is on the disk before the move makes it the file, so a crash
    // leaves the old file or the new one, never a torn one.
    DWORD err = FinishAndClose(fs, file, WriteAll(fs, file, contents));
    if (err == 0 &&
        !fs.MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        err = LastError();
        if (err == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES)
            err = WhyNotReplaced(fs, target);
    }
    if (err != 0) (void)fs.DeleteFileW(temp.c_str());
    return err;
}

DWORD ReadWhole(const std::string& path, std::string& contents, std::size_t maxSize, std::size_t spare) {
    const TFileSystem& fs = CurrentFileSystem();
    std::wstring source;
    if (const DWORD err = WidePath(fs, path, source)) return err;
    // Others may go on reading, writing or renaming it meanwhile.
    const HANDLE file = fs.CreateFileW(source.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD err = LastError();
        // Windows refuses to open a folder as a file with "access denied".
        return err == ERROR_ACCESS_DENIED && IsFolder(fs, source) ? kInvalidFilename : err;
    }

    DWORD err = KindError(fs, file);
    // The size the file says it has: a huge one is refused before a byte is
    // read, and the memory taken is that size and the room asked for.
    LARGE_INTEGER size{};
    if (err == 0 && !fs.GetFileSizeEx(file, &size)) err = LastError();
    if (err == 0 && static_cast<std::uint64_t>(size.QuadPart) > maxSize) err = ERROR_FILE_TOO_LARGE;
    std::string data;
    if (err == 0) {
        try {
            data.reserve(static_cast<std::size_t>(size.QuadPart) + spare);
        } catch (const std::bad_alloc&) {
            err = ERROR_NOT_ENOUGH_MEMORY;
        }
    }
    char buffer[8192];
    while (err == 0) {
        DWORD n = 0;
        if (!fs.ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
            err = LastError();
            break;
        }
        if (n == 0) break;
        // A file that grew while it was read is held to the same cap.
        if (data.size() + n > maxSize) {
            err = ERROR_FILE_TOO_LARGE;
            break;
        }
        try {
            data.append(buffer, n);
        } catch (const std::bad_alloc&) {
            err = ERROR_NOT_ENOUGH_MEMORY;
        }
    }
    (void)fs.CloseHandle(file);  // read-only: everything has been read, nothing to lose
    if (err == 0) contents = std::move(data);
    return err;
}

}  // namespace

std::error_code WriteFileAtomically(const std::string& path, std::string_view contents) {
    return WindowsError(WriteAtomically(path, contents));
}

std::error_code ReadWholeFile(const std::string& path, std::string& contents, std::size_t maxSize,
                              std::size_t spare) {
    return WindowsError(ReadWhole(path, contents, maxSize, spare));
}

std::error_code RemoveFile(const std::string& path) {
    const TFileSystem& fs = CurrentFileSystem();
    std::wstring target;
    if (const DWORD err = WidePath(fs, path, target)) return WindowsError(err);
    return fs.DeleteFileW(target.c_str()) ? std::error_code() : WindowsError(LastError());
}

}  // namespace nrf
