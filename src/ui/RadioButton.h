#pragma once
// A radio button that is a Tab stop only while it is checked, as in the
// design. Qt makes the focused button of an exclusive group the Tab stop,
// which differs once a button is checked by the program.

#include <QRadioButton>

namespace nrf::ui {

class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit TRadioButton(const QString& text, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void FixTabStops();
};

}  // namespace nrf::ui
