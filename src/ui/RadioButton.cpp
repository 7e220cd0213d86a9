/*
 * Resets the focus policy of a whole group of sibling radio buttons whenever one of them is
 * created, toggled or focused, so that Tab follows the checked one.
 */
#include "RadioButton.h"

#include <QWidget>

namespace nrf::ui {

TRadioButton::TRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    connect(this, &QAbstractButton::toggled, this, &TRadioButton::FixTabStops);
    FixTabStops();
}

void TRadioButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);  // Qt re-assigns the group's Tab stop here
    FixTabStops();
}

void TRadioButton::FixTabStops() {
    QWidget* group = parentWidget();
    if (group == nullptr) return;
    const auto siblings = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* button : siblings) {
        if (!button->autoExclusive()) continue;
        // An unchecked button still takes the focus by mouse; while none is checked, Tab reaches
        // none of the group.
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace nrf::ui
