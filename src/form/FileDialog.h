#pragma once
// One of the window's file dialogs: its fixed settings plus the name last
// chosen in it, which it offers again for the rest of the run.

#include <optional>
#include <string>

#include "FormDescription.h"
#include "Platform.h"

namespace nrf::form {

class TFileDialog {
public:
    TFileDialog(TDialogKind kind, TFileDialogSettings settings);
    // As the description's row sets it up.
    explicit TFileDialog(const TDialogRow& row);

    // Shows the dialog; the chosen path (with the default extension added to
    // a name typed without one), or nothing when cancelled.
    std::optional<std::string> Execute(IPlatform& platform);

    const TFileDialogSettings& Settings() const noexcept { return settings_; }
    const std::string& FileName() const noexcept { return settings_.FileName; }

private:
    TDialogKind kind_;
    TFileDialogSettings settings_;
};

// "name" + ".ext" when the last path component has no extension.
std::string WithDefaultSuffix(const std::string& path, const std::string& suffix);

// The save dialogs' check: the folder of the path must exist. Gives the
// message when it does not, else an empty text.
std::string CheckFolderExists(const std::string& path);

}  // namespace nrf::form
