#pragma once
// Files dragged onto the window from a file manager. The window takes a
// drag of exactly one local file, wherever over it the file is dropped (an
// edit field included, which would otherwise insert the path as text), and
// hands the path on once the drop is over, so that no box opens while the
// file manager still waits for the drop to finish. Text dragged into an
// edit field stays the field's business.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace nrf::ui {

class TFileDropWatcher : public QObject {
    Q_OBJECT

public:
    TFileDropWatcher(QWidget* window, std::function<void(const QString&)> onDrop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(const QString&)> onDrop_;
};

// The path of a drag that carries exactly one local file; nothing for
// several files, remote addresses or no addresses at all.
std::optional<QString> DroppedFile(const QMimeData* data);

}  // namespace nrf::ui
