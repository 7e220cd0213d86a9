/*
 * Shows boxes and file dialogs that block until they are closed; a cancelled dialog gives no path,
 * and a link that fails to open is not reported.
 */
#pragma once
// IPlatform on Qt Widgets: QMessageBox, QFileDialog, QDesktopServices.

#include "Platform.h"

class QWidget;

namespace nrf::ui {

class TQtPlatform final : public IPlatform {
public:
    void ShowError(const std::string& title, const std::string& text) override;
    std::optional<std::string> GetSaveFileName(const TFileDialogSettings& settings) override;
    std::optional<std::string> GetOpenFileName(const TFileDialogSettings& settings) override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;
};

}  // namespace nrf::ui
