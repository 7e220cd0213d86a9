// The window's command line and dropped files: the arguments, and a file
// opened at start or by a drop exactly as File > Open configuration ...
// opens it from the design state.

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "FileDrop.h"
#include "LimitedEdit.h"
#include "QtFakePlatform.h"
#include "StartArgs.h"
#include "Unit1.h"

using namespace nrf::ui;
using nrf::TRadioSettings;
using nrf::ui::test::TFakePlatform;
using nrf::ui::test::TShownBox;
using TAction = nrf::ui::TStartArgs::TAction;

// addColumn() and QFETCH pass values by their metatype, so types used as columns are declared
// here, outside any namespace and with full names.
Q_DECLARE_METATYPE(nrf::ui::TStartArgs::TAction)
Q_DECLARE_METATYPE(nrf::ui::TQtOptions)

namespace {

// The two titles differ only in the dash, and the tests tell them apart: this one heads errors
// such as a failed number conversion or an unreadable file.
const QString kErrorTitle = QStringLiteral("nRF2401 Varnwick");
// Heads the boxes of the range checks.
const QString kCheckTitle = QStringLiteral("nRF2401 - Varnwick");

// Joins each box to "title|text", so that one comparison covers the titles, the texts, their
// number and their order.
QStringList BoxList(const std::vector<TShownBox>& boxes) {
    QStringList list;
    for (const TShownBox& box : boxes) list << box.Title + u'|' + box.Text;
    return list;
}

// How the file reaches the window.
enum class TWay { Menu, CommandLine, DropOnField, DropOnLabel };

// A window in its design state, opened one way, and what came of it.
struct TOpened {
    // In the order shown, each as "title|text".
    QStringList Boxes;
    // Equal to a default TRadioSettings when nothing was loaded.
    TRadioSettings Settings;
    QString ByteCode;
    QString Problem;  // empty when every step went as it should
};

// Drag events only point to their data. The caller must keep the returned object alive until both
// events have been handled.
std::unique_ptr<QMimeData> FileDrag(const QList<QUrl>& urls) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// Sends a drag over the widget and drops it there; whether each was taken.
std::pair<bool, bool> DragAndDrop(QWidget* target, const QMimeData* data) {
    const QPoint at = target->rect().center();
    // sendEvent() delivers at once and takes no ownership, so the events can live on the stack and
    // their accepted flags can be read right after.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // QApplication hands a drop to the widget that accepted the drag before it, so the enter event
    // has to come first.
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

// Each call builds its own platform and window, so no way of opening sees settings or boxes left
// by another. The platform is declared first because the form uses it and must be destroyed before
// it.
TOpened Open(TWay way, const QString& path) {
    TFakePlatform platform;
    TForm1 form(platform);
    form.show();
    form.activateWindow();
    QString problem;
    // QVERIFY can't be used in a function that returns a value. Failures are noted as text
    // instead, and the callers compare that text with an empty string.
    if (!QTest::qWaitForWindowActive(&form)) problem = QStringLiteral("the window did not become active");
    switch (way) {
        case TWay::Menu:
            // The answer must be in place before the trigger, since the action asks for the path
            // while it runs.
            platform.OpenAnswers = {path};
            form.Action("File_Open")->trigger();
            break;
        case TWay::CommandLine:
            // This may only queue the opening. Right after the call there must be no box and the
            // settings must still be the defaults; the file is loaded in processEvents() below.
            form.OpenConfigurationLater(path);
            // Nothing before the event loop runs: the window is up first.
            if (!platform.Boxes.empty() || form.ReadSettings() != TRadioSettings{})
                problem = QStringLiteral("the file was opened before the event loop ran");
            break;
        case TWay::DropOnField:
        case TWay::DropOnLabel: {
            const auto data = FileDrag({QUrl::fromLocalFile(path)});
            // An edit field would take the path as text; the window takes it.
            QWidget* target = way == TWay::DropOnField
                                  ? static_cast<QWidget*>(form.Control<TLimitedEdit>("RFChannel"))
                                  : static_cast<QWidget*>(form.Control<QLabel>("Label2"));
            // The data stays owned by this block, which outlasts both events.
            const auto [entered, dropped] = DragAndDrop(target, data.get());
            if (!entered || !dropped) problem = QStringLiteral("the drop was refused");
            break;
        }
    }
    // Runs whatever was queued, above all the opening from the command line. Boxes and settings
    // read before this point would still be those of an untouched window.
    QCoreApplication::processEvents();
    // Everything is copied out here, because the form and the platform end with this function.
    return {BoxList(platform.Boxes), form.ReadSettings(), form.Control<QLineEdit>("ByteCode")->text(),
            problem};
}

}  // namespace

// The fixtures are written while the _data slots build their rows, so the folder has to exist
// before the first of them runs. initTestCase() comes ahead of them all and stops the run if the
// folder could not be made.
class StartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void parse_data();
    void parse();
    void texts();
    void textsAreEscaped();

    void opensAsFileOpen_data();
    void opensAsFileOpen();
    void unreadableFileLeavesDefaults_data();
    void unreadableFileLeavesDefaults();
    void droppedFile_data();
    void droppedFile();
    void refusedDropsChangeNothing_data();
    void refusedDropsChangeNothing();

private:
    QString Fixture(const char* name, const QByteArray& content);
    // Shared by all tests and deleted with the object. Fixtures need names of their own, as
    // writing one again replaces its content.
    QTemporaryDir dir_;
};

void StartTest::initTestCase() {
    QVERIFY(dir_.isValid());
}

// Writes the bytes as given, with no translation of line ends, and returns the full path. The file
// is closed on return, so its content is on disk before a window opens it.
QString StartTest::Fixture(const char* name, const QByteArray& content) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile file(path);
    // Comparing sizes also covers empty content: 0 bytes written of 0 counts as success and leaves
    // an empty file. A failure ends the program, as no row would mean anything without its file.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", name);
    return path;
}

// ---- the arguments ---------------------------------------------------------

void StartTest::parse_data() {
    QTest::addColumn<QStringList>("args");
    // Tells the parser whether Qt has already removed its own options from the arguments.
    QTest::addColumn<nrf::ui::TQtOptions>("qt");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("ignored");
    QTest::addColumn<QString>("error");
    const auto taken = TQtOptions::Taken;
    const auto raw = TQtOptions::NotTakenYet;
    QTest::newRow("nothing") << QStringList{"nrf2401-config"} << taken << TAction::Run << QString()
                             << QStringList() << QString();
    QTest::newRow("one file") << QStringList{"nrf2401-config", "radio.nrf"} << taken << TAction::Run
                              << "radio.nrf" << QStringList() << QString();
    // The first name is opened, and the others are kept in their order for the message about
    // ignored files.
    QTest::newRow("three files") << QStringList{"nrf2401-config", "a.nrf", "b.nrf", "c.nrf"} << taken
                                 << TAction::Run << "a.nrf" << QStringList{"b.nrf", "c.nrf"} << QString();
    QTest::newRow("help") << QStringList{"nrf2401-config", "--help"} << raw << TAction::Help << QString()
                          << QStringList() << QString();
    // Help wins over the file named before it; the file is not expected in the result.
    QTest::newRow("-h after a file") << QStringList{"nrf2401-config", "a.nrf", "-h"} << raw << TAction::Help
                                     << QString() << QStringList() << QString();
    QTest::newRow("version") << QStringList{"nrf2401-config", "--version"} << raw << TAction::Version
                             << QString() << QStringList() << QString();
    // Of two such options the first one decides.
    QTest::newRow("first of help and version") << QStringList{"nrf2401-config", "--version", "--help"} << raw
                                               << TAction::Version << QString() << QStringList() << QString();
    // While Qt's options are still in the list, -style must not be reported as unknown, and the
    // --help behind it still counts.
    QTest::newRow("Qt's option before Qt took it")
        << QStringList{"nrf2401-config", "-style", "--help"} << raw << TAction::Help << QString()
        << QStringList() << QString();
    // The name behind the unknown option is still recorded, although the action is an error.
    QTest::newRow("unknown option") << QStringList{"nrf2401-config", "--open", "a.nrf"} << taken
                                    << TAction::UsageError << "a.nrf" << QStringList()
                                    << "unknown option '--open'";
    // A later request for help outranks the usage error.
    QTest::newRow("help after an unknown option")
        << QStringList{"nrf2401-config", "--bogus", "--help"} << taken << TAction::Help << QString()
        << QStringList() << QString();
    // Behind -- everything is a file name: --help becomes the file to open and -x.nrf the one
    // ignored.
    QTest::newRow("after --") << QStringList{"nrf2401-config", "--", "--help", "-x.nrf"} << taken
                              << TAction::Run << "--help" << QStringList{"-x.nrf"} << QString();
    // A single dash is treated as a file name, not as an option without a letter.
    QTest::newRow("dash alone is a name")
        << QStringList{"nrf2401-config", "-"} << taken << TAction::Run << "-" << QStringList() << QString();
    QTest::newRow("blanks and umlauts")
        << QStringList{"nrf2401-config", QStringLiteral("my r\u00e4dio.nrf")} << taken << TAction::Run
        << QStringLiteral("my r\u00e4dio.nrf") << QStringList() << QString();
}

void StartTest::parse() {
    QFETCH(QStringList, args);
    QFETCH(nrf::ui::TQtOptions, qt);
    QFETCH(TAction, action);
    QFETCH(QString, file);
    QFETCH(QStringList, ignored);
    QFETCH(QString, error);
    const TStartArgs parsed = ParseStartArgs(args, qt);
    QCOMPARE(parsed.Action, action);
    // The other fields are not part of the contract for these two actions, so their rows leave the
    // columns empty.
    if (action == TAction::Help || action == TAction::Version) return;
    QCOMPARE(parsed.File, file);
    QCOMPARE(parsed.Ignored, ignored);
    QCOMPARE(parsed.Error, error);
}

void StartTest::texts() {
    QCOMPARE(StartVersionText(), QStringLiteral("nrf2401-config 1.0.0.0\n"));
    // The words below are looked up at width 100, since contains() misses a phrase that a line
    // break has split.
    const QString help = StartHelpText(100);
    QVERIFY(help.startsWith(QStringLiteral("Usage: nrf2401-config [OPTIONS] [FILE.nrf]\n")));
    for (const char* word : {"--help", "--version", "File > Open configuration ...", "nrf2401-config(1)"})
        QVERIFY2(help.contains(QString::fromLatin1(word)), word);
    QVERIFY(help.endsWith(u'\n'));
    // nrf2401's layout, wrapped to the width asked for.
    for (const std::size_t width : {std::size_t{80}, std::size_t{60}, std::size_t{40}}) {
        const QString wrapped = StartHelpText(width);
        QVERIFY(wrapped.contains(QStringLiteral("\n  -h, --help ")));
        QVERIFY(wrapped.contains(QStringLiteral("\nOptions:\n")));
        // Three line ends in a row would be two blank lines; sections are parted by one at most.
        QVERIFY(!wrapped.contains(QStringLiteral("\n\n\n")));
        // The text ends with a line end, so the last piece of the split is empty and passes at any
        // width.
        for (const QString& line : wrapped.split(u'\n'))
            QVERIFY2(static_cast<std::size_t>(line.size()) <= width, qPrintable(line));
    }

    TStartArgs args = ParseStartArgs({"nrf2401-config", "a.nrf", "b.nrf", "c d.nrf"}, TQtOptions::Taken);
    QCOMPARE(
        IgnoredFilesText(args),
        QStringLiteral("nrf2401-config: opens one file at a time; opening a.nrf, ignoring b.nrf, c d.nrf\n"));
    // With one file nothing is ignored, and the empty text means that there is nothing to print.
    args = ParseStartArgs({"nrf2401-config", "a.nrf"}, TQtOptions::Taken);
    QCOMPARE(IgnoredFilesText(args), QString());
    args = ParseStartArgs({"nrf2401-config", "--open"}, TQtOptions::Taken);
    QCOMPARE(UsageErrorText(args), QStringLiteral("nrf2401-config: unknown option '--open'\n"
                                                  "Run 'nrf2401-config --help' for more information.\n"));
}

// What the window prints on standard error goes through nrf2401's
// escaping: an argument can neither retitle nor clear the terminal, nor
// forge a line, nor turn the rest of the line around.
void StartTest::textsAreEscaped() {
    // The leading dashes make this an option, so it comes back inside the usage error. Behind them
    // are a sequence that sets the terminal's title and one that clears the screen.
    const QString hostile = QString::fromUtf8("--\x1B]0;pwned\x07\x1B[2Jzap");
    TStartArgs args = ParseStartArgs({"nrf2401-config", hostile}, TQtOptions::Taken);
    // Each control byte turns into four visible characters, 0x1B into \x1B for example. The only
    // real line ends left are the two that belong to the message.
    QCOMPARE(UsageErrorText(args),
             QStringLiteral("nrf2401-config: unknown option '--\\x1B]0;pwned\\x07\\x1B[2Jzap'\n"
                            "Run 'nrf2401-config --help' for more information.\n"));
    // Three names, one for each effect: a line break that starts a forged message, a screen clear,
    // and U+202E, which reverses the direction of the text after it.
    args = ParseStartArgs({"nrf2401-config", QString::fromUtf8("a\nnrf2401-config: b.nrf"),
                           QString::fromUtf8("\x1B[2J"), QString::fromUtf8("r\u202Eln.nrf")},
                          TQtOptions::Taken);
    QCOMPARE(IgnoredFilesText(args),
             QStringLiteral(
                 "nrf2401-config: opens one file at a time; opening a\\nnrf2401-config: b.nrf, ignoring "
                 "\\x1B[2J, r\\u202Eln.nrf\n"));
}

// ---- opening a file at start or by a drop -----------------------------------

void StartTest::opensAsFileOpen_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("boxes");
    // Every value is valid, so no box is expected, and the settings differ from the defaults.
    const QString good = Fixture(
        "good.nrf",
        "[RXChannel 1]\r\nPayload length=4\r\nAddress Width=E7D3C2B1A0\r\n"
        "[Address Width & Channel]\r\nAddress Width=5\r\nRF Channel=2\r\n[CRC]\r\nCRCOnOff=1\r\n16 Bit=1\r\n"
        "[Radio Direction]\r\nRX=0\r\nTX=1\r\n[Data Rate]\r\n250 kbps=0\r\n");
    // Four entries are wrong: lengths 1000 and -3 are out of range, x and abc are no numbers. The
    // entries around them are valid and have to load all the same.
    const QString bad = Fixture("bad.nrf",
                                "[RXChannel 1]\r\nPayload length=1000\r\nAddress Width=C2C2C2C2C2\r\n"
                                "[RXChannel 2]\r\nPayload length=-3\r\nAddress Width=0011223344\r\n"
                                "[Address Width & Channel]\r\nAddress Width=x\r\nRF Channel=abc\r\n"
                                "[Radio Direction]\r\nRX=0\r\nTX=1\r\n");
    QTest::newRow("good") << good << QStringList();
    // Several boxes, in the order of the fields, and the rest still loads.
    QTest::newRow("out of range and not numbers")
        << bad
        << QStringList{kCheckTitle + QStringLiteral("|Payload length is out of range !"),
                       kCheckTitle + QStringLiteral("|Payload length is out of range !"),
                       kErrorTitle + QStringLiteral("|'x' is not a valid integer value."),
                       kErrorTitle + QStringLiteral("|'abc' is not a valid integer value.")};
}

// The menu is the reference. Its boxes are checked against the table, and each other way must then
// give the same boxes and the same settings.
void StartTest::opensAsFileOpen() {
    QFETCH(QString, path);
    QFETCH(QStringList, boxes);
    const TOpened menu = Open(TWay::Menu, path);
    QCOMPARE(menu.Problem, QString());
    QCOMPARE(menu.Boxes, boxes);
    // Without this, ways that all loaded nothing would agree with each other and pass.
    QVERIFY(menu.Settings != TRadioSettings{});
    for (TWay way : {TWay::CommandLine, TWay::DropOnField, TWay::DropOnLabel}) {
        const TOpened other = Open(way, path);
        QCOMPARE(other.Problem, QString());
        QCOMPARE(other.Boxes, menu.Boxes);
        QCOMPARE(other.Settings, menu.Settings);
        QCOMPARE(other.ByteCode, QString());  // the result boxes stay as they were
    }
}

// Four ways for a path to yield no configuration: no such file, other content, no content, and a
// folder in place of a file.
void StartTest::unreadableFileLeavesDefaults_data() {
    QTest::addColumn<QString>("path");
    // Nothing writes this name, so the file does not exist.
    QTest::newRow("missing") << dir_.filePath(QStringLiteral("missing.nrf"));
    QTest::newRow("foreign") << Fixture("notes.txt", "just some text\r\n");
    QTest::newRow("empty") << Fixture("empty.nrf", "");
    QTest::newRow("a folder") << dir_.path();
}

void StartTest::unreadableFileLeavesDefaults() {
    QFETCH(QString, path);
    const TOpened menu = Open(TWay::Menu, path);
    // A single box for the whole file, not one for each missing field.
    QCOMPARE(menu.Boxes.size(), 1);
    QVERIFY(menu.Boxes[0].startsWith(kErrorTitle + u'|'));
    // Here only the title and the file name are fixed. The full wording is covered below, where
    // the other ways must repeat the menu's box exactly.
    QVERIFY2(menu.Boxes[0].contains(QFileInfo(path).fileName()), qPrintable(menu.Boxes[0]));
    QCOMPARE(menu.Settings, TRadioSettings{});
    for (TWay way : {TWay::CommandLine, TWay::DropOnField}) {
        const TOpened other = Open(way, path);
        QCOMPARE(other.Problem, QString());
        QCOMPARE(other.Boxes, menu.Boxes);
        // A failed opening must leave no field half loaded.
        QCOMPARE(other.Settings, TRadioSettings{});
    }
}

// Only the list of addresses is judged: the test creates none of these files, and those with a
// path are accepted all the same.
void StartTest::droppedFile_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("path");  // empty: refused
    QTest::newRow("one local file") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/radio.nrf"))}
                                    << QStringLiteral("/tmp/radio.nrf");
    // The extension plays no part in the decision.
    QTest::newRow("any extension") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/radio.ini"))}
                                   << QStringLiteral("/tmp/radio.ini");
    // Two files are refused as a whole; the first is not picked out, unlike on the command line.
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.nrf")),
                                              QUrl::fromLocalFile(QStringLiteral("/tmp/b.nrf"))}
                               << QString();
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/radio.nrf"))}
                                 << QString();
    QTest::newRow("no address") << QList<QUrl>{} << QString();
}

void StartTest::droppedFile() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, path);
    const auto data = FileDrag(urls);
    const std::optional<QString> dropped = DroppedFile(data.get());
    // A refusal comes back as nullopt and is compared as the empty path that marks such rows.
    QCOMPARE(dropped.value_or(QString()), path);
    // A drag of plain text carries no file. DroppedFile() has to leave it alone, even though 12
    // would suit an edit field.
    QMimeData text;
    text.setText(QStringLiteral("12"));
    QVERIFY(!DroppedFile(&text));
}

// Both rows hold addresses that DroppedFile() refuses; here they are dropped on a real window.
void StartTest::refusedDropsChangeNothing_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(dir_.filePath(QStringLiteral("a.nrf"))),
                                              QUrl::fromLocalFile(dir_.filePath(QStringLiteral("b.nrf")))};
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/radio.nrf"))};
}

void StartTest::refusedDropsChangeNothing() {
    QFETCH(QList<QUrl>, urls);
    TFakePlatform platform;
    TForm1 form(platform);
    form.show();
    const auto data = FileDrag(urls);
    // The edit field and the label are both tried, since a field can take dropped text by itself
    // and a label does not.
    for (QWidget* target : {static_cast<QWidget*>(form.Control<TLimitedEdit>("RFChannel")),
                            static_cast<QWidget*>(form.Control<QLabel>("Label2"))}) {
        const auto [entered, dropped] = DragAndDrop(target, data.get());
        QVERIFY(!entered);
        QVERIFY(!dropped);
    }
    // An opening might only have been queued. Letting the event loop run first gives the two
    // checks below their meaning.
    QCoreApplication::processEvents();
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form.ReadSettings(), TRadioSettings{});  // no path typed into the field either
}

QTEST_MAIN(StartTest)
#include "StartTest.moc"
