#include "Painting.h"

#include <string>

#include "ControlFactory.h"
#include "DesignScale.h"

namespace nrf::win32 {

namespace {

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr int kGreyLabelMargin =
    3;  // design pixels after a grey label's text; its last letter reaches a pixel past its width

}  // namespace

void DrawGreyLabel(const DRAWITEMSTRUCT& item, UINT dpi) {
    // Grey, right-aligned in the label's whole design width, a pixel short
    // of its edge.
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring text = WindowText(item.hwndItem);
    HGDIOBJ old =
        ::SelectObject(item.hDC, reinterpret_cast<HGDIOBJ>(::SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    ::SetTextColor(item.hDC, kGrey);
    ::SetBkMode(item.hDC, TRANSPARENT);
    RECT rect = item.rcItem;
    rect.right -= ScaleForDpi(kGreyLabelMargin, dpi);
    ::DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &rect,
                DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    ::SelectObject(item.hDC, old);
}

HBRUSH StaticColours(HDC dc, bool grey) {
    if (grey) ::SetTextColor(dc, kGrey);
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace nrf::win32
