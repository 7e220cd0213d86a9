#pragma once
// Focus-left events that run only when the keyboard focus moves from a
// watched control to another control of the same window: not when a
// message box, a dialog, another window or a menu takes the focus, and not
// when the window loses activation.

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace nrf::ui {

class TFocusExitWatcher : public QObject {
    Q_OBJECT

public:
    explicit TFocusExitWatcher(QWidget* window);

    void Watch(QWidget* control, std::function<void()> onExit);

private:
    void FocusChanged(QWidget* old, QWidget* now);

    struct TEntry {
        QPointer<QWidget> Control;
        std::function<void()> OnExit;
    };
    QWidget* window_;
    std::vector<TEntry> entries_;
};

}  // namespace nrf::ui
