/*
 * Builds the POSIX table of failing system calls for write tests, and names and prints its rows. A
 * row pairs the errno to inject with the code and text expected back for it. The table is a
 * function-local static, built on the first call and handed out by reference, so tests share one
 * copy.
 */
#include "WriteFaults.h"

#include <cerrno>

namespace nrf::test {

const std::vector<TWriteFault>& WriteFaults() {
    // Declared ahead of the table because its rows read it while they are built. With EIO at 5, as
    // on Linux, the row's text becomes "I/O error 5".
    static const std::string ioError = "I/O error ";
    static const std::vector<TWriteFault> faults{
        {TStep::Stat, ENAMETOOLONG, 3, "Invalid filename", false, "file name too long", true},
        {TStep::Access, EACCES, 5, "File access denied", true, "permission denied",
         true},  // a read-only file
        {TStep::Access, EROFS, 5, "File access denied", true, "read-only file system", true},
        {TStep::OpenCreate, EACCES, 5, "File access denied", false, "permission denied",
         true},  // a read-only folder
        {TStep::OpenCreate, EMFILE, 4, "Too many open files", false, "too many open files", false},
        {TStep::OpenCreate, ENOENT, 3, "Invalid filename", false, "no such file or directory", true},
        // Every random temporary name taken: the usual message, no errno.
        {TStep::OpenCreate, EEXIST, 5, "File access denied", false, "file exists", true},
        {TStep::Fchmod, EPERM, 5, "File access denied", true, "operation not permitted", true},
        {TStep::Write, ENOSPC, 101, "Disk full", false, "no space left on device", true},
        {TStep::Write, EDQUOT, 101, "Disk full", false, "disk quota exceeded", true},
        {TStep::Fsync, EIO, EIO, ioError + std::to_string(EIO), false, "input/output error", false},
        {TStep::Fsync, ENOSPC, 101, "Disk full", false, "no space left on device",
         true},  // space taken only at the flush
        {TStep::Close, EIO, EIO, ioError + std::to_string(EIO), false, "input/output error", false},
        {TStep::Rename, EXDEV, EXDEV, ioError + std::to_string(EXDEV), false, "invalid cross-device link",
         false},
        {TStep::Rename, EACCES, 5, "File access denied", false, "permission denied", true},
    };
    return faults;
}

// The flag goes into the name, so one row tried on both kinds of target gives two distinct test
// names.
std::string WriteFaultName(const TWriteFault& fault, bool existing) {
    return FaultName(fault.step, fault.err, existing ? "existing" : "new");
}

// Prints the errno as a number, which differs between systems.
void PrintTo(const TWriteFault& fault, std::ostream* os) {
    *os << StepName(fault.step) << " fails with " << fault.err;
}

}  // namespace nrf::test
