// The main window driven as a user drives it: keys, clicks, menu commands,
// with boxes and file dialogs answered by a fake. The behaviour every window
// shares (the field checks typed key by key, the exit checks, Enter, the
// access key and the shortcuts from every kind of control, the radio groups
// and the Tab walk) is the behaviour suite's (BehaviourSuiteTest.cpp, the
// scenarios in tests/behaviour); what stays here is the Qt window's own or
// needs the window's insides.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "LimitedEdit.h"
#include "Memo.h"
#include "QtFakePlatform.h"
#include "Unit1.h"
#include "form/FormDescription.h"
#include "word/Errors.h"
#include "word/SettingTable.h"

using namespace nrf::ui;
using nrf::TRadioSettings;
using nrf::ui::test::TFakePlatform;
using nrf::ui::test::TShownBox;

// Each QTRY_VERIFY and QTRY_COMPARE stands between a pair of pragmas: since
// Qt 6.8 the macros narrow their std::chrono timeout to int in their own
// expansion, which -Wconversion reports at the call; the rest of the file
// keeps the warning.

namespace {

// The two titles differ by one hyphen. This one heads texts that are no valid number and failed
// loads or writes; kCheckTitle heads numbers out of range and is also the window's own title.
const QString kErrorTitle = QStringLiteral("nRF2401 Varnwick");
const QString kCheckTitle = QStringLiteral("nRF2401 - Varnwick");
// A blank stands before the first byte too, so the text starts with one. The last byte is the RF
// channel times two plus one: channel 0 gives 01.
const QString kDefaultByteCode = QStringLiteral(" 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01");
// The same fifteen bytes as the memo shows them, without the line end: comparisons with the memo's
// text append "\r\n".
const QString kDefaultCArray = QStringLiteral(
    "0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F, 0x01");

// "title|text" for compact comparisons of the boxes shown.
QStringList BoxList(const std::vector<TShownBox>& boxes) {
    // The boxes stay in the order they were shown, so a comparison with an expected list also
    // checks which check ran first.
    QStringList list;
    for (const TShownBox& box : boxes) list << box.Title + u'|' + box.Text;
    return list;
}

// The text of a control whatever its type, for tests that walk the description. QAbstractButton
// covers push buttons, radio buttons and check boxes at once. A type not listed gives "<?>", which
// shows up in the failure message of the comparison.
QString ControlText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    return QStringLiteral("<?>");
}

}  // namespace

// QTest runs init() and cleanup() around each test function, and around each row where a _data
// function supplies rows, so no test sees the window, folder or records of another. The slots call
// the private helpers for input; the fake platform then holds what the window asked for or showed.
class Form1Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void designState();
    void controls_data();
    void controls();
    void typedLimits_data();
    void typedLimits();
    void fonts();
    void startUpTypingReplacesPayloadLength();
    void tabOrder();
    void menu();
    void menuFromDescription();
    void bindings();
    void toolTips();
    void toolTipsWrap();

    void generateCode_data();
    void generateCode();
    void generateCodeTwice();
    void generateCodeBadField_data();
    void generateCodeBadField();
    void longBadTextIsElidedInTheBox();

    void noExitCheckForEnterOrAltG_data();
    void noExitCheckForEnterOrAltG();
    void noExitCheckWhenAnotherWindowTakesFocus();

    void showSettingsSeveralBadValues();
    void showSettingsSameTextsRunNoCheck();
    void showSettingsEmptyField();

    void openConfiguration();
    void openUnreadableConfiguration();
    void openTooLargeConfiguration();
    void saveConfiguration();
    void saveConfigurationCancelled();
    void saveConfigurationFails();
    void saveDialogsCheckTheFolder_data();
    void saveDialogsCheckTheFolder();

    void includeFile();
    void includeFileCancelled();
    void includeFileRemembersName();

    void fileNew();
    void fileNewAtDefaultsSetsNoText();
    void website();

private:
    // Makes the form the active window again, as after a real modal box.
    void Reactivate();
    // Keys go where the keyboard focus is.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    void FocusOn(QWidget* w);
    void ReplaceByTyping(QLineEdit* field, const QString& text);
    void WriteFile(const QString& path, const QByteArray& content);

    // Finds a field by an object name known only at run time, as the data rows give it. A name
    // that no TLimitedEdit carries gives null.
    TLimitedEdit* Edit(const char* name) const {
        return form->findChild<TLimitedEdit*>(QString::fromLatin1(name));
    }

    // Declared before the form, which is built on it and calls it later, so it is destroyed after
    // the form.
    TFakePlatform platform;
    std::unique_ptr<TForm1> form;
    // A fresh folder for each test, so a test can show that nothing was written by finding it
    // empty.
    std::unique_ptr<QTemporaryDir> dir;
};

// The fake is reset before the window is built, so a box shown while the form starts up is still
// on record when the test looks. The reset also drops the answers left in the queues and the
// OnShowError callback, which may refer to local variables of an earlier test.
void Form1Test::init() {
    platform.Reset();
    form = std::make_unique<TForm1>(platform);
    form->show();
    Reactivate();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// Runs after a failed test too, so the next one starts with neither a window nor a folder left
// over.
void Form1Test::cleanup() {
    form.reset();
    dir.reset();
}

// Input helpers send keys to QApplication::focusWidget(), which is null while no window of the
// program is active; hence the wait. As in the other helpers, a failed QVERIFY marks the test as
// failed but returns from the helper alone, and the calling test runs on.
void Form1Test::Reactivate() {
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// Sending to the focus widget rather than to a named control lets Tab, shortcuts and access keys
// work as they do for a user. FocusOn() or an earlier key decides where the key goes.
void Form1Test::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

// One character at a time, so the field's checks run on each text in between: "0012" passes
// through "0", "00" and "001". The focus is looked up anew for each character, so a character that
// moves it sends the following ones to the new place.
void Form1Test::Type(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target != nullptr);
        QTest::keyClicks(target, QString(c));
        Reactivate();  // a box may have been shown for this key
    }
}

// The comparison catches a window that is not active or a widget that takes no focus; keys sent
// after that would reach something else.
void Form1Test::FocusOn(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
}

// Ctrl+A selects the old text, so the first character typed replaces it. With an empty text
// nothing is typed and the old text stays, merely selected; tests that need an empty field press
// Delete or Backspace instead.
void Form1Test::ReplaceByTyping(QLineEdit* field, const QString& text) {
    FocusOn(field);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

// Opened without the Text flag, so "\r\n" reaches the disk as given on every platform. The file is
// closed when the function returns, before the window opens it.
void Form1Test::WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// ---- the design state ------------------------------------------------------

void Form1Test::designState() {
    QCOMPARE(form->windowTitle(), kCheckTitle);
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QVERIFY(form->centralWidget() != nullptr);
    // The design size is that of the area below the menu bar; the window itself is taller by the
    // bar.
    QCOMPARE(form->centralWidget()->size(), QSize(530, 478));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->menuBar()->geometry().bottom() < form->centralWidget()->geometry().top());
    QCOMPARE(form->Control<QLabel>("VersionInfo")->text(), QStringLiteral("1.0.0.0"));
    // The field that has the focus at start; startUpTypingReplacesPayloadLength() and tabOrder()
    // begin from it.
    QCOMPARE(QApplication::focusWidget(), form->Control<TLimitedEdit>("RXChannel1PayloadLength"));
    // 0 means that no code was generated yet: with the default settings a run leaves 1.
    QCOMPARE(form->ChannelByte(), std::uint16_t{0});
    QVERIFY(form->Control<QPushButton>("GenerateCode")->isDefault());
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(platform.Boxes.empty());
    // A new window reads back as a default TRadioSettings. bindings() and fileNew() rely on this
    // when they compare with TRadioSettings{} after File > New.
    QCOMPARE(form->ReadSettings(), TRadioSettings{});
    QVERIFY(!form->Control<QLabel>("Label4")->text().isEmpty());
}

// Every control of the description, as rendered: its parent, place, text
// and checked state. The description itself is pinned by its golden dump
// (tests/form).
void Form1Test::controls_data() {
    // One row for each control, named by its id, so a failure names the control. The expected
    // values come from the description, which the window is built from as well; the test is about
    // how Qt renders it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked");  // -1: not a check control
    for (const nrf::form::TControlRow& row : nrf::form::MainForm().Controls) {
        using nrf::form::TControlKind;
        const nrf::form::TPlace& p = row.Place;
        // Labels size themselves to their text: their place is the design's.
        const bool fits = row.Kind == TControlKind::Label && row.Look != nrf::form::TLook::GreyRight;
        // Width and height 0 tell controls() to compare the position alone. A label with the
        // GreyRight look keeps its full rectangle, since its right-aligned text depends on the
        // width.
        const QRect geometry(p.Left, p.Top, fits ? 0 : p.Width, fits ? 0 : p.Height);
        // An edit's text comes from DesignText(); labels, buttons and group boxes show their
        // caption.
        QString text = QString::fromStdString(row.Kind == TControlKind::Label  ? row.Caption
                                              : row.Kind == TControlKind::Edit ? nrf::form::DesignText(row)
                                                                               : row.Caption);
        if (row.Id == nrf::form::kVersionLabel) text = QStringLiteral("1.0.0.0");  // filled at start
        const bool checkable = row.Kind == TControlKind::RadioButton || row.Kind == TControlKind::CheckBox;
        QTest::newRow(row.Id.c_str())
            << QString::fromStdString(row.Id) << QString::fromStdString(row.Parent) << geometry << text
            << (checkable ? int(nrf::form::DesignChecked(row)) : -1);
    }
}

void Form1Test::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, checked);
    // Looked up by object name and not through form->Control(), so the test also shows that the
    // widget carries the description's id as its name.
    auto* w = form->findChild<QWidget*>(name);
    QVERIFY2(w != nullptr, qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // A width of 0 marks a label that sizes itself to its text, so just its top left corner is
    // fixed by the design.
    if (geometry.width() > 0)
        QCOMPARE(w->geometry(), geometry);
    else
        QCOMPARE(w->pos(), geometry.topLeft());
    QCOMPARE(ControlText(w), text);
    // -1 marks a control without a checked state; 0 and 1 are the expected states.
    if (checked >= 0) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        QVERIFY(button != nullptr);
        QCOMPARE(button->isChecked(), checked == 1);
    }
    // isVisible() is true only when the parents are visible as well, so this needs the window
    // shown by init().
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
    const nrf::form::TControlRow* row = nrf::form::FindControl(name.toStdString());
    QVERIFY(row != nullptr);
    // The limit is compared for fields of this type; for other widgets the cast gives null and the
    // line does nothing.
    if (auto* edit = qobject_cast<TLimitedEdit*>(w)) QCOMPARE(edit->TypedLimit(), row->Limit);
    // Works both ways: a control described with a tip must show one, and one described without
    // must not. What the tips say is looked at in toolTips().
    QCOMPARE(w->toolTip().isEmpty(), row->ToolTip.empty());
}

// A row is either a menu or an item. Menu() is asked first and gives null for an item, which is
// then looked up as an action.
void Form1Test::menuFromDescription() {
    for (const nrf::form::TMenuRow& row : nrf::form::MainForm().Menu) {
        const QString caption = QString::fromStdString(row.Caption);
        if (QMenu* menu = form->Menu(row.Id)) {
            QCOMPARE(menu->title(), caption);
            continue;
        }
        QAction* action = form->Action(row.Id);
        QVERIFY2(action != nullptr, row.Id.c_str());
        QCOMPARE(action->objectName(), QString::fromStdString(row.Id));
        // The description marks a separator by the caption "-", while Qt marks it by a flag, so
        // the flag is turned back into "-" before the comparison.
        QCOMPARE(action->isSeparator() ? QStringLiteral("-") : action->text(), caption);
        // The portable form reads "Ctrl+N" on every platform and in every language; an item
        // without a shortcut gives an empty string, as in its row.
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText),
                 QString::fromStdString(row.Shortcut));
    }
}

// Each bound control reaches its own setting: a text put into the field is
// the setting's text, a checked button the setting's choice.
void Form1Test::bindings() {
    using nrf::form::TBindingKind;
    // Each round changes one control through its widget, reads all settings back, checks the
    // setting the row is bound to and returns to the defaults. A control wired to another
    // control's setting leaves its own at the default and fails here.
    for (const nrf::form::TControlRow& row : nrf::form::MainForm().Controls) {
        const nrf::form::TBinding& b = row.Binding;
        QWidget* w = form->Control(row.Id);
        const QByteArray name = QByteArray::fromStdString(row.Id);
        if (b.Kind == TBindingKind::Text || b.Kind == TBindingKind::AddressByte) {
            auto* edit = qobject_cast<TLimitedEdit*>(w);
            QVERIFY2(edit != nullptr, name.constData());
            edit->SetText(QStringLiteral("3"));  // passes every field check
            const TRadioSettings read = form->ReadSettings();
            // A text setting is one string. An address is a list of byte texts, and the row's
            // Index says which of them the field holds.
            const std::string held = b.Kind == TBindingKind::Text
                                         ? read.Text(b.Setting)
                                         : nrf::AddressTexts(read, b.Setting)[std::size_t(b.Index)];
            QVERIFY2(held == "3", name.constData());
        } else if (b.Kind != TBindingKind::None) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            QVERIFY2(button != nullptr, name.constData());
            // A radio button goes off when another of its group goes on, so it is set to checked;
            // a check box is turned to the opposite of its present state.
            const bool checked = row.Kind == nrf::form::TControlKind::RadioButton || !button->isChecked();
            button->setChecked(checked);
            const TRadioSettings read = form->ReadSettings();
            // A switch must follow the button both ways. A choice must take the row's value when
            // its button is checked and some other value when it is not.
            if (b.Kind == TBindingKind::Switch)
                QVERIFY2(nrf::SwitchedOn(read, b.Setting) == checked, name.constData());
            else if (checked)
                QVERIFY2(nrf::ChoiceValue(read, b.Setting) == b.Value, name.constData());
            else
                QVERIFY2(nrf::ChoiceValue(read, b.Setting) != b.Value, name.constData());
        }
        // Back to the defaults, so that the next control is tried alone. The comparison after it
        // stops the walk at the control that File > New failed to restore.
        form->File_NewClick();
        QCOMPARE(form->ReadSettings(), TRadioSettings{});
    }
    // None of the values tried fails a check, and File > New raises no box either.
    QVERIFY(platform.Boxes.empty());
}

// Each text is one character longer than its field takes by typing, except the RF channel's, whose
// ten characters all stay. The texts are chosen so that no box comes up on the way: "0012" stops
// at "001", which is 1.
void Form1Test::typedLimits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    QTest::newRow("payload 1") << "RXChannel1PayloadLength"
                               << "0012"
                               << "001";
    QTest::newRow("payload 2") << "RXChannel2PayloadLength"
                               << "0012"
                               << "001";
    QTest::newRow("address width") << "AddressWidth"
                                   << "0003"
                                   << "000";
    QTest::newRow("address") << "RXChannel1Address3"
                             << "ABC"
                             << "AB";
    QTest::newRow("rf channel") << "RFChannel"
                                << "0000000000"
                                << "0000000000";
}

void Form1Test::typedLimits() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    auto* field = form->findChild<QLineEdit*>(name);
    QVERIFY(field != nullptr);
    // Typed and not set: the limit applies to keys, while text put in by the program goes in
    // whole, as showSettingsSeveralBadValues() shows with a five-character address byte.
    ReplaceByTyping(field, typed);
    QCOMPARE(field->text(), held);
    // The character beyond the limit is dropped silently.
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::fonts() {
    const QFont font = form->Control<TLimitedEdit>("RXChannel1PayloadLength")->font();
    QCOMPARE(font.pixelSize(), 11);
    // QFontInfo tells the family really drawn, font.family() the one asked for. Where Tahoma is
    // drawn, it must have been asked for by name and not reached by Qt's font matching.
    if (QFontInfo(font).family() == QStringLiteral("Tahoma"))
        QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    for (QLabel* grey : {form->Control<QLabel>("VersionInfo"), form->Control<QLabel>("Label4")}) {
        QCOMPARE(grey->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QVERIFY(grey->alignment() & Qt::AlignRight);
    }
    for (QLabel* arial :
         {form->Control<QLabel>("Label5"), form->Control<QLabel>("Label7"), form->Control<QLabel>("Label6")})
        QCOMPARE(arial->font().pixelSize(), 11);
    // Fails only when Label5 asks for the same family as Label1 and is still drawn in Arial. On a
    // machine without Arial the second half holds, so the test does not demand a font that is not
    // installed.
    QVERIFY(form->Control<QLabel>("Label5")->font().family() !=
                form->Control<QLabel>("Label1")->font().family() ||
            QFontInfo(form->Control<QLabel>("Label5")->font()).family() != QStringLiteral("Arial"));
}

void Form1Test::startUpTypingReplacesPayloadLength() {
    QCOMPARE(QApplication::focusWidget(), form->Control<TLimitedEdit>("RXChannel1PayloadLength"));
    // The "0" is selected at start, so the 5 typed next replaces it; without the selection the
    // field would hold both digits.
    QCOMPARE(form->Control<TLimitedEdit>("RXChannel1PayloadLength")->selectedText(), QStringLiteral("0"));
    Type(QStringLiteral("5"));
    QCOMPARE(form->Control<TLimitedEdit>("RXChannel1PayloadLength")->text(), QStringLiteral("5"));
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::tabOrder() {
    // Tab visits the description's walk, radio buttons only while checked,
    // and comes round to the first field again.
    QStringList expected;
    // A radio button that is not checked is left out, since Tab enters a group at its checked
    // button.
    for (const nrf::form::TControlRow* row : nrf::form::TabWalk(nrf::form::MainForm()))
        if (row->Kind != nrf::form::TControlKind::RadioButton || nrf::form::DesignChecked(*row))
            expected << QString::fromStdString(row->Id);
    // The first name is added again at the end, so the walk needs one Tab for each control and the
    // last Tab must come round to the start.
    expected << expected.front();
    QCOMPARE(expected.front(), QStringLiteral("RXChannel1PayloadLength"));
    QStringList seen = {QApplication::focusWidget()->objectName()};
    // Starts at 1 because the control that has the focus at the beginning is already in the list.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        Key(Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
    // Back from the first field the walk wraps to its end, the button for the include file.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::menu() {
    const QList<QAction*> bar = form->menuBar()->actions();
    // The bar holds one menu and one plain item: a click on the second runs its action directly,
    // which is why its menu() is null below.
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
    QCOMPARE(bar[0]->menu(), form->Menu("File1"));
    QCOMPARE(bar[1], form->Action("Checkforupdates1"));
    QCOMPARE(form->Action("Checkforupdates1")->text(), QStringLiteral("Website/Updates"));
    QVERIFY(form->Action("Checkforupdates1")->menu() == nullptr);
    const QList<QAction*> items = form->Menu("File1")->actions();
    QCOMPARE(items.size(), 6);
    QStringList texts;
    QStringList keys;
    for (QAction* a : items) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        keys << a->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(texts,
             (QStringList{"New", "-", "&Save configuration...", "&Open configuration ...", "-", "E&xit"}));
    // Empty entries are the two separators and Exit, which has no shortcut.
    QCOMPARE(keys, (QStringList{"Ctrl+N", "", "Ctrl+S", "Ctrl+O", "", ""}));
    // The names are checked by position: the separators are N2 at index 1 and N1 at index 4, so
    // the names do not follow the order on screen.
    QCOMPARE(items[0]->objectName(), QStringLiteral("File_New"));
    QCOMPARE(items[1]->objectName(), QStringLiteral("N2"));
    QCOMPARE(items[4]->objectName(), QStringLiteral("N1"));
    QCOMPARE(items[5]->objectName(), QStringLiteral("File_Exit"));
}

void Form1Test::toolTips() {
    // 27 controls; for each address the first and the last field stand for its five.
    // toolTipsWrap() uses the same number as its lower bound.
    const QStringList settings = {"RXChannel1PayloadLength",
                                  "RXChannel2PayloadLength",
                                  "AddressWidth",
                                  "RFChannel",
                                  "CommunicationModeShockburst",
                                  "CommunicationModeDirectMode",
                                  "CommunicationModeTwoChannelReceiver",
                                  "CRCOnOff",
                                  "CRC8Bit",
                                  "CRC16Bit",
                                  "DataRate250",
                                  "DataRate1",
                                  "CrystalFrequency4Mhz",
                                  "CrystalFrequency8Mhz",
                                  "CrystalFrequency12Mhz",
                                  "CrystalFrequency16Mhz",
                                  "CrystalFrequency20Mhz",
                                  "RX",
                                  "TX",
                                  "OutputPower_20dBm",
                                  "OutputPower_10dBm",
                                  "OutputPower_5dBm",
                                  "OutputPower0dBm",
                                  "RXChannel1Address0",
                                  "RXChannel1Address4",
                                  "RXChannel2Address0",
                                  "RXChannel2Address4"};
    for (const QString& name : settings) {
        auto* w = form->findChild<QWidget*>(name);
        QVERIFY2(w != nullptr && w->toolTip().contains(QStringLiteral("byte "), Qt::CaseInsensitive),
                 qPrintable(name));
    }
    // This place agrees with the generated code: channel 2 in bits 7 to 1 is 4, and with bit 0 set
    // the last byte reads 05.
    QVERIFY(form->Control<TLimitedEdit>("RFChannel")
                ->toolTip()
                .contains(QStringLiteral("Byte 15 of the word, bits 7 to 1")));
    QVERIFY(
        form->Control<TLimitedEdit>("RFChannel")->toolTip().contains(QStringLiteral("2400 MHz + channel")));
    // The word has 120 bits, numbered downwards, so byte n covers bits 127 - 8n to 120 - 8n. Bits
    // 63 to 56 are byte 8, and bits 71 to 64 below are byte 7: the last byte of channel 2's
    // address stands directly before the first of channel 1's.
    QVERIFY(form->Control<TLimitedEdit>("RXChannel1Address0")
                ->toolTip()
                .contains(QStringLiteral("bits 63 to 56")));
    QVERIFY(form->Control<TLimitedEdit>("RXChannel2Address4")
                ->toolTip()
                .contains(QStringLiteral("bits 71 to 64")));
    QVERIFY(form->Control<TLimitedEdit>("RXChannel2PayloadLength")
                ->toolTip()
                .contains(QStringLiteral("Byte 1 of the word, bits 119 to 112")));
    QVERIFY(form->Control<QRadioButton>("DataRate250")
                ->toolTip()
                .contains(QStringLiteral("sets the bit for \"250 kbps\"")));
}

void Form1Test::toolTipsWrap() {
    // At most about 80 characters a line, however long the text.
    const QFontMetrics metrics(QToolTip::font());
    // The bound is in pixels and follows the tip's own font, so it holds for whatever font the
    // machine uses.
    const int bound = 80 * metrics.averageCharWidth();
    // Counted so that the loop cannot pass by finding no tips at all.
    int tips = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->toolTip().isEmpty()) continue;
        ++tips;
        QToolTip::showText(w->mapToGlobal(w->rect().center()), w->toolTip(), w);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
        // Polls until the tip is up, as the label looked for next must be visible to be measured.
        QTRY_VERIFY(QToolTip::isVisible());
#pragma GCC diagnostic pop
        QWidget* label = nullptr;
        // Qt shows a tip in a top-level widget of its own, so it is not among the form's children
        // and is found by its object name.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("qtooltip_label") && top->isVisible()) label = top;
        QVERIFY(label != nullptr);
        QVERIFY2(label->width() <= bound, qPrintable(QStringLiteral("%1: %2 px, bound %3 px")
                                                         .arg(w->objectName())
                                                         .arg(label->width())
                                                         .arg(bound)));
        // Wrapped, not cut: every line of a long tip is shown.
        if (w == form->Control<QRadioButton>("DataRate250")) QVERIFY(label->height() >= 4 * metrics.height());
        QToolTip::hideText();
    }
    // At least the controls listed in toolTips(); further address fields may add to it.
    QVERIFY(tips >= 27);
}

// ---- Generate code ---------------------------------------------------------

void Form1Test::generateCode_data() {
    // channelByte is the last byte of the word as a number, the channel times two plus one: 2
    // gives 5, or 05, and $7C, which is 124, gives 249, or F9.
    QTest::addColumn<QString>("rfChannel");
    QTest::addColumn<QString>("byteCode");
    QTest::addColumn<int>("channelByte");
    QTest::newRow("defaults") << "0" << kDefaultByteCode << 1;
    QTest::newRow("rf channel 2") << "2"
                                  << " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05" << 5;
    // A leading $ makes the field's text hexadecimal.
    QTest::newRow("rf channel $7C") << "$7C"
                                    << " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F F9" << 249;
}

void Form1Test::generateCode() {
    QFETCH(QString, rfChannel);
    QFETCH(QString, byteCode);
    QFETCH(int, channelByte);
    form->Control<TLimitedEdit>("RFChannel")->SetText(rfChannel);
    QTest::mouseClick(form->Control<QPushButton>("GenerateCode"), Qt::LeftButton);
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(), byteCode);
    // The expected C array is derived from the byte text: " 00 6F" is trimmed to "00 6F", each
    // blank becomes ", 0x" and the prefix is added, giving "0x00, 0x6F". Without the trim the
    // leading blank would produce an empty first element.
    QString cArray = byteCode.trimmed();
    cArray.replace(u' ', QStringLiteral(", 0x"));
    cArray.prepend(QStringLiteral("0x"));
    // The memo's text ends with a line end, the byte code's does not.
    QCOMPARE(form->Control<TMemo>("Memo2")->Text(), cArray + QStringLiteral("\r\n"));
    QCOMPARE(form->ChannelByte(), std::uint16_t(channelByte));
}

void Form1Test::generateCodeTwice() {
    QTest::mouseClick(form->Control<QPushButton>("GenerateCode"), Qt::LeftButton);
    // The second run must replace the memo's line, not add another one below it.
    QTest::mouseClick(form->Control<QPushButton>("GenerateCode"), Qt::LeftButton);
    QCOMPARE(form->Control<TMemo>("Memo2")->Text(), kDefaultCArray + QStringLiteral("\r\n"));
    QCOMPARE(form->Control<TMemo>("Memo2")->document()->blockCount(),
             2);  // the line and the empty one after its line end
}

// An address byte gets a $ in front before it is converted, and the message quotes the text with
// it: an empty address field reads '$', an empty decimal field ''.
void Form1Test::generateCodeBadField_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty rf channel") << "RFChannel"
                                      << ""
                                      << "'' is not a valid integer value.";
    QTest::newRow("empty address") << "RXChannel2Address3"
                                   << ""
                                   << "'$' is not a valid integer value.";
    QTest::newRow("bad address") << "RXChannel1Address0"
                                 << "G1"
                                 << "'$G1' is not a valid integer value.";
    QTest::newRow("empty width") << "AddressWidth"
                                 << ""
                                 << "'' is not a valid integer value.";
}

void Form1Test::generateCodeBadField() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // A good run with channel 2 first, then the channel goes back to 0. If the failing run wrote
    // anything, the last byte would no longer read 05, so stale results and new ones can be told
    // apart.
    form->Control<TLimitedEdit>("RFChannel")->SetText(QStringLiteral("2"));
    form->GenerateCodeClick();
    form->Control<TLimitedEdit>("RFChannel")->SetText(QStringLiteral("0"));
    Edit(name.toLatin1().constData())->SetText(text);
    // The bad texts raise no box while they are put in; the one box expected below comes from
    // Enter.
    QVERIFY(platform.Boxes.empty());
    FocusOn(form->Control<TLimitedEdit>("RXChannel1PayloadLength"));
    Key(Qt::Key_Return);  // Enter moves no focus, so no exit check fills the field
    Reactivate();
    QCOMPARE(BoxList(platform.Boxes), QStringList{kErrorTitle + u'|' + message});
    // The results of the good run stay: a failed conversion leaves both boxes and the channel byte
    // as they were.
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(),
             QStringLiteral(" 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05"));
    QVERIFY(form->Control<TMemo>("Memo2")->Text().endsWith(QStringLiteral("0x05\r\n")));
    QCOMPARE(form->ChannelByte(), std::uint16_t{5});
    // The bad text is kept for the user to correct.
    QCOMPARE(Edit(name.toLatin1().constData())->text(), text);
}

void Form1Test::longBadTextIsElidedInTheBox() {
    // A megabyte put into a field, as a loaded file can: the box quotes at
    // most 100 characters of it, the error itself keeps the whole text.
    const QString huge = QString(1 << 20, u'7') + u'x';
    // Setting the text runs the field's check at once, and that shows the box.
    form->Control<TLimitedEdit>("RFChannel")->SetText(huge);
    Reactivate();
    QCOMPARE(platform.Boxes.size(), std::size_t{1});
    const QString shown = platform.Boxes[0].Text;
    // The first 50 characters, one ellipsis and the last 49 make the 100; the x at the very end,
    // which spoils the number, stays visible.
    QCOMPARE(shown, u'\'' + huge.left(50) + u'\u2026' + huge.right(49) +
                        QStringLiteral("' is not a valid integer value."));
    QCOMPARE(form->Control<TLimitedEdit>("RFChannel")->text(), huge);
    // Called directly, the handler lets the error out to the caller. Started from the keyboard, as
    // in generateCodeBadField(), the same error ends in a box.
    try {
        form->GenerateCodeClick();
        QFAIL("no conversion error");
    } catch (const nrf::EConvertError& e) {
        // The text has one byte for each character here, so the two sizes can be compared.
        QCOMPARE(e.Text().size(), static_cast<std::size_t>(huge.size()));
        QCOMPARE(std::string(e.what()).size(), static_cast<std::size_t>(huge.size()) + 31);
    }
}

// ---- the exit checks (the rest are the behaviour suite's) ------------------

void Form1Test::noExitCheckForEnterOrAltG_data() {
    // Both ways start Generate code without moving the focus out of the field, so each must leave
    // the field as the user left it.
    QTest::addColumn<bool>("altG");
    QTest::newRow("Enter") << false;
    QTest::newRow("Alt+G") << true;
}

void Form1Test::noExitCheckForEnterOrAltG() {
    QFETCH(bool, altG);
    FocusOn(form->Control<TLimitedEdit>("AddressWidth"));
    // Select and delete leaves the field empty, a text that raises no box by itself: exactly one
    // box is expected in the end.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    // Key_Enter is the Enter of the keypad; generateCodeBadField() presses the main one,
    // Key_Return.
    if (altG)
        Key(Qt::Key_G, Qt::AltModifier);
    else
        Key(Qt::Key_Enter);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    // Waits because an access key shows its button pressed first and clicks it a little later, so
    // the box need not be there when the key returns.
    QTRY_COMPARE(platform.Boxes.size(), std::size_t{1});
#pragma GCC diagnostic pop
    Reactivate();
    QCOMPARE(platform.Boxes[0].Title, kErrorTitle);
    QCOMPARE(platform.Boxes[0].Text, QStringLiteral("'' is not a valid integer value."));
    // Still empty: an exit check would have filled the field before the conversion, and the
    // message would not quote ''.
    QCOMPARE(form->Control<TLimitedEdit>("AddressWidth")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form->Control<TLimitedEdit>("AddressWidth"));
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(), QString());
}

void Form1Test::noExitCheckWhenAnotherWindowTakesFocus() {
    FocusOn(form->Control<TLimitedEdit>("RFChannel"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    // A second window of the same program takes the focus away without the user leaving the field
    // within the form.
    QWidget other;
    auto* otherEdit = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherEdit->setFocus();
    QCOMPARE(QApplication::focusWidget(), otherEdit);
    QCOMPARE(form->Control<TLimitedEdit>("RFChannel")->text(), QString());
    other.hide();
    Reactivate();
    // Qt gives the focus back to the widget that had it when the window becomes active again, so
    // the user goes on in the same empty field.
    QCOMPARE(QApplication::focusWidget(), form->Control<TLimitedEdit>("RFChannel"));
    QCOMPARE(form->Control<TLimitedEdit>("RFChannel")->text(), QString());
    // The menu bar's keyboard mode borrows the focus; that is no exit either.
    Key(Qt::Key_Alt);
    Key(Qt::Key_Escape);
    Reactivate();
    QCOMPARE(form->Control<TLimitedEdit>("RFChannel")->text(), QString());
}

// ---- ShowSettings ----------------------------------------------------------

void Form1Test::showSettingsSeveralBadValues() {
    TRadioSettings s;
    s.RXChannel1PayloadLength = "250";
    // The address bytes hold texts that are too long, empty or in lower case. None of them gives a
    // box; they wait until Generate code converts them.
    s.RXChannel1Address = {"ABCDE", "1", "", "ff", "00"};
    s.RXChannel2PayloadLength = "x";
    s.AddressWidth = "9";
    s.RFChannel = "abc";
    s.Shockburst = false;
    s.TwoChannelReceiver = true;
    s.CRCOnOff = true;
    s.CRC16Bit = true;
    s.RX = false;
    s.CrystalFrequency = nrf::TCrystalFrequency::Mhz20;
    s.OutputPower = nrf::TOutputPower::Minus10dBm;
    s.DataRate = nrf::TDataRate::Mbps1;
    form->ShowSettings(s);
    Reactivate();
    // Four boxes in the order in which the fields are set: first payload, second payload, width,
    // channel. 250 and 9 are numbers out of range; "x" and "abc" are no numbers and come under the
    // other title.
    QCOMPARE(BoxList(platform.Boxes),
             (QStringList{kCheckTitle + QStringLiteral("|Payload length is out of range !"),
                          kErrorTitle + QStringLiteral("|'x' is not a valid integer value."),
                          kCheckTitle + QStringLiteral("|Address Width is out of range !"),
                          kErrorTitle + QStringLiteral("|'abc' is not a valid integer value.")}));
    // A number out of range is put back to "0", while a text that is no number stays in the field.
    // All other settings must read back as given.
    TRadioSettings expected = s;
    expected.RXChannel1PayloadLength = "0";
    expected.AddressWidth = "0";
    QCOMPARE(form->ReadSettings(), expected);
    QCOMPARE(form->Control<TLimitedEdit>("RXChannel1Address0")->text(),
             QStringLiteral("ABCDE"));  // program text goes in whole
    // Showing settings does not generate code.
    QVERIFY(form->Control<QLineEdit>("ByteCode")->text().isEmpty());
}

void Form1Test::showSettingsSameTextsRunNoCheck() {
    // The spy is set up after the window's start, so it counts only what ShowSettings() causes.
    // QLineEdit signals textChanged when the text really differs, so texts equal to the present
    // ones start no check.
    QSignalSpy changed(form->Control<TLimitedEdit>("RFChannel"), &QLineEdit::textChanged);
    form->ShowSettings(TRadioSettings{});
    QCOMPARE(changed.count(), 0);
    QVERIFY(platform.Boxes.empty());
}

// An empty text can be shown without a box; the error for it comes later, from Generate code.
void Form1Test::showSettingsEmptyField() {
    TRadioSettings s;
    s.RFChannel = "";
    form->ShowSettings(s);
    QCOMPARE(form->Control<TLimitedEdit>("RFChannel")->text(), QString());
    QVERIFY(platform.Boxes.empty());
}

// ---- the configuration file ------------------------------------------------

void Form1Test::openConfiguration() {
    const QString path = dir->filePath(QStringLiteral("bad.nrf"));
    // The key "Address Width" means two things: under a channel's section it holds the five
    // address bytes as ten digits, under "Address Width & Channel" the width. 1000 and -3 are
    // numbers out of range, x and abc are none, and several keys are left out.
    WriteFile(path,
              "[RXChannel 1]\r\nPayload length=1000\r\nAddress Width=C2C2C2C2C2\r\n"
              "[RXChannel 2]\r\nPayload length=-3\r\nAddress Width=0011223344\r\n"
              "[Address Width & Channel]\r\nAddress Width=x\r\nRF Channel=abc\r\n"
              "[Radio Direction]\r\nRX=0\r\nTX=1\r\n[Data Rate]\r\n250 kbps=0\r\n");
    // Fills the result boxes first, so that the check further down can show that loading leaves
    // them alone.
    form->GenerateCodeClick();
    QStringList heldAtBox;
    // Records what the first payload field holds at the moment of each box. It refers to local
    // variables, so it must not outlive this test; init() clears it before the next one.
    platform.OnShowError = [&](const QString&, const QString&) {
        heldAtBox << form->Control<TLimitedEdit>("RXChannel1PayloadLength")->text();
    };
    platform.OpenAnswers = {path};
    // The shortcut must work while the focus is in an edit field, and the focus must be back there
    // afterwards.
    FocusOn(form->Control<TLimitedEdit>("RXChannel2Address1"));
    Key(Qt::Key_O, Qt::ControlModifier);
    Reactivate();
    QCOMPARE(platform.OpenRequests.size(), std::size_t{1});
    QCOMPARE(platform.OpenRequests[0].Title, QStringLiteral("Load nRF2401 configuration ..."));
    QCOMPARE(platform.OpenRequests[0].Filters,
             (QStringList{"nRF2401 Configuration (*.nrf)", "All files (*.*)"}));
    // No suffix is asked for when opening, unlike in the save dialog.
    QCOMPARE(platform.OpenRequests[0].DefaultSuffix, QString());
    QCOMPARE(BoxList(platform.Boxes),
             (QStringList{kCheckTitle + QStringLiteral("|Payload length is out of range !"),
                          kCheckTitle + QStringLiteral("|Payload length is out of range !"),
                          kErrorTitle + QStringLiteral("|'x' is not a valid integer value."),
                          kErrorTitle + QStringLiteral("|'abc' is not a valid integer value.")}));
    // Four digits, one more than can be typed: the file's text is shown whole while the box is
    // open, and the field goes to 0 after it.
    QCOMPARE(heldAtBox.first(), QStringLiteral("1000"));  // put in whole, then reset
    const TRadioSettings read = form->ReadSettings();
    QCOMPARE(read.RXChannel1PayloadLength, std::string("0"));
    QCOMPARE(read.RXChannel2PayloadLength, std::string("0"));
    QCOMPARE(read.AddressWidth, std::string("x"));
    QCOMPARE(read.RFChannel, std::string("abc"));
    QCOMPARE(read.RXChannel1Address[4], std::string("C2"));
    // The digits are split from the left: 0011223344 gives "00" at index 0 and "11" at index 1.
    QCOMPARE(read.RXChannel2Address[1], std::string("11"));
    QVERIFY(!read.RX);
    // The file says just that 250 kbps is off; the other rate follows from it.
    QVERIFY(read.DataRate == nrf::TDataRate::Mbps1);
    QVERIFY(read.Shockburst);                                                  // no key: as it was
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(), kDefaultByteCode);  // result boxes untouched
    QCOMPARE(QString::fromStdString(form->OpenDialog1().FileName()), path);
    QCOMPARE(QApplication::focusWidget(), form->Control<TLimitedEdit>("RXChannel2Address1"));
}

void Form1Test::openUnreadableConfiguration() {
    const QString foreign = dir->filePath(QStringLiteral("foreign.txt"));
    WriteFile(foreign, "just some text\r\n");
    // Settings away from the defaults, so that a failed load that reset the window would be
    // noticed as well as one that loaded a part.
    form->Control<TLimitedEdit>("RFChannel")->SetText(QStringLiteral("7"));
    form->Control<QRadioButton>("TX")->setChecked(true);
    const TRadioSettings before = form->ReadSettings();
    // One file that does not exist and one without a known section. The fake hands the missing
    // path on without looking at MustExist, so the load itself has to report it.
    platform.OpenAnswers = {dir->filePath(QStringLiteral("missing.nrf")), foreign};
    form->Action("File_Open")->trigger();
    form->Action("File_Open")->trigger();
    Reactivate();
    QCOMPARE(platform.Boxes.size(), std::size_t{2});
    for (const TShownBox& box : platform.Boxes) QCOMPARE(box.Title, kErrorTitle);
    QVERIFY(platform.Boxes[0].Text.contains(QStringLiteral("missing.nrf")));
    QVERIFY(platform.Boxes[1].Text.contains(QStringLiteral("foreign.txt")));
    QCOMPARE(form->ReadSettings(), before);
}

// A file beyond the load's cap (here a sparse 128 MiB one) is refused at
// once: the error box names it, the settings stay.
void Form1Test::openTooLargeConfiguration() {
    const QString path = dir->filePath(QStringLiteral("huge.nrf"));
    // The beginning is a valid configuration, so the refusal must come from the size alone; a load
    // that went on would show payload length 5.
    WriteFile(path, "[RXChannel 1]\r\nPayload length=5\r\n");
    QVERIFY(QFile::resize(path, qint64{128} << 20));
    form->Control<TLimitedEdit>("RFChannel")->SetText(QStringLiteral("7"));
    const TRadioSettings before = form->ReadSettings();
    platform.OpenAnswers = {path};
    form->Action("File_Open")->trigger();
    Reactivate();
    QCOMPARE(BoxList(platform.Boxes),
             QStringList{kErrorTitle + QLatin1Char('|') + path +
                         QStringLiteral(" is too large to be an nRF2401 configuration file.")});
    QCOMPARE(form->ReadSettings(), before);
}

void Form1Test::saveConfiguration() {
    form->Control<TLimitedEdit>("RFChannel")->SetText(QStringLiteral("2"));
    form->Control<QRadioButton>("TX")->setChecked(true);
    // Chosen without an extension. The fake returns the path unchanged, so the .nrf found on disk
    // was added by the program and not by the dialog.
    const QString bare = dir->filePath(QStringLiteral("radio"));
    platform.SaveAnswers = {bare};
    // Ctrl+S has to work from the memo too, which is a text widget with keys of its own.
    FocusOn(form->Control<TMemo>("Memo2"));
    Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    const test::TAskedDialog& asked = platform.SaveRequests[0];
    QCOMPARE(asked.Title, QStringLiteral("Save nRF2401 configuration ..."));
    QCOMPARE(asked.Filters, (QStringList{"nRF2401 Configuration (*.nrf)", "All files (*.*)"}));
    QCOMPARE(asked.DefaultSuffix, QStringLiteral("nrf"));
    // Nothing was chosen before, so the first dialog offers no name.
    QCOMPARE(asked.FileName, QString());
    QFile file(bare + QStringLiteral(".nrf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("[RXChannel 1]\r\nPayload length=0\r\n"));
    QVERIFY(content.contains("RF Channel=2\r\n"));
    QVERIFY(content.contains("TX=1\r\n"));
    QCOMPARE(QString::fromStdString(form->SaveDialog1().FileName()), bare + QStringLiteral(".nrf"));
    // The next save offers the name chosen before; the file reads back.
    form->Action("File_Save")->trigger();
    // The answer queue is empty by now, so this second dialog is cancelled; its request is all
    // that is needed, and the file stays as first written.
    QCOMPARE(platform.SaveRequests[1].FileName, bare + QStringLiteral(".nrf"));
    // Back to the defaults before loading, so that channel 2 and TX can only come from the file.
    form->File_NewClick();
    platform.OpenAnswers = {bare + QStringLiteral(".nrf")};
    form->Action("File_Open")->trigger();
    QCOMPARE(form->Control<TLimitedEdit>("RFChannel")->text(), QStringLiteral("2"));
    QVERIFY(form->Control<QRadioButton>("TX")->isChecked());
    QVERIFY(platform.Boxes.empty());
}

// No answer is queued, which the fake takes as Cancel.
void Form1Test::saveConfigurationCancelled() {
    form->Action("File_Save")->trigger();
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    QVERIFY(platform.Boxes.empty());
    QVERIFY(QDir(dir->path()).isEmpty());
}

void Form1Test::saveConfigurationFails() {
    // The folder exists (the dialog checks that); the name is a folder too.
    const QString path = dir->filePath(QStringLiteral("taken.nrf"));
    // A folder of the same name makes opening the file for writing fail on every system, whatever
    // the user's rights.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("taken.nrf")));
    platform.SaveAnswers = {path};
    const TRadioSettings before = form->ReadSettings();
    form->Action("File_Save")->trigger();
    Reactivate();
    QCOMPARE(platform.Boxes.size(), std::size_t{1});
    QCOMPARE(platform.Boxes[0].Title, kErrorTitle);
    QVERIFY2(platform.Boxes[0].Text.startsWith(QStringLiteral("Unable to write to ") + path),
             qPrintable(platform.Boxes[0].Text));
    // The reason between the path and the full stop is the system's and differs between machines,
    // so just the start and the end are compared.
    QVERIFY(platform.Boxes[0].Text.endsWith(u'.'));
    QCOMPARE(form->ReadSettings(), before);
}

void Form1Test::saveDialogsCheckTheFolder_data() {
    QTest::addColumn<bool>("includeFile");
    QTest::newRow("Save configuration") << false;
    QTest::newRow("Generate C include file") << true;
}

void Form1Test::saveDialogsCheckTheFolder() {
    QFETCH(bool, includeFile);
    const QString title = includeFile ? QStringLiteral("Save include file to...")
                                      : QStringLiteral("Save nRF2401 configuration ...");
    // One way to start either save, so that both dialogs go through the same steps.
    const auto save = [&] {
        includeFile ? form->Control<QPushButton>("Button1")->click() : form->Action("File_Save")->trigger();
    };
    const QString missing = dir->filePath(QStringLiteral("no/such/x"));
    // The dialog refuses the path and stays open; then the user cancels.
    platform.SaveAnswers = {missing};
    // The dialog refuses the one answer, asks for the next and finds the queue empty, which
    // cancels: one request and one refusal.
    save();
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    // The message names the folder that is missing, without the file name.
    QCOMPARE(BoxList(platform.DialogMessages),
             QStringList{title + u'|' + dir->filePath(QStringLiteral("no/such")) +
                         QStringLiteral("\nThe folder does not exist. Check the path and try again.")});
    // The refusal belongs to the open dialog, so it is kept apart from the window's own boxes.
    QVERIFY(platform.Boxes.empty());
    QVERIFY(QDir(dir->path()).isEmpty());
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(), QString());  // Generate code did not run
    QCOMPARE(form->ChannelByte(), std::uint16_t{0});
    // Refused, then a path in an existing folder: that one is written.
    platform.DialogMessages.clear();
    const QString good = dir->filePath(QStringLiteral("x"));
    // Both answers serve the same dialog: the first is refused, the second taken.
    platform.SaveAnswers = {missing, good};
    save();
    QCOMPARE(platform.DialogMessages.size(), std::size_t{1});
    QVERIFY(platform.Boxes.empty());
    const QString written = good + (includeFile ? QStringLiteral(".h") : QStringLiteral(".nrf"));
    QVERIFY(QFile::exists(written));
    // Exactly one file. The part of the written path behind the chosen one is the suffix, so the
    // entry is x.h or x.nrf.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"x" + written.mid(good.size())});
    const nrf::form::TFileDialog& dialog = includeFile ? form->SaveDialog2() : form->SaveDialog1();
    QCOMPARE(QString::fromStdString(dialog.FileName()), written);
    // The open dialog checks nothing of the kind.
    platform.OpenAnswers = {missing};
    form->Action("File_Open")->trigger();
    Reactivate();
    // Still the one refusal from the save above; the open dialog added none. The load may report
    // the missing file in a box, hence the Reactivate() before.
    QCOMPARE(platform.DialogMessages.size(), std::size_t{1});
}

// ---- the include file ------------------------------------------------------

void Form1Test::includeFile() {
    form->Control<TLimitedEdit>("RFChannel")->SetText(QStringLiteral("2"));
    const QString bare = dir->filePath(QStringLiteral("radio"));
    platform.SaveAnswers = {bare};
    QTest::mouseClick(form->Control<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    const test::TAskedDialog& asked = platform.SaveRequests[0];
    QCOMPARE(asked.Title, QStringLiteral("Save include file to..."));
    QCOMPARE(asked.Filters, (QStringList{"C include file (*.h)", "All files (*.*)"}));
    QCOMPARE(asked.DefaultSuffix, QStringLiteral("h"));
    // The include file has a name to offer from the start, unlike the configuration.
    QCOMPARE(asked.FileName, QStringLiteral("nRF2401.h"));
    QFile file(bare + QStringLiteral(".h"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The size fixes the whole text, line ends included, and the two checks below look at places
    // in it. The last line has no line end.
    QCOMPARE(content.size(), 608);
    QVERIFY(content.contains("#define TX_MODE 4\r\n#define RX_MODE 5\r\n"));
    QVERIFY(content.endsWith("char payload_ch2[PAYLOAD_CH2_SIZE];"));
    // Writing the include file generates the code as well, so the result boxes and the channel
    // byte follow the present fields.
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(),
             QStringLiteral(" 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05"));
    QCOMPARE(form->ChannelByte(), std::uint16_t{5});
}

void Form1Test::includeFileCancelled() {
    form->Control<TLimitedEdit>("RFChannel")->SetText(QString());  // would fail if Generate code ran
    form->Control<QPushButton>("Button1")->click();
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    // The empty channel would have raised a box, so its absence shows that the dialog is asked
    // before anything is converted.
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(), QString());
    QCOMPARE(form->ChannelByte(), std::uint16_t{0});
    QVERIFY(QDir(dir->path()).isEmpty());
}

void Form1Test::includeFileRemembersName() {
    const QString first = dir->filePath(QStringLiteral("first.h"));
    // The second answer is an explicit Cancel; the request is recorded before it, so the offered
    // name can be checked, and a cancelled dialog keeps the earlier name.
    platform.SaveAnswers = {first, std::nullopt};
    form->Control<QPushButton>("Button1")->click();
    form->Control<QPushButton>("Button1")->click();
    QCOMPARE(platform.SaveRequests.size(), std::size_t{2});
    QCOMPARE(platform.SaveRequests[1].FileName, first);
    QCOMPARE(QString::fromStdString(form->SaveDialog2().FileName()), first);
    // The configuration dialogs keep their own names.
    QCOMPARE(QString::fromStdString(form->SaveDialog1().FileName()), QString());
    // A failed write is reported; the window stays as it was.
    const QString blocked = dir->filePath(QStringLiteral("taken.h"));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("taken.h")));
    platform.SaveAnswers = {blocked};
    form->Control<QPushButton>("Button1")->click();
    Reactivate();
    // The cancelled and the successful save gave no box, so the one here is from the failed write.
    QCOMPARE(platform.Boxes.size(), std::size_t{1});
    QCOMPARE(platform.Boxes[0].Title, kErrorTitle);
    QVERIFY(platform.Boxes[0].Text.endsWith(u'.'));
}

// ---- File > New, Website/Updates --------------------------------

void Form1Test::fileNew() {
    // Leaves results in the boxes and 1 in the channel byte, so that what File > New clears and
    // what it keeps can be told apart.
    form->GenerateCodeClick();
    TRadioSettings s;
    s.RFChannel = "abc";
    s.RXChannel1PayloadLength = "999";
    s.AddressWidth = "";
    s.Shockburst = false;
    s.TwoChannelReceiver = true;
    s.CRCOnOff = true;
    s.CRC16Bit = true;
    s.RX = false;
    s.CrystalFrequency = nrf::TCrystalFrequency::Mhz20;
    s.OutputPower = nrf::TOutputPower::Minus10dBm;
    s.DataRate = nrf::TDataRate::Mbps1;
    form->ShowSettings(s);
    // Showing the bad values raised boxes of its own; cleared here, so the check below sees just
    // those of File > New.
    platform.Boxes.clear();
    FocusOn(form->Control<TLimitedEdit>("RXChannel2Address3"));
    form->Action("File_New")->trigger();
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form->ReadSettings(), TRadioSettings{});
    // The buttons are also looked at directly: within a group the former choice must be off, not
    // merely unread.
    QVERIFY(!form->Control<QRadioButton>("CommunicationModeDirectMode")->isChecked());
    QVERIFY(!form->Control<QRadioButton>("CRC16Bit")->isChecked());
    QVERIFY(!form->Control<QRadioButton>("TX")->isChecked());
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(), QString());
    QCOMPARE(form->Control<TMemo>("Memo2")->Text(), QString());
    QCOMPARE(form->ChannelByte(), std::uint16_t{1});  // not reset
    QCOMPARE(QApplication::focusWidget(), form->Control<TLimitedEdit>("RXChannel2Address3"));
}

void Form1Test::fileNewAtDefaultsSetsNoText() {
    form->GenerateCodeClick();
    // Held by shared pointers because a QSignalSpy is a QObject and cannot be copied into a list.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QLineEdit* field : form->findChildren<TLimitedEdit*>())
        spies << std::make_shared<QSignalSpy>(field, &QLineEdit::textChanged);
    form->File_NewClick();
    // At the defaults the input fields keep their texts, so nothing is set and no check runs; the
    // result boxes are still emptied.
    for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
    QCOMPARE(form->Control<QLineEdit>("ByteCode")->text(), QString());
    QCOMPARE(form->Control<TMemo>("Memo2")->Text(), QString());
}

// The fake records the address instead of opening a browser. The test asks for a valid one that is
// not empty and does not fix which.
void Form1Test::website() {
    form->Action("Checkforupdates1")->trigger();
    QCOMPARE(platform.Urls.size(), std::size_t{1});
    QVERIFY(platform.Urls[0].isValid());
    QVERIFY(!platform.Urls[0].isEmpty());
    QVERIFY(platform.Boxes.empty());
}

// Makes the main function with a QApplication, which widgets need. The class is declared in a
// source file, so its moc output is included below.
QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
