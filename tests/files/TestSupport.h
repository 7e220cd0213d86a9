#pragma once
// Shared by the file tests: whole-file helpers, plus the scratch folder and
// the fault injector of tests/support.

#include <initializer_list>
#include <string>
#include <string_view>

#include "FaultInjector.h"
#include "TempDir.h"

namespace nrf::test {

std::string ReadBytes(const std::string& path);  // fails the test if unreadable
void WriteBytes(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);

// Lines each followed by CR LF.
std::string CrLfLines(std::initializer_list<std::string_view> lines);

}  // namespace nrf::test
