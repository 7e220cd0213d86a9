// The baseline on Windows: an empty Win32 window of the window's client
// size, shown, painted once and closed.
#include <windows.h>

namespace {

// BeginPaint validates the window, or WM_PAINT would keep coming; the posted quit message then
// ends the loop in wWinMain.
LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        ::BeginPaint(window, &paint);
        ::EndPaint(window, &paint);
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = instance;
    // BeginPaint has the background erased with this brush, the only drawing in the client area.
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"bare";
    ::RegisterClassW(&windowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // This is the client area; AdjustWindowRect grows it by the frame and caption, moving left and
    // top below 0, hence the subtractions for width and height.
    RECT rect{0, 0, 530, 478};
    ::AdjustWindowRect(&rect, style, FALSE);
    HWND window =
        ::CreateWindowExW(0, L"bare", L"bare", style, CW_USEDEFAULT, CW_USEDEFAULT, rect.right - rect.left,
                          rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
    ::ShowWindow(window, showCommand);
    ::UpdateWindow(window);
    // UpdateWindow sends WM_PAINT straight to BareProc, so WM_QUIT is normally waiting already;
    // GetMessageW returns 0 for it and -1 on error, and both end the loop.
    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
    ::DestroyWindow(window);
    return 0;
}
