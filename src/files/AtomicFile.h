#pragma once
// Whole-file reading and all-or-nothing replacement, through the system-call
// table of FileSystem.h. Both return 0 or the errno of the call that failed;
// the callers turn that into their own error type.

#include <string>
#include <string_view>

namespace nrf {

// Replaces (or creates) the file with exactly these bytes. The bytes go to a
// new file in the same folder, which is flushed to disk, given the old
// file's permission bits and renamed over the target, so a reader sees the
// old content or the new one, never a part. On any failure the temporary
// file is removed and the target is byte for byte what it was.
//
// A symbolic link is written through (the file it points at is replaced). A
// target that exists must be writable (a read-only file is refused with
// EACCES even though its folder would allow the rename), a folder gives
// EISDIR and any other non-regular file (device, pipe) EINVAL.
[[nodiscard]] int WriteFileAtomically(const std::string& path, std::string_view contents);

// Reads the whole regular file into contents (left as it was on failure).
// A folder gives EISDIR, any other non-regular file EINVAL.
[[nodiscard]] int ReadWholeFile(const std::string& path, std::string& contents);

}  // namespace nrf
