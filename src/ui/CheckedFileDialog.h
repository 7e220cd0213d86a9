#pragma once
// Qt's own file dialog with the path check of its settings: a refused path
// keeps the dialog open and its reason is shown over it, as the desktop's
// dialogs do when they check that the folder exists.

#include <QFileDialog>

#include "Platform.h"

namespace nrf::ui {

class TCheckedFileDialog : public QFileDialog {
    Q_OBJECT

public:
    TCheckedFileDialog(QWidget* parent, const QString& title, TPathCheck check);

    void accept() override;

private:
    TPathCheck check_;
};

}  // namespace nrf::ui
