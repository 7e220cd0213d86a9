#pragma once
// Everything the window asks of the desktop that would block or leave the
// program: message boxes, file dialogs, the web browser. Tests put a fake
// in its place that answers at once.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace nrf::ui {

// How a file dialog is set up; Filters are Qt name filters such as
// "nRF2401 Configuration (*.nrf)", the first one selected.
struct TFileDialogSettings {
    QString Title;
    QStringList Filters;
    QString DefaultSuffix;  // without the dot; empty for none
    QString FileName;       // proposed name; empty for none
    bool MustExist = false;
};

class IPlatform {
public:
    virtual ~IPlatform() = default;

    // A modal box with the stop icon and one OK button; returns once closed.
    virtual void ShowError(const QString& title, const QString& text) = 0;

    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> GetSaveFileName(const TFileDialogSettings& settings) = 0;
    virtual std::optional<QString> GetOpenFileName(const TFileDialogSettings& settings) = 0;

    // Hands the address to the default browser; failures are not reported.
    virtual void OpenUrl(const QUrl& url) = 0;
};

}  // namespace nrf::ui
