#pragma once
// The faults the configuration file's save and load are tried with: one
// table per platform (ConfigFaults.cpp: the POSIX calls and errno values;
// ConfigFaultsWin32.cpp: the Win32 calls and Windows error codes) for the
// one body of each test in tests/files/ConfigFileFaultsTest.cpp.

#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "FaultInjector.h"

namespace nrf::test {

// A save over an existing file failing at one call.
struct TSaveFault {
    TStep step;
    int err;
};
const std::vector<TSaveFault>& SaveFaults();

// The calls a save of a new file makes, each made to fail with
// NewFileSaveError() (a full disk).
const std::vector<TStep>& NewFileSaveSteps();
int NewFileSaveError();

// A load that fails: of a path that is no file to read, or of an existing
// file with a fault injected (err not 0). "{dir}" in the path and the
// message stands for the scratch folder, which holds the file "locked.nrf".
struct TLoadFault {
    std::string path;
    TStep step;
    int err;
    std::string message;
};
const std::vector<TLoadFault>& LoadFaults();

// The platform's error_code for an injected err.
std::error_code SystemErrorOf(int err);

// What GoogleTest prints for a case: "rename fails with 18".
void PrintTo(const TSaveFault& fault, std::ostream* os);

}  // namespace nrf::test
