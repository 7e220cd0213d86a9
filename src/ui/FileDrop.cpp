#include "FileDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace nrf::ui {

TFileDropWatcher::TFileDropWatcher(QWidget* window, std::function<void(const QString&)> onDrop)
    : QObject(window), window_(window), onDrop_(std::move(onDrop)) {
    // Drags reach the control under the mouse first; watching the whole
    // application sees them there, before an edit field takes them as text.
    window_->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

std::optional<QString> DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    QString path = urls.front().toLocalFile();
    if (path.isEmpty()) return std::nullopt;
    return path;
}

bool TFileDropWatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) return false;
    auto* drop = static_cast<QDropEvent*>(event);    // QDragEnterEvent and QDragMoveEvent derive from it
    if (!drop->mimeData()->hasUrls()) return false;  // text for an edit field

    const std::optional<QString> path = DroppedFile(drop->mimeData());
    if (!path) {
        drop->ignore();  // several files or a web address: not taken anywhere
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        QTimer::singleShot(0, this, [this, file = *path] { onDrop_(file); });
    }
    return true;
}

}  // namespace nrf::ui
