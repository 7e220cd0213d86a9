/*
 * Keeps the text with bare line feeds inside the widget and converts it only when Text reads it
 * out.
 */
#include "Memo.h"

namespace nrf::ui {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setTabChangesFocus(true);  // Tab leaves the memo, as in every other control
}

void TMemo::Clear() {
    clear();
}

void TMemo::AddLine(const QString& line) {
    QString text = toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    text += line;
    text += u'\n';
    // Replaces the whole document, which also drops the undo history and puts the cursor back at
    // the start.
    setPlainText(text);
}

QString TMemo::Text() const {
    QString text = toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

}  // namespace nrf::ui
