/*
 * Turns one row of the window's description into a live Qt widget and converts field texts between
 * Qt and the core. CreateControl lets Make pick the widget class and its design state, then
 * applies what the kinds share: object name, place, cursor position and tooltip. Labels are the
 * exception, as MakeLabel places them itself because their width may grow. Each widget is created
 * with the given parent, which owns it from then on.
 */
#include "ControlFactory.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "DesignFonts.h"
#include "LimitedEdit.h"
#include "Memo.h"
#include "RadioButton.h"

namespace nrf::ui {

namespace {

using form::TControlKind;
using form::TControlRow;
using form::TLook;

QString Caption(const TControlRow& row) {
    return QString::fromStdString(row.Caption);
}

void SetGrey(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
    label->setPalette(palette);
}

// Qt shows a plain-text tooltip as one line, however long (the data-rate
// note would be some 880 pixels wide). As rich text in a table of about 64
// characters' width it wraps there; the texts' own line breaks stay.
void SetTip(QWidget* widget, const QString& text) {
    // The ampersand must be replaced first; later it would also hit the entities just inserted,
    // turning "&lt;" into "&amp;lt;". Line breaks come last so that their own angle brackets stay
    // markup.
    QString html = text;
    html.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'\n', QStringLiteral("<br>"));
    // Measured in the tooltip font, so the wrapping width follows the desktop's font size.
    const int width = 64 * QFontMetrics(QToolTip::font()).averageCharWidth();
    widget->setToolTip(
        QStringLiteral("<qt><table width=\"%1\"><tr><td>%2</td></tr></table></qt>").arg(width).arg(html));
}

// A label at its design place; the grey ones keep their fixed size, the
// others widen where the font needs more.
QLabel* MakeLabel(const TControlRow& row, QWidget* parent) {
    auto* label = new QLabel(Caption(row), parent);
    label->setTextFormat(Qt::PlainText);
    const bool grey = row.Look == TLook::GreyRight;
    label->setAlignment((grey ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    label->setGeometry(row.Place.Left, row.Place.Top, row.Place.Width, row.Place.Height);
    // Returning here keeps the right-aligned text against its design edge; widening the label
    // would move that edge.
    if (grey) {
        SetGrey(label);
        return label;
    }
    // The font has to be set before sizeHint is asked, or the width would be measured in the wrong
    // font.
    if (row.Look == TLook::Arial) label->setFont(DesignFonts().Arial);
    const QSize hint = label->sizeHint();
    // Labels only ever grow: a hint of 90 against a design width of 80 gives 90, while a hint of
    // 60 leaves 80.
    if (hint.width() > label->width()) label->resize(hint.width(), label->height());
    return label;
}

QWidget* MakeEdit(const TControlRow& row, QWidget* parent) {
    // An edit bound to no setting has no typed limit or design text to apply, so it starts empty.
    if (row.Binding.Kind == form::TBindingKind::None) return new QLineEdit(parent);
    auto* edit = new TLimitedEdit(parent);
    edit->SetTypedLimit(row.Limit);
    edit->SetText(FromCore(form::DesignText(row)));
    return edit;
}

QWidget* Make(const TControlRow& row, QWidget* parent) {
    switch (row.Kind) {
        case TControlKind::Group:
            return new QGroupBox(Caption(row), parent);
        case TControlKind::Label:
            return MakeLabel(row, parent);
        case TControlKind::Edit:
            return MakeEdit(row, parent);
        case TControlKind::Memo:
            return new TMemo(parent);
        case TControlKind::RadioButton: {
            auto* button = new TRadioButton(Caption(row), parent);
            button->setChecked(form::DesignChecked(row));
            return button;
        }
        case TControlKind::CheckBox: {
            auto* box = new QCheckBox(Caption(row), parent);
            box->setChecked(form::DesignChecked(row));
            return box;
        }
        case TControlKind::Button: {
            auto* button = new QPushButton(Caption(row), parent);
            button->setAutoDefault(true);  // Enter on a focused button clicks it
            return button;
        }
    }
    // Only a kind outside the cases above gets here; CreateControl uses the result unchecked, so a
    // new kind needs its own case.
    return nullptr;
}

}  // namespace

QWidget* CreateControl(const TControlRow& row, QWidget* parent) {
    QWidget* widget = Make(row, parent);
    widget->setObjectName(QString::fromStdString(row.Id));
    if (row.Kind != TControlKind::Label)
        widget->setGeometry(row.Place.Left, row.Place.Top, row.Place.Width, row.Place.Height);
    // Shows the start of a text longer than its field, since setting text leaves the cursor at the
    // end.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setCursorPosition(0);
    if (!row.ToolTip.empty()) SetTip(widget, QString::fromStdString(row.ToolTip));
    return widget;
}

std::string ToCore(const QString& text) {
    // Latin-1 maps characters 0 to 255 to one byte each; characters beyond that do not survive the
    // conversion.
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromCore(const std::string& text) {
    // The explicit size keeps zero bytes inside the text from ending it early.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace nrf::ui
