#pragma once
// Whole-file reading and all-or-nothing replacement, through the system-call
// table of FileSystem.h. Each returns the empty std::error_code, or the
// failure of the call that failed: an errno (std::generic_category()), or in
// the Windows build a Windows error code (WindowsCategory(), ErrorCodes.h).
// The callers turn that into their own error type. The errno names below
// are those of the POSIX build; the Windows build's codes for the same cases
// are in AtomicFileWin32.cpp.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace nrf {

// Replaces (or creates) the file with exactly these bytes. The bytes go to a
// new file in the same folder under a random name, which is flushed to disk,
// given the old file's owner, group and permission bits (set-user-ID,
// set-group-ID and sticky bits are dropped) and renamed over the target, so
// a reader sees the old content or the new one, never a part. On any
// failure the temporary file is removed and the target is byte for byte
// what it was.
//
// Two kinds of existing file are written in place instead, because a
// replacement would change what the file is: one with several hard links
// (the other names would keep the old content) and one whose owner or group
// this process may not give a new file (the owner would lose it). The new
// bytes then overwrite the old ones in the same inode: disk space for them
// is reserved first where the file system can, so a full disk leaves the
// file as it was, and the file is cut to the new length and flushed. Only a
// failure of the disk itself in the middle of that write leaves a mix of old
// and new bytes. Links, owner, group and permissions stay.
//
// A symbolic link is written through (the file it points at is replaced). A
// target that exists must be writable (a read-only file is refused with
// EACCES even though its folder would allow the rename), a folder gives
// EISDIR, a named pipe, a device or a socket FileKindError(...) (ErrorCodes.h),
// which compares equal to EINVAL. When no free
// temporary name is found after many random tries, EEXIST.
[[nodiscard]] std::error_code WriteFileAtomically(const std::string& path, std::string_view contents);

// Reads the whole regular file into contents (left as it was on failure).
// A folder gives EISDIR, a named pipe, a device or a socket FileKindError(...),
// and a file of
// more than maxSize bytes kFileTooLarge (FileErrors.h), at once from its size when the system
// knows it, so a huge file costs nothing to refuse. Memory beyond the file's
// own size and `spare` bytes of room for the caller to add is never taken;
// kOutOfMemory when even that cannot be had. A missing file compares equal
// to kNoSuchFile.
[[nodiscard]] std::error_code ReadWholeFile(const std::string& path, std::string& contents,
                                            std::size_t maxSize, std::size_t spare = 0);

// Removes the file (not a folder): 0 or the code of the failure.
[[nodiscard]] std::error_code RemoveFile(const std::string& path);

}  // namespace nrf
