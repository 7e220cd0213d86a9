// The configuration file's faults on POSIX: the system calls of a save and
// a load failing with an errno they can really give.
#include "ConfigFaults.h"

#include <cerrno>

#include "files/ErrorCodes.h"

namespace nrf::test {

// Supplies the POSIX cases for failing saves and loads, each pairing a step of the fault injector
// with an errno or, for loads, also with a path and the expected message. The tables are local
// statics, built on the first call and returned by reference, so they stay valid for the whole
// run.
const std::vector<TSaveFault>& SaveFaults() {
    static const std::vector<TSaveFault> faults{
        {TStep::OpenRead, EACCES},  // exists, cannot be read
        {TStep::Read, EIO},          {TStep::Stat, EIO},
        {TStep::Access, EACCES},  // a read-only file
        {TStep::Access, EROFS},      {TStep::OpenCreate, EACCES},
        {TStep::Fchmod, EPERM},      {TStep::Write, ENOSPC},
        {TStep::Fsync, EIO},         {TStep::Close, EIO},
        {TStep::Rename, EXDEV},      {TStep::GetRandom, ENOSYS},
        {TStep::OpenCreate, EEXIST},  // every name taken
        {TStep::Fchown, EIO},
    };
    return faults;
}

const std::vector<TStep>& NewFileSaveSteps() {
    static const std::vector<TStep> steps{TStep::OpenCreate, TStep::Write, TStep::Fsync, TStep::Close,
                                          TStep::Rename};
    return steps;
}

// One errno serves for every step of NewFileSaveSteps, so that list needs no error of its own per
// row.
int NewFileSaveError() {
    return ENOSPC;
}

// The first three rows inject nothing: with err 0 the path itself must cause the failure. The two
// faults at the open of locked.nrf differ only in errno and must give different messages. The EIO
// text is built from the constant, so it follows the platform's number.
const std::vector<TLoadFault>& LoadFaults() {
    static const std::vector<TLoadFault> faults{
        {"{dir}/missing.nrf", TStep::OpenRead, 0, "{dir}/missing.nrf: File not found"},
        {"{dir}/no/such/folder.nrf", TStep::OpenRead, 0, "{dir}/no/such/folder.nrf: File not found"},
        {"{dir}", TStep::OpenRead, 0, "{dir}: Invalid filename"},
        {"{dir}/locked.nrf", TStep::OpenRead, EACCES, "{dir}/locked.nrf: File access denied"},
        {"{dir}/locked.nrf", TStep::OpenRead, EMFILE, "{dir}/locked.nrf: Too many open files"},
        {"{dir}/locked.nrf", TStep::Read, EIO, "{dir}/locked.nrf: I/O error " + std::to_string(EIO)},
    };
    return faults;
}

std::error_code SystemErrorOf(int err) {
    return ErrnoError(err);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TSaveFault.
void PrintTo(const TSaveFault& fault, std::ostream* os) {
    *os << StepName(fault.step) << " fails with " << fault.err;
}

}  // namespace nrf::test
