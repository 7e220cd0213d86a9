#pragma once
// The desktop as the window asks it (form/Platform.h), and the Qt form of a
// file dialog's path check, which the Qt dialog runs on its own paths.

#include <QString>
#include <functional>

#include "form/Platform.h"

namespace nrf::ui {

using form::IPlatform;
using form::TFileDialogSettings;

// Why the path cannot be taken, or an empty text to take it.
using TPathCheck = std::function<QString(const QString& path)>;

}  // namespace nrf::ui
