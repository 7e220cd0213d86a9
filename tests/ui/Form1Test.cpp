// The main window driven as a user drives it: keys, clicks, menu commands,
// with boxes and file dialogs answered by a fake.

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
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakePlatform.h"
#include "LimitedEdit.h"
#include "Memo.h"
#include "Unit1.h"

using namespace nrf::ui;
using nrf::TRadioSettings;
using nrf::ui::test::TFakePlatform;
using nrf::ui::test::TShownBox;

namespace {

const QString kErrorTitle = QStringLiteral("nRF2401 Varnwick");
const QString kCheckTitle = QStringLiteral("nRF2401 - Varnwick");
const QString kDefaultByteCode = QStringLiteral(" 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 01");
const QString kDefaultCArray = QStringLiteral(
    "0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6F, 0x01");

// "title|text" for compact comparisons of the boxes shown.
QStringList BoxList(const std::vector<TShownBox>& boxes) {
    QStringList list;
    for (const TShownBox& box : boxes) list << box.Title + u'|' + box.Text;
    return list;
}

QString ControlText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    return QStringLiteral("<?>");
}

}  // namespace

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
    void tabOrder();
    void menu();
    void toolTips();

    void generateCode_data();
    void generateCode();
    void generateCodeTwice();
    void generateCodeBadField_data();
    void generateCodeBadField();

    void changeCheck_data();
    void changeCheck();
    void exitCheckByTab_data();
    void exitCheckByTab();
    void noExitCheckForEnterOrAltG_data();
    void noExitCheckForEnterOrAltG();
    void mouseClickRunsExitCheckFirst();
    void noExitCheckWhenAnotherWindowTakesFocus();
    void addressFieldsHaveNoChecks();

    void enterKey();
    void radioGroups();
    void tabStopFollowsCheckedRadio();

    void showSettingsSeveralBadValues();
    void showSettingsSameTextsRunNoCheck();
    void showSettingsEmptyField();

    void openConfiguration();
    void openConfigurationCancelled();
    void openUnreadableConfiguration();
    void saveConfiguration();
    void saveConfigurationCancelled();
    void saveConfigurationBadField();
    void saveConfigurationFails();

    void includeFile();
    void includeFileCancelled();
    void includeFileBadField();
    void includeFileRemembersName();

    void fileNew();
    void fileNewAtDefaultsSetsNoText();
    void shortcutsFromEveryControl_data();
    void shortcutsFromEveryControl();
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

    TLimitedEdit* Edit(const char* name) const {
        return form->findChild<TLimitedEdit*>(QString::fromLatin1(name));
    }

    TFakePlatform platform;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;
};

void Form1Test::init() {
    platform.Reset();
    form = std::make_unique<TForm1>(platform);
    form->show();
    Reactivate();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void Form1Test::cleanup() {
    form.reset();
    dir.reset();
}

void Form1Test::Reactivate() {
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void Form1Test::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

void Form1Test::Type(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target != nullptr);
        QTest::keyClicks(target, QString(c));
        Reactivate();  // a box may have been shown for this key
    }
}

void Form1Test::FocusOn(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
}

void Form1Test::ReplaceByTyping(QLineEdit* field, const QString& text) {
    FocusOn(field);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(text);
}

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
    QCOMPARE(form->centralWidget()->size(), QSize(530, 478));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->menuBar()->geometry().bottom() < form->centralWidget()->geometry().top());
    QCOMPARE(form->VersionInfo->text(), QStringLiteral("1.0.0.0"));
    QCOMPARE(QApplication::focusWidget(), form->RXChannel1PayloadLength);
    QCOMPARE(form->ChannelByte(), std::uint16_t{0});
    QVERIFY(form->GenerateCode->isDefault());
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form->ReadSettings(), TRadioSettings{});
    QVERIFY(!form->Label4->text().isEmpty());
}

void Form1Test::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked");  // -1: not a check control
    const auto row = [](const char* name, const char* parent, int x, int y, int w, int h, const QString& text,
                        int checked = -1) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << QRect(x, y, w, h)
                            << text << checked;
    };
    row("RXChannel1", "ClientArea", 8, 16, 249, 81, "RX Channel 1");
    row("RXChannel2", "ClientArea", 272, 16, 249, 81, "RX Channel 2");
    row("AddressANDChannel", "ClientArea", 8, 112, 249, 81, "Address Width && Channel");
    row("CommunicationMode", "ClientArea", 272, 112, 249, 81, "Communication Mode");
    row("CRC", "ClientArea", 8, 208, 249, 57, "CRC");
    row("DataRate", "ClientArea", 272, 280, 121, 113, "Data Rate");
    row("CrystalFrequency", "ClientArea", 8, 280, 113, 113, "Crystal Frequency");
    row("RadioDirection", "ClientArea", 272, 208, 121, 57, "Radio direction");
    row("GenerateCode", "ClientArea", 272, 430, 105, 25, "&Generate code");
    row("GroupBox1", "ClientArea", 408, 208, 113, 185, "C Code");
    row("OutputPower", "ClientArea", 136, 280, 121, 113, "Output Power");
    row("GroupBox2", "ClientArea", 8, 408, 249, 57, "Configuration Word");
    row("Button1", "ClientArea", 384, 430, 137, 25, "Generate C include file ...");
    row("VersionInfo", "ClientArea", 432, 4, 87, 13, "1.0.0.0");
    row("RXChannel1PayloadLength", "RXChannel1", 87, 20, 26, 21, "0");
    for (int i = 0; i < 5; ++i) {
        const QByteArray n1 = "RXChannel1Address" + QByteArray::number(i);
        const QByteArray n2 = "RXChannel2Address" + QByteArray::number(i);
        row(n1.constData(), "RXChannel1", 87 + 28 * i, 47, 25, 21, "00");
        row(n2.constData(), "RXChannel2", 87 + 28 * i, 47, 25, 21, "00");
    }
    row("RXChannel2PayloadLength", "RXChannel2", 87, 20, 25, 21, "0");
    row("AddressWidth", "AddressANDChannel", 96, 22, 17, 21, "0");
    row("RFChannel", "AddressANDChannel", 96, 48, 25, 21, "0");
    row("CommunicationModeShockburst", "CommunicationMode", 8, 24, 113, 17, "Shockburst", 1);
    row("CommunicationModeDirectMode", "CommunicationMode", 8, 48, 113, 17, "Direct Mode", 0);
    row("CommunicationModeTwoChannelReceiver", "CommunicationMode", 128, 32, 113, 17, "2 Channel Receiver",
        0);
    row("CRCOnOff", "CRC", 8, 24, 97, 17, "ON / OFF", 0);
    row("CRC8Bit", "CRC", 88, 24, 49, 17, "8-Bit", 1);
    row("CRC16Bit", "CRC", 144, 24, 73, 17, "16-Bit", 0);
    row("DataRate250", "DataRate", 8, 24, 81, 17, "250 kbps", 1);
    row("DataRate1", "DataRate", 8, 48, 81, 17, "1 Mbps", 0);
    row("CrystalFrequency4Mhz", "CrystalFrequency", 24, 24, 65, 17, "4 Mhz", 0);
    row("CrystalFrequency8Mhz", "CrystalFrequency", 24, 40, 73, 17, "8 Mhz", 0);
    row("CrystalFrequency12Mhz", "CrystalFrequency", 24, 56, 73, 17, "12 Mhz", 0);
    row("CrystalFrequency16Mhz", "CrystalFrequency", 24, 72, 73, 17, "16 Mhz", 1);
    row("CrystalFrequency20Mhz", "CrystalFrequency", 24, 88, 65, 17, "20 Mhz", 0);
    row("RX", "RadioDirection", 8, 24, 41, 17, "RX", 1);
    row("TX", "RadioDirection", 64, 24, 49, 17, "TX", 0);
    row("OutputPower_20dBm", "OutputPower", 16, 24, 81, 17, "-20 dBm", 0);
    row("OutputPower_10dBm", "OutputPower", 16, 40, 73, 17, "-10 dBm", 0);
    row("OutputPower_5dBm", "OutputPower", 16, 56, 73, 17, "-5 dBm", 0);
    row("OutputPower0dBm", "OutputPower", 16, 72, 73, 17, "0 dBm", 1);
    row("ByteCode", "GroupBox2", 8, 24, 233, 21, "");
    row("Memo2", "GroupBox1", 8, 24, 97, 153, "");
    // Labels size themselves to their text: their place is the design's.
    row("Label5", "RXChannel1", 8, 24, 0, 0, "Payload length: ");
    row("Label1", "RXChannel1", 8, 50, 0, 0, "Address (Hex):");
    row("Label7", "RXChannel2", 8, 24, 0, 0, "Payload length:");
    row("Label3", "RXChannel2", 8, 50, 0, 0, "Address (Hex):");
    row("Label6", "AddressANDChannel", 8, 24, 0, 0, "Address Width:");
    row("Label2", "AddressANDChannel", 8, 48, 0, 0, "RF Channel:");
}

void Form1Test::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, checked);
    auto* w = form->findChild<QWidget*>(name);
    QVERIFY2(w != nullptr, qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), parent);
    if (geometry.width() > 0)
        QCOMPARE(w->geometry(), geometry);
    else
        QCOMPARE(w->pos(), geometry.topLeft());
    QCOMPARE(ControlText(w), text);
    if (checked >= 0) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        QVERIFY(button != nullptr);
        QCOMPARE(button->isChecked(), checked == 1);
    }
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
}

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
    ReplaceByTyping(field, typed);
    QCOMPARE(field->text(), held);
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::fonts() {
    const QFont font = form->RXChannel1PayloadLength->font();
    QCOMPARE(font.pixelSize(), 11);
    if (QFontInfo(font).family() == QStringLiteral("Tahoma"))
        QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    for (QLabel* grey : {form->VersionInfo, form->Label4}) {
        QCOMPARE(grey->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QVERIFY(grey->alignment() & Qt::AlignRight);
    }
    for (QLabel* arial : {form->Label5, form->Label7, form->Label6}) QCOMPARE(arial->font().pixelSize(), 11);
    QVERIFY(form->Label5->font().family() != form->Label1->font().family() ||
            QFontInfo(form->Label5->font()).family() != QStringLiteral("Arial"));
}

void Form1Test::tabOrder() {
    const QStringList expected = {"RXChannel1PayloadLength",
                                  "RXChannel1Address4",
                                  "RXChannel1Address3",
                                  "RXChannel1Address2",
                                  "RXChannel1Address1",
                                  "RXChannel1Address0",
                                  "RXChannel2PayloadLength",
                                  "RXChannel2Address0",
                                  "RXChannel2Address2",
                                  "RXChannel2Address3",
                                  "RXChannel2Address4",
                                  "RXChannel2Address1",
                                  "RFChannel",
                                  "AddressWidth",
                                  "CommunicationModeShockburst",
                                  "CommunicationModeTwoChannelReceiver",
                                  "CRCOnOff",
                                  "CRC8Bit",
                                  "DataRate250",
                                  "CrystalFrequency16Mhz",
                                  "RX",
                                  "GenerateCode",
                                  "Memo2",
                                  "OutputPower0dBm",
                                  "ByteCode",
                                  "Button1",
                                  "RXChannel1PayloadLength"};
    QStringList seen = {QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        Key(Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::menu() {
    const QList<QAction*> bar = form->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
    QCOMPARE(bar[0]->menu(), form->File1);
    QCOMPARE(bar[1], form->Checkforupdates1);
    QCOMPARE(form->Checkforupdates1->text(), QStringLiteral("Website/Updates"));
    QVERIFY(form->Checkforupdates1->menu() == nullptr);
    const QList<QAction*> items = form->File1->actions();
    QCOMPARE(items.size(), 6);
    QStringList texts;
    QStringList keys;
    for (QAction* a : items) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        keys << a->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(texts,
             (QStringList{"New", "-", "&Save configuration...", "&Open configuration ...", "-", "E&xit"}));
    QCOMPARE(keys, (QStringList{"Ctrl+N", "", "Ctrl+S", "Ctrl+O", "", ""}));
    QCOMPARE(items[0]->objectName(), QStringLiteral("File_New"));
    QCOMPARE(items[1]->objectName(), QStringLiteral("N2"));
    QCOMPARE(items[4]->objectName(), QStringLiteral("N1"));
    QCOMPARE(items[5]->objectName(), QStringLiteral("File_Exit"));
}

void Form1Test::toolTips() {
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
    QVERIFY(form->RFChannel->toolTip().contains(QStringLiteral("Byte 15 of the word, bits 7 to 1")));
    QVERIFY(form->RFChannel->toolTip().contains(QStringLiteral("2400 MHz + channel")));
    QVERIFY(form->RXChannel1Address[0]->toolTip().contains(QStringLiteral("bits 63 to 56")));
    QVERIFY(form->RXChannel2Address[4]->toolTip().contains(QStringLiteral("bits 71 to 64")));
    QVERIFY(form->RXChannel2PayloadLength->toolTip().contains(
        QStringLiteral("Byte 1 of the word, bits 119 to 112")));
    QVERIFY(form->DataRate250->toolTip().contains(QStringLiteral("sets the bit for \"250 kbps\"")));
}

// ---- Generate code ---------------------------------------------------------

void Form1Test::generateCode_data() {
    QTest::addColumn<QString>("rfChannel");
    QTest::addColumn<QString>("byteCode");
    QTest::addColumn<int>("channelByte");
    QTest::newRow("defaults") << "0" << kDefaultByteCode << 1;
    QTest::newRow("rf channel 2") << "2"
                                  << " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05" << 5;
    QTest::newRow("rf channel $7C") << "$7C"
                                    << " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F F9" << 249;
}

void Form1Test::generateCode() {
    QFETCH(QString, rfChannel);
    QFETCH(QString, byteCode);
    QFETCH(int, channelByte);
    form->RFChannel->SetText(rfChannel);
    QTest::mouseClick(form->GenerateCode, Qt::LeftButton);
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form->ByteCode->text(), byteCode);
    QString cArray = byteCode.trimmed();
    cArray.replace(u' ', QStringLiteral(", 0x"));
    cArray.prepend(QStringLiteral("0x"));
    QCOMPARE(form->Memo2->Text(), cArray + QStringLiteral("\r\n"));
    QCOMPARE(form->ChannelByte(), std::uint16_t(channelByte));
}

void Form1Test::generateCodeTwice() {
    QTest::mouseClick(form->GenerateCode, Qt::LeftButton);
    QTest::mouseClick(form->GenerateCode, Qt::LeftButton);
    QCOMPARE(form->Memo2->Text(), kDefaultCArray + QStringLiteral("\r\n"));
    QCOMPARE(form->Memo2->document()->blockCount(), 2);  // the line and the empty one after its line end
}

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
    form->RFChannel->SetText(QStringLiteral("2"));
    form->GenerateCodeClick();
    form->RFChannel->SetText(QStringLiteral("0"));
    Edit(name.toLatin1().constData())->SetText(text);
    QVERIFY(platform.Boxes.empty());
    FocusOn(form->RXChannel1PayloadLength);
    Key(Qt::Key_Return);  // Enter moves no focus, so no exit check fills the field
    Reactivate();
    QCOMPARE(BoxList(platform.Boxes), QStringList{kErrorTitle + u'|' + message});
    QCOMPARE(form->ByteCode->text(), QStringLiteral(" 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05"));
    QVERIFY(form->Memo2->Text().endsWith(QStringLiteral("0x05\r\n")));
    QCOMPARE(form->ChannelByte(), std::uint16_t{5});
    QCOMPARE(Edit(name.toLatin1().constData())->text(), text);
}

// ---- the change checks -----------------------------------------------------

void Form1Test::changeCheck_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");      // "title|text", in order
    QTest::addColumn<QStringList>("heldAtBox");  // the field's text while each box was open
    QTest::addColumn<QString>("result");
    const QString payload = kCheckTitle + QStringLiteral("|Payload length is out of range !");
    const QString width = kCheckTitle + QStringLiteral("|Address Width is out of range !");
    const QString channel = kCheckTitle + QStringLiteral("|RF Channel is out of range !");
    const auto conversion = [](const char* text) {
        return kErrorTitle +
               QStringLiteral("|'%1' is not a valid integer value.").arg(QString::fromLatin1(text));
    };
    QTest::newRow("payload 1: 31 passes") << "RXChannel1PayloadLength"
                                          << "31" << QStringList{} << QStringList{} << "31";
    QTest::newRow("payload 1: 32 is too long") << "RXChannel1PayloadLength"
                                               << "32" << QStringList{payload} << QStringList{"32"} << "0";
    QTest::newRow("payload 1: 231") << "RXChannel1PayloadLength"
                                    << "231" << QStringList{payload} << QStringList{"231"} << "0";
    QTest::newRow("payload 2: 40") << "RXChannel2PayloadLength"
                                   << "40" << QStringList{payload} << QStringList{"40"} << "0";
    QTest::newRow("payload 2: -1") << "RXChannel2PayloadLength"
                                   << "-1" << QStringList{conversion("-"), payload} << QStringList{"-", "-1"}
                                   << "0";
    QTest::newRow("width: 5 passes") << "AddressWidth"
                                     << "5" << QStringList{} << QStringList{} << "5";
    QTest::newRow("width: 6") << "AddressWidth"
                              << "6" << QStringList{width} << QStringList{"6"} << "0";
    QTest::newRow("width: -7") << "AddressWidth"
                               << "-7" << QStringList{conversion("-"), width} << QStringList{"-", "-7"}
                               << "0";
    QTest::newRow("width: x6") << "AddressWidth"
                               << "x6" << QStringList{conversion("x"), width} << QStringList{"x", "x6"}
                               << "0";
    QTest::newRow("channel: 124 passes") << "RFChannel"
                                         << "124" << QStringList{} << QStringList{} << "124";
    QTest::newRow("channel: 125") << "RFChannel"
                                  << "125" << QStringList{channel} << QStringList{"125"} << "0";
    QTest::newRow("channel: a") << "RFChannel"
                                << "a" << QStringList{conversion("a")} << QStringList{"a"} << "a";
    QTest::newRow("channel: $") << "RFChannel"
                                << "$" << QStringList{conversion("$")} << QStringList{"$"} << "$";
    QTest::newRow("channel: $7C") << "RFChannel"
                                  << "$7C" << QStringList{conversion("$")} << QStringList{"$"} << "$7C";
    QTest::newRow("channel: 0x7D") << "RFChannel"
                                   << "0x7D" << QStringList{conversion("0x"), channel}
                                   << QStringList{"0x", "0x7D"} << "0";
    QTest::newRow("channel: 12a keeps its text")
        << "RFChannel"
        << "12a" << QStringList{conversion("12a")} << QStringList{"12a"} << "12a";
}

void Form1Test::changeCheck() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, heldAtBox);
    QFETCH(QString, result);
    TLimitedEdit* field = Edit(name.toLatin1().constData());
    QVERIFY(field != nullptr);
    QStringList held;
    platform.OnShowError = [&](const QString&, const QString&) { held << field->text(); };
    ReplaceByTyping(field, typed);
    QCOMPARE(BoxList(platform.Boxes), boxes);
    QCOMPARE(held, heldAtBox);
    QCOMPARE(field->text(), result);
    QCOMPARE(QApplication::focusWidget(), field);
}

// ---- the exit checks -------------------------------------------------------

void Form1Test::exitCheckByTab_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("payload 1") << "RXChannel1PayloadLength";
    QTest::newRow("payload 2") << "RXChannel2PayloadLength";
    QTest::newRow("width") << "AddressWidth";
    QTest::newRow("channel") << "RFChannel";
}

void Form1Test::exitCheckByTab() {
    QFETCH(QString, name);
    TLimitedEdit* field = Edit(name.toLatin1().constData());
    FocusOn(field);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    QVERIFY(platform.Boxes.empty());  // an empty field is not checked
    Key(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != field);
    QCOMPARE(field->text(), QStringLiteral("0"));
    QVERIFY(platform.Boxes.empty());
    // Shift+Tab back and away the other way works alike.
    FocusOn(field);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(field->text(), QStringLiteral("0"));
}

void Form1Test::noExitCheckForEnterOrAltG_data() {
    QTest::addColumn<bool>("altG");
    QTest::newRow("Enter") << false;
    QTest::newRow("Alt+G") << true;
}

void Form1Test::noExitCheckForEnterOrAltG() {
    QFETCH(bool, altG);
    FocusOn(form->AddressWidth);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    if (altG)
        Key(Qt::Key_G, Qt::AltModifier);
    else
        Key(Qt::Key_Enter);
    QTRY_COMPARE(platform.Boxes.size(), std::size_t{1});
    Reactivate();
    QCOMPARE(platform.Boxes[0].Title, kErrorTitle);
    QCOMPARE(platform.Boxes[0].Text, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(form->AddressWidth->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form->AddressWidth);
    QCOMPARE(form->ByteCode->text(), QString());
}

void Form1Test::mouseClickRunsExitCheckFirst() {
    FocusOn(form->RFChannel);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    QCOMPARE(form->RFChannel->text(), QString());
    QTest::mouseClick(form->GenerateCode, Qt::LeftButton);
    QCOMPARE(form->RFChannel->text(), QStringLiteral("0"));
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form->ByteCode->text(), kDefaultByteCode);
}

void Form1Test::noExitCheckWhenAnotherWindowTakesFocus() {
    FocusOn(form->RFChannel);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    QWidget other;
    auto* otherEdit = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherEdit->setFocus();
    QCOMPARE(QApplication::focusWidget(), otherEdit);
    QCOMPARE(form->RFChannel->text(), QString());
    other.hide();
    Reactivate();
    QCOMPARE(QApplication::focusWidget(), form->RFChannel);
    QCOMPARE(form->RFChannel->text(), QString());
    // The menu bar's keyboard mode borrows the focus; that is no exit either.
    Key(Qt::Key_Alt);
    Key(Qt::Key_Escape);
    Reactivate();
    QCOMPARE(form->RFChannel->text(), QString());
}

void Form1Test::addressFieldsHaveNoChecks() {
    FocusOn(form->RXChannel1Address[2]);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("zz"));
    QCOMPARE(form->RXChannel1Address[2]->text(), QStringLiteral("zz"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Tab);
    QCOMPARE(form->RXChannel1Address[2]->text(), QString());
    QVERIFY(platform.Boxes.empty());
}

// ---- keys and choices ------------------------------------------------------

void Form1Test::enterKey() {
    // From a radio button, Enter clicks the default button.
    FocusOn(form->CRC8Bit);
    Key(Qt::Key_Return);
    QCOMPARE(form->ByteCode->text(), kDefaultByteCode);
    // In the memo it starts a new line instead.
    form->File_NewClick();
    FocusOn(form->Memo2);
    Key(Qt::Key_Return);
    QCOMPARE(form->ByteCode->text(), QString());
    QCOMPARE(form->Memo2->toPlainText(), QStringLiteral("\n"));
    // A focused push button clicks itself.
    FocusOn(form->Button1);
    Key(Qt::Key_Return);
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});  // cancelled by the fake
    QCOMPARE(form->ByteCode->text(), QString());
    // G alone on a button-like control is the access key of Generate code.
    FocusOn(form->TX);
    Key(Qt::Key_G);
    QTRY_COMPARE(form->ByteCode->text(), kDefaultByteCode);
    QCOMPARE(QApplication::focusWidget(), form->TX);
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::radioGroups() {
    QTest::mouseClick(form->TX, Qt::LeftButton);
    QVERIFY(form->TX->isChecked());
    QVERIFY(!form->RX->isChecked());
    form->CRCOnOff->setChecked(true);
    QTest::mouseClick(form->CRC16Bit, Qt::LeftButton);
    QVERIFY(form->CRC16Bit->isChecked());
    QVERIFY(!form->CRC8Bit->isChecked());
    QVERIFY(form->CRCOnOff->isChecked());
    QTest::mouseClick(form->CRCOnOff, Qt::LeftButton);
    QVERIFY(!form->CRCOnOff->isChecked());
    QVERIFY(form->CRC16Bit->isChecked());
}

void Form1Test::tabStopFollowsCheckedRadio() {
    TRadioSettings s;
    s.RX = false;
    s.CrystalFrequency = nrf::TCrystalFrequency::Mhz4;
    form->ShowSettings(s);
    FocusOn(form->CrystalFrequency16Mhz);  // a click may focus an unchecked button
    FocusOn(form->DataRate250);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->CrystalFrequency4Mhz);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->TX);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->GenerateCode);
}

// ---- ShowSettings ----------------------------------------------------------

void Form1Test::showSettingsSeveralBadValues() {
    TRadioSettings s;
    s.RXChannel1PayloadLength = "250";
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
    QCOMPARE(BoxList(platform.Boxes),
             (QStringList{kCheckTitle + QStringLiteral("|Payload length is out of range !"),
                          kErrorTitle + QStringLiteral("|'x' is not a valid integer value."),
                          kCheckTitle + QStringLiteral("|Address Width is out of range !"),
                          kErrorTitle + QStringLiteral("|'abc' is not a valid integer value.")}));
    TRadioSettings expected = s;
    expected.RXChannel1PayloadLength = "0";
    expected.AddressWidth = "0";
    QCOMPARE(form->ReadSettings(), expected);
    QCOMPARE(form->RXChannel1Address[0]->text(), QStringLiteral("ABCDE"));  // program text goes in whole
    QVERIFY(form->ByteCode->text().isEmpty());
}

void Form1Test::showSettingsSameTextsRunNoCheck() {
    QSignalSpy changed(form->RFChannel, &QLineEdit::textChanged);
    form->ShowSettings(TRadioSettings{});
    QCOMPARE(changed.count(), 0);
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::showSettingsEmptyField() {
    TRadioSettings s;
    s.RFChannel = "";
    form->ShowSettings(s);
    QCOMPARE(form->RFChannel->text(), QString());
    QVERIFY(platform.Boxes.empty());
}

// ---- the configuration file ------------------------------------------------

void Form1Test::openConfiguration() {
    const QString path = dir->filePath(QStringLiteral("bad.nrf"));
    WriteFile(path,
              "[RXChannel 1]\r\nPayload length=1000\r\nAddress Width=C2C2C2C2C2\r\n"
              "[RXChannel 2]\r\nPayload length=-3\r\nAddress Width=0011223344\r\n"
              "[Address Width & Channel]\r\nAddress Width=x\r\nRF Channel=abc\r\n"
              "[Radio Direction]\r\nRX=0\r\nTX=1\r\n[Data Rate]\r\n250 kbps=0\r\n");
    form->GenerateCodeClick();
    QStringList heldAtBox;
    platform.OnShowError = [&](const QString&, const QString&) {
        heldAtBox << form->RXChannel1PayloadLength->text();
    };
    platform.OpenAnswers = {path};
    FocusOn(form->RXChannel2Address[1]);
    Key(Qt::Key_O, Qt::ControlModifier);
    Reactivate();
    QCOMPARE(platform.OpenRequests.size(), std::size_t{1});
    QCOMPARE(platform.OpenRequests[0].Title, QStringLiteral("Load nRF2401 configuration ..."));
    QCOMPARE(platform.OpenRequests[0].Filters,
             (QStringList{"nRF2401 Configuration (*.nrf)", "All files (*.*)"}));
    QCOMPARE(platform.OpenRequests[0].DefaultSuffix, QString());
    QCOMPARE(BoxList(platform.Boxes),
             (QStringList{kCheckTitle + QStringLiteral("|Payload length is out of range !"),
                          kCheckTitle + QStringLiteral("|Payload length is out of range !"),
                          kErrorTitle + QStringLiteral("|'x' is not a valid integer value."),
                          kErrorTitle + QStringLiteral("|'abc' is not a valid integer value.")}));
    QCOMPARE(heldAtBox.first(), QStringLiteral("1000"));  // put in whole, then reset
    const TRadioSettings read = form->ReadSettings();
    QCOMPARE(read.RXChannel1PayloadLength, std::string("0"));
    QCOMPARE(read.RXChannel2PayloadLength, std::string("0"));
    QCOMPARE(read.AddressWidth, std::string("x"));
    QCOMPARE(read.RFChannel, std::string("abc"));
    QCOMPARE(read.RXChannel1Address[4], std::string("C2"));
    QCOMPARE(read.RXChannel2Address[1], std::string("11"));
    QVERIFY(!read.RX);
    QVERIFY(read.DataRate == nrf::TDataRate::Mbps1);
    QVERIFY(read.Shockburst);                            // no key: as it was
    QCOMPARE(form->ByteCode->text(), kDefaultByteCode);  // result boxes untouched
    QCOMPARE(form->OpenDialog1().FileName(), path);
    QCOMPARE(QApplication::focusWidget(), form->RXChannel2Address[1]);
}

void Form1Test::openConfigurationCancelled() {
    form->RFChannel->SetText(QStringLiteral("7"));
    form->File_Open->trigger();
    QCOMPARE(platform.OpenRequests.size(), std::size_t{1});
    QCOMPARE(form->RFChannel->text(), QStringLiteral("7"));
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::openUnreadableConfiguration() {
    const QString foreign = dir->filePath(QStringLiteral("foreign.txt"));
    WriteFile(foreign, "just some text\r\n");
    form->RFChannel->SetText(QStringLiteral("7"));
    form->TX->setChecked(true);
    const TRadioSettings before = form->ReadSettings();
    platform.OpenAnswers = {dir->filePath(QStringLiteral("missing.nrf")), foreign};
    form->File_Open->trigger();
    form->File_Open->trigger();
    Reactivate();
    QCOMPARE(platform.Boxes.size(), std::size_t{2});
    for (const TShownBox& box : platform.Boxes) QCOMPARE(box.Title, kErrorTitle);
    QVERIFY(platform.Boxes[0].Text.contains(QStringLiteral("missing.nrf")));
    QVERIFY(platform.Boxes[1].Text.contains(QStringLiteral("foreign.txt")));
    QCOMPARE(form->ReadSettings(), before);
}

void Form1Test::saveConfiguration() {
    form->RFChannel->SetText(QStringLiteral("2"));
    form->TX->setChecked(true);
    const QString bare = dir->filePath(QStringLiteral("radio"));
    platform.SaveAnswers = {bare};
    FocusOn(form->Memo2);
    Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    const TFileDialogSettings& asked = platform.SaveRequests[0];
    QCOMPARE(asked.Title, QStringLiteral("Save nRF2401 configuration ..."));
    QCOMPARE(asked.Filters, (QStringList{"nRF2401 Configuration (*.nrf)", "All files (*.*)"}));
    QCOMPARE(asked.DefaultSuffix, QStringLiteral("nrf"));
    QCOMPARE(asked.FileName, QString());
    QFile file(bare + QStringLiteral(".nrf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("[RXChannel 1]\r\nPayload length=0\r\n"));
    QVERIFY(content.contains("RF Channel=2\r\n"));
    QVERIFY(content.contains("TX=1\r\n"));
    QCOMPARE(form->SaveDialog1().FileName(), bare + QStringLiteral(".nrf"));
    // The next save offers the name chosen before; the file reads back.
    form->File_Save->trigger();
    QCOMPARE(platform.SaveRequests[1].FileName, bare + QStringLiteral(".nrf"));
    form->File_NewClick();
    platform.OpenAnswers = {bare + QStringLiteral(".nrf")};
    form->File_Open->trigger();
    QCOMPARE(form->RFChannel->text(), QStringLiteral("2"));
    QVERIFY(form->TX->isChecked());
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::saveConfigurationCancelled() {
    form->File_Save->trigger();
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    QVERIFY(platform.Boxes.empty());
    QVERIFY(QDir(dir->path()).isEmpty());
}

void Form1Test::saveConfigurationBadField() {
    ReplaceByTyping(form->RXChannel1PayloadLength, QStringLiteral("12a"));
    platform.Boxes.clear();
    const QString path = dir->filePath(QStringLiteral("bad.nrf"));
    platform.SaveAnswers = {path};
    form->File_Save->trigger();
    Reactivate();
    QCOMPARE(BoxList(platform.Boxes),
             QStringList{kErrorTitle + QStringLiteral("|'12a' is not a valid integer value.")});
    QVERIFY(!QFile::exists(path));
    QCOMPARE(form->RXChannel1PayloadLength->text(), QStringLiteral("12a"));
}

void Form1Test::saveConfigurationFails() {
    const QString path = dir->filePath(QStringLiteral("no/such/folder/x.nrf"));
    platform.SaveAnswers = {path};
    const TRadioSettings before = form->ReadSettings();
    form->File_Save->trigger();
    Reactivate();
    QCOMPARE(platform.Boxes.size(), std::size_t{1});
    QCOMPARE(platform.Boxes[0].Title, kErrorTitle);
    QVERIFY2(platform.Boxes[0].Text.startsWith(QStringLiteral("Unable to write to ") + path),
             qPrintable(platform.Boxes[0].Text));
    QVERIFY(platform.Boxes[0].Text.endsWith(u'.'));
    QCOMPARE(form->ReadSettings(), before);
}

// ---- the include file ------------------------------------------------------

void Form1Test::includeFile() {
    form->RFChannel->SetText(QStringLiteral("2"));
    const QString bare = dir->filePath(QStringLiteral("radio"));
    platform.SaveAnswers = {bare};
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    const TFileDialogSettings& asked = platform.SaveRequests[0];
    QCOMPARE(asked.Title, QStringLiteral("Save include file to..."));
    QCOMPARE(asked.Filters, (QStringList{"C include file (*.h)", "All files (*.*)"}));
    QCOMPARE(asked.DefaultSuffix, QStringLiteral("h"));
    QCOMPARE(asked.FileName, QStringLiteral("nRF2401.h"));
    QFile file(bare + QStringLiteral(".h"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QCOMPARE(content.size(), 608);
    QVERIFY(content.contains("#define TX_MODE 4\r\n#define RX_MODE 5\r\n"));
    QVERIFY(content.endsWith("char payload_ch2[PAYLOAD_CH2_SIZE];"));
    QCOMPARE(form->ByteCode->text(), QStringLiteral(" 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05"));
    QCOMPARE(form->ChannelByte(), std::uint16_t{5});
}

void Form1Test::includeFileCancelled() {
    form->RFChannel->SetText(QString());  // would fail if Generate code ran
    form->Button1->click();
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form->ByteCode->text(), QString());
    QCOMPARE(form->ChannelByte(), std::uint16_t{0});
    QVERIFY(QDir(dir->path()).isEmpty());
}

void Form1Test::includeFileBadField() {
    form->RXChannel2Address[2]->SetText(QString());
    const QString path = dir->filePath(QStringLiteral("x.h"));
    platform.SaveAnswers = {path};
    form->Button1->click();
    Reactivate();
    QCOMPARE(BoxList(platform.Boxes),
             QStringList{kErrorTitle + QStringLiteral("|'$' is not a valid integer value.")});
    QVERIFY(!QFile::exists(path));
}

void Form1Test::includeFileRemembersName() {
    const QString first = dir->filePath(QStringLiteral("first.h"));
    platform.SaveAnswers = {first, std::nullopt};
    form->Button1->click();
    form->Button1->click();
    QCOMPARE(platform.SaveRequests.size(), std::size_t{2});
    QCOMPARE(platform.SaveRequests[1].FileName, first);
    QCOMPARE(form->SaveDialog2().FileName(), first);
    // The configuration dialogs keep their own names.
    QCOMPARE(form->SaveDialog1().FileName(), QString());
    // A failed write is reported; the window stays as it was.
    const QString blocked = dir->filePath(QStringLiteral("missing/folder/x.h"));
    platform.SaveAnswers = {blocked};
    form->Button1->click();
    Reactivate();
    QCOMPARE(platform.Boxes.size(), std::size_t{1});
    QCOMPARE(platform.Boxes[0].Title, kErrorTitle);
    QVERIFY(platform.Boxes[0].Text.endsWith(u'.'));
}

// ---- File > New, shortcuts, Website/Updates --------------------------------

void Form1Test::fileNew() {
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
    platform.Boxes.clear();
    FocusOn(form->RXChannel2Address[3]);
    form->File_New->trigger();
    QVERIFY(platform.Boxes.empty());
    QCOMPARE(form->ReadSettings(), TRadioSettings{});
    QVERIFY(!form->CommunicationModeDirectMode->isChecked());
    QVERIFY(!form->CRC16Bit->isChecked());
    QVERIFY(!form->TX->isChecked());
    QCOMPARE(form->ByteCode->text(), QString());
    QCOMPARE(form->Memo2->Text(), QString());
    QCOMPARE(form->ChannelByte(), std::uint16_t{1});  // not reset
    QCOMPARE(QApplication::focusWidget(), form->RXChannel2Address[3]);
}

void Form1Test::fileNewAtDefaultsSetsNoText() {
    form->GenerateCodeClick();
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QLineEdit* field : form->findChildren<TLimitedEdit*>())
        spies << std::make_shared<QSignalSpy>(field, &QLineEdit::textChanged);
    form->File_NewClick();
    for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
    QCOMPARE(form->ByteCode->text(), QString());
    QCOMPARE(form->Memo2->Text(), QString());
}

void Form1Test::shortcutsFromEveryControl_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Memo2", "ByteCode", "RFChannel", "RXChannel1Address0", "CRCOnOff",
                             "DataRate250", "GenerateCode", "Button1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void Form1Test::shortcutsFromEveryControl() {
    QFETCH(QString, name);
    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    form->GenerateCodeClick();
    FocusOn(control);
    Key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form->ByteCode->text(), QString());  // File > New ran
    QCOMPARE(form->Memo2->Text(), QString());
    Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(platform.SaveRequests.size(), std::size_t{1});
    Key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(platform.OpenRequests.size(), std::size_t{1});
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(platform.Boxes.empty());
}

void Form1Test::website() {
    form->Checkforupdates1->trigger();
    QCOMPARE(platform.Urls.size(), std::size_t{1});
    QVERIFY(platform.Urls[0].isValid());
    QVERIFY(!platform.Urls[0].isEmpty());
    QVERIFY(platform.Boxes.empty());
}

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
