#pragma once
// The main window on Windows: the description rendered with the standard
// Win32 controls, one child window for each row, at the design's places
// scaled for the monitor's dots per inch, in Tahoma 8 pt. It is the
// presenter's view (IFormView) and hands the controls' notifications to it:
// a changed edit text, an edit field left for another control, a button or
// menu item chosen, a file dropped. The behaviour is the presenter's; this
// class only draws and delivers; the controls are made from the rows in
// ControlFactory.cpp.
//
// Every control is a child of the window itself, group boxes included, in
// the Tab walk's order, so that the dialog manager (IsDialogMessageW) walks
// them as the design's tab orders say; a radio button is a tab stop only
// while it is checked.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ControlFactory.h"
#include "form/FormDescription.h"
#include "form/FormPresenter.h"
#include "form/FormView.h"

namespace nrf::win32 {

class TFormWindow final : public nrf::form::IFormView {
public:
    // Creates the window and its controls in their design state, hidden.
    // dpi: the dots per inch to lay it out for; 0 for the monitor's.
    explicit TFormWindow(HINSTANCE instance, UINT dpi = 0);
    ~TFormWindow() override;
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    // The presenter whose events the window runs; none while it is null.
    void Attach(nrf::form::TFormPresenter* presenter) noexcept { presenter_ = presenter; }

    // Centred on the screen, then shown.
    void Show(int showCommand);

    // The message loop's filter: the window's keys (shortcuts, Alt and an
    // access key, Tab, Enter for the default button). True when the message
    // was handled and must not be dispatched.
    bool PreTranslate(MSG& msg);

    HWND Handle() const noexcept { return window_; }
    // A control's window; nullptr for an unknown id.
    HWND Control(std::string_view id) const;
    UINT Dpi() const noexcept { return dpi_; }
    // The tooltip window that shows the controls' tips; nullptr without one.
    HWND ToolTips() const noexcept { return toolTips_; }
    // A design length in pixels at the window's dots per inch.
    int Scale(int designPixels) const;

    // IFormView
    std::string Text(std::string_view id) const override;
    void SetText(std::string_view id, const std::string& text) override;
    bool Checked(std::string_view id) const override;
    void SetChecked(std::string_view id, bool checked) override;
    void Focus(std::string_view id) override;
    void SelectAll(std::string_view id) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Layout(UINT dpi);
    void OnCommand(WORD id, WORD code, HWND from);
    void OnDropFiles(HDROP drop);
    void FitClientArea();
    // The button Enter clicks: the focused one, else the design's default;
    // shown with the default frame.
    HWND DefaultButton() const;
    void ShowDefaultButton();
    // A letter typed on a button-like control: the command of the button
    // whose access key it is, run without moving the focus.
    bool RunAccessKey(wchar_t key);
    const TControl& At(std::string_view id) const;
    const TControl* ById(WORD id) const;

    HWND window_ = nullptr;
    HMENU menu_ = nullptr;
    HWND toolTips_ = nullptr;
    HACCEL accelerators_ = nullptr;
    TControlFonts fonts_;
    UINT dpi_ = 96;
    std::vector<TControl> controls_;
    nrf::form::TFormPresenter* presenter_ = nullptr;
    bool settingText_ = false;  // our own WM_SETTEXT: its EN_CHANGE is not the user's
    HWND lastFocus_ = nullptr;  // given back when the window is active again
    bool altTookKey_ = false;   // an accelerator with Alt ran since Alt went down
};

}  // namespace nrf::win32
