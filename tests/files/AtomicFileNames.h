#pragma once
// The names the tests of the atomic write and the whole-file read use, on
// both platforms: AtomicFileTest.cpp (POSIX), AtomicFileWin32Test.cpp and
// their shared bodies in AtomicFileSharedTest.cpp.

#include <cstddef>
#include <set>
#include <string>

#include "TestSupport.h"
#include "files/AtomicFile.h"

namespace nrf::test::atomic {

using nrf::ReadWholeFile;
using nrf::WriteFileAtomically;
using nrf::test::TFaultInjector;
using nrf::test::TStep;
using nrf::test::TTempDir;
using Names = std::set<std::string>;

// Well above every file these tests read; the cap has tests of its own.
inline constexpr std::size_t kCap = std::size_t{1} << 20;

}  // namespace nrf::test::atomic
