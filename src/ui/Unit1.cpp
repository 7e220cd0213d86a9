#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <string>

#include "AppIcon.h"
#include "AppInfo.h"
#include "DefaultButton.h"
#include "DesignFonts.h"
#include "ErrorGuard.h"
#include "FileDrop.h"
#include "FocusExit.h"
#include "LimitedEdit.h"
#include "Memo.h"
#include "Platform.h"
#include "RadioButton.h"
#include "files/ConfigFile.h"
#include "files/IncludeFile.h"
#include "word/ConfigWord.h"

namespace nrf::ui {

namespace {

// Field texts are 8-bit strings, one byte for each character, as the files
// store them.
std::string ToCore(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromCore(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToFileName(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void SetGrey(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
    label->setPalette(palette);
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, int x, int y, int w, int h) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, w, h);
    return box;
}

// A label at its design place; FitLabel widens it where the font needs more.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(x, y, w, h);
    return label;
}

TLimitedEdit* MakeEdit(QWidget* parent, const QString& name, const QString& text, int limit, int x, int y,
                       int w, int h) {
    auto* edit = new TLimitedEdit(parent);
    edit->setObjectName(name);
    edit->SetTypedLimit(limit);
    edit->SetText(text);
    edit->setGeometry(x, y, w, h);
    edit->setCursorPosition(0);
    return edit;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text, bool checked, int x, int y,
                        int w, int h) {
    auto* button = new TRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setChecked(checked);
    button->setGeometry(x, y, w, h);
    return button;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, w, h);
    return box;
}

// Labels grow to fit their text in the font actually used.
void FitLabel(QLabel* label) {
    const QSize hint = label->sizeHint();
    if (hint.width() > label->width()) label->resize(hint.width(), label->height());
}

}  // namespace

TForm1::TForm1(IPlatform& platform, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      SaveDialog1_(TFileDialog::TKind::Save,
                   {QStringLiteral("Save nRF2401 configuration ..."),
                    {QStringLiteral("nRF2401 Configuration (*.nrf)"), QStringLiteral("All files (*.*)")},
                    QStringLiteral("nrf"),
                    QString(),
                    false,
                    CheckFolderExists}),
      OpenDialog1_(TFileDialog::TKind::Open,
                   {QStringLiteral("Load nRF2401 configuration ..."),
                    {QStringLiteral("nRF2401 Configuration (*.nrf)"), QStringLiteral("All files (*.*)")},
                    QString(),
                    QString(),
                    false,
                    {}}),  // the open dialog checks no folder
      SaveDialog2_(TFileDialog::TKind::Save,
                   {QStringLiteral("Save include file to..."),
                    {QStringLiteral("C include file (*.h)"), QStringLiteral("All files (*.*)")},
                    QStringLiteral("h"),
                    QStringLiteral("nRF2401.h"),
                    false,
                    CheckFolderExists}) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kWindowCaption);
    setWindowIcon(AppIcon());
    // Minimise and close only: a fixed window has nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    CreateControls();
    CreateMenu();
    SetTabOrder();
    SetToolTips();
    // The design texts are in; from here on text changes run the checks.
    ConnectHandlers();

    // The client area is fixed; the menu bar sits above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }

    RXChannel1PayloadLength->setFocus(Qt::OtherFocusReason);
    // As when the focus arrives by Tab: typing replaces the "0".
    RXChannel1PayloadLength->selectAll();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(530, 478);
    client->setFont(DesignFonts().Window);
    setCentralWidget(client);

    RXChannel1 = MakeGroup(client, "RXChannel1", QStringLiteral("RX Channel 1"), 8, 16, 249, 81);
    RXChannel2 = MakeGroup(client, "RXChannel2", QStringLiteral("RX Channel 2"), 272, 16, 249, 81);
    AddressANDChannel =
        MakeGroup(client, "AddressANDChannel", QStringLiteral("Address Width && Channel"), 8, 112, 249, 81);
    CommunicationMode =
        MakeGroup(client, "CommunicationMode", QStringLiteral("Communication Mode"), 272, 112, 249, 81);
    CRC = MakeGroup(client, "CRC", QStringLiteral("CRC"), 8, 208, 249, 57);
    DataRate = MakeGroup(client, "DataRate", QStringLiteral("Data Rate"), 272, 280, 121, 113);
    CrystalFrequency =
        MakeGroup(client, "CrystalFrequency", QStringLiteral("Crystal Frequency"), 8, 280, 113, 113);
    RadioDirection =
        MakeGroup(client, "RadioDirection", QStringLiteral("Radio direction"), 272, 208, 121, 57);

    GenerateCode = new QPushButton(QStringLiteral("&Generate code"), client);
    GenerateCode->setObjectName(QStringLiteral("GenerateCode"));
    GenerateCode->setGeometry(272, 430, 105, 25);
    GenerateCode->setAutoDefault(true);  // Enter on a focused button clicks it

    GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral("C Code"), 408, 208, 113, 185);
    OutputPower = MakeGroup(client, "OutputPower", QStringLiteral("Output Power"), 136, 280, 121, 113);
    GroupBox2 = MakeGroup(client, "GroupBox2", QStringLiteral("Configuration Word"), 8, 408, 249, 57);

    Button1 = new QPushButton(QStringLiteral("Generate C include file ..."), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(384, 430, 137, 25);
    Button1->setAutoDefault(true);

    VersionInfo = new QLabel(QStringLiteral("Version 1.0.0.0"), client);
    VersionInfo->setObjectName(QStringLiteral("VersionInfo"));
    VersionInfo->setTextFormat(Qt::PlainText);
    VersionInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VersionInfo->setGeometry(432, 4, 87, 13);
    SetGrey(VersionInfo);

    Label4 = new QLabel(QStringLiteral("nrf2401-config \u00B7 nRF2401 word builder"), client);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextFormat(Qt::PlainText);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setGeometry(264, 413, 202, 14);
    SetGrey(Label4);

    // RX Channel 1
    Label5 = MakeLabel(RXChannel1, "Label5", QStringLiteral("Payload length: "), 8, 24, 76, 14);
    Label5->setFont(DesignFonts().Arial);
    Label1 = MakeLabel(RXChannel1, "Label1", QStringLiteral("Address (Hex):"), 8, 50, 73, 13);
    RXChannel1PayloadLength = MakeEdit(RXChannel1, QStringLiteral("RXChannel1PayloadLength"),
                                       QStringLiteral("0"), 3, 87, 20, 26, 21);
    for (int i = 0; i < 5; ++i)
        RXChannel1Address[i] = MakeEdit(RXChannel1, QStringLiteral("RXChannel1Address%1").arg(i),
                                        QStringLiteral("00"), 2, 87 + 28 * i, 47, 25, 21);

    // RX Channel 2
    Label7 = MakeLabel(RXChannel2, "Label7", QStringLiteral("Payload length:"), 8, 24, 73, 14);
    Label7->setFont(DesignFonts().Arial);
    Label3 = MakeLabel(RXChannel2, "Label3", QStringLiteral("Address (Hex):"), 8, 50, 73, 13);
    RXChannel2PayloadLength = MakeEdit(RXChannel2, QStringLiteral("RXChannel2PayloadLength"),
                                       QStringLiteral("0"), 3, 87, 20, 25, 21);
    for (int i = 0; i < 5; ++i)
        RXChannel2Address[i] = MakeEdit(RXChannel2, QStringLiteral("RXChannel2Address%1").arg(i),
                                        QStringLiteral("00"), 2, 87 + 28 * i, 47, 25, 21);

    // Address Width & Channel
    Label6 = MakeLabel(AddressANDChannel, "Label6", QStringLiteral("Address Width:"), 8, 24, 75, 14);
    Label6->setFont(DesignFonts().Arial);
    Label2 = MakeLabel(AddressANDChannel, "Label2", QStringLiteral("RF Channel:"), 8, 48, 59, 13);
    AddressWidth =
        MakeEdit(AddressANDChannel, QStringLiteral("AddressWidth"), QStringLiteral("0"), 3, 96, 22, 17, 21);
    RFChannel =
        MakeEdit(AddressANDChannel, QStringLiteral("RFChannel"), QStringLiteral("0"), 0, 96, 48, 25, 21);
    for (QLabel* label : {Label5, Label1, Label7, Label3, Label6, Label2}) FitLabel(label);

    // The choices
    CommunicationModeShockburst = MakeRadio(CommunicationMode, "CommunicationModeShockburst",
                                            QStringLiteral("Shockburst"), true, 8, 24, 113, 17);
    CommunicationModeDirectMode = MakeRadio(CommunicationMode, "CommunicationModeDirectMode",
                                            QStringLiteral("Direct Mode"), false, 8, 48, 113, 17);
    CommunicationModeTwoChannelReceiver = MakeCheck(CommunicationMode, "CommunicationModeTwoChannelReceiver",
                                                    QStringLiteral("2 Channel Receiver"), 128, 32, 113, 17);
    CRCOnOff = MakeCheck(CRC, "CRCOnOff", QStringLiteral("ON / OFF"), 8, 24, 97, 17);
    CRC8Bit = MakeRadio(CRC, "CRC8Bit", QStringLiteral("8-Bit"), true, 88, 24, 49, 17);
    CRC16Bit = MakeRadio(CRC, "CRC16Bit", QStringLiteral("16-Bit"), false, 144, 24, 73, 17);
    DataRate250 = MakeRadio(DataRate, "DataRate250", QStringLiteral("250 kbps"), true, 8, 24, 81, 17);
    DataRate1 = MakeRadio(DataRate, "DataRate1", QStringLiteral("1 Mbps"), false, 8, 48, 81, 17);
    CrystalFrequency4Mhz =
        MakeRadio(CrystalFrequency, "CrystalFrequency4Mhz", QStringLiteral("4 Mhz"), false, 24, 24, 65, 17);
    CrystalFrequency8Mhz =
        MakeRadio(CrystalFrequency, "CrystalFrequency8Mhz", QStringLiteral("8 Mhz"), false, 24, 40, 73, 17);
    CrystalFrequency12Mhz =
        MakeRadio(CrystalFrequency, "CrystalFrequency12Mhz", QStringLiteral("12 Mhz"), false, 24, 56, 73, 17);
    CrystalFrequency16Mhz =
        MakeRadio(CrystalFrequency, "CrystalFrequency16Mhz", QStringLiteral("16 Mhz"), true, 24, 72, 73, 17);
    CrystalFrequency20Mhz =
        MakeRadio(CrystalFrequency, "CrystalFrequency20Mhz", QStringLiteral("20 Mhz"), false, 24, 88, 65, 17);
    RX = MakeRadio(RadioDirection, "RX", QStringLiteral("RX"), true, 8, 24, 41, 17);
    TX = MakeRadio(RadioDirection, "TX", QStringLiteral("TX"), false, 64, 24, 49, 17);
    OutputPower_20dBm =
        MakeRadio(OutputPower, "OutputPower_20dBm", QStringLiteral("-20 dBm"), false, 16, 24, 81, 17);
    OutputPower_10dBm =
        MakeRadio(OutputPower, "OutputPower_10dBm", QStringLiteral("-10 dBm"), false, 16, 40, 73, 17);
    OutputPower_5dBm =
        MakeRadio(OutputPower, "OutputPower_5dBm", QStringLiteral("-5 dBm"), false, 16, 56, 73, 17);
    OutputPower0dBm =
        MakeRadio(OutputPower, "OutputPower0dBm", QStringLiteral("0 dBm"), true, 16, 72, 73, 17);

    // The result boxes
    ByteCode = new QLineEdit(GroupBox2);
    ByteCode->setObjectName(QStringLiteral("ByteCode"));
    ByteCode->setGeometry(8, 24, 233, 21);
    Memo2 = new TMemo(GroupBox1);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(8, 24, 97, 153);
}

void TForm1::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Menus in the window's font too (the classic menu font is Tahoma 8 point),
    // which also spares loading a second font at start-up.
    bar->setFont(DesignFonts().Window);
    File1 = bar->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    File1->setFont(DesignFonts().Window);
    File_New = File1->addAction(QStringLiteral("New"));
    File_New->setObjectName(QStringLiteral("File_New"));
    File_New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    N2 = File1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    File_Save = File1->addAction(QStringLiteral("&Save configuration..."));
    File_Save->setObjectName(QStringLiteral("File_Save"));
    File_Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    File_Open = File1->addAction(QStringLiteral("&Open configuration ..."));
    File_Open->setObjectName(QStringLiteral("File_Open"));
    File_Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    N1 = File1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    File_Exit = File1->addAction(QStringLiteral("E&xit"));
    File_Exit->setObjectName(QStringLiteral("File_Exit"));
    // Runs straight from the menu bar; it opens no menu.
    Checkforupdates1 = bar->addAction(QStringLiteral("Website/Updates"));
    Checkforupdates1->setObjectName(QStringLiteral("Checkforupdates1"));
    for (QAction* action : {File_New, File_Save, File_Open, File_Exit, Checkforupdates1})
        action->setShortcutContext(Qt::WindowShortcut);  // from every control, the memo included
}

void TForm1::SetTabOrder() {
    // The design's order, group by group; the address fields' odd orders
    // are deliberate.
    QWidget* const order[] = {
        RXChannel1PayloadLength,
        RXChannel1Address[4],
        RXChannel1Address[3],
        RXChannel1Address[2],
        RXChannel1Address[1],
        RXChannel1Address[0],
        RXChannel2PayloadLength,
        RXChannel2Address[0],
        RXChannel2Address[2],
        RXChannel2Address[3],
        RXChannel2Address[4],
        RXChannel2Address[1],
        RFChannel,
        AddressWidth,
        CommunicationModeShockburst,
        CommunicationModeDirectMode,
        CommunicationModeTwoChannelReceiver,
        CRCOnOff,
        CRC8Bit,
        CRC16Bit,
        DataRate250,
        DataRate1,
        CrystalFrequency4Mhz,
        CrystalFrequency8Mhz,
        CrystalFrequency12Mhz,
        CrystalFrequency16Mhz,
        CrystalFrequency20Mhz,
        RX,
        TX,
        GenerateCode,
        Memo2,
        OutputPower_20dBm,
        OutputPower_10dBm,
        OutputPower_5dBm,
        OutputPower0dBm,
        ByteCode,
        Button1,
    };
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

template <class Handler>
void TForm1::Run(Handler&& handler) {
    Guarded(platform_, std::forward<Handler>(handler));
}

void TForm1::ConnectHandlers() {
    focusExit_ = new TFocusExitWatcher(this);
    defaultButton_ = new TDefaultButton(this, GenerateCode, u'G');

    connect(RXChannel1PayloadLength, &QLineEdit::textChanged, this,
            [this] { Run([this] { RXChannel1PayloadLengthChange(); }); });
    connect(RXChannel2PayloadLength, &QLineEdit::textChanged, this,
            [this] { Run([this] { RXChannel2PayloadLengthChange(); }); });
    connect(AddressWidth, &QLineEdit::textChanged, this, [this] { Run([this] { AddressWidthChange(); }); });
    connect(RFChannel, &QLineEdit::textChanged, this, [this] { Run([this] { RFChannelChange(); }); });

    focusExit_->Watch(RXChannel1PayloadLength, [this] { Run([this] { RXChannel1PayloadLengthExit(); }); });
    focusExit_->Watch(RXChannel2PayloadLength, [this] { Run([this] { RXChannel2PayloadLengthExit(); }); });
    focusExit_->Watch(AddressWidth, [this] { Run([this] { AddressWidthExit(); }); });
    focusExit_->Watch(RFChannel, [this] { Run([this] { RFChannelExit(); }); });

    connect(GenerateCode, &QPushButton::clicked, this, [this] { Run([this] { GenerateCodeClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Run([this] { Button1Click(); }); });
    connect(File_New, &QAction::triggered, this, [this] { Run([this] { File_NewClick(); }); });
    connect(File_Save, &QAction::triggered, this, [this] { Run([this] { File_SaveClick(); }); });
    connect(File_Open, &QAction::triggered, this, [this] { Run([this] { File_OpenClick(); }); });
    connect(File_Exit, &QAction::triggered, this, [this] { Run([this] { File_ExitClick(); }); });
    connect(Checkforupdates1, &QAction::triggered, this,
            [this] { Run([this] { Checkforupdates1Click(); }); });

    // The watcher hands a dropped file on from the event loop already.
    fileDrop_ =
        new TFileDropWatcher(this, [this](const QString& path) { Run([&] { OpenConfiguration(path); }); });
}

void TForm1::FormCreate() {
    VersionInfo->setText(VersionLabelText());
}

TRadioSettings TForm1::ReadSettings() const {
    TRadioSettings s;
    s.RXChannel1PayloadLength = ToCore(RXChannel1PayloadLength->text());
    s.RXChannel2PayloadLength = ToCore(RXChannel2PayloadLength->text());
    for (std::size_t i = 0; i < 5; ++i) {
        s.RXChannel1Address[i] = ToCore(RXChannel1Address[i]->text());
        s.RXChannel2Address[i] = ToCore(RXChannel2Address[i]->text());
    }
    s.AddressWidth = ToCore(AddressWidth->text());
    s.RFChannel = ToCore(RFChannel->text());
    s.Shockburst = CommunicationModeShockburst->isChecked();
    s.TwoChannelReceiver = CommunicationModeTwoChannelReceiver->isChecked();
    s.CRCOnOff = CRCOnOff->isChecked();
    s.CRC16Bit = CRC16Bit->isChecked();
    s.RX = RX->isChecked();
    if (CrystalFrequency4Mhz->isChecked()) s.CrystalFrequency = TCrystalFrequency::Mhz4;
    if (CrystalFrequency8Mhz->isChecked()) s.CrystalFrequency = TCrystalFrequency::Mhz8;
    if (CrystalFrequency12Mhz->isChecked()) s.CrystalFrequency = TCrystalFrequency::Mhz12;
    if (CrystalFrequency16Mhz->isChecked()) s.CrystalFrequency = TCrystalFrequency::Mhz16;
    if (CrystalFrequency20Mhz->isChecked()) s.CrystalFrequency = TCrystalFrequency::Mhz20;
    if (OutputPower_20dBm->isChecked()) s.OutputPower = TOutputPower::Minus20dBm;
    if (OutputPower_10dBm->isChecked()) s.OutputPower = TOutputPower::Minus10dBm;
    if (OutputPower_5dBm->isChecked()) s.OutputPower = TOutputPower::Minus5dBm;
    if (OutputPower0dBm->isChecked()) s.OutputPower = TOutputPower::Zero_dBm;
    s.DataRate = DataRate1->isChecked() ? TDataRate::Mbps1 : TDataRate::Kbps250;
    return s;
}

void TForm1::ShowSettings(const TRadioSettings& s) {
    // Edit fields first, in this order; each changed number field runs its
    // change check inside SetText, and a check's report ends only that check.
    RXChannel1PayloadLength->SetText(FromCore(s.RXChannel1PayloadLength));
    for (std::size_t i = 0; i < 5; ++i) RXChannel1Address[i]->SetText(FromCore(s.RXChannel1Address[i]));
    RXChannel2PayloadLength->SetText(FromCore(s.RXChannel2PayloadLength));
    for (std::size_t i = 0; i < 5; ++i) RXChannel2Address[i]->SetText(FromCore(s.RXChannel2Address[i]));
    AddressWidth->SetText(FromCore(s.AddressWidth));
    RFChannel->SetText(FromCore(s.RFChannel));

    // Then the choices; checking a radio button unchecks its group's others.
    (s.Shockburst ? CommunicationModeShockburst : CommunicationModeDirectMode)->setChecked(true);
    CommunicationModeTwoChannelReceiver->setChecked(s.TwoChannelReceiver);
    CRCOnOff->setChecked(s.CRCOnOff);
    (s.CRC16Bit ? CRC16Bit : CRC8Bit)->setChecked(true);
    (s.RX ? RX : TX)->setChecked(true);
    switch (s.CrystalFrequency) {
        case TCrystalFrequency::Mhz4:
            CrystalFrequency4Mhz->setChecked(true);
            break;
        case TCrystalFrequency::Mhz8:
            CrystalFrequency8Mhz->setChecked(true);
            break;
        case TCrystalFrequency::Mhz12:
            CrystalFrequency12Mhz->setChecked(true);
            break;
        case TCrystalFrequency::Mhz16:
            CrystalFrequency16Mhz->setChecked(true);
            break;
        case TCrystalFrequency::Mhz20:
            CrystalFrequency20Mhz->setChecked(true);
            break;
    }
    switch (s.OutputPower) {
        case TOutputPower::Minus20dBm:
            OutputPower_20dBm->setChecked(true);
            break;
        case TOutputPower::Minus10dBm:
            OutputPower_10dBm->setChecked(true);
            break;
        case TOutputPower::Minus5dBm:
            OutputPower_5dBm->setChecked(true);
            break;
        case TOutputPower::Zero_dBm:
            OutputPower0dBm->setChecked(true);
            break;
    }
    (s.DataRate == TDataRate::Mbps1 ? DataRate1 : DataRate250)->setChecked(true);
}

void TForm1::GenerateCodeClick() {
    // A conversion error leaves the boxes and the channel byte as they were.
    const TConfigWord word = BuildConfigWord(ReadSettings());
    ByteCode->setText(FromCore(word.ByteCode));
    ByteCode->setCursorPosition(0);  // show the word from its first byte
    Memo2->Clear();
    Memo2->AddLine(FromCore(word.CArray));
    ChannelByte_ = word.ChannelByte;
}

void TForm1::Button1Click() {
    const std::optional<QString> path = SaveDialog2_.Execute(platform_);
    if (!path) return;
    GenerateCodeClick();  // the file carries the word of the current settings
    WriteIncludeFile(ToFileName(*path), ReadSettings(), ToCore(Memo2->Text()), ChannelByte_);
}

void TForm1::File_NewClick() {
    ShowSettings(TRadioSettings{});
    Memo2->Clear();
    ByteCode->setText(QString());
}

void TForm1::File_SaveClick() {
    const std::optional<QString> path = SaveDialog1_.Execute(platform_);
    if (!path) return;
    SaveConfiguration(ReadSettings(), ToFileName(*path));
}

void TForm1::File_OpenClick() {
    const std::optional<QString> path = OpenDialog1_.Execute(platform_);
    if (!path) return;
    OpenConfiguration(*path);
}

void TForm1::OpenConfiguration(const QString& path) {
    TRadioSettings settings = ReadSettings();
    // A file that cannot be read throws here, before anything is shown.
    LoadConfiguration(ToFileName(path), settings);
    ShowSettings(settings);
}

void TForm1::OpenConfigurationLater(const QString& path) {
    QTimer::singleShot(0, this, [this, path] { Run([&] { OpenConfiguration(path); }); });
}

void TForm1::File_ExitClick() {
    QCoreApplication::quit();
}

void TForm1::Checkforupdates1Click() {
    platform_.OpenUrl(QUrl(WebsiteUrl()));
}

void TForm1::NumberFieldChange(TLimitedEdit* field, TSettingId kind) {
    if (CheckNumberField(kind, ToCore(field->text())) != TFieldCheck::OutOfRange) return;
    platform_.ShowError(kWindowCaption, QString::fromLatin1(FieldLimit(kind).Message));
    field->SetText(QStringLiteral("0"));  // runs this check again, on "0"
}

void TForm1::NumberFieldExit(TLimitedEdit* field) {
    if (field->text().isEmpty()) field->SetText(QStringLiteral("0"));
}

void TForm1::RXChannel1PayloadLengthChange() {
    NumberFieldChange(RXChannel1PayloadLength, TSettingId::Ch1Payload);
}
void TForm1::RXChannel1PayloadLengthExit() {
    NumberFieldExit(RXChannel1PayloadLength);
}
void TForm1::RXChannel2PayloadLengthChange() {
    NumberFieldChange(RXChannel2PayloadLength, TSettingId::Ch2Payload);
}
void TForm1::RXChannel2PayloadLengthExit() {
    NumberFieldExit(RXChannel2PayloadLength);
}
void TForm1::AddressWidthChange() {
    NumberFieldChange(AddressWidth, TSettingId::AddressWidth);
}
void TForm1::AddressWidthExit() {
    NumberFieldExit(AddressWidth);
}
void TForm1::RFChannelChange() {
    NumberFieldChange(RFChannel, TSettingId::RFChannel);
}
void TForm1::RFChannelExit() {
    NumberFieldExit(RFChannel);
}

}  // namespace nrf::ui
