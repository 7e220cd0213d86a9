#pragma once
// A single-line edit whose typed or pasted text is limited in length while
// a text set by the program goes in whole (QLineEdit::setText would cut it
// to maxLength). Setting the text it already holds does nothing; any other
// change emits textChanged once, at once.

#include <QLineEdit>

namespace nrf::ui {

class TLimitedEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TLimitedEdit(QWidget* parent = nullptr);

    // Longest text the user can type or paste; 0 for no limit.
    void SetTypedLimit(int limit);
    int TypedLimit() const noexcept { return limit_; }

    // The program's way to set the text.
    void SetText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
#if QT_CONFIG(draganddrop)
    void dropEvent(QDropEvent* event) override;
#endif

private:
    int EffectiveLimit() const noexcept;
    // Before the user edits: the limit again, or the length of a longer text
    // the program put in (which may then shrink but not grow).
    void TightenLimit();

    int limit_ = 0;
};

}  // namespace nrf::ui
