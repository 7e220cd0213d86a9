#pragma once
// The window's default button outside a QDialog: Enter clicks it from any
// control that leaves the key unused (edits, radio buttons, check boxes);
// push buttons click themselves and the memo takes its new line, because
// they use the key before it reaches the window. G alone, with the focus on
// a button, a radio button or a check box, is the button's access key too.

#include <QObject>

class QPushButton;
class QWidget;

namespace nrf::ui {

class TDefaultButton : public QObject {
    Q_OBJECT

public:
    TDefaultButton(QWidget* window, QPushButton* button, QChar accessKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPushButton* button_;
    int accessKey_;
};

}  // namespace nrf::ui
