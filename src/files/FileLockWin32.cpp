#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "files/FileLock.h"
#include "files/FileLockInternal.h"
#include "files/PathsWin32.h"

namespace nrf {

namespace {

// Volume and file index.
using TKey = std::tuple<DWORD, DWORD, DWORD>;

// The files whose lock this process holds through a TFileLock: their own
// in-place writes go on without locking again (two handles' locks of one
// process would wait for each other).
std::mutex heldMutex;
std::set<TKey>& HeldFiles() {
    static std::set<TKey> held;
    return held;
}

bool HeldHere(const TKey& key) {
    const std::lock_guard<std::mutex> guard(heldMutex);
    return HeldFiles().count(key) > 0;
}

// The byte that writers lock: at 2^62, far beyond any file's content, so
// that the lock (which Windows enforces on the bytes it covers) stops no
// read and no write, only other writers' locks; and below 2^63, which some
// file systems and Wine take for a negative offset.
OVERLAPPED LockedByte() {
    OVERLAPPED at{};
    at.Offset = 0;
    at.OffsetHigh = 0x40000000u;
    return at;
}

DWORD LockBy(HANDLE file, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        OVERLAPPED at = LockedByte();
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) return 0;
        const DWORD err = ::GetLastError();
        if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING) return err;
        if (std::chrono::steady_clock::now() >= deadline) return ERROR_LOCK_VIOLATION;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

DWORD LockWithin(HANDLE file) {
    return LockBy(file, std::chrono::steady_clock::now() + kFileLockWait);
}

// The name of the lock that every set of the file named path takes: a
// mutex of the session named after the full path in upper case (Windows
// names are alike in any case), hashed to fit a mutex's name. It stands
// beside the file, not in it: a lock on the file needs a handle of it, and
// Windows will not rename over a file that any program holds open, so the
// writer holding the lock could not replace the file, and one waiting
// would make the holder's rename fail.
bool MutexName(const std::wstring& path, std::wstring& name) {
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return false;
    std::vector<wchar_t> full(size);
    const DWORD n = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (n == 0 || n >= size) return false;
    ::CharUpperBuffW(full.data(), n);
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the UTF-16 units
    for (DWORD i = 0; i < n; ++i) {
        hash = (hash ^ static_cast<std::uint16_t>(full[i] == L'/' ? L'\\' : full[i])) * 1099511628211ull;
    }
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    name = L"Local\\nrf2401-writer-";
    for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(hash >> shift) & 0xF];
    name += L"-" + std::to_wstring(n);
    return true;
}

bool KeyOf(HANDLE file, TKey& key, DWORD* links = nullptr) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info)) return false;
    key = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    if (links != nullptr) *links = info.nNumberOfLinks;
    return true;
}

}  // namespace

struct TFileLock::THeld {
    HANDLE Mutex = nullptr;
    HANDLE File = INVALID_HANDLE_VALUE;  // with its byte locked, for a file with several names
    TKey Key{};
};

EFileBusyError::EFileBusyError(const std::string& fileName)
    : Error(fileName + " is being written by another program; nothing written") {}

TFileLock::TFileLock(const std::string& path) {
    std::wstring wide;
    std::wstring name;
    if (!win32::Utf8ToWide(path, wide) || wide.empty() || !MutexName(wide, name)) return;
    const auto deadline = std::chrono::steady_clock::now() + kFileLockWait;
    // Every set of the file takes the mutex of its name first, whatever the
    // file's link count; the file itself is opened only once it is held.
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex == nullptr) return;  // out of kernel objects: the write that follows fails too
    const DWORD waited = ::WaitForSingleObject(mutex, static_cast<DWORD>(kFileLockWait.count()));
    // An abandoned mutex is held as well: its writer ended without a word,
    // and its rename is all or nothing.
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        ::CloseHandle(mutex);
        busy_ = waited == WAIT_TIMEOUT;
        return;
    }
    held_ = std::make_unique<THeld>();
    held_->Mutex = mutex;
    // A file with several names is written in place and may be written
    // through another name, whose mutex is another one: its writers meet
    // at the locked byte of the file. The lock's own handle, outside the
    // file layer's table: it reads and writes nothing, and the faults
    // injected there are meant for the write.
    const HANDLE file =
        ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    TKey key;
    DWORD links = 0;
    if (::GetFileType(file) != FILE_TYPE_DISK || !KeyOf(file, key, &links) || links < 2 || HeldHere(key)) {
        ::CloseHandle(file);
        return;
    }
    if (const DWORD err = LockBy(file, deadline); err != 0) {
        ::CloseHandle(file);
        ::ReleaseMutex(mutex);
        ::CloseHandle(mutex);
        held_.reset();
        busy_ = err == ERROR_LOCK_VIOLATION;
        return;
    }
    held_->File = file;
    held_->Key = key;
    const std::lock_guard<std::mutex> guard(heldMutex);
    HeldFiles().insert(key);
}

TFileLock::~TFileLock() {
    if (!held_) return;
    if (held_->File != INVALID_HANDLE_VALUE) {
        {
            const std::lock_guard<std::mutex> guard(heldMutex);
            HeldFiles().erase(held_->Key);
        }
        OVERLAPPED at = LockedByte();
        ::UnlockFileEx(held_->File, 0, 1, 0, &at);
        ::CloseHandle(held_->File);
    }
    ::ReleaseMutex(held_->Mutex);
    ::CloseHandle(held_->Mutex);
}

DWORD LockForWriting(HANDLE file) {
    TKey key;
    if (KeyOf(file, key) && HeldHere(key)) return 0;
    return LockWithin(file);
}

}  // namespace nrf
