#pragma once
// Whole-file helpers for the tests, plus the scratch folder and the fault
// injector. Failures throw std::runtime_error, which fails the test that
// meets them under GoogleTest and QtTest alike.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "FaultInjector.h"
#include "TempDir.h"

namespace nrf::test {

std::string ReadBytes(const std::string& path);  // throws when unreadable
void WriteBytes(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);  // a dangling symbolic link exists

// Lines each followed by CR LF, as the tool's files end their lines.
std::string CrLfLines(std::initializer_list<std::string_view> lines);
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace nrf::test
