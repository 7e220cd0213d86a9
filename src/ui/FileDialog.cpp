/*
 * Runs a save or open dialog through the platform and remembers the accepted path, so that the
 * next Execute offers it again. A cancelled dialog leaves the remembered name as it was.
 */
#include "FileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace nrf::ui {

TFileDialog::TFileDialog(TKind kind, TFileDialogSettings settings)
    : kind_(kind), settings_(std::move(settings)) {}

std::optional<QString> TFileDialog::Execute(IPlatform& platform) {
    std::optional<QString> chosen =
        kind_ == TKind::Save ? platform.GetSaveFileName(settings_) : platform.GetOpenFileName(settings_);
    if (!chosen) return std::nullopt;
    // The native dialogs do not all add the suffix themselves.
    QString path = WithDefaultSuffix(*chosen, settings_.DefaultSuffix);
    settings_.FileName = path;
    return path;
}

QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    if (suffix.isEmpty() || path.isEmpty() || path.endsWith(u'/')) return path;
    // Dots in folder names do not count: with suffix "nrf", "/a.b/word" becomes "/a.b/word.nrf",
    // while "word." keeps its bare dot.
    if (QFileInfo(path).fileName().contains(u'.')) return path;
    return path + u'.' + suffix;
}

QString CheckFolderExists(const QString& path) {
    // A relative path is resolved against the current directory, so a bare file name checks that
    // directory. An empty result means the folder exists.
    const QString folder = QFileInfo(path).absolutePath();
    const QFileInfo info(folder);
    if (info.isDir()) return QString();
    if (info.exists())
        return QStringLiteral("%1\nThis is a file, not a folder. Check the path and try again.")
            .arg(QDir::toNativeSeparators(folder));
    return QStringLiteral("%1\nThe folder does not exist. Check the path and try again.")
        .arg(QDir::toNativeSeparators(folder));
}

}  // namespace nrf::ui
