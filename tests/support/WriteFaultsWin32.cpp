// The write faults on Windows: each Win32 call of a replacement (see
// files/AtomicFileWin32.cpp) failing with a code it can really give. The
// code is the include file's error code as it stands: 2 to 5 by name, any
// other "I/O error N".
#include <string>

#include "WriteFaults.h"

namespace nrf::test {

namespace {

TWriteFault Fault(TStep step, DWORD err, bool onlyForExistingFile) {
    const int code = static_cast<int>(err);
    const char* names[] = {"File not found", "Invalid filename", "Too many open files", "File access denied"};
    const std::string message =
        code >= 2 && code <= 5 ? names[code - 2] : "I/O error " + std::to_string(code);
    return {step, code, code, message, onlyForExistingFile};
}

}  // namespace

const std::vector<TWriteFault>& WriteFaults() {
    static const std::vector<TWriteFault> faults{
        Fault(TStep::GetAttributes, ERROR_BAD_NETPATH, false),      // a share that has gone
        Fault(TStep::OpenExisting, ERROR_ACCESS_DENIED, true),      // its ACL forbids writing
        Fault(TStep::OpenExisting, ERROR_SHARING_VIOLATION, true),  // open in another program
        Fault(TStep::OpenExisting, ERROR_LOCK_VIOLATION, true),     // locked by another program
        Fault(TStep::FileInformation, ERROR_INVALID_FUNCTION, true),
        Fault(TStep::Random, ERROR_GEN_FAILURE, false),
        Fault(TStep::CreateNew, ERROR_ACCESS_DENIED, false),  // a folder one may not write to
        Fault(TStep::CreateNew, ERROR_TOO_MANY_OPEN_FILES, false),
        Fault(TStep::CreateNew, ERROR_PATH_NOT_FOUND, false),  // the folder has gone
        Fault(TStep::CreateNew, ERROR_DISK_FULL, false),
        Fault(TStep::Write, ERROR_DISK_FULL, false),
        Fault(TStep::Write, ERROR_HANDLE_DISK_FULL, false),
        Fault(TStep::Flush, ERROR_DISK_FULL, false),  // space taken only at the flush
        Fault(TStep::Flush, ERROR_IO_DEVICE, false),
        Fault(TStep::Close, ERROR_NETNAME_DELETED, false),
        Fault(TStep::Move, ERROR_SHARING_VIOLATION, false),  // opened by another program meanwhile
        Fault(TStep::Move, ERROR_WRITE_PROTECT, false),
        Fault(TStep::Move, ERROR_NOT_SAME_DEVICE, false),
    };
    return faults;
}

std::string WriteFaultName(const TWriteFault& fault, bool existing) {
    return FaultName(fault.step, fault.err, existing ? "existing" : "new");
}

void PrintTo(const TWriteFault& fault, std::ostream* os) {
    *os << StepName(fault.step) << " fails with " << fault.err;
}

}  // namespace nrf::test
