#include <mutex>
#include <set>
#include <thread>
#include <tuple>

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

DWORD LockWithin(HANDLE file) {
    const auto deadline = std::chrono::steady_clock::now() + kFileLockWait;
    for (;;) {
        OVERLAPPED at = LockedByte();
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) return 0;
        const DWORD err = ::GetLastError();
        if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING) return err;
        if (std::chrono::steady_clock::now() >= deadline) return ERROR_LOCK_VIOLATION;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
    HANDLE File;
    TKey Key;
};

EFileBusyError::EFileBusyError(const std::string& fileName)
    : Error(fileName + " is being written by another program; nothing written") {}

TFileLock::TFileLock(const std::string& path) {
    std::wstring wide;
    if (!win32::Utf8ToWide(path, wide) || wide.empty()) return;
    // The lock's own handle, outside the file layer's table: it reads and
    // writes nothing, and the faults injected there are meant for the write.
    const HANDLE file =
        ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    TKey key;
    DWORD links = 0;
    // Windows will not rename over a file that is open, so a file with one
    // name, which a write replaces, is left unlocked: only a file written in
    // place (several names) is held.
    if (::GetFileType(file) != FILE_TYPE_DISK || !KeyOf(file, key, &links) || links < 2 || HeldHere(key)) {
        ::CloseHandle(file);
        return;
    }
    if (const DWORD err = LockWithin(file); err != 0) {
        ::CloseHandle(file);
        busy_ = err == ERROR_LOCK_VIOLATION;
        return;
    }
    held_ = std::make_unique<THeld>(THeld{file, key});
    const std::lock_guard<std::mutex> guard(heldMutex);
    HeldFiles().insert(key);
}

TFileLock::~TFileLock() {
    if (!held_) return;
    {
        const std::lock_guard<std::mutex> guard(heldMutex);
        HeldFiles().erase(held_->Key);
    }
    OVERLAPPED at = LockedByte();
    ::UnlockFileEx(held_->File, 0, 1, 0, &at);
    ::CloseHandle(held_->File);
}

DWORD LockForWriting(HANDLE file) {
    TKey key;
    if (KeyOf(file, key) && HeldHere(key)) return 0;
    return LockWithin(file);
}

}  // namespace nrf
