#include "FormWindow.h"

// After windows.h (FormWindow.h), which it needs.
#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "DesignScale.h"
#include "MainMenu.h"
#include "WideText.h"

namespace nrf::win32 {

namespace {

using nrf::form::MainForm;
using nrf::form::TControlKind;
using nrf::form::TControlRow;
using nrf::form::TLook;

constexpr wchar_t kClassName[] = L"Nrf2401ConfigForm";
constexpr const char* kClientArea = "ClientArea";
constexpr WORD kFirstControlId = 100;
constexpr int kIconResource = 1;  // the program's icon, when it carries one
constexpr UINT kWmDpiChanged = 0x02E0;
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr int kGreyLabelMargin =
    3;  // design pixels after a grey label's text; its last letter reaches a pixel past its width
// Design pixels between a push button's caption and each side of it: the
// frame Windows draws (2) and a gap that keeps the text off it.
constexpr int kButtonTextMargin = 4;

bool IsEdit(const TControlRow& row) {
    return row.Kind == TControlKind::Edit || row.Kind == TControlKind::Memo;
}

const wchar_t* WindowClassOf(TControlKind kind) {
    switch (kind) {
        case TControlKind::Label:
            return L"STATIC";
        case TControlKind::Edit:
        case TControlKind::Memo:
            return L"EDIT";
        default:
            return L"BUTTON";
    }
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

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HFONT DesignFont(const wchar_t* face, BYTE charset, UINT dpi) {
    // 8 point: 11 pixels high at 96 dots per inch.
    return ::CreateFontW(-::MulDiv(8, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                         charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, face);
}

ATOM RegisterFormClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    return ::RegisterClassExW(&windowClass);
}

}  // namespace

TFormWindow::TFormWindow(HINSTANCE instance, UINT dpi) {
    static const ATOM registered = RegisterFormClass(instance, &TFormWindow::WindowProc);
    if (registered == 0) throw std::runtime_error("cannot register the window class");
    dpi_ = dpi != 0 ? dpi : ScreenDpi();
    menu_ = CreateMainMenu(MainForm());
    // No WS_CLIPCHILDREN: a group box draws only its frame and caption, and
    // the window's background must show through it.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const RECT outer = WindowRectForClient(Scale(MainForm().ClientWidth), Scale(MainForm().ClientHeight),
                                           style, 0, !MainForm().Menu.empty(), dpi_);
    window_ = ::CreateWindowExW(0, kClassName, Widen(MainForm().Caption).c_str(), style, CW_USEDEFAULT,
                                CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                menu_, instance, this);
    if (window_ == nullptr) {
        ::DestroyMenu(menu_);
        throw std::runtime_error("cannot create the main window");
    }
    std::vector<ACCEL> accels = Accelerators(MainForm());
    accelerators_ = ::CreateAcceleratorTableW(accels.data(), static_cast<int>(accels.size()));
    CreateControls();
    CreateToolTips(instance);
    if (dpi == 0) dpi_ = ScreenDpi(window_);
    Layout(dpi_);
    ::DragAcceptFiles(window_, TRUE);
}

TFormWindow::~TFormWindow() {
    HWND window = window_;
    window_ = nullptr;  // a destruction of ours, not the user's closing
    if (window != nullptr && ::IsWindow(window)) ::DestroyWindow(window);
    if (accelerators_ != nullptr) ::DestroyAcceleratorTable(accelerators_);
    if (font_ != nullptr) ::DeleteObject(font_);
    if (arialFont_ != nullptr) ::DeleteObject(arialFont_);
    for (HFONT font : captionFonts_) ::DeleteObject(font);
}

void TFormWindow::CreateControls() {
    // The dialog manager walks the tab stops in this order.
    const std::vector<const TControlRow*> order = nrf::form::CreationOrder(MainForm());
    const std::vector<TControlRow>& rows = MainForm().Controls;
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
            exStyle, WindowClassOf(row->Kind), text.c_str(), style, 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
            reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
        if (control == nullptr) throw std::runtime_error("cannot create the control " + row->Id);
        int left = row->Place.Left;
        int top = row->Place.Top;
        if (row->Parent != kClientArea) {
            const TControlRow* group = nrf::form::FindControl(row->Parent);
            left += group->Place.Left;
            top += group->Place.Top;
        }
        controls_.push_back({row, control, left, top});
        if (IsEdit(*row)) ::SendMessageW(control, EM_SETLIMITTEXT, static_cast<WPARAM>(row->Limit), 0);
        if (nrf::form::DesignChecked(*row)) ::SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
        previous = row;
    }
    for (const TControl& control : controls_)
        if (control.Row->Kind == TControlKind::RadioButton) UpdateTabStops(control.Row->Parent);
}

void TFormWindow::CreateToolTips(HINSTANCE instance) {
    // One tool for each control that the description gives a tip, with the
    // tip's text; the tooltip window watches the control's mouse messages.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
    toolTips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
    if (toolTips_ == nullptr) return;  // the window works without its tips
    for (const TControl& control : controls_) {
        if (control.Row->ToolTip.empty()) continue;
        std::wstring text = Widen(control.Row->ToolTip);
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(control.Window);
        tool.lpszText = text.data();  // copied by the tooltip window
        ::SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // Long tips show long enough to be read.
    ::SendMessageW(toolTips_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(30000, 0));
}

void TFormWindow::WrapToolTips() {
    // Wrapped at about 64 characters a line, as the Qt window wraps them;
    // the texts' own line breaks stay.
    if (toolTips_ == nullptr) return;
    HDC dc = ::GetDC(toolTips_);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(toolTips_, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(toolTips_, dc);
    ::SendMessageW(toolTips_, TTM_SETMAXTIPWIDTH, 0,
                   static_cast<LPARAM>(64 * std::max(1L, metrics.tmAveCharWidth)));
}

void TFormWindow::Layout(UINT dpi) {
    dpi_ = dpi;
    HFONT oldFont = font_;
    HFONT oldArial = arialFont_;
    std::vector<HFONT> oldCaptionFonts;
    oldCaptionFonts.swap(captionFonts_);
    font_ = DesignFont(L"Tahoma", DEFAULT_CHARSET, dpi_);
    arialFont_ = DesignFont(L"Arial", ANSI_CHARSET, dpi_);
    for (const TControl& control : controls_) {
        const nrf::form::TPlace& place = control.Row->Place;
        ::SetWindowPos(control.Window, nullptr, Scale(control.Left), Scale(control.Top), Scale(place.Width),
                       Scale(place.Height), SWP_NOZORDER | SWP_NOACTIVATE);
        HFONT font = control.Row->Look == TLook::Arial ? arialFont_ : font_;
        ::SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        if (IsEdit(*control.Row)) {
            // Narrow margins, as the design's fields are narrow: "010" in 25
            // pixels; none in the fields without a typed limit, so that the
            // word's 45 characters fit 233.
            const auto margin = static_cast<WORD>(control.Row->Limit > 0 ? Scale(1) : 0);
            ::SendMessageW(control.Window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                           MAKELPARAM(margin, margin));
        }
        FitCaption(control);
    }
    FitClientArea();
    WrapToolTips();
    if (oldFont != nullptr) ::DeleteObject(oldFont);
    if (oldArial != nullptr) ::DeleteObject(oldArial);
    for (HFONT font : oldCaptionFonts) ::DeleteObject(font);
}

void TFormWindow::FitClientArea() {
    // The frame and the menu bar are as high as the system makes them,
    // which the estimate from the style may miss (a menu bar at another
    // dots per inch, or wrapped): the client area is measured and the
    // window corrected by the difference.
    RECT client{};
    RECT outer{};
    ::GetClientRect(window_, &client);
    ::GetWindowRect(window_, &outer);
    const int dx = Scale(MainForm().ClientWidth) - client.right;
    const int dy = Scale(MainForm().ClientHeight) - client.bottom;
    if (dx == 0 && dy == 0) return;
    ::SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

int TextExtent(HWND control, HFONT font, const std::wstring& text) {
    HDC dc = ::GetDC(control);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return extent.cx;
}

}  // namespace

void TFormWindow::FitCaption(const TControl& control) {
    // A push button's caption keeps clear of the button's frame. Where the
    // design font is too wide for it (Wine's Tahoma makes "Generate C
    // include file ..." 135 pixels, the button is 137), the caption keeps
    // the design's 8 point height in narrower letters.
    if (control.Row->Kind != TControlKind::Button) return;
    const int room = Scale(control.Row->Place.Width) - 2 * Scale(kButtonTextMargin);
    const std::wstring text = WindowText(control.Window);
    if (TextExtent(control.Window, font_, text) <= room) return;
    LOGFONTW design{};
    ::GetObjectW(font_, sizeof design, &design);
    HDC dc = ::GetDC(control.Window);
    HGDIOBJ old = ::SelectObject(dc, font_);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(control.Window, dc);
    for (LONG width = metrics.tmAveCharWidth - 1; width > 0; --width) {
        LOGFONTW narrow = design;
        narrow.lfWidth = width;
        HFONT font = ::CreateFontIndirectW(&narrow);
        if (TextExtent(control.Window, font, text) <= room || width == 1) {
            captionFonts_.push_back(font);
            ::SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
            return;
        }
        ::DeleteObject(font);
    }
}

int TFormWindow::Scale(int designPixels) const {
    return ScaleForDpi(designPixels, dpi_);
}

void TFormWindow::Show(int showCommand) {
    RECT rect{};
    ::GetWindowRect(window_, &rect);
    RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    ::SetWindowPos(window_, nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
                   work.top + std::max(0L, (work.bottom - work.top - height) / 2), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::ShowWindow(window_, showCommand);
    ::UpdateWindow(window_);
}

bool TFormWindow::PreTranslate(MSG& msg) {
    if (window_ == nullptr || (msg.hwnd != window_ && !::IsChild(window_, msg.hwnd))) return false;
    // Windows enters the menu bar when Alt is let go with no other key
    // pressed since it went down. A key taken by the accelerator table never
    // reaches the default window procedure, which would then take the
    // release of Alt for Alt alone (Wine does): Alt's release after an
    // accelerator is not handed on.
    if ((msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) && msg.wParam == VK_MENU && altTookKey_) {
        altTookKey_ = false;
        return true;
    }
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_MENU) altTookKey_ = false;
    if (accelerators_ != nullptr && ::TranslateAcceleratorW(window_, accelerators_, &msg)) {
        if (msg.message == WM_SYSKEYDOWN) altTookKey_ = true;
        return true;
    }
    if (msg.message == WM_CHAR && RunAccessKey(static_cast<wchar_t>(msg.wParam))) return true;
    return ::IsDialogMessageW(window_, &msg) != FALSE;
}

bool TFormWindow::RunAccessKey(wchar_t key) {
    // A letter alone on a button, radio button or check box is the access
    // key of a button of the window. The dialog manager would click that
    // button, which takes the focus; the command runs where the focus is.
    if (presenter_ == nullptr || key > 0x7F) return false;
    HWND focus = ::GetFocus();
    const TControl* focused = nullptr;
    for (const TControl& control : controls_)
        if (control.Window == focus) focused = &control;
    if (focused == nullptr) return false;
    const TControlKind kind = focused->Row->Kind;
    if (kind != TControlKind::Button && kind != TControlKind::RadioButton && kind != TControlKind::CheckBox)
        return false;
    const char letter = static_cast<char>(key >= L'a' && key <= L'z' ? key - L'a' + L'A' : key);
    const nrf::form::TCommand command = nrf::form::AccessKeyCommand(MainForm(), letter);
    if (command == nrf::form::TCommand::None) return false;
    presenter_->Run(command);
    return true;
}

HWND TFormWindow::Control(std::string_view id) const {
    for (const TControl& control : controls_)
        if (control.Row->Id == id) return control.Window;
    return nullptr;
}

const TFormWindow::TControl& TFormWindow::At(std::string_view id) const {
    for (const TControl& control : controls_)
        if (control.Row->Id == id) return control;
    throw std::out_of_range("no control " + std::string(id));
}

const TFormWindow::TControl* TFormWindow::ById(WORD id) const {
    const std::size_t index = static_cast<std::size_t>(id) - kFirstControlId;
    if (id < kFirstControlId || index >= MainForm().Controls.size()) return nullptr;
    const TControlRow* row = &MainForm().Controls[index];
    for (const TControl& control : controls_)
        if (control.Row == row) return &control;
    return nullptr;
}

std::string TFormWindow::Text(std::string_view id) const {
    const TControl& control = At(id);
    const std::wstring text = WindowText(control.Window);
    return IsEdit(*control.Row) ? WideToFieldText(text) : Narrow(text);
}

void TFormWindow::SetText(std::string_view id, const std::string& text) {
    const TControl& control = At(id);
    if (Text(id) == text) return;
    const std::wstring wide = IsEdit(*control.Row) ? FieldTextToWide(text) : Widen(text);
    const bool outer = settingText_;
    settingText_ = true;  // whether the control reports it or not, the change is delivered once, below
    ::SendMessageW(control.Window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    // The caret at the start, as Windows puts it: a narrow field shows the
    // beginning of its text, not its end.
    if (control.Row->Kind == TControlKind::Edit) ::SendMessageW(control.Window, EM_SETSEL, 0, 0);
    settingText_ = outer;
    if (IsEdit(*control.Row) && presenter_ != nullptr) presenter_->FieldChanged(control.Row->Id);
}

bool TFormWindow::Checked(std::string_view id) const {
    return ::SendMessageW(At(id).Window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TFormWindow::SetChecked(std::string_view id, bool checked) {
    const TControl& control = At(id);
    const bool radio = control.Row->Kind == TControlKind::RadioButton;
    if (radio && checked) {
        for (const TControl& other : controls_)
            if (other.Row->Kind == TControlKind::RadioButton && other.Row->Parent == control.Row->Parent &&
                other.Window != control.Window)
                ::SendMessageW(other.Window, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    ::SendMessageW(control.Window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (radio) UpdateTabStops(control.Row->Parent);
}

void TFormWindow::Focus(std::string_view id) {
    ::SetFocus(At(id).Window);
}

void TFormWindow::SelectAll(std::string_view id) {
    ::SendMessageW(At(id).Window, EM_SETSEL, 0, -1);
}

void TFormWindow::UpdateTabStops(const std::string& group) {
    for (const TControl& control : controls_) {
        if (control.Row->Kind != TControlKind::RadioButton || control.Row->Parent != group) continue;
        LONG_PTR style = ::GetWindowLongPtrW(control.Window, GWL_STYLE);
        const bool checked = ::SendMessageW(control.Window, BM_GETCHECK, 0, 0) == BST_CHECKED;
        style = checked ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        ::SetWindowLongPtrW(control.Window, GWL_STYLE, style);
    }
}

void TFormWindow::OnCommand(WORD id, WORD code, HWND from) {
    const TControl* control = ById(id);
    if (control == nullptr || presenter_ == nullptr) return;
    const TControlRow& row = *control->Row;
    switch (row.Kind) {
        case TControlKind::Edit:
        case TControlKind::Memo:
            if (code == EN_CHANGE && !settingText_) {
                presenter_->FieldChanged(row.Id);
            } else if (code == EN_KILLFOCUS) {
                // Left for another control of the window: not for a message
                // box, a file dialog or another program.
                HWND now = ::GetFocus();
                if (now != nullptr && now != from && ::GetParent(now) == window_)
                    presenter_->FieldExited(row.Id);
            }
            break;
        case TControlKind::Button:
            if (code == BN_CLICKED) presenter_->Run(row.Command);
            if (code == BN_SETFOCUS || code == BN_KILLFOCUS) ShowDefaultButton();
            break;
        case TControlKind::RadioButton:
            if (code == BN_CLICKED) UpdateTabStops(row.Parent);
            break;
        default:
            break;
    }
}

HWND TFormWindow::DefaultButton() const {
    HWND focus = ::GetFocus();
    for (const TControl& control : controls_)
        if (control.Window == focus && control.Row->Kind == TControlKind::Button) return focus;
    return Control(MainForm().DefaultButton);
}

void TFormWindow::ShowDefaultButton() {
    HWND button = DefaultButton();
    for (const TControl& control : controls_) {
        if (control.Row->Kind != TControlKind::Button) continue;
        const LONG_PTR style = control.Window == button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((::GetWindowLongPtrW(control.Window, GWL_STYLE) & BS_TYPEMASK) != style)
            ::SendMessageW(control.Window, BM_SETSTYLE, static_cast<WPARAM>(style | BS_NOTIFY), TRUE);
    }
}

void TFormWindow::OnDropFiles(HDROP drop) {
    // One file at a time, as the window opens one; handed on once the drop
    // is over, so that the file manager does not wait for a box.
    std::wstring path;
    if (::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
        path.resize(::DragQueryFileW(drop, 0, nullptr, 0) + 1);
        path.resize(::DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size())));
    }
    ::DragFinish(drop);
    if (!path.empty() && presenter_ != nullptr) presenter_->OpenFile(Narrow(path));
}

LRESULT CALLBACK TFormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TFormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TFormWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || (self->window_ != window && message != WM_DESTROY))
        return ::DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT TFormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_;
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0) {
                OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            } else if (const auto command = CommandOfId(LOWORD(wParam)); command && presenter_ != nullptr) {
                presenter_->Run(*command);  // a menu item or a key
            }
            return 0;
        case DM_GETDEFID:
            // Enter in a control that leaves it unused clicks the default
            // button; on a button, that button.
            return MAKELRESULT(::GetDlgCtrlID(DefaultButton()), DC_HASDEFID);
        case WM_NEXTDLGCTL: {
            // Tab and Shift+Tab as a dialog walks them; an edit field's text
            // is selected on arrival, so that typing replaces it.
            HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                       : ::GetNextDlgTabItem(window, ::GetFocus(), wParam != 0);
            if (next != nullptr) {
                if (::SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                    ::SendMessageW(next, EM_SETSEL, 0, -1);
                ::SetFocus(next);
            }
            return 0;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlType != ODT_STATIC) break;
            // Grey, right-aligned in the label's whole design width, a
            // pixel short of its edge.
            ::FillRect(item->hDC, &item->rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
            const std::wstring text = WindowText(item->hwndItem);
            HGDIOBJ old = ::SelectObject(
                item->hDC, reinterpret_cast<HGDIOBJ>(::SendMessageW(item->hwndItem, WM_GETFONT, 0, 0)));
            ::SetTextColor(item->hDC, kGrey);
            ::SetBkMode(item->hDC, TRANSPARENT);
            RECT rect = item->rcItem;
            rect.right -= Scale(kGreyLabelMargin);
            ::DrawTextW(item->hDC, text.c_str(), static_cast<int>(text.size()), &rect,
                        DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            ::SelectObject(item->hDC, old);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            for (const TControl& control : controls_) {
                if (control.Window == reinterpret_cast<HWND>(lParam) &&
                    control.Row->Look == TLook::GreyRight) {
                    ::SetTextColor(dc, kGrey);
                    break;
                }
            }
            ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_ACTIVATE:
            // As a dialog does: the focus goes back where it was when the
            // window was left (for a message box, say).
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = ::GetFocus();
                if (focus != nullptr && ::GetParent(focus) == window) lastFocus_ = focus;
                return 0;
            }
            if (lastFocus_ != nullptr && ::IsWindow(lastFocus_)) {
                ::SetFocus(lastFocus_);
                return 0;
            }
            break;
        case WM_DROPFILES:
            OnDropFiles(reinterpret_cast<HDROP>(wParam));
            return 0;
        case kWmDpiChanged: {
            // Moved to a monitor of other dots per inch: Windows suggests the
            // place; the size is the design's at the new dots per inch.
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            ::SetWindowPos(window, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
            Layout(HIWORD(wParam));
            return 0;
        }
        case WM_CLOSE:
            ::DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            // Closed by the user (the close button, Alt+F4): the program ends.
            if (window_ != nullptr) {
                window_ = nullptr;
                ::PostQuitMessage(0);
            }
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace nrf::win32
