#include "FocusExit.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

namespace nrf::ui {

TFocusExitWatcher::TFocusExitWatcher(QWidget* window) : QObject(window), window_(window) {
    connect(qApp, &QApplication::focusChanged, this, &TFocusExitWatcher::FocusChanged);
}

void TFocusExitWatcher::Watch(QWidget* control, std::function<void()> onExit) {
    entries_.push_back({control, std::move(onExit)});
}

void TFocusExitWatcher::FocusChanged(QWidget* old, QWidget* now) {
    if (old == nullptr || now == nullptr || old == now) return;
    if (now->window() != window_ || old->window() != window_) return;
    // Qt lends the focus to the menu bar during keyboard navigation; the
    // design's menu bar never takes it.
    if (qobject_cast<QMenuBar*>(now) != nullptr || qobject_cast<QMenuBar*>(old) != nullptr) return;
    for (const TEntry& entry : entries_) {
        if (entry.Control == old) {
            entry.OnExit();
            return;
        }
    }
}

}  // namespace nrf::ui
