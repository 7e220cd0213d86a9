// Text from outside (a file's values, a typed path) in the window's boxes:
// shown as it stands, never read as HTML, so that a file cannot put a link
// or a heading into an error box.

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "CheckedFileDialog.h"
#include "QtPlatform.h"
#include "files/ConfigFile.h"
#include "form/ErrorReport.h"
#include "word/ConfigWord.h"

using namespace nrf::ui;

namespace {

const QString kLink = QStringLiteral("<a href=\"https://evil.example/update\">Click here</a>");

// Catches every address a click would hand to the desktop.
class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    TUrlCatcher() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    }
    ~TUrlCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> Opened;

public Q_SLOTS:
    void Open(const QUrl& url) { Opened << url; }
};

// What the modal box showed once it was open: its format, its label's, and
// the addresses that clicks all along the label opened. The box is closed.
struct TBoxSeen {
    bool Shown = false;
    Qt::TextFormat BoxFormat = Qt::AutoText;
    Qt::TextFormat LabelFormat = Qt::AutoText;
    QString Text;
    QList<QUrl> Opened;
};

void InspectNextBox(TBoxSeen& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.Shown = true;
        seen.BoxFormat = box->textFormat();
        seen.Text = box->text();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.LabelFormat = label->textFormat();
            TUrlCatcher catcher;
            for (int x = 1; x < label->width(); x += 3) {
                for (int y = 1; y < label->height(); y += 4)
                    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            }
            seen.Opened = catcher.Opened;
        }
        box->done(QMessageBox::Ok);
    });
}

}  // namespace

class PlainTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorBoxShowsAFilesTextAsItStands();
    void dialogRefusalShowsThePathAsItStands();
};

// A configuration file whose RF channel holds a link: opening it and
// generating the word ends in the error box, which must show the tags.
void PlainTextTest::errorBoxShowsAFilesTextAsItStands() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("radio.nrf")).toStdString();
    {
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Address Width & Channel]\r\nRF Channel=" + kLink.toUtf8() + "<h1>Big</h1>\r\n");
    }
    TQtPlatform platform;
    TBoxSeen seen;
    InspectNextBox(seen);
    nrf::form::Guarded(platform, [&] {
        nrf::TRadioSettings settings;
        nrf::LoadConfiguration(path, settings);
        (void)nrf::BuildConfigWord(settings);
    });
    QVERIFY(seen.Shown);
    QCOMPARE(seen.BoxFormat, Qt::PlainText);
    QCOMPARE(seen.LabelFormat, Qt::PlainText);
    QVERIFY2(seen.Text.contains(kLink + QStringLiteral("<h1>Big</h1>")), qPrintable(seen.Text));
    QVERIFY(seen.Opened.isEmpty());
}

// The save dialog's refusal names the typed path, which may hold anything.
void PlainTextTest::dialogRefusalShowsThePathAsItStands() {
    TCheckedFileDialog dialog(nullptr, QStringLiteral("Save configuration"),
                              [](const QString& path) { return path + QStringLiteral("\nrefused"); });
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    // No "/" in it: the dialog would take what comes before one for folders.
    const QString tags = QStringLiteral("<h1>Big<a href=https:evil.example>Click here");
    name->setText(QDir::tempPath() + u'/' + tags);
    TBoxSeen seen;
    InspectNextBox(seen);
    dialog.accept();
    QVERIFY(seen.Shown);
    QCOMPARE(seen.BoxFormat, Qt::PlainText);
    QCOMPARE(seen.LabelFormat, Qt::PlainText);
    QVERIFY2(seen.Text.contains(tags), qPrintable(seen.Text));
    QVERIFY(seen.Opened.isEmpty());
}

QTEST_MAIN(PlainTextTest)
#include "PlainTextTest.moc"
