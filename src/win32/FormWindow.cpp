#include "FormWindow.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ControlFactory.h"
#include "DesignScale.h"
#include "MainMenu.h"
#include "Painting.h"
#include "WideText.h"

namespace nrf::win32 {

namespace {

using nrf::form::MainForm;
using nrf::form::TControlKind;
using nrf::form::TControlRow;
using nrf::form::TLook;

constexpr wchar_t kClassName[] = L"Nrf2401ConfigForm";
constexpr int kIconResource = 1;  // the program's icon, when it carries one
constexpr UINT kWmDpiChanged = 0x02E0;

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
    controls_ = CreateControls(window_);
    toolTips_ = CreateToolTips(window_, instance, controls_);
    if (dpi == 0) dpi_ = ScreenDpi(window_);
    Layout(dpi_);
    ::DragAcceptFiles(window_, TRUE);
}

TFormWindow::~TFormWindow() {
    HWND window = window_;
    window_ = nullptr;  // a destruction of ours, not the user's closing
    if (window != nullptr && ::IsWindow(window)) ::DestroyWindow(window);
    if (accelerators_ != nullptr) ::DestroyAcceleratorTable(accelerators_);
    DeleteFonts(fonts_);
}

void TFormWindow::Layout(UINT dpi) {
    dpi_ = dpi;
    const TControlFonts old = std::exchange(fonts_, CreateFonts(dpi_));
    for (const TControl& control : controls_) PlaceControl(control, dpi_, fonts_);
    FitClientArea();
    WrapToolTips(toolTips_);
    DeleteFonts(old);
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

const TControl& TFormWindow::At(std::string_view id) const {
    for (const TControl& control : controls_)
        if (control.Row->Id == id) return control;
    throw std::out_of_range("no control " + std::string(id));
}

const TControl* TFormWindow::ById(WORD id) const {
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
    if (radio) UpdateTabStops(controls_, control.Row->Parent);
}

void TFormWindow::Focus(std::string_view id) {
    ::SetFocus(At(id).Window);
}

void TFormWindow::SelectAll(std::string_view id) {
    ::SendMessageW(At(id).Window, EM_SETSEL, 0, -1);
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
            if (code == BN_CLICKED) UpdateTabStops(controls_, row.Parent);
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
            DrawGreyLabel(*item, dpi_);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC: {
            bool grey = false;
            for (const TControl& control : controls_) {
                if (control.Window == reinterpret_cast<HWND>(lParam) &&
                    control.Row->Look == TLook::GreyRight) {
                    grey = true;
                    break;
                }
            }
            return reinterpret_cast<LRESULT>(StaticColours(reinterpret_cast<HDC>(wParam), grey));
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
