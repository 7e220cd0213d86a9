#pragma once
// The design's pixels are pixels at 96 dots per inch; a monitor may have
// more. Windows 10 tells each window its monitor's; older systems one value
// for the whole screen.

#include <windows.h>

namespace nrf::win32 {

inline constexpr UINT kDesignDpi = 96;

// The dots per inch of the screen, or of the window's monitor when given.
UINT ScreenDpi(HWND window = nullptr);

// A design length at dpi, rounded as Windows rounds (MulDiv).
inline int ScaleForDpi(int designPixels, UINT dpi) {
    return ::MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

// The outer size of a window with this style and menu around a client area.
RECT WindowRectForClient(int width, int height, DWORD style, DWORD exStyle, bool menu, UINT dpi);

}  // namespace nrf::win32
