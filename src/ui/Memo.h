#pragma once
// A multi-line edit with the memo's line model: adding a line to an empty
// memo makes its text that line and a line end, and the text reads with
// CR LF line ends.

#include <QPlainTextEdit>

namespace nrf::ui {

class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    void Clear();
    void AddLine(const QString& line);
    // The whole text, every line end as CR LF.
    QString Text() const;
};

}  // namespace nrf::ui
