#include "LimitedEdit.h"

#include <algorithm>

namespace nrf::ui {

namespace {
// QLineEdit's own ceiling, used for "no limit".
constexpr int kNoLimit = 32767;
}  // namespace

TLimitedEdit::TLimitedEdit(QWidget* parent) : QLineEdit(parent) {}

void TLimitedEdit::SetTypedLimit(int limit) {
    limit_ = std::max(limit, 0);
    const int wanted = std::max(EffectiveLimit(), static_cast<int>(text().size()));
    if (maxLength() != wanted) setMaxLength(wanted);
}

int TLimitedEdit::EffectiveLimit() const noexcept {
    return limit_ > 0 ? limit_ : kNoLimit;
}

void TLimitedEdit::SetText(const QString& newText) {
    if (newText == text()) return;
    const int length = static_cast<int>(newText.size());
    // Widen before setting (setText cuts to maxLength) and narrow only as far
    // as the new text allows (setMaxLength cuts the current text too).
    const int wide = std::max({EffectiveLimit(), length, static_cast<int>(text().size())});
    if (maxLength() < wide) setMaxLength(wide);
    setText(newText);
    const int wanted = std::max(EffectiveLimit(), length);
    if (maxLength() != wanted && text() == newText) setMaxLength(wanted);
}

void TLimitedEdit::TightenLimit() {
    const int wanted = std::max(EffectiveLimit(), static_cast<int>(text().size()));
    if (maxLength() == wanted) return;
    // setMaxLength resets the cursor and selection; keep them.
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText()) {
        const int start = selectionStart();
        anchor = cursor == start ? start + static_cast<int>(selectedText().size()) : start;
    }
    setMaxLength(wanted);
    if (anchor != cursor)
        setSelection(anchor, cursor - anchor);
    else
        setCursorPosition(cursor);
}

void TLimitedEdit::keyPressEvent(QKeyEvent* event) {
    TightenLimit();
    QLineEdit::keyPressEvent(event);
}

void TLimitedEdit::inputMethodEvent(QInputMethodEvent* event) {
    TightenLimit();
    QLineEdit::inputMethodEvent(event);
}

void TLimitedEdit::contextMenuEvent(QContextMenuEvent* event) {
    TightenLimit();
    QLineEdit::contextMenuEvent(event);
}

void TLimitedEdit::mousePressEvent(QMouseEvent* event) {
    // Middle-button paste of the X11 selection comes through here.
    TightenLimit();
    QLineEdit::mousePressEvent(event);
}

#if QT_CONFIG(draganddrop)
void TLimitedEdit::dropEvent(QDropEvent* event) {
    TightenLimit();
    QLineEdit::dropEvent(event);
}
#endif

}  // namespace nrf::ui
