#include "CheckedFileDialog.h"

#include <QMessageBox>
#include <utility>

namespace nrf::ui {

TCheckedFileDialog::TCheckedFileDialog(QWidget* parent, const QString& title, TPathCheck check)
    : QFileDialog(parent, title), check_(std::move(check)) {
    // A native dialog would have closed before accept() could refuse the
    // path; Qt's own one stays open.
    setOption(QFileDialog::DontUseNativeDialog, true);
}

void TCheckedFileDialog::accept() {
    const QStringList files = selectedFiles();
    if (check_ && !files.isEmpty()) {
        const QString refusal = check_(files.front());
        if (!refusal.isEmpty()) {
            // The reason names the typed path: plain text, never HTML.
            QMessageBox box(QMessageBox::Warning, windowTitle(), refusal, QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return;
        }
    }
    QFileDialog::accept();
}

}  // namespace nrf::ui
