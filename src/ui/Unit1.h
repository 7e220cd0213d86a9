#pragma once
// TForm1, the program's one window: every setting of the nRF2401
// configuration word, the two result boxes, the menu and the handlers.

#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "FileDialog.h"
#include "word/FieldChecks.h"
#include "word/RadioSettings.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace nrf::ui {

class IPlatform;
class TLimitedEdit;
class TMemo;
class TFocusExitWatcher;
class TDefaultButton;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The platform answers the boxes and dialogs; it must outlive the window.
    explicit TForm1(IPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    TRadioSettings ReadSettings() const;
    void ShowSettings(const TRadioSettings& settings);

    std::uint16_t ChannelByte() const noexcept { return ChannelByte_; }
    const TFileDialog& SaveDialog1() const noexcept { return SaveDialog1_; }
    const TFileDialog& OpenDialog1() const noexcept { return OpenDialog1_; }
    const TFileDialog& SaveDialog2() const noexcept { return SaveDialog2_; }

    // Event handlers, named after control and event. The click handlers
    // raise the core's errors; the signals reach them through the guard.
    void FormCreate();
    void GenerateCodeClick();
    void Button1Click();
    void File_NewClick();
    void File_SaveClick();
    void File_OpenClick();
    void File_ExitClick();
    void Checkforupdates1Click();
    void RXChannel1PayloadLengthChange();
    void RXChannel1PayloadLengthExit();
    void RXChannel2PayloadLengthChange();
    void RXChannel2PayloadLengthExit();
    void AddressWidthChange();
    void AddressWidthExit();
    void RFChannelChange();
    void RFChannelExit();

    // The controls, named as in the design.
    QGroupBox* RXChannel1 = nullptr;
    QGroupBox* RXChannel2 = nullptr;
    QGroupBox* AddressANDChannel = nullptr;
    QGroupBox* CommunicationMode = nullptr;
    QGroupBox* CRC = nullptr;
    QGroupBox* DataRate = nullptr;
    QGroupBox* CrystalFrequency = nullptr;
    QGroupBox* RadioDirection = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* OutputPower = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* GenerateCode = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* VersionInfo = nullptr;
    QLabel* Label4 = nullptr;

    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    TLimitedEdit* RXChannel1PayloadLength = nullptr;
    TLimitedEdit* RXChannel1Address[5] = {};
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    TLimitedEdit* RXChannel2PayloadLength = nullptr;
    TLimitedEdit* RXChannel2Address[5] = {};
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    TLimitedEdit* AddressWidth = nullptr;
    TLimitedEdit* RFChannel = nullptr;

    QRadioButton* CommunicationModeShockburst = nullptr;
    QRadioButton* CommunicationModeDirectMode = nullptr;
    QCheckBox* CommunicationModeTwoChannelReceiver = nullptr;
    QCheckBox* CRCOnOff = nullptr;
    QRadioButton* CRC8Bit = nullptr;
    QRadioButton* CRC16Bit = nullptr;
    QRadioButton* DataRate250 = nullptr;
    QRadioButton* DataRate1 = nullptr;
    QRadioButton* CrystalFrequency4Mhz = nullptr;
    QRadioButton* CrystalFrequency8Mhz = nullptr;
    QRadioButton* CrystalFrequency12Mhz = nullptr;
    QRadioButton* CrystalFrequency16Mhz = nullptr;
    QRadioButton* CrystalFrequency20Mhz = nullptr;
    QRadioButton* RX = nullptr;
    QRadioButton* TX = nullptr;
    QRadioButton* OutputPower_20dBm = nullptr;
    QRadioButton* OutputPower_10dBm = nullptr;
    QRadioButton* OutputPower_5dBm = nullptr;
    QRadioButton* OutputPower0dBm = nullptr;

    QLineEdit* ByteCode = nullptr;
    TMemo* Memo2 = nullptr;

    QMenu* File1 = nullptr;
    QAction* File_New = nullptr;
    QAction* N2 = nullptr;
    QAction* File_Save = nullptr;
    QAction* File_Open = nullptr;
    QAction* N1 = nullptr;
    QAction* File_Exit = nullptr;
    QAction* Checkforupdates1 = nullptr;

private:
    void CreateControls();
    void CreateMenu();
    void SetTabOrder();
    void SetToolTips();
    void ConnectHandlers();

    // A handler run by Qt: errors go to the top-level report, not further.
    template <class Handler>
    void Run(Handler&& handler);

    void NumberFieldChange(TLimitedEdit* field, TSettingId kind);
    void NumberFieldExit(TLimitedEdit* field);

    IPlatform& platform_;
    std::uint16_t ChannelByte_ = 0;
    TFileDialog SaveDialog1_;
    TFileDialog OpenDialog1_;
    TFileDialog SaveDialog2_;
    TFocusExitWatcher* focusExit_ = nullptr;
    TDefaultButton* defaultButton_ = nullptr;
};

}  // namespace nrf::ui
