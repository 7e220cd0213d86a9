#pragma once
// The description's menu as a Win32 menu bar, and the keys that reach its
// commands from anywhere in the window: the items' shortcuts (Ctrl+N, ...)
// and the access keys of the window's buttons (Alt+G), so that neither
// moves the keyboard focus.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "form/FormDescription.h"

namespace nrf::win32 {

// The WM_COMMAND id of a command, for menu items and keys alike.
WORD CommandId(nrf::form::TCommand command);
// The command of such an id; nothing for another id.
std::optional<nrf::form::TCommand> CommandOfId(WORD id);

// "&Save configuration..." with its shortcut "Ctrl+S": the caption as a
// menu shows it, the shortcut after a tab.
std::wstring MenuItemText(const nrf::form::TMenuRow& row);

// The menu bar of the description's rows. The window owns it.
HMENU CreateMainMenu(const nrf::form::TFormDescription& form);

// One ACCEL for each item's shortcut and each button's access key.
std::vector<ACCEL> Accelerators(const nrf::form::TFormDescription& form);

}  // namespace nrf::win32
