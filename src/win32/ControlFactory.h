#pragma once
// The Win32 control of each row of the window's description: its window
// class, styles, id, design text, typed limit and design state; its place,
// font and margins at a dots per inch; the tooltip of a row that has one.
// A new kind of control is mapped here: its window class and styles, which
// the compiler asks for, and its design state where it has one. The window
// (FormWindow.cpp) runs the message loop and hands the controls'
// notifications to the presenter; it changes for a new kind only when that
// kind tells of a change in a notification of its own (OnCommand).

#include <windows.h>

#include <string>
#include <vector>

#include "form/FormDescription.h"

namespace nrf::win32 {

// A control of the window: its row, its window, and its place on the
// client area in the design's pixels (a group box's rows are placed in the
// group box).
struct TControl {
    const nrf::form::TControlRow* Row;
    HWND Window;
    int Left;
    int Top;
};

// The WM_COMMAND id of the description's first row; every row's id is this
// and its index in the description.
inline constexpr WORD kFirstControlId = 100;

// The edit field and the memo, whose texts are the core's 8-bit texts.
bool IsEdit(const nrf::form::TControlRow& row);

// A control's text as it holds it.
std::wstring WindowText(HWND window);

// The controls of the description's rows as children of window, in the
// creation order, which is the Tab walk's: every one in its design text and
// state, at no place yet (PlaceControl). Throws std::runtime_error naming a
// control that cannot be created.
std::vector<TControl> CreateControls(HWND window);

// A radio button is a tab stop only while it is checked: so for the radio
// buttons of the group box group.
void UpdateTabStops(const std::vector<TControl>& controls, const std::string& group);

// The controls' fonts at one dots per inch. The window owns them and
// deletes them once no control uses them (DeleteFonts).
struct TControlFonts {
    HFONT Design = nullptr;       // Tahoma 8 pt
    HFONT Arial = nullptr;        // the Arial labels
    std::vector<HFONT> Captions;  // smaller ones for captions the design font makes too wide
};
TControlFonts CreateFonts(UINT dpi);
void DeleteFonts(const TControlFonts& fonts);

// The control at its design place and size at dpi, in its font; a push
// button whose caption the design font makes too wide gets a narrower one,
// added to fonts.Captions.
void PlaceControl(const TControl& control, UINT dpi, TControlFonts& fonts);

// The tooltip window with one tool for each control that the description
// gives a tip; nullptr when it cannot be made, as the window works without.
HWND CreateToolTips(HWND window, HINSTANCE instance, const std::vector<TControl>& controls);
// The tips wrapped for the tooltip window's font as it is now.
void WrapToolTips(HWND toolTips);

}  // namespace nrf::win32
