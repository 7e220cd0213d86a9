#pragma once
// Whether two names lead to one file, for a command that reads one file and
// writes others: comparing the names as text misses a symbolic link, a hard
// link and every other spelling of a path ("./x.h" and "x.h").

#include <string>

namespace nrf {

// True when both names reach the same file once links are followed: the
// same device and inode (on Windows, the same volume and file index). A name
// that does not exist yet stands for the file its folder would get, so two
// such names agree when their folders are one folder and their last parts
// are the same. A name that cannot be looked up at all (a missing folder)
// matches nothing.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace nrf
