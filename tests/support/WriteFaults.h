#pragma once
// The faults every write path is tried with: each system call of an atomic
// replacement (see files/AtomicFile.h) failing with an errno it can really
// give, and what the include file's writer makes of it. Saving a
// configuration file says "Unable to write to <file>" for all of them.

#include <ostream>
#include <string>
#include <vector>

#include "FaultInjector.h"

namespace nrf::test {

struct TWriteFault {
    TStep step;
    int err;
    int code;             // EInOutError::Code() of the include file's write
    std::string message;  // its text, without a full stop
    bool onlyForExistingFile;
    // The system's words for err, which nrf2401 adds in parentheses after
    // "Unable to write to <file>", and after the include file's message
    // where that message is coarse (stands for other errors too). The
    // Windows build adds none.
    std::string reason = {};
    bool coarse = false;
};

// Stat, then for an existing target access and fchmod, then open of the
// temporary file, write, fsync, close and rename.
const std::vector<TWriteFault>& WriteFaults();

// "write_28_existing" for a test's name.
std::string WriteFaultName(const TWriteFault& fault, bool existing);

// What GoogleTest prints for a case.
void PrintTo(const TWriteFault& fault, std::ostream* os);

}  // namespace nrf::test
