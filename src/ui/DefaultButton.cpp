/*
 * Makes one button answer Enter and its bare access key anywhere in the window, through an event
 * filter on the window itself. The object is a child of the window and is destroyed with it.
 */
#include "DefaultButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace nrf::ui {

TDefaultButton::TDefaultButton(QWidget* window, QPushButton* button, QChar accessKey)
    : QObject(window), window_(window), button_(button), accessKey_(accessKey.toUpper().unicode()) {
    button_->setDefault(true);
    window_->installEventFilter(this);
}

bool TDefaultButton::eventFilter(QObject* watched, QEvent* event) {
    // Key presses reach the window only when the focused control ignored them.
    if (watched != window_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the number pad carries the keypad modifier, which would otherwise fail the
    // NoModifier test.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        button_->click();
        return true;
    }
    // The bare letter counts only while a button, radio button or check box has the focus, so
    // typing it into a field does not trigger the button.
    if (key->key() == accessKey_ && (mods == Qt::NoModifier || mods == Qt::ShiftModifier) &&
        qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr) {
        button_->animateClick();
        return true;
    }
    return false;
}

}  // namespace nrf::ui
