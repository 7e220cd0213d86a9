#include "QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "CheckedFileDialog.h"

namespace nrf::ui {

namespace {

// Boxes and dialogs are modal over whichever window is active.
QWidget* OwnerWindow() {
    return QApplication::activeWindow();
}

// Texts come as UTF-8, paths as the file system's bytes.
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::optional<std::string> RunFileDialog(const TFileDialogSettings& settings, QFileDialog::AcceptMode mode) {
    TPathCheck check;
    if (settings.CheckPath)
        check = [&settings](const QString& path) { return FromUtf8(settings.CheckPath(ToPath(path))); };
    QStringList filters;
    for (const std::string& filter : settings.Filters) filters << FromUtf8(filter);
    // Qt's own dialog for all three, so that they look alike and the save
    // dialogs can check the folder before they close.
    TCheckedFileDialog dialog(OwnerWindow(), FromUtf8(settings.Title), check);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(settings.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(FromUtf8(settings.DefaultSuffix));
    // An existing file is replaced without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!settings.FileName.empty()) dialog.selectFile(FromPath(settings.FileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return ToPath(files.front());
}

}  // namespace

void TQtPlatform::ShowError(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, FromUtf8(title), FromUtf8(text), QMessageBox::Ok, OwnerWindow());
    box.exec();
}

std::optional<std::string> TQtPlatform::GetSaveFileName(const TFileDialogSettings& settings) {
    return RunFileDialog(settings, QFileDialog::AcceptSave);
}

std::optional<std::string> TQtPlatform::GetOpenFileName(const TFileDialogSettings& settings) {
    return RunFileDialog(settings, QFileDialog::AcceptOpen);
}

void TQtPlatform::OpenUrl(const std::string& url) {
    // The answer is deliberately ignored: no browser means nothing happens.
    (void)QDesktopServices::openUrl(QUrl(FromUtf8(url)));
}

void TQtPlatform::Quit() {
    QCoreApplication::quit();
}

}  // namespace nrf::ui
