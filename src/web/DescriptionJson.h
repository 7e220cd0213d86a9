#pragma once
// The window's description as JSON, for the page's script to render: the
// form, its controls in the description's order with their place in the Tab
// walk, and the menu; captions with their access keys, and the commands'
// names and numbers, so that the script keeps no table of its own.

#include <string>

#include "form/FormDescription.h"

namespace nrf::web {

std::string DescriptionJson(const form::TFormDescription& form);

}  // namespace nrf::web
