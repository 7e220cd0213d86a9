// The window's font against the "Configuration Word" box: a word of decimal
// digits, the output a user copies by eye, must fit the box's text area at
// the design size (233 pixels, font 11 pixels) without scrolling.

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <memory>

#include "DesignFonts.h"
#include "QtFakePlatform.h"
#include "Unit1.h"

using namespace nrf::ui;
using nrf::ui::test::TFakePlatform;

namespace {

// QLineEdit keeps this many pixels free inside its contents on each side
// (QLineEditPrivate::horizontalMargin), and its caret takes one more.
constexpr int kInnerMargin = 2;
constexpr int kCaret = 1;

// The width the box shows text in, as QLineEdit computes it for painting.
int TextAreaWidth(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kInnerMargin;
}

// Fifteen bytes as ByteCode shows them: a blank and two digits each.
QString DigitWord(QChar digit) {
    QString word;
    for (int i = 0; i < 15; ++i) word += QStringLiteral(" ") + digit + digit;
    return word;
}

QStringList DigitWords() {
    QStringList words = {QStringLiteral(" 80 90 98 98 98 98 98 98 98 98 98 98 83 62 59")};
    for (char16_t d = u'0'; d <= u'9'; ++d) words << DigitWord(QChar(d));
    return words;
}

}  // namespace

class DesignFontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void designSize();
    void digitWordFitsByteCode();
    void digitWordFitsInTahoma();

private:
    void CheckDigitWordsFit(const QFont& font);

    TFakePlatform platform;
    std::unique_ptr<TForm1> form;
};

void DesignFontsTest::init() {
    form = std::make_unique<TForm1>(platform);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void DesignFontsTest::cleanup() {
    form.reset();
}

void DesignFontsTest::designSize() {
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->size(), QSize(233, 21));
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->font().pixelSize(), 11);
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->font(), DesignFonts().Window);
    // The set-up installs the substitute; the design font wins where present.
    const QString family = QFontInfo(form->Control<QLineEdit>("ByteCode")->font()).family();
    QVERIFY2(family == QStringLiteral("Tahoma") || family == QStringLiteral("PT Sans"), qPrintable(family));
}

void DesignFontsTest::CheckDigitWordsFit(const QFont& font) {
    form->Control<QLineEdit>("ByteCode")->setFont(font);
    const int area = TextAreaWidth(form->Control<QLineEdit>("ByteCode"));
    // Sanity: the frame and margins take a few pixels of the 233.
    QVERIFY2(area > 200 && area < 233, qPrintable(QString::number(area)));
    const QFontMetrics metrics(form->Control<QLineEdit>("ByteCode")->font());
    for (const QString& word : DigitWords()) {
        const int width = metrics.horizontalAdvance(word);
        // The word and the caret, with at least one pixel to spare.
        QVERIFY2(width + kCaret + 1 <= area,
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 px, the box shows %4 px")
                                .arg(QFontInfo(font).family(), word)
                                .arg(width)
                                .arg(area)));
    }
}

void DesignFontsTest::digitWordFitsByteCode() {
    CheckDigitWordsFit(DesignFonts().Window);
}

void DesignFontsTest::digitWordFitsInTahoma() {
    // Wine's Tahoma has the design font's advance widths (6 px digits at 11
    // px); it stands in for Tahoma where that is not installed.
    const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        if (!QFile::exists(wineTahoma)) QSKIP("neither Tahoma nor Wine's Tahoma (fonts-wine) is installed");
        QVERIFY(QFontDatabase::addApplicationFont(wineTahoma) >= 0);
    }
    const QFont tahoma = WindowFont(QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(tahoma).family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontMetrics(tahoma).horizontalAdvance(u'0'), 6);
    CheckDigitWordsFit(tahoma);
}

QTEST_MAIN(DesignFontsTest)
#include "DesignFontsTest.moc"
