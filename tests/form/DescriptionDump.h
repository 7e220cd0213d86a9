#pragma once
// The window's description as text, one line for each row, for the golden
// test (FormDescriptionTest.cpp): a change detector, which shows every
// change of a row in review. It says nothing of whether a row is right;
// the rules (FormDescriptionRules) do.

#include <string>

#include "form/FormDescription.h"

namespace nrf::form::test {

std::string DumpDescription(const TFormDescription& form);

}  // namespace nrf::form::test
