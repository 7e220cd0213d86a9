/*
 * Measures dots per inch and outer window sizes with the per-monitor calls where user32 has them,
 * and otherwise with the older ones.
 */
#include "DesignScale.h"

namespace nrf::win32 {

namespace {

// Looked up by name: Windows before 10 has neither call.
template <class Function>
Function User32(const char* name) {
    // Takes no reference on the module, so there is nothing to release.
    HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(user32, name)));
}

}  // namespace

UINT ScreenDpi(HWND window) {
    if (window != nullptr) {
        // Looked up once; a null result is kept too.
        static const auto forWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
        if (forWindow != nullptr) {
            // Zero means an invalid window: the screen's value serves instead.
            if (const UINT dpi = forWindow(window); dpi != 0) return dpi;
        }
    }
    HDC screen = ::GetDC(nullptr);
    const int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

RECT WindowRectForClient(int width, int height, DWORD style, DWORD exStyle, bool menu, UINT dpi) {
    RECT rect{0, 0, width, height};
    static const auto forDpi =
        User32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    if (forDpi == nullptr || !forDpi(&rect, style, menu, exStyle, dpi))
        ::AdjustWindowRectEx(&rect, style, menu, exStyle);
    // Left and top may be negative, so the outer width is right - left, not right.
    return rect;
}

}  // namespace nrf::win32
