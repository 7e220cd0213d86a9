// The behaviour suite (tests/behaviour/scenarios) played on the Win32
// window under Wine: keys and clicks go in through SendInput, so that the
// system makes every window message (key down and up, characters, system
// keys, the Alt key's menu mode, mouse hit tests) and the program's own
// message loop filter (TFormWindow::PreTranslate) sees them as it does in
// the program. Menu items are chosen as the menu reports them; boxes and
// file dialogs are answered by the scenario (ScriptedPlatform.h).
//
// Wine's null graphics driver cannot hold the menu bar's keyboard mode (it
// has no mouse capture): a key that would have entered it is seen by its
// WM_SYSCOMMAND SC_KEYMENU, which the design's keys never send, and is a
// failure of its step. Input events carry times a second apart, so that
// two clicks are never a double click.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FormWindow.h"
#include "GTestSuite.h"
#include "MainMenu.h"
#include "Player.h"
#include "ScriptedPlatform.h"
#include "TempDir.h"
#include "WideText.h"
#include "form/FormPresenter.h"

using namespace nrf::form;
using nrf::win32::TFormWindow;

// In the suite's namespace: the player's names (IScenarioWindow, TModals,
// TScriptedPlatform) need no using-declarations.
namespace nrf::behaviour {
namespace {

class TWin32Window final : public IScenarioWindow {
public:
    explicit TWin32Window(TModals& modals)
        : modals_(modals),
          platform_(modals),
          window_(::GetModuleHandleW(nullptr), 96),
          presenter_(window_, platform_, DesktopFiles(), "1.0.0.0", "https://example.org/") {
        window_.Attach(&presenter_);
        window_.Show(SW_SHOWNORMAL);
        ::SetForegroundWindow(window_.Handle());
        presenter_.Start();
        Pump();
        watched_ = window_.Handle();
        hook_ = ::SetWindowsHookExW(WH_CALLWNDPROC, &TWin32Window::Watch, nullptr, ::GetCurrentThreadId());
    }
    ~TWin32Window() override {
        ReleaseModifiers();
        Pump();
        if (hook_ != nullptr) ::UnhookWindowsHookEx(hook_);
        watched_ = nullptr;
    }

    void Type(const std::string& control, const std::string& text) override {
        if (Focused() != control) Click(control);
        // Selecting the whole text is not under test; Windows' edit has no key for it.
        ::SendMessageW(Control(control), EM_SETSEL, 0, -1);
        if (text.empty())
            Press(VK_DELETE);
        else
            Chars(text);
    }

    void Chars(const std::string& text) override {
        for (const char c : text) {
            const wchar_t ch = static_cast<wchar_t>(static_cast<unsigned char>(c));
            INPUT inputs[2] = {};
            for (INPUT& input : inputs) {
                input.type = INPUT_KEYBOARD;
                input.ki.wScan = ch;
                input.ki.dwFlags = KEYEVENTF_UNICODE;
            }
            inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
            Send(inputs, 2);
        }
    }

    void Key(const std::string& key) override {
        if (key == "Tab") {
            Press(VK_TAB);
        } else if (key == "Shift+Tab") {
            Press(VK_TAB, VK_SHIFT);
        } else if (key == "Enter") {
            Press(VK_RETURN);
        } else if (key == "Esc") {
            Press(VK_ESCAPE);
        } else if (key == "Space") {
            Press(VK_SPACE);
        } else if (key == "Alt+G") {
            // Alt let go before the letter, as a quick hand does (and as
            // xdotool's alt+g arrives under X).
            Press('G', VK_MENU, true);
        } else if (key == "G") {
            Press('G');
        } else if (key.rfind("Ctrl+", 0) == 0 && key.size() == 6) {
            Press(static_cast<WORD>(key[5]), VK_CONTROL);
        } else {
            throw std::runtime_error("no key " + key);
        }
    }

    void Click(const std::string& control) override {
        RECT rect{};
        ::GetWindowRect(Control(control), &rect);
        const int x = (rect.left + rect.right) / 2;
        const int y = (rect.top + rect.bottom) / 2;
        const int width = ::GetSystemMetrics(SM_CXSCREEN);
        const int height = ::GetSystemMetrics(SM_CYSCREEN);
        INPUT inputs[3] = {};
        for (INPUT& input : inputs) {
            input.type = INPUT_MOUSE;
            input.mi.dx = ::MulDiv(x, 65536, width) + 1;
            input.mi.dy = ::MulDiv(y, 65536, height) + 1;
        }
        inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
        inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
        Send(inputs, 3);
    }

    void Menu(const std::string& item) override {
        // The id the menu sends for the item of that caption.
        const TMenuRow* row = nullptr;
        for (const TMenuRow& candidate : MainForm().Menu)
            if (candidate.Id == item) row = &candidate;
        if (row == nullptr) throw std::runtime_error("no menu item " + item);
        const std::wstring caption = nrf::win32::MenuItemText(*row);
        HMENU bar = ::GetMenu(window_.Handle());
        const int found = FindItem(bar, caption);
        if (found < 0) throw std::runtime_error("the menu bar lacks " + item);
        ::PostMessageW(window_.Handle(), WM_COMMAND, MAKEWPARAM(found, 0), 0);
        Pump();
    }

    std::string Text(const std::string& control) override { return window_.Text(control); }
    bool Checked(const std::string& control) override { return window_.Checked(control); }
    std::string Focused() override {
        HWND focus = ::GetFocus();
        for (const TControlRow& row : MainForm().Controls)
            if (window_.Control(row.Id) == focus) return row.Id;
        return focus == window_.Handle() ? MainForm().Id : std::string();
    }

private:
    HWND Control(const std::string& id) const {
        HWND control = window_.Control(id);
        if (control == nullptr) throw std::runtime_error("no control " + id);
        return control;
    }

    static int FindItem(HMENU menu, const std::wstring& caption) {
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            if (HMENU sub = ::GetSubMenu(menu, i)) {
                const int found = FindItem(sub, caption);
                if (found >= 0) return found;
                continue;
            }
            wchar_t text[128] = {};
            ::GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
            if (caption == text) return static_cast<int>(::GetMenuItemID(menu, i));
        }
        return -1;
    }

    // A key pressed and released, with a modifier held around it or, with
    // modifierFirst, let go before the key.
    void Press(WORD key, WORD modifier = 0, bool modifierFirst = false) {
        std::vector<INPUT> inputs;
        const auto add = [&](WORD vk, bool up) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = vk;
            input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        };
        if (modifier != 0) add(modifier, false);
        add(key, false);
        if (modifier != 0 && modifierFirst) add(modifier, true);
        add(key, true);
        if (modifier != 0 && !modifierFirst) add(modifier, true);
        Send(inputs.data(), static_cast<UINT>(inputs.size()));
    }

    void ReleaseModifiers() {
        for (const int vk : {VK_MENU, VK_CONTROL, VK_SHIFT}) {
            if ((::GetAsyncKeyState(vk) & 0x8000) == 0) continue;
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = static_cast<WORD>(vk);
            input.ki.dwFlags = KEYEVENTF_KEYUP;
            ::SendInput(1, &input, sizeof input);
        }
    }

    void Send(INPUT* inputs, UINT count) {
        for (UINT i = 0; i < count; ++i) {
            clock_ += 1000;
            (inputs[i].type == INPUT_MOUSE ? inputs[i].mi.time : inputs[i].ki.time) = clock_;
        }
        menuMode_ = false;
        if (::SendInput(count, inputs, sizeof(INPUT)) != count) throw std::runtime_error("SendInput failed");
        Pump();
        if (menuMode_) modals_.Fail("the menu bar took the keyboard (menu mode)");
    }

    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message->hwnd == watched_ &&
            ((message->message == WM_SYSCOMMAND && (message->wParam & 0xFFF0) == SC_KEYMENU) ||
             message->message == WM_ENTERMENULOOP)) {
            // The menu's own loop would wait for keys: a timer, which it
            // dispatches, ends it.
            if (!menuMode_)
                ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
                    ::KillTimer(nullptr, id);
                    ::EndMenu();
                });
            menuMode_ = true;
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // The program's message loop until nothing is left to do.
    void Pump() {
        for (int idle = 0; idle < 3; ++idle) {
            MSG msg{};
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                idle = 0;
                if (window_.PreTranslate(msg)) continue;
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            ::Sleep(1);
        }
    }

    TModals& modals_;
    TScriptedPlatform platform_;
    TFormWindow window_;
    TFormPresenter presenter_;
    HHOOK hook_ = nullptr;
    DWORD clock_ = ::GetTickCount();
    static inline HWND watched_ = nullptr;
    static inline bool menuMode_ = false;
};

const bool kRegistered = RegisterSuite<TWin32Window>(__FILE__, __LINE__);

}  // namespace
}  // namespace nrf::behaviour
