// The fault injector: the plan a fault follows and the calls that strike
// it. The table of calls that go through Strike is the platform's
// (FaultSteps.cpp: POSIX; FaultStepsWin32.cpp: Win32); the steps and their
// names are in FaultInjector.h.
#include "FaultInjector.h"

#include "FaultSteps.h"

namespace nrf::test {

const char* StepName(TStep step) {
    const auto index = static_cast<std::size_t>(step);
    return index < kStepNames.size() ? kStepNames[index] : "?";
}

// OpenRead, 5 and "new" give "open_read_5_new": GoogleTest parameter names allow no hyphen. The
// replacement covers the whole name, so hyphens in what change too.
std::string FaultName(TStep step, int err, const char* what) {
    std::string name = std::string(StepName(step)) + "_" + std::to_string(err) + "_" + what;
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
}

namespace {

// The table entries are plain function pointers, so the plan lives here.
struct TPlan {
    TStep step{};
    int err = 0;
    int left = 0;  // failures still to cause; negative: no end
    int hits = 0;
};
TPlan plan;

TFileSystem Faulty(TStep step, int err, int times) {
    plan = TPlan{step, err, times, 0};
    return FaultyFileSystem();
}

}  // namespace

bool Strike(TStep step) {
    if (step != plan.step || plan.left == 0) return false;
    if (plan.left > 0) --plan.left;
    ++plan.hits;
    SetFaultError(plan.err);
    return true;
}

// Faulty runs while guard_ is being initialised, so the plan is set before the guard receives the
// table.
TFaultInjector::TFaultInjector(TStep step, int err, int times) : guard_(Faulty(step, err, times)) {}

int TFaultInjector::Hits() const {
    return plan.hits;
}

}  // namespace nrf::test
