#pragma once
// What each platform gives the fault injector (FaultInjector.cpp): its
// table of calls, each going through Strike, and how a struck call sets
// the error the caller reads.

#include "FaultInjector.h"
#include "files/FileSystem.h"

namespace nrf::test {

// Whether the call of this step fails now; if so, the error is set.
bool Strike(TStep step);

// The real table with each call going through Strike.
TFileSystem FaultyFileSystem();

// errno, or the thread's last Windows error.
void SetFaultError(int err);

}  // namespace nrf::test
