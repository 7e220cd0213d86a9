#pragma once
// One of the window's file dialogs: its fixed settings plus the name last
// chosen in it, which it offers again for the rest of the run.

#include "Platform.h"

namespace nrf::ui {

class TFileDialog {
public:
    enum class TKind { Save, Open };

    TFileDialog(TKind kind, TFileDialogSettings settings);

    // Shows the dialog; the chosen path (with the default extension added to
    // a name typed without one), or nothing when cancelled.
    std::optional<QString> Execute(IPlatform& platform);

    const TFileDialogSettings& Settings() const noexcept { return settings_; }
    const QString& FileName() const noexcept { return settings_.FileName; }

private:
    TKind kind_;
    TFileDialogSettings settings_;
};

// "name" + ".ext" when the last path component has no extension.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

}  // namespace nrf::ui
