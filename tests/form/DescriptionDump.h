#pragma once
// The window's description as text, one line for each row, for the golden
// test that pins the design.

#include <string>

#include "form/FormDescription.h"

namespace nrf::form::test {

std::string DumpDescription(const TFormDescription& form);

}  // namespace nrf::form::test
