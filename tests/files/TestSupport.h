#pragma once
// Shared by the file tests: a scratch folder, whole-file helpers and the
// fault injector over the system-call table.

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "files/FileSystem.h"

namespace nrf::test {

// A fresh folder under /tmp, removed with everything in it at the end.
class TTempDir {
   public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    std::set<std::string> Entries() const;  // names in the folder, "." and ".." left out

   private:
    std::string path_;
};

std::string ReadBytes(const std::string& path);  // fails the test if unreadable
void WriteBytes(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);

// Lines each followed by CR LF.
std::string CrLfLines(std::initializer_list<std::string_view> lines);

// The system calls a fault can hit. OpenRead is an open without O_CREAT (a
// file being read), OpenCreate one with it (the temporary file).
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
    Rename
};
const char* StepName(TStep step);
// A test name for a fault case: "fsync_5_existing".
std::string FaultName(TStep step, int err, const char* what);

// Makes one kind of call fail with err while it lives: every time, or only
// the first `times` times. Hits() counts the failures it caused, so a test
// can tell that the fault was reached at all.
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
std::vector<std::tuple<TFault, bool>> ForNewAndExistingFile(std::initializer_list<TFault> faults) {
    std::vector<std::tuple<TFault, bool>> cases;
    for (const TFault& f : faults) {
        if (!f.onlyForExistingFile) cases.emplace_back(f, false);
        cases.emplace_back(f, true);
    }
    return cases;
}

}  // namespace nrf::test
