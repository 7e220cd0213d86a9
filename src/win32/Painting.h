#pragma once
// What the window paints for its static controls: the backgrounds in the
// dialog colour, and the grey labels, right-aligned and owner-drawn
// (SS_OWNERDRAW, see ControlFactory.cpp).

#include <windows.h>

namespace nrf::win32 {

// WM_DRAWITEM of a grey label at the window's dots per inch.
void DrawGreyLabel(const DRAWITEMSTRUCT& item, UINT dpi);

// WM_CTLCOLORSTATIC: sets up dc for a static control, in grey for a grey
// label, and gives the brush of its background.
HBRUSH StaticColours(HDC dc, bool grey);

}  // namespace nrf::win32
