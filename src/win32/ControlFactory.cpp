#include "ControlFactory.h"

// After windows.h (ControlFactory.h), which it needs.
#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "DesignScale.h"
#include "WideText.h"

namespace nrf::win32 {

namespace {

using nrf::form::MainForm;
using nrf::form::TControlKind;
using nrf::form::TControlRow;
using nrf::form::TLook;

constexpr const char* kClientArea = "ClientArea";
// Design pixels between a push button's caption and each side of it: the
// frame Windows draws (2) and a gap that keeps the text off it.
constexpr int kButtonTextMargin = 4;

// Every kind named, so that the compiler asks for a new kind's class
// (-Wswitch) instead of making it a button.
const wchar_t* WindowClassOf(TControlKind kind) {
    switch (kind) {
        case TControlKind::Label:
            return L"STATIC";
        case TControlKind::Edit:
        case TControlKind::Memo:
            return L"EDIT";
        case TControlKind::Group:
        case TControlKind::RadioButton:
        case TControlKind::CheckBox:
        case TControlKind::Button:
            return L"BUTTON";
    }
    return L"BUTTON";
}

DWORD StyleOf(const TControlRow& row, bool defaultButton) {
    const DWORD child = WS_CHILD | WS_VISIBLE;
    switch (row.Kind) {
        case TControlKind::Group:
            return child | WS_GROUP | BS_GROUPBOX;
        case TControlKind::Label:
            // The labels in the group boxes centre their one line vertically.
            // A grey label draws itself (WM_DRAWITEM): Wine's right-aligned
            // static puts the text's last column on its edge and cuts it.
            return child |
                   (row.Look == TLook::GreyRight ? SS_OWNERDRAW : SS_NOPREFIX | SS_LEFT | SS_CENTERIMAGE);
        case TControlKind::Edit:
            return child | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL;
        case TControlKind::Memo:
            return child | WS_GROUP | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
        case TControlKind::RadioButton:
            return child | BS_AUTORADIOBUTTON;  // WS_GROUP and WS_TABSTOP: CreateControls
        case TControlKind::CheckBox:
            return child | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX;
        case TControlKind::Button:
            // BS_NOTIFY: the window learns when a button takes the focus,
            // which makes it the one Enter clicks.
            return child | WS_GROUP | WS_TABSTOP | BS_NOTIFY |
                   (defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    }
    return child;
}

HFONT DesignFont(const wchar_t* face, BYTE charset, UINT dpi) {
    // 8 point: 11 pixels high at 96 dots per inch.
    return ::CreateFontW(-::MulDiv(8, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                         charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, face);
}

int TextExtent(HWND control, HFONT font, const std::wstring& text) {
    HDC dc = ::GetDC(control);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return extent.cx;
}

void FitCaption(const TControl& control, UINT dpi, TControlFonts& fonts) {
    // A push button's caption keeps clear of the button's frame. Where the
    // design font is too wide for it (Wine's Tahoma makes "Generate C
    // include file ..." 135 pixels, the button is 137), the caption keeps
    // the design's 8 point height in narrower letters.
    if (control.Row->Kind != TControlKind::Button) return;
    const int room = ScaleForDpi(control.Row->Place.Width, dpi) - 2 * ScaleForDpi(kButtonTextMargin, dpi);
    const std::wstring text = WindowText(control.Window);
    if (TextExtent(control.Window, fonts.Design, text) <= room) return;
    LOGFONTW design{};
    ::GetObjectW(fonts.Design, sizeof design, &design);
    HDC dc = ::GetDC(control.Window);
    HGDIOBJ old = ::SelectObject(dc, fonts.Design);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(control.Window, dc);
    for (LONG width = metrics.tmAveCharWidth - 1; width > 0; --width) {
        LOGFONTW narrow = design;
        narrow.lfWidth = width;
        HFONT font = ::CreateFontIndirectW(&narrow);
        if (TextExtent(control.Window, font, text) <= room || width == 1) {
            fonts.Captions.push_back(font);
            ::SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
            return;
        }
        ::DeleteObject(font);
    }
}

}  // namespace

bool IsEdit(const TControlRow& row) {
    return row.Kind == TControlKind::Edit || row.Kind == TControlKind::Memo;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::vector<TControl> CreateControls(HWND window) {
    // The dialog manager walks the tab stops in this order.
    const std::vector<const TControlRow*> order = nrf::form::CreationOrder(MainForm());
    const std::vector<TControlRow>& rows = MainForm().Controls;
    std::vector<TControl> controls;
    const TControlRow* previous = nullptr;
    for (const TControlRow* row : order) {
        DWORD style = StyleOf(*row, row->Id == MainForm().DefaultButton);
        // A radio group runs from its first radio button to the next control
        // that is no radio button of the same group box.
        if (row->Kind == TControlKind::RadioButton &&
            (previous == nullptr || previous->Kind != TControlKind::RadioButton ||
             previous->Parent != row->Parent))
            style |= WS_GROUP;
        const DWORD exStyle = IsEdit(*row) ? WS_EX_CLIENTEDGE : 0;
        const std::wstring text =
            IsEdit(*row) ? FieldTextToWide(nrf::form::DesignText(*row)) : Widen(row->Caption);
        const auto id = static_cast<WORD>(kFirstControlId + (row - rows.data()));
        HWND control = ::CreateWindowExW(
            exStyle, WindowClassOf(row->Kind), text.c_str(), style, 0, 0, 0, 0, window,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
            reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
        if (control == nullptr) throw std::runtime_error("cannot create the control " + row->Id);
        int left = row->Place.Left;
        int top = row->Place.Top;
        if (row->Parent != kClientArea) {
            const TControlRow* group = nrf::form::FindControl(row->Parent);
            left += group->Place.Left;
            top += group->Place.Top;
        }
        controls.push_back({row, control, left, top});
        if (IsEdit(*row)) ::SendMessageW(control, EM_SETLIMITTEXT, static_cast<WPARAM>(row->Limit), 0);
        if (nrf::form::DesignChecked(*row)) ::SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
        previous = row;
    }
    for (const TControl& control : controls)
        if (control.Row->Kind == TControlKind::RadioButton) UpdateTabStops(controls, control.Row->Parent);
    return controls;
}

void UpdateTabStops(const std::vector<TControl>& controls, const std::string& group) {
    for (const TControl& control : controls) {
        if (control.Row->Kind != TControlKind::RadioButton || control.Row->Parent != group) continue;
        LONG_PTR style = ::GetWindowLongPtrW(control.Window, GWL_STYLE);
        const bool checked = ::SendMessageW(control.Window, BM_GETCHECK, 0, 0) == BST_CHECKED;
        style = checked ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        ::SetWindowLongPtrW(control.Window, GWL_STYLE, style);
    }
}

TControlFonts CreateFonts(UINT dpi) {
    TControlFonts fonts;
    fonts.Design = DesignFont(L"Tahoma", DEFAULT_CHARSET, dpi);
    fonts.Arial = DesignFont(L"Arial", ANSI_CHARSET, dpi);
    return fonts;
}

void DeleteFonts(const TControlFonts& fonts) {
    if (fonts.Design != nullptr) ::DeleteObject(fonts.Design);
    if (fonts.Arial != nullptr) ::DeleteObject(fonts.Arial);
    for (HFONT font : fonts.Captions) ::DeleteObject(font);
}

void PlaceControl(const TControl& control, UINT dpi, TControlFonts& fonts) {
    const nrf::form::TPlace& place = control.Row->Place;
    ::SetWindowPos(control.Window, nullptr, ScaleForDpi(control.Left, dpi), ScaleForDpi(control.Top, dpi),
                   ScaleForDpi(place.Width, dpi), ScaleForDpi(place.Height, dpi),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    HFONT font = control.Row->Look == TLook::Arial ? fonts.Arial : fonts.Design;
    ::SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (IsEdit(*control.Row)) {
        // Narrow margins, as the design's fields are narrow: "010" in 25
        // pixels; none in the fields without a typed limit, so that the
        // word's 45 characters fit 233.
        const auto margin = static_cast<WORD>(control.Row->Limit > 0 ? ScaleForDpi(1, dpi) : 0);
        ::SendMessageW(control.Window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                       MAKELPARAM(margin, margin));
    }
    FitCaption(control, dpi, fonts);
}

HWND CreateToolTips(HWND window, HINSTANCE instance, const std::vector<TControl>& controls) {
    // One tool for each control that the description gives a tip, with the
    // tip's text; the tooltip window watches the control's mouse messages.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
    HWND toolTips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
    if (toolTips == nullptr) return nullptr;
    for (const TControl& control : controls) {
        if (control.Row->ToolTip.empty()) continue;
        std::wstring text = Widen(control.Row->ToolTip);
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(control.Window);
        tool.lpszText = text.data();  // copied by the tooltip window
        ::SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // Long tips show long enough to be read.
    ::SendMessageW(toolTips, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(30000, 0));
    return toolTips;
}

void WrapToolTips(HWND toolTips) {
    // Wrapped at about 64 characters a line, as the Qt window wraps them;
    // the texts' own line breaks stay.
    if (toolTips == nullptr) return;
    HDC dc = ::GetDC(toolTips);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(toolTips, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(toolTips, dc);
    ::SendMessageW(toolTips, TTM_SETMAXTIPWIDTH, 0,
                   static_cast<LPARAM>(64 * std::max(1L, metrics.tmAveCharWidth)));
}

}  // namespace nrf::win32
