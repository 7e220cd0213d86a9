// The window's platform layer on its own: the error box text, the version
// label, the dialogs' memory, the limited edit, the memo and the guard.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "AppInfo.h"
#include "CheckedFileDialog.h"
#include "LimitedEdit.h"
#include "Memo.h"
#include "QtFakePlatform.h"
#include "form/ErrorReport.h"
#include "form/FileDialog.h"
#include "word/Errors.h"

using namespace nrf::ui;
using nrf::form::Guarded;
using nrf::form::WithFullStop;
using nrf::ui::test::TFakePlatform;

namespace {

// The error report's and the dialogs' texts, in Qt's types for the window.
QString FromCoreText(const std::string& text) {
    // QString::fromStdString() reads its input as UTF-8, so the core's bytes are converted first;
    // a lone high byte would otherwise become a replacement character.
    return QString::fromStdString(nrf::form::CoreTextToUtf8(text));
}
// The text crosses to UTF-8 and back, which half of a surrogate pair would not survive. The rows
// that cut beside a two-unit character depend on the cut leaving pairs whole.
QString ElideQuoted(const QString& message) {
    return QString::fromStdString(nrf::form::ElideQuoted(message.toStdString()));
}
QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    return QString::fromStdString(nrf::form::WithDefaultSuffix(path.toStdString(), suffix.toStdString()));
}
// An empty result means the path is acceptable; anything else is the reason shown to the user.
QString CheckFolderExists(const QString& path) {
    return QString::fromStdString(nrf::form::CheckFolderExists(path.toStdString()));
}
// Keeps a cancelled dialog as nullopt, so that it can't be mistaken for a dialog that returned an
// empty path.
std::optional<QString> Chosen(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    return QString::fromStdString(*path);
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot named X_data fills the table for X,
// which then runs once for each row. Tests build their own fake platform, dialog or widget, so
// nothing carries over from one to the next.
class PlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullStop_data();
    void fullStop();
    void coreTextDecoding();
    void elideQuoted_data();
    void elideQuoted();
    void guardShowsLongTextElided();
    void versionLabel_data();
    void versionLabel();
    void defaultSuffix_data();
    void defaultSuffix();
    void dialogRemembersLastName();
    void folderCheck();
    void checkedDialogStaysOpen();
    void guardReportsAndGoesOn();
    void limitedEditProgramTextGoesInWhole();
    void limitedEditSameTextDoesNothing();
    void limitedEditTypingIsLimited();
    void limitedEditPasteIsCut();
    void limitedEditLongProgramTextCannotGrowByTyping();
    void memoLineModel();
};

// The rows pin one rule: a full stop is added when the last byte is greater than '.', which is
// 0x2E. So '2' (0x32) and '/' (0x2F) get one, while '!' (0x21), the quote (0x27), '-' (0x2D) and
// '.' itself do not.
void PlatformTest::fullStop_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("letter") << QByteArray("'' is not a valid integer value")
                            << QByteArray("'' is not a valid integer value.");
    QTest::newRow("digit") << QByteArray("I/O error 32") << QByteArray("I/O error 32.");
    QTest::newRow("exclamation below dot") << QByteArray("out of range !") << QByteArray("out of range !");
    QTest::newRow("dot itself") << QByteArray("Done.") << QByteArray("Done.");
    QTest::newRow("dash below dot") << QByteArray("a-") << QByteArray("a-");
    QTest::newRow("slash above dot") << QByteArray("dir/") << QByteArray("dir/.");
    QTest::newRow("quote below dot") << QByteArray("'x'") << QByteArray("'x'");
    // 0xE9 must compare as 233. In a signed char it would be negative, fall below '.' and get no
    // full stop.
    QTest::newRow("high byte") << QByteArray("caf\xE9") << QByteArray("caf\xE9.");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

// The columns are byte arrays, not QString, so that the lone 0xE9 of one row reaches
// WithFullStop() unchanged.
void PlatformTest::fullStop() {
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(WithFullStop(message.toStdString())), shown);
}

void PlatformTest::coreTextDecoding() {
    // C3 A9 is valid UTF-8 for U+00E9 and has to come out as that one character, not as two.
    QCOMPARE(FromCoreText("Unable to write to /tmp/\xC3\xA9.nrf"),
             QStringLiteral("Unable to write to /tmp/\u00E9.nrf"));
    // A lone E9 followed by a quote is not valid UTF-8; here the byte is expected to stand for the
    // character of the same number, U+00E9.
    QCOMPARE(FromCoreText("'\xE9' is not a valid integer value"),
             QStringLiteral("'\u00E9' is not a valid integer value"));
}

// The quoted part may hold 100 UTF-16 units. A longer one is shown as its first 50, an ellipsis
// and its last 49, which makes 100 again. Text outside the quotes is not shortened.
void PlatformTest::elideQuoted_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // Starts with the closing quote, so the rows add only the opening one.
    const QString tail = QStringLiteral("' is not a valid integer value.");
    const QString hundred = QString(100, u'1');
    // 50 + 1 + 50 = 101 units, one too many. The first 50 are the a's and the last 49 are c's, so
    // the b and one c give way to the ellipsis.
    const QString long101 = QString(50, u'a') + u'b' + QString(50, u'c');
    QTest::newRow("short") << u'\'' + QStringLiteral("12a") + tail << u'\'' + QStringLiteral("12a") + tail;
    QTest::newRow("100 characters stay") << u'\'' + hundred + tail << u'\'' + hundred + tail;
    QTest::newRow("101 characters") << u'\'' + long101 + tail
                                    << u'\'' + QString(50, u'a') + u'\u2026' + QString(49, u'c') + tail;
    // The quoted part runs from the first quote to the last one in the message. If it ended at the
    // next quote it would be empty here and nothing would be cut.
    QTest::newRow("quotes inside") << QStringLiteral("'") + QString(60, u'\'') + QString(60, u'x') + tail
                                   << QStringLiteral("'") + QString(50, u'\'') + u'\u2026' +
                                          QString(49, u'x') + tail;
    QTest::newRow("no quotes") << QStringLiteral("Unable to write to /") + QString(200, u'd')
                               << QStringLiteral("Unable to write to /") + QString(200, u'd');
    // A single quote encloses nothing, so the message stays whole despite its length.
    QTest::newRow("one quote") << QStringLiteral("it's ") + QString(200, u'd')
                               << QStringLiteral("it's ") + QString(200, u'd');
    // A character of two UTF-16 units on either edge stays whole.
    const QString clef = QStringLiteral("\U0001D11E");
    // Unit 50 is the first half of the clef. The head therefore stops at 49 and the result has 99
    // units instead of 100.
    QTest::newRow("pair at the head's edge")
        << u'\'' + QString(49, u'a') + clef + QString(60, u'z') + tail
        << u'\'' + QString(49, u'a') + u'\u2026' + QString(49, u'z') + tail;
    // The last 49 units would begin with the second half of the clef, so the tail shrinks to the
    // 48 z's.
    QTest::newRow("pair at the tail's edge")
        << u'\'' + QString(60, u'a') + clef + QString(48, u'z') + tail
        << u'\'' + QString(50, u'a') + u'\u2026' + QString(48, u'z') + tail;
}

void PlatformTest::elideQuoted() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ElideQuoted(message), shown);
}

// Shortening belongs to the display only: the exception carries the full text and the box gets the
// elided one.
void PlatformTest::guardShowsLongTextElided() {
    TFakePlatform platform;
    // 1 << 20 is 1,048,576 characters, the size of a large paste into a number field.
    const std::string pasted(1 << 20, '9');
    std::string message;
    // The inner catch copies the message and rethrows the same exception with a bare throw, so
    // Guarded() still sees the original error.
    Guarded(platform, [&] {
        try {
            throw nrf::EConvertError(pasted + "a");
        } catch (const nrf::EConvertError& e) {
            message = e.what();  // the error itself keeps the whole text
            throw;
        }
    });
    QCOMPARE(message, "'" + pasted + "a' is not a valid integer value");
    QCOMPARE(platform.Boxes.size(), std::size_t{1});
    // The last 49 units of the quoted text are 48 nines and the final a. The full stop is added as
    // for any other message.
    QCOMPARE(platform.Boxes[0].Text, u'\'' + QString(50, u'9') + u'\u2026' + QString(48, u'9') +
                                         QStringLiteral("a' is not a valid integer value."));
}

// A version has up to four numeric parts, and missing ones are shown as 0, so 2.1 gives 2.1.0.0.
// Anything that doesn't fit this form gives an empty label.
void PlatformTest::versionLabel_data() {
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("label");
    QTest::newRow("four parts") << QByteArray("1.0.0.0") << QStringLiteral("1.0.0.0");
    QTest::newRow("two parts") << QByteArray("2.1") << QStringLiteral("2.1.0.0");
    // Parts are printed as numbers, not copied as text, so 01.002 becomes 1.2.
    QTest::newRow("leading zeros") << QByteArray("01.002.0.7") << QStringLiteral("1.2.0.7");
    QTest::newRow("none") << QByteArray("") << QString();
    QTest::newRow("not numbers") << QByteArray("1.x") << QString();
    QTest::newRow("five parts") << QByteArray("1.2.3.4.5") << QString();
    // 65535 is the largest value of 16 bits; one part beyond it empties the whole label.
    QTest::newRow("over 16 bits") << QByteArray("65536.0.0.0") << QString();
}

void PlatformTest::versionLabel() {
    QFETCH(QByteArray, version);
    QFETCH(QString, label);
    QCOMPARE(VersionLabelText(version.constData()), label);
}

// Plain literals streamed into a row are stored as QString, which is why all three columns are
// declared with that type.
void PlatformTest::defaultSuffix_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("result");
    QTest::newRow("bare name") << "/tmp/radio"
                               << "nrf"
                               << "/tmp/radio.nrf";
    QTest::newRow("own extension") << "/tmp/radio.ini"
                                   << "nrf"
                                   << "/tmp/radio.ini";
    // Only the last part of the path counts: the dot in a.b is no extension, so the suffix is
    // still added.
    QTest::newRow("dot in folder only") << "/tmp/a.b/radio"
                                        << "h"
                                        << "/tmp/a.b/radio.h";
    // With an empty suffix not even a dot may be appended.
    QTest::newRow("no default") << "/tmp/radio"
                                << ""
                                << "/tmp/radio";
}

void PlatformTest::defaultSuffix() {
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    QFETCH(QString, result);
    QCOMPARE(WithDefaultSuffix(path, suffix), result);
}

// One dialog object serves all three calls, because the name to offer next time lives in it.
void PlatformTest::dialogRemembersLastName() {
    TFakePlatform platform;
    nrf::form::TFileDialog dialog(nrf::form::TDialogKind::Save,
                                  {"T", {"C include file (*.h)"}, "h", "nRF2401.h", false, {}});
    // One answer is used for each call, in this order; nullopt plays the user's cancel.
    platform.SaveAnswers = {QStringLiteral("/tmp/first"), std::nullopt, QStringLiteral("/tmp/second.h")};
    QCOMPARE(Chosen(dialog.Execute(platform)), std::optional<QString>(QStringLiteral("/tmp/first.h")));
    QCOMPARE(Chosen(dialog.Execute(platform)), std::optional<QString>());  // cancelled: the name stays
    QCOMPARE(Chosen(dialog.Execute(platform)), std::optional<QString>(QStringLiteral("/tmp/second.h")));
    QCOMPARE(platform.SaveRequests.size(), std::size_t{3});
    QCOMPARE(platform.SaveRequests[0].FileName, QStringLiteral("nRF2401.h"));
    // The remembered name is the completed one, with the suffix that the first answer lacked.
    QCOMPARE(platform.SaveRequests[1].FileName, QStringLiteral("/tmp/first.h"));
    // Unchanged from the second request, since the cancel between them stored nothing.
    QCOMPARE(platform.SaveRequests[2].FileName, QStringLiteral("/tmp/first.h"));
    QCOMPARE(QString::fromStdString(dialog.FileName()), QStringLiteral("/tmp/second.h"));
}

// The check concerns the folder that holds the path, not the file: neither x.nrf nor sub/x exists,
// and both pass.
void PlatformTest::folderCheck() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QCOMPARE(CheckFolderExists(dir.filePath(QStringLiteral("x.nrf"))), QString());
    QCOMPARE(CheckFolderExists(dir.filePath(QStringLiteral("sub/x"))), QString());
    const QString missing = dir.filePath(QStringLiteral("gone"));
    // The text names the missing folder without the file name, then gives the reason on a second
    // line.
    QCOMPARE(CheckFolderExists(missing + QStringLiteral("/x.h")),
             missing + QStringLiteral("\nThe folder does not exist. Check the path and try again."));
    // A file where the folder should be is no folder.
    QFile file(dir.filePath(QStringLiteral("plain")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(CheckFolderExists(dir.filePath(QStringLiteral("plain/x.nrf"))),
             QDir::toNativeSeparators(dir.filePath(QStringLiteral("plain"))) +
                 QStringLiteral("\nThis is a file, not a folder. Check the path and try again."));
}

void PlatformTest::checkedDialogStaysOpen() {
    // Qt's own dialog, as the program shows it: a refused path keeps it
    // open, its reason shown over it; an accepted one closes it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList asked;
    // Records every path the dialog asks about and answers with the reason for refusal, where
    // empty means accept.
    TCheckedFileDialog dialog(nullptr, QStringLiteral("Save include file to..."), [&](const QString& path) {
        asked << path;
        return CheckFolderExists(path);
    });
    // The test reaches into the dialog's child widgets, which exist only in the dialog drawn by
    // Qt.
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(dir.path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // This object name is set inside Qt's file dialog and not by the program, hence the null check
    // before it is used.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);

    const QString missing = dir.filePath(QStringLiteral("gone/x.h"));
    name->setText(missing);
    QString title;
    QString text;
    // The message box is modal, so accept() below does not return until it is closed. The zero
    // timer is queued beforehand and fires in the box's own event loop; without it the test would
    // hang.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    dialog.accept();
    QCOMPARE(asked, QStringList{missing});
    QCOMPARE(title, QStringLiteral("Save include file to..."));
    QCOMPARE(text, CheckFolderExists(missing));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // The folder exists and x.h does not, so the check passes and Qt has no reason to ask about
    // overwriting.
    const QString good = dir.filePath(QStringLiteral("x.h"));
    name->setText(good);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.selectedFiles(), QStringList{good});
}

// Guarded() must swallow the exception after reporting it; if one escaped, the later calls and the
// checks would not be reached.
void PlatformTest::guardReportsAndGoesOn() {
    TFakePlatform platform;
    bool after = false;
    Guarded(platform, [] { throw nrf::EConvertError("abc"); });
    // An exception from outside the core's own types is reported too. Its text ends in '!', so it
    // gets no full stop.
    Guarded(platform, [] { throw std::runtime_error("odd !"); });
    Guarded(platform, [&] { after = true; });
    QVERIFY(after);
    QCOMPARE(platform.Boxes.size(), std::size_t{2});
    QCOMPARE(platform.Boxes[0].Title, QStringLiteral("nRF2401 Varnwick"));
    QCOMPARE(platform.Boxes[0].Text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(platform.Boxes[1].Text, QStringLiteral("odd !"));
}

// QLineEdit::setText() cuts to maxLength(), so a plain call would leave AB here. Text set by the
// program has to pass whole, with a single change signal.
void PlatformTest::limitedEditProgramTextGoesInWhole() {
    TLimitedEdit edit;
    edit.SetTypedLimit(2);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    edit.SetText(QStringLiteral("ABCDE"));
    QCOMPARE(edit.text(), QStringLiteral("ABCDE"));
    QCOMPARE(changed.count(), 1);
    edit.SetText(QStringLiteral("1"));
    QCOMPARE(edit.text(), QStringLiteral("1"));
    // Once a text that fits is in place, the limit for typing is the one set at the start.
    QCOMPARE(edit.maxLength(), 2);
    QCOMPARE(changed.count(), 2);
}

void PlatformTest::limitedEditSameTextDoesNothing() {
    TLimitedEdit edit;
    edit.SetText(QStringLiteral("00"));
    // QLineEdit::setText() moves the cursor to the end. A cursor still at 1 shows that the second
    // call left the field untouched.
    edit.setCursorPosition(1);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    edit.SetText(QStringLiteral("00"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(edit.cursorPosition(), 1);
}

void PlatformTest::limitedEditTypingIsLimited() {
    TLimitedEdit edit;
    edit.SetTypedLimit(3);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    QTest::keyClicks(&edit, QStringLiteral("12345"));
    QCOMPARE(edit.text(), QStringLiteral("123"));
    QCOMPARE(changed.count(), 3);  // one signal for each accepted key
}

void PlatformTest::limitedEditPasteIsCut() {
    TLimitedEdit edit;
    edit.SetTypedLimit(2);
    QApplication::clipboard()->setText(QStringLiteral("ABCDEF"));
    // Sends the real shortcut, so the paste takes the same way through the field as a user's.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("AB"));
}

void PlatformTest::limitedEditLongProgramTextCannotGrowByTyping() {
    TLimitedEdit edit;
    edit.SetTypedLimit(2);
    edit.SetText(QStringLiteral("ABCD"));
    // Puts the cursor behind the D and selects nothing; a selection would be replaced by the typed
    // key and make room for it.
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("E"));
    QCOMPARE(edit.text(), QStringLiteral("ABCD"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("ABC"));
    QTest::keyClicks(&edit, QStringLiteral("X"));  // still above the limit
    QCOMPARE(edit.text(), QStringLiteral("ABC"));
    // Two more deletions leave A. Now Y fits and makes two characters, and Z is refused.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QStringLiteral("YZ"));
    QCOMPARE(edit.text(), QStringLiteral("AY"));
}

// AddLine() ends every line with CR LF, the last one included, and Clear() leaves no line end
// behind.
void PlatformTest::memoLineModel() {
    TMemo memo;
    memo.AddLine(QStringLiteral("0x00, 0x01"));
    QCOMPARE(memo.Text(), QStringLiteral("0x00, 0x01\r\n"));
    memo.Clear();
    QCOMPARE(memo.Text(), QString());
    memo.AddLine(QStringLiteral("a"));
    memo.AddLine(QStringLiteral("b"));
    QCOMPARE(memo.Text(), QStringLiteral("a\r\nb\r\n"));
}

// Creates the QApplication that the widgets and the clipboard need. The moc file has to follow
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
