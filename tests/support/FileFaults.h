#pragma once
// The faults the atomic write, the whole-file read and the configuration
// file's save and load are tried with: one table per platform
// (FileFaults.cpp: the POSIX calls and errno values; FileFaultsWin32.cpp:
// the Win32 calls and Windows error codes) for the one body of each test in
// tests/files/AtomicFileSharedTest.cpp and ConfigFileFaultsTest.cpp.

#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "FaultInjector.h"
#include "files/FileSystem.h"

namespace nrf::test {

// One call failing with one error.
struct TCallFault {
    TStep step;
    int err;
};

// A replacement failing at one call; a case marked onlyForExistingFile hits
// a call made for an old file only (see ForNewAndExistingFile).
struct TStepFault {
    TStep step;
    int err;
    bool onlyForExistingFile;
};
const std::vector<TStepFault>& AtomicWriteFaults();

// The temporary file's name taken: the call that finds it so and its
// error, and what a write gives when every name it tries is taken.
struct TNameTaken {
    TStep step;
    int err;
    std::error_code everyNameTaken;
};
TNameTaken NameTaken();

// A path ReadWholeFile refuses, and the error it gives. ReadRefusals makes
// in the folder what its paths need beyond "folder" (a folder) and "plain"
// (a file), which the test makes.
struct TReadRefusal {
    std::string path;
    std::error_code err;
};
std::vector<TReadRefusal> ReadRefusals(const std::string& folder);

// A read of an existing file failing at one call.
const std::vector<TCallFault>& ReadFaults();

// A save over an existing file failing at one call.
const std::vector<TCallFault>& SaveFaults();

// The calls a save of a new file makes, each made to fail with err (a full
// disk).
struct TNewFileSave {
    std::vector<TStep> steps;
    int err;
};
const TNewFileSave& NewFileSave();

// A load that fails: of a path that is no file to read, or of an existing
// file with a fault injected (err not 0). "{dir}" in the path and the
// message stands for the scratch folder, which holds the file "locked.nrf".
// The platform's own cases: a missing file and a folder fail alike on both
// (ConfigFileFaultsTest.cpp).
struct TLoadFault {
    std::string path;
    TStep step;
    int err;
    std::string message;
};
const std::vector<TLoadFault>& LoadFaults();

// A path WriteFileAtomically refuses before it writes anything, and the
// error it gives. WriteRefusals makes in the folder what its paths need
// beyond "folder" (a folder) and "plain" (a file), which the test makes.
struct TWriteRefusal {
    std::string path;
    std::error_code err;
};
std::vector<TWriteRefusal> WriteRefusals(const std::string& folder);

// The platform's error for a file above the reader's cap: EFBIG, or
// ERROR_FILE_TOO_LARGE. Both compare equal to kFileTooLarge.
std::error_code TooLargeError();

// Every write going out one byte at a time (on POSIX, every other call
// interrupted with EINTR first), for a TFileSystemOverride: a writer must
// carry on.
TFileSystem ShortWritingFileSystem();

// The real table, but the full name of every file a write creates (the
// temporary files) is added to CreatedFiles(), in UTF-8, as the write
// passed it.
TFileSystem CreationWatchingFileSystem();
inline std::vector<std::string>& CreatedFiles() {
    static std::vector<std::string> names;
    return names;
}

// The platform's error_code for an injected err.
std::error_code SystemErrorOf(int err);

// What GoogleTest prints for a case: "rename fails with 18".
inline void PrintTo(const TCallFault& fault, std::ostream* os) {
    *os << StepName(fault.step) << " fails with " << fault.err;
}
inline void PrintTo(const TStepFault& fault, std::ostream* os) {
    *os << StepName(fault.step) << " fails with " << fault.err;
}

}  // namespace nrf::test
