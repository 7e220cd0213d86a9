#include "QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

#include "CheckedFileDialog.h"

namespace nrf::ui {

namespace {

// Boxes and dialogs are modal over whichever window is active.
QWidget* OwnerWindow() {
    return QApplication::activeWindow();
}

std::optional<QString> RunFileDialog(const TFileDialogSettings& settings, QFileDialog::AcceptMode mode) {
    // Qt's own dialog for all three, so that they look alike and the save
    // dialogs can check the folder before they close.
    TCheckedFileDialog dialog(OwnerWindow(), settings.Title, settings.CheckPath);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(settings.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(settings.Filters);
    if (!settings.Filters.isEmpty()) dialog.selectNameFilter(settings.Filters.front());
    dialog.setDefaultSuffix(settings.DefaultSuffix);
    // An existing file is replaced without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!settings.FileName.isEmpty()) dialog.selectFile(settings.FileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

}  // namespace

void TQtPlatform::ShowError(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, OwnerWindow());
    // The text may come from a file: shown as it is, never as HTML with links.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> TQtPlatform::GetSaveFileName(const TFileDialogSettings& settings) {
    return RunFileDialog(settings, QFileDialog::AcceptSave);
}

std::optional<QString> TQtPlatform::GetOpenFileName(const TFileDialogSettings& settings) {
    return RunFileDialog(settings, QFileDialog::AcceptOpen);
}

void TQtPlatform::OpenUrl(const QUrl& url) {
    // The answer is deliberately ignored: no browser means nothing happens.
    (void)QDesktopServices::openUrl(url);
}

}  // namespace nrf::ui
