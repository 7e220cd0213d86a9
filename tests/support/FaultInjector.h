#pragma once
// Makes one kind of system call of the file layer fail with a chosen errno,
// through the table of files/FileSystem.h. Works as root, where chmod cannot
// make a file read-only, and for errors no real disk gives on demand.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "files/FileSystem.h"

namespace nrf::test {

#ifdef _WIN32
// The Win32 calls a fault can hit (files/FileSystemWin32.h). CreateFileW is
// three steps: OpenRead (a file being read), OpenExisting (an existing file
// opened for writing: the check before it is replaced, or a write in place)
// and CreateNew (the temporary file). The errors injected there are Windows
// error codes, not errno values.
enum class TStep {
    GetAttributes,
    OpenExisting,
    FileType,
    FileInformation,
    FileSize,
    FinalPath,
    OpenRead,
    Read,
    Random,
    CreateNew,
    Write,
    Reserve,
    SetEndOfFile,
    Flush,
    Close,
    Move
};
// Each step's name, in the order above.
inline constexpr std::array kStepNames{"get-attributes",  "open-existing", "file-type", "file-information",
                                       "file-size",       "final-path",    "open-read", "read",
                                       "random",          "create-new",    "write",     "reserve",
                                       "set-end-of-file", "flush",         "close",     "move"};
static_assert(kStepNames.size() == static_cast<std::size_t>(TStep::Move) + 1);
#else
// The system calls a fault can hit. OpenRead is an open without O_CREAT (a
// file being read), OpenCreate one
// with it (the temporary file), OpenWrite one for writing without O_CREAT
// (a file written in place).
enum class TStep {
    Stat,
    Access,
    RealPath,
    OpenRead,
    Fstat,
    Read,
    OpenCreate,
    Fchmod,
    Write,
    Fsync,
    Close,
    Rename,
    OpenWrite,
    Fchown,
    Ftruncate,
    Reserve,
    GetRandom
};
// Each step's name, in the order above.
inline constexpr std::array kStepNames{
    "stat",  "access", "realpath", "open-read",  "fstat",  "read",      "open-create", "fchmod",   "write",
    "fsync", "close",  "rename",   "open-write", "fchown", "ftruncate", "reserve",     "getrandom"};
static_assert(kStepNames.size() == static_cast<std::size_t>(TStep::GetRandom) + 1);
#endif
// "fsync", from kStepNames.
const char* StepName(TStep step);
// A test name for a fault case: "fsync_5_existing".
std::string FaultName(TStep step, int err, const char* what);

// Makes one kind of call fail with err while it lives: every time, or only
// the first `times` times. Hits() counts the failures it caused, so a test
// can tell that the fault was reached at all. One at a time: the plan it
// follows is process-wide, like the table.
class TFaultInjector {
public:
    TFaultInjector(TStep step, int err, int times = -1);
    int Hits() const;

private:
    TFileSystemOverride guard_;
};

// Fault cases paired with "the target exists" (true) or not (false); a
// case marked onlyForExistingFile hits a call made for an old file only.
template <class TFault>
std::vector<std::tuple<TFault, bool>> ForNewAndExistingFile(const std::vector<TFault>& faults) {
    std::vector<std::tuple<TFault, bool>> cases;
    for (const TFault& f : faults) {
        if (!f.onlyForExistingFile) cases.emplace_back(f, false);
        cases.emplace_back(f, true);
    }
    return cases;
}

template <class TFault>
std::vector<std::tuple<TFault, bool>> ForNewAndExistingFile(std::initializer_list<TFault> faults) {
    return ForNewAndExistingFile(std::vector<TFault>(faults));
}

}  // namespace nrf::test
