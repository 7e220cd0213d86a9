#pragma once
// The main window's behaviour, whatever toolkit draws it: the field checks
// on change and on leaving a field, Generate code, the include file, File >
// New, Open, Save and Exit, Website/Updates, the start-up field, and a file
// given on the command line or dropped onto the window. It reaches the
// controls through IFormView by the description's ids and the settings
// through the settings table, and the desktop through IPlatform.

#include <cstdint>
#include <string>
#include <string_view>

#include "FileDialog.h"
#include "FormDescription.h"
#include "FormFiles.h"
#include "FormView.h"
#include "Platform.h"
#include "word/RadioSettings.h"

namespace nrf::form {

class TFormPresenter {
public:
    // versionText: what the version label shows ("1.0.0.0", or empty when
    // the build carries no version); websiteUrl: what Website/Updates opens.
    // The view and the platform must outlive the presenter. Files on disk
    // (DesktopFiles, in nrfform_desktop).
    TFormPresenter(IFormView& view, IPlatform& platform, std::string versionText, std::string websiteUrl);
    // Save, Open and the include file through files, which must outlive the
    // presenter too.
    TFormPresenter(IFormView& view, IPlatform& platform, IFormFiles& files, std::string versionText,
                   std::string websiteUrl);

    // The window is up in its design state: the focus goes to the first
    // field in the tab order with its text selected, and FormCreate runs.
    void Start();
    // Fills the version label.
    void FormCreate();

    // The controls read into settings, and settings put into the controls
    // (edit fields first, in the settings table's order, so that every
    // changed number passes through its change check as typed text would;
    // then the choices). Neither raises.
    TRadioSettings ReadSettings() const;
    void ShowSettings(const TRadioSettings& settings);

    // Events of the rendered window. Errors go to the top-level report and
    // no further.
    void FieldChanged(std::string_view id) noexcept;  // an edit's text changed
    void FieldExited(std::string_view id) noexcept;   // the focus left an edit for another control
    void Run(TCommand command) noexcept;              // a button or menu item
    // File > Open configuration ... for a file named on the command line or
    // dropped onto the window.
    void OpenFile(const std::string& path) noexcept;

    // The handlers, named after control and event; they raise the core's
    // errors.
    void GenerateCodeClick();
    void Button1Click();
    void File_NewClick();
    void File_SaveClick();
    void File_OpenClick();
    void File_ExitClick();
    void Checkforupdates1Click();
    // File > Open configuration ... once a file is chosen: the current
    // settings overlaid with the file's and shown.
    void OpenConfiguration(const std::string& path);

    // The word's last byte of the last Generate code that worked; 0 before.
    std::uint16_t ChannelByte() const noexcept { return ChannelByte_; }
    const TFileDialog& SaveDialog1() const noexcept { return SaveDialog1_; }
    const TFileDialog& OpenDialog1() const noexcept { return OpenDialog1_; }
    const TFileDialog& SaveDialog2() const noexcept { return SaveDialog2_; }

private:
    void NumberFieldChange(const TControlRow& field);

    IFormView& view_;
    IPlatform& platform_;
    IFormFiles& files_;
    std::string versionText_;
    std::string websiteUrl_;
    std::uint16_t ChannelByte_ = 0;
    TFileDialog SaveDialog1_;
    TFileDialog OpenDialog1_;
    TFileDialog SaveDialog2_;
};

}  // namespace nrf::form
