#pragma once
// IPlatform on Qt Widgets: QMessageBox, QFileDialog, QDesktopServices.

#include "Platform.h"

class QWidget;

namespace nrf::ui {

class TQtPlatform final : public IPlatform {
public:
    void ShowError(const QString& title, const QString& text) override;
    std::optional<QString> GetSaveFileName(const TFileDialogSettings& settings) override;
    std::optional<QString> GetOpenFileName(const TFileDialogSettings& settings) override;
    void OpenUrl(const QUrl& url) override;
};

}  // namespace nrf::ui
