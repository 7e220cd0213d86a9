#pragma once
// The lock of FileLock.h on a descriptor the file layer has opened for an
// in-place write: taken unless this process holds the file's lock already,
// and released when the descriptor is closed.

#ifdef _WIN32
#include "files/FileSystemWin32.h"
#else
#include <sys/types.h>
#endif

namespace nrf {

#ifdef _WIN32
// 0, ERROR_LOCK_VIOLATION after kFileLockWait, or the error of the call.
DWORD LockForWriting(HANDLE file);
#else
// 0, EWOULDBLOCK after kFileLockWait, or the errno of the call.
int LockForWriting(int fd, dev_t device, ino_t inode);
#endif

}  // namespace nrf
