/*
 * Turns the description's menu rows into Win32 menu items and accelerator entries, and a
 * WM_COMMAND id back into its command. Both builders take their ids from CommandId, so a menu item
 * and its shortcut deliver the same number, which CommandOfId resolves by searching the rows. No
 * state is kept between calls. The builders read the form passed in but CommandOfId reads
 * MainForm(), so an id resolves only if MainForm() has a row with that command.
 */
#include "MainMenu.h"

#include <cwctype>

#include "WideText.h"

namespace nrf::win32 {

namespace {

using nrf::form::TCommand;
using nrf::form::TMenuRow;

constexpr WORD kFirstCommandId = 1000;

// "Ctrl+N" and the like: the modifiers, then one letter.
std::optional<ACCEL> ShortcutAccel(const std::string& shortcut, WORD id) {
    if (shortcut.empty()) return std::nullopt;
    ACCEL accel{FVIRTKEY, 0, id};
    std::string rest = shortcut;
    // Each prefix is tried once, in this order, and cut off when found: "Ctrl+Shift+S" ends as "S"
    // with both flags, while "Shift+Ctrl+S" is left with "Ctrl+S" and gives no accelerator.
    for (const auto& [name, flag] : {std::pair{"Ctrl+", FCONTROL}, {"Shift+", FSHIFT}, {"Alt+", FALT}}) {
        const std::string prefix = name;
        if (rest.rfind(prefix, 0) == 0) {
            accel.fVirt = static_cast<BYTE>(accel.fVirt | flag);
            rest.erase(0, prefix.size());
        }
    }
    if (rest.size() != 1) return std::nullopt;
    // With FVIRTKEY the key is a virtual-key code, which for a letter is its upper-case character,
    // so "n" has to become "N".
    accel.key = static_cast<WORD>(std::towupper(static_cast<wint_t>(static_cast<unsigned char>(rest[0]))));
    return accel;
}

}  // namespace

WORD CommandId(TCommand command) {
    return static_cast<WORD>(kFirstCommandId + static_cast<WORD>(command));
}

std::optional<TCommand> CommandOfId(WORD id) {
    // The commands the description's buttons and menu items run, whichever
    // they are.
    const nrf::form::TFormDescription& form = nrf::form::MainForm();
    // Rows without a command are passed over, so the id that CommandId gives None resolves to
    // nothing.
    for (const TMenuRow& row : form.Menu)
        if (row.Command != TCommand::None && CommandId(row.Command) == id) return row.Command;
    for (const nrf::form::TControlRow& row : form.Controls)
        if (row.Command != TCommand::None && CommandId(row.Command) == id) return row.Command;
    return std::nullopt;
}

std::wstring MenuItemText(const TMenuRow& row) {
    std::wstring text = Widen(row.Caption);
    if (!row.Shortcut.empty()) text += L'\t' + Widen(row.Shortcut);
    return text;
}

HMENU CreateMainMenu(const nrf::form::TFormDescription& form) {
    HMENU bar = ::CreateMenu();
    for (const TMenuRow& top : form.Menu) {
        if (top.Parent != "MainMenu1") continue;
        if (top.Command != TCommand::None) {
            // Runs straight from the menu bar.
            ::AppendMenuW(bar, MF_STRING, CommandId(top.Command), MenuItemText(top).c_str());
            continue;
        }
        HMENU popup = ::CreatePopupMenu();
        // Only direct children of the top row are added, in row order; a child of one of these
        // items is not reached.
        for (const TMenuRow& item : form.Menu) {
            if (item.Parent != top.Id) continue;
            if (item.Caption == "-")
                ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            else
                ::AppendMenuW(popup, MF_STRING, CommandId(item.Command), MenuItemText(item).c_str());
        }
        ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), MenuItemText(top).c_str());
    }
    return bar;
}

std::vector<ACCEL> Accelerators(const nrf::form::TFormDescription& form) {
    std::vector<ACCEL> accels;
    for (const TMenuRow& item : form.Menu)
        if (const std::optional<ACCEL> accel = ShortcutAccel(item.Shortcut, CommandId(item.Command)))
            accels.push_back(*accel);
    for (const nrf::form::TControlRow& row : form.Controls) {
        const auto key = static_cast<wchar_t>(static_cast<unsigned char>(nrf::form::AccessKey(row.Caption)));
        if (row.Command != TCommand::None && key != 0)
            accels.push_back(
                {static_cast<BYTE>(FVIRTKEY | FALT), static_cast<WORD>(key), CommandId(row.Command)});
    }
    return accels;
}

}  // namespace nrf::win32
