// The window on Windows: the real Win32 window and controls, driven through
// their messages as the user's keys and clicks drive them, with the
// platform faked (boxes and file dialogs answered at once). Runs under
// Wine's null graphics driver: nothing is drawn, everything is there.

#include <gtest/gtest.h>
#include <shlobj.h>
// After windows.h, which it needs.
#include <commctrl.h>
// shlobj.h's names for the ANSI or wide calls would rename IPlatform's.
#undef GetOpenFileName
#undef GetSaveFileName

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "FormWindow.h"
#include "MainMenu.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "WideText.h"
#include "WindowTexts.h"
#include "files/ConfigFile.h"
#include "files/IncludeFile.h"
#include "form/FormPresenter.h"
#include "word/ConfigWord.h"

using namespace nrf::form;
using namespace nrf::form::test;
using nrf::test::TTempDir;
using nrf::win32::TFormWindow;

namespace {

std::wstring WindowText(HWND window) {
    // Room for 511 characters and the closing NUL; a longer text would come back cut.
    wchar_t text[512] = {};
    ::SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring ClassName(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

// The width of a control's text in its font.
int TextWidth(HWND control) {
    const std::wstring text = WindowText(control);
    HDC dc = ::GetDC(control);
    // A fresh device context holds the system font, so the control's own font is selected before
    // measuring. The old one goes back before the context is released.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return extent.cx;
}

// A control's place on the window's client area.
RECT PlaceOnClient(HWND control, HWND window) {
    // GetWindowRect answers in screen coordinates. The rectangle is then mapped as two points, its
    // corners, from the screen (the null window) to the client area.
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The design's place of a control on the client area: group boxes hold
// theirs.
TPlace DesignPlaceOnClient(const TControlRow& row) {
    // One level of parent is added, which is enough as long as a group box itself stands on
    // ClientArea.
    TPlace place = row.Place;
    if (row.Parent != "ClientArea") {
        const TControlRow* group = FindControl(row.Parent);
        place.Left += group->Place.Left;
        place.Top += group->Place.Top;
    }
    return place;
}

class FormWindow : public testing::Test {
protected:
    // The presenter needs the window when it is built, so the window learns of its presenter
    // afterwards, through Attach. That comes before Show and Start, so events raised by either
    // find a presenter. The dpi parameter lets a derived fixture run the same set-up at another
    // scale.
    explicit FormWindow(UINT dpi = 96)
        : window(::GetModuleHandleW(nullptr), dpi),
          presenter(window, platform, "1.0.0.0", "https://example.org/") {
        window.Attach(&presenter);
        window.Show(SW_SHOWNORMAL);
        presenter.Start();
    }

    HWND Control(std::string_view id) const {
        HWND control = window.Control(id);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one. A test goes on with the null handle after the failure is
        // noted.
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    // The user types into a field: the whole text selected first, then one
    // key after the other, each a change of the field's own.
    void Type(std::string_view id, const std::string& text) {
        HWND field = Control(id);
        ::SetFocus(field);
        ::SendMessageW(field, EM_SETSEL, 0, -1);
        // With no characters the loop below does nothing, so the selected text is replaced by an
        // empty one, as the Delete key would do.
        if (text.empty()) ::SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
        // The first character replaces the selection and the others follow it: typing 231 takes
        // the field through 2, 23 and 231, and the change check sees each of them.
        for (const char c : text) {
            // The cast through unsigned char keeps a byte above 0x7F from being sign-extended:
            // 0xE4 becomes 0x00E4, not 0xFFE4.
            const wchar_t key[2] = {static_cast<wchar_t>(static_cast<unsigned char>(c)), 0};
            ::SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(key));
        }
    }

    // A key pressed while the control has the focus, through the program's
    // message loop filter.
    void Key(std::string_view id, WPARAM key) {
        ::SetFocus(Control(id));
        // The 1 is the repeat count in the message's lParam. The message is built by hand and not
        // queued, so the filter is called here just as the loop would call it; what it does not
        // take is translated and dispatched.
        MSG msg{Control(id), WM_KEYDOWN, key, 1, 0, {}};
        if (!window.PreTranslate(msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }

    // A menu item chosen, as the menu reports it.
    void Choose(TCommand command) {
        ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(nrf::win32::CommandId(command), 0), 0);
    }

    std::string Text(std::string_view id) const { return window.Text(id); }

    // The order of these three members matters: the presenter is built from the other two, so it
    // comes last and is destroyed first.
    TFakePlatform platform;
    TFormWindow window;
    TFormPresenter presenter;
};

TEST_F(FormWindow, IsTheDesignsSizeWithItsCaptionAndMenu) {
    RECT client{};
    ::GetClientRect(window.Handle(), &client);
    // These are the sizes of the client area at 96 dpi; caption, menu bar and borders come on top
    // of them.
    EXPECT_EQ(client.right, 530);
    EXPECT_EQ(client.bottom, 478);
    EXPECT_EQ(WindowText(window.Handle()), L"nRF2401 - Varnwick");
    const LONG_PTR style = ::GetWindowLongPtrW(window.Handle(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the user cannot resize it";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);

    HMENU bar = ::GetMenu(window.Handle());
    ASSERT_NE(bar, nullptr);
    // Items are read by position because a separator or a submenu has no command id to look it up
    // by.
    const auto itemText = [](HMENU menu, int index) {
        wchar_t text[128] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(index), text, static_cast<int>(std::size(text)),
                         MF_BYPOSITION);
        return std::wstring(text);
    };
    ASSERT_EQ(::GetMenuItemCount(bar), 2);
    EXPECT_EQ(itemText(bar, 0), L"&File");
    EXPECT_EQ(itemText(bar, 1), L"Website/Updates");
    HMENU file = ::GetSubMenu(bar, 0);
    // The empty strings are the separators, which have no text of their own.
    const std::vector<std::wstring> items = {
        L"New\tCtrl+N", L"", L"&Save configuration...\tCtrl+S", L"&Open configuration ...\tCtrl+O", L"",
        L"E&xit"};
    ASSERT_EQ(::GetMenuItemCount(file), static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(itemText(file, static_cast<int>(i)), items[i]) << i;
}

TEST_F(FormWindow, EveryControlStandsAtItsDesignPlaceWithItsText) {
    for (const TControlRow& row : MainForm().Controls) {
        SCOPED_TRACE(row.Id);
        HWND control = Control(row.Id);
        // Group boxes keep their children's places relative to themselves, so both the design's
        // place and the real one are brought to client coordinates before they are compared.
        const TPlace place = DesignPlaceOnClient(row);
        const RECT rect = PlaceOnClient(control, window.Handle());
        EXPECT_EQ(rect.top, place.Top);
        EXPECT_EQ(rect.bottom - rect.top, place.Height);
        if (row.Look == TLook::GreyRight) {
            // Right-aligned in its fixed size: it ends at its right edge, and
            // its text fits.
            EXPECT_EQ(rect.right, place.Left + place.Width);
            // Such a label may be narrower than the design says, but not so narrow that its text
            // is cut. Its left edge is therefore left unchecked.
            EXPECT_GE(rect.right - rect.left, TextWidth(control));
            EXPECT_LE(rect.right - rect.left, place.Width);
        } else {
            EXPECT_EQ(rect.left, place.Left);
            EXPECT_EQ(rect.right - rect.left, place.Width);
        }
        EXPECT_TRUE(::IsWindowVisible(control));
        EXPECT_TRUE(::IsWindowEnabled(control));

        const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
        std::wstring text = nrf::win32::Widen(row.Caption);
        switch (row.Kind) {
            case TControlKind::Label:
                EXPECT_EQ(ClassName(control), L"Static");
                // The design's caption of this label is replaced at run time by the version the
                // fixture hands to the presenter.
                if (row.Id == kVersionLabel) text = L"1.0.0.0";
                break;
            case TControlKind::Edit:
            case TControlKind::Memo:
                EXPECT_EQ(ClassName(control), L"Edit");
                // Both kinds are of the Edit class, and the multiline style alone tells them
                // apart. The double negation turns the masked bits into a bool that can be
                // compared.
                EXPECT_EQ(!!(style & ES_MULTILINE), row.Kind == TControlKind::Memo);
                // Two yes-or-no answers are compared: a limit of 2 must be there exactly where the
                // design has one. A field without a limit in the design reports the control's own
                // default, which is not pinned here.
                EXPECT_EQ(::SendMessageW(control, EM_GETLIMITTEXT, 0, 0) == 2, row.Limit == 2);
                if (row.Limit == 3) {
                    EXPECT_EQ(::SendMessageW(control, EM_GETLIMITTEXT, 0, 0), 3);
                }
                text = nrf::win32::FieldTextToWide(DesignText(row));
                break;
            case TControlKind::Group:
                // The low bits of a button's style are a number, not separate flags, so they are
                // masked out and compared whole. BS_AUTOCHECKBOX, for one, is 3 and contains the
                // bit of BS_DEFPUSHBUTTON, which is 1.
                EXPECT_EQ(style & BS_TYPEMASK, BS_GROUPBOX);
                break;
            case TControlKind::RadioButton:
                EXPECT_EQ(style & BS_TYPEMASK, BS_AUTORADIOBUTTON);
                EXPECT_EQ(window.Checked(row.Id), DesignChecked(row));
                break;
            case TControlKind::CheckBox:
                EXPECT_EQ(style & BS_TYPEMASK, BS_AUTOCHECKBOX);
                EXPECT_EQ(window.Checked(row.Id), DesignChecked(row));
                break;
            case TControlKind::Button:
                // One button starts with the default frame, the one the design names; it answers
                // Enter while a field has the focus.
                EXPECT_EQ(style & BS_TYPEMASK,
                          row.Id == MainForm().DefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
                break;
        }
        EXPECT_EQ(WindowText(control), text);
    }
}

TEST_F(FormWindow, ControlsUseTahomaEightPointAndTheArialLabelsArial) {
    for (const TControlRow& row : MainForm().Controls) {
        SCOPED_TRACE(row.Id);
        auto font = reinterpret_cast<HFONT>(::SendMessageW(Control(row.Id), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        LOGFONTW logFont{};
        ASSERT_NE(::GetObjectW(font, sizeof logFont, &logFont), 0);
        // A negative height means the height of the characters, without the leading. 8 point at 96
        // dots per inch is 8 * 96 / 72 = 10.67, rounded to 11.
        EXPECT_EQ(logFont.lfHeight, -11);
        EXPECT_STREQ(logFont.lfFaceName, row.Look == TLook::Arial ? L"Arial" : L"Tahoma");
    }
}

// 125 %: every length scaled and rounded as Windows rounds.
class FormWindowAt120Dpi : public FormWindow {
protected:
    FormWindowAt120Dpi() : FormWindow(120) {}
    // MulDiv rounds to the nearest whole number where integer division would cut: 530 * 120 / 96
    // is 662.5 and gives 663, and 478 gives 598.
    static int Scaled(int design) { return ::MulDiv(design, 120, 96); }
};

TEST_F(FormWindowAt120Dpi, ScalesEveryPlaceAndTheFont) {
    RECT client{};
    ::GetClientRect(window.Handle(), &client);
    EXPECT_EQ(client.right, Scaled(530));
    EXPECT_EQ(client.bottom, Scaled(478));
    for (const TControlRow& row : MainForm().Controls) {
        SCOPED_TRACE(row.Id);
        const TPlace place = DesignPlaceOnClient(row);
        const RECT rect = PlaceOnClient(Control(row.Id), window.Handle());
        EXPECT_EQ(rect.top, Scaled(place.Top));
        // The right-aligned labels are left out because their width can depend on their text,
        // which does not scale exactly with the resolution.
        if (row.Look != TLook::GreyRight) {
            EXPECT_EQ(rect.left, Scaled(place.Left));
            EXPECT_EQ(rect.right - rect.left, Scaled(place.Width));
            EXPECT_EQ(rect.bottom - rect.top, Scaled(place.Height));
        }
    }
    LOGFONTW logFont{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(Control("RFChannel"), WM_GETFONT, 0, 0)),
                 sizeof logFont, &logFont);
    // The height has to come from the point size: 8 * 120 / 72 = 13.33 gives 13, while scaling the
    // 11 of 96 dpi would give 14.
    EXPECT_EQ(logFont.lfHeight, -13);  // 8 point at 120 dots per inch
}

// The controls the dialog manager's Tab walks, from the first.
std::vector<std::string> TabWalkOfWindow(const TFormWindow& window) {
    std::vector<std::string> walk;
    const std::vector<const TControlRow*> design = TabWalk(MainForm());
    HWND first = window.Control(design.front()->Id);
    HWND at = first;
    // The body runs once before the test, since the walk starts at the control it must end on. The
    // walk ends on coming back there, on a null handle, or once it is one longer than the
    // design's, so a ring that misses the first control still ends and then fails the comparison.
    do {
        // The dialog manager deals in handles, so each one is turned back into its design id by
        // searching the table.
        for (const TControlRow& row : MainForm().Controls)
            if (window.Control(row.Id) == at) walk.push_back(row.Id);
        at = ::GetNextDlgTabItem(window.Handle(), at, FALSE);
    } while (at != nullptr && at != first && walk.size() <= design.size());
    return walk;
}

// The design's walk: a radio button takes part only while it is checked.
std::vector<std::string> DesignTabWalk(const TFormWindow& window) {
    std::vector<std::string> walk;
    // The design's list names each radio button, but Windows keeps the tab stop on the checked one
    // of a group. The result thus depends on the window's state at the time of the call and must
    // be taken again after a click.
    for (const TControlRow* row : TabWalk(MainForm()))
        if (row->Kind != TControlKind::RadioButton || window.Checked(row->Id)) walk.push_back(row->Id);
    return walk;
}

TEST_F(FormWindow, TabWalksTheDesignsOrderThroughTheCheckedRadioButtons) {
    const std::vector<std::string> expected = DesignTabWalk(window);
    ASSERT_EQ(expected.front(), "RXChannel1PayloadLength");
    EXPECT_EQ(TabWalkOfWindow(window), expected);
    EXPECT_EQ(::GetFocus(), Control("RXChannel1PayloadLength"));

    // A click on TX: TX takes RX's place in the walk.
    ::SendMessageW(Control("TX"), BM_CLICK, 0, 0);
    EXPECT_FALSE(window.Checked("RX"));
    const std::vector<std::string> after = DesignTabWalk(window);
    EXPECT_TRUE(std::find(after.begin(), after.end(), "TX") != after.end());
    EXPECT_EQ(TabWalkOfWindow(window), after);
}

TEST_F(FormWindow, TabKeyMovesTheFocusAndLeavingAnEmptiedFieldPutsZero) {
    Type("RFChannel", "");
    EXPECT_EQ(Text("RFChannel"), "");
    EXPECT_TRUE(platform.Boxes.empty()) << "an emptied field is not checked";
    // Tab goes through the message filter, which moves the focus. Losing the focus is what puts
    // the 0 into the empty field; the emptying itself did not.
    Key("RFChannel", VK_TAB);
    EXPECT_EQ(::GetFocus(), Control("AddressWidth"));
    EXPECT_EQ(Text("RFChannel"), "0");
}

TEST_F(FormWindow, TypedNumberAboveTheLimitShowsItsBoxThenZero) {
    std::string heldWhileShown;
    // Runs while the box is up, the one moment at which the field's text at the time of the
    // message can be seen. It must still be the typed 231, with the 0 put in after the box closes.
    platform.OnShowError = [&](const std::string&, const std::string&) {
        heldWhileShown = Text("RXChannel1PayloadLength");
    };
    Type("RXChannel1PayloadLength", "23");
    // 23 is within the limit, so 231 passes 2 and 23 quietly and gives a single box at its last
    // digit.
    EXPECT_TRUE(platform.Boxes.empty());
    Type("RXChannel1PayloadLength", "231");
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0], (TShownBox{kCheckTitle, "Payload length is out of range !"}));
    EXPECT_EQ(heldWhileShown, "231");
    EXPECT_EQ(Text("RXChannel1PayloadLength"), "0");

    Type("RFChannel", "a");
    ASSERT_EQ(platform.Boxes.size(), 2u);
    EXPECT_EQ(platform.Boxes[1], (TShownBox{kErrorTitle, "'a' is not a valid integer value."}));
    // A text that is no number stays in the field for the user to correct, unlike the number out
    // of range, which became 0. Its box also has the other title.
    EXPECT_EQ(Text("RFChannel"), "a");
}

TEST_F(FormWindow, EnterInAFieldGeneratesWithoutMovingTheFocus) {
    Type("RFChannel", "2");
    Key("RFChannel", VK_RETURN);
    // The last byte goes from 01 to 05: channel 2 stands one bit up, which makes 4, and the lowest
    // bit keeps the 1 it has by default.
    EXPECT_EQ(Text("ByteCode"), " 00 00 00 00 00 00 00 00 00 00 00 00 00 6F 05");
    EXPECT_EQ(::GetFocus(), Control("RFChannel"));
    EXPECT_EQ(presenter.ChannelByte(), 5);
}

TEST_F(FormWindow, EnterOnAButtonClicksThatButton) {
    // The save dialog's title proves that Enter clicked this button and not Generate code, the
    // design's default.
    Key("Button1", VK_RETURN);
    ASSERT_EQ(platform.SaveRequests.size(), 1u);
    EXPECT_EQ(platform.SaveRequests[0].Title, "Save include file to...");
    // Reads the button type afresh at each call, because the default frame moves with the focus.
    const auto style = [&](std::string_view id) {
        return ::GetWindowLongPtrW(Control(id), GWL_STYLE) & BS_TYPEMASK;
    };
    EXPECT_EQ(style("Button1"), BS_DEFPUSHBUTTON);
    EXPECT_EQ(style("GenerateCode"), BS_PUSHBUTTON);
    // Back in a field, Enter is Generate code's again.
    Key("RFChannel", VK_RETURN);
    EXPECT_EQ(Text("ByteCode"), kDefaultByteCode);
    EXPECT_EQ(style("GenerateCode"), BS_DEFPUSHBUTTON);
}

TEST_F(FormWindow, GenerateCodeButtonFillsBothResultBoxes) {
    ::SendMessageW(Control("GenerateCode"), BM_CLICK, 0, 0);
    EXPECT_EQ(Text("ByteCode"), kDefaultByteCode);
    // The memo's text ends its line with CR LF, while the single-line box above holds the bytes
    // alone.
    EXPECT_EQ(Text("Memo2"), kDefaultCArray + "\r\n");
    EXPECT_TRUE(platform.Boxes.empty());
    ::SendMessageW(Control("GenerateCode"), BM_CLICK, 0, 0);
    EXPECT_EQ(Text("Memo2"), kDefaultCArray + "\r\n") << "one line, not two";
}

TEST_F(FormWindow, ClickOnGenerateCodeLeavesTheEmptiedFieldFirst) {
    // The field still has the focus here. BM_CLICK acts as a press of the mouse, so the button
    // takes the focus first and the field gets its 0 before the settings are read. An empty text
    // read as a number would have shown a box.
    Type("AddressWidth", "");
    ::SendMessageW(Control("GenerateCode"), BM_CLICK, 0, 0);
    EXPECT_EQ(Text("AddressWidth"), "0");
    EXPECT_EQ(Text("ByteCode"), kDefaultByteCode);
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FormWindow, ChoicesReachTheWordAndNewPutsTheDesignBack) {
    ::SendMessageW(Control("DataRate1"), BM_CLICK, 0, 0);
    ::SendMessageW(Control("CRCOnOff"), BM_CLICK, 0, 0);
    ::SendMessageW(Control("CRC16Bit"), BM_CLICK, 0, 0);
    // The two clicked radio buttons must have cleared their neighbours, while the check box simply
    // turned on.
    EXPECT_FALSE(window.Checked("DataRate250"));
    EXPECT_FALSE(window.Checked("CRC8Bit"));
    EXPECT_TRUE(window.Checked("CRCOnOff"));
    // Read before the click on Generate code, so the expected word is built from the controls and
    // not from anything the click left behind.
    const nrf::TRadioSettings settings = presenter.ReadSettings();
    ::SendMessageW(Control("GenerateCode"), BM_CLICK, 0, 0);
    EXPECT_EQ(Text("ByteCode"), nrf::BuildConfigWord(settings).ByteCode);
    // Guards the comparison above: had the clicks not reached the settings, both sides would be
    // the default word and still agree.
    EXPECT_NE(Text("ByteCode"), kDefaultByteCode);

    Choose(TCommand::New);
    // New empties the result boxes; it does not fill them with the default word.
    EXPECT_EQ(Text("ByteCode"), "");
    EXPECT_EQ(Text("Memo2"), "");
    for (const TControlRow& row : MainForm().Controls) {
        if (row.Kind == TControlKind::RadioButton || row.Kind == TControlKind::CheckBox) {
            EXPECT_EQ(window.Checked(row.Id), DesignChecked(row)) << row.Id;
        }
    }
}

TEST_F(FormWindow, ProgramTextsGoInWholeAndChangeOnce) {
    // The typed limit is for the user; a text the program sets goes in whole.
    window.SetText("RXChannel1Address0", "ABCD");
    // An edit control applies its limit to typing and pasting, not to a text set by the program,
    // so four characters can stand in a field made for fewer.
    EXPECT_EQ(Text("RXChannel1Address0"), "ABCD");
    window.SetText("RFChannel", "125");
    // Setting the text counts as one change, and the 0 the check then puts in brings no second
    // box.
    ASSERT_EQ(platform.Boxes.size(), 1u) << "the change check ran once";
    EXPECT_EQ(platform.Boxes[0].Text, "RF Channel is out of range !");
    EXPECT_EQ(Text("RFChannel"), "0");
    // Latin-1 bytes stay the bytes they are.
    window.SetText("RXChannel2Address1", "\xE4");
    EXPECT_EQ(WindowText(Control("RXChannel2Address1")), L"\u00E4");
    // Back from the window the character is again the single byte 0xE4, not its two UTF-8 bytes.
    EXPECT_EQ(Text("RXChannel2Address1"), "\xE4");
}

TEST_F(FormWindow, SaveOpenAndIncludeFileGoThroughTheDialogs) {
    TTempDir dir;
    Type("RXChannel1PayloadLength", "12");
    Type("RXChannel1Address0", "E7");
    Type("RFChannel", "40");
    ::SendMessageW(Control("TX"), BM_CLICK, 0, 0);
    // Taken before any dialog opens; the expected files are made from this copy.
    const nrf::TRadioSettings typed = presenter.ReadSettings();

    platform.SaveAnswers.push_back(dir / "radio");  // the default extension is added
    Choose(TCommand::Save);
    ASSERT_EQ(platform.SaveRequests.size(), 1u);
    EXPECT_EQ(platform.SaveRequests[0].Title, "Save nRF2401 configuration ...");
    EXPECT_TRUE(platform.Boxes.empty());
    // The expected file is written by the file code directly, so equal bytes mean that the window
    // passed on exactly what was typed.
    nrf::SaveConfiguration(typed, dir / "expected.nrf");
    EXPECT_EQ(nrf::test::ReadBytes(dir / "radio.nrf"), nrf::test::ReadBytes(dir / "expected.nrf"));

    platform.SaveAnswers.push_back(dir / "radio.h");
    ::SendMessageW(Control("Button1"), BM_CLICK, 0, 0);
    ASSERT_EQ(platform.SaveRequests.size(), 2u);
    EXPECT_EQ(platform.SaveRequests[1].FileName, "nRF2401.h");
    const nrf::TConfigWord word = nrf::BuildConfigWord(typed);
    // The line end is added because the memo's text carries one, and the include file takes the
    // array as the memo shows it.
    nrf::WriteIncludeFile(dir / "expected.h", typed, word.CArray + "\r\n", word.ChannelByte);
    EXPECT_EQ(nrf::test::ReadBytes(dir / "radio.h"), nrf::test::ReadBytes(dir / "expected.h"));

    // The fields are set back first, so the values found after opening can come from the file
    // alone.
    Choose(TCommand::New);
    EXPECT_EQ(Text("RFChannel"), "0");
    platform.OpenAnswers.push_back(dir / "radio.nrf");
    Choose(TCommand::Open);
    // at(0) throws if no dialog was asked for, where an index would read past the end.
    EXPECT_EQ(platform.OpenRequests.at(0).Title, "Load nRF2401 configuration ...");
    EXPECT_EQ(Text("RXChannel1PayloadLength"), "12");
    EXPECT_EQ(Text("RXChannel1Address0"), "E7");
    EXPECT_EQ(Text("RFChannel"), "40");
    EXPECT_TRUE(window.Checked("TX"));
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FormWindow, SaveDialogRefusesAMissingFolderAndStaysOpen) {
    TTempDir dir;
    platform.SaveAnswers.push_back(dir / "missing/radio.nrf");
    // The answers are used in order within a single Save: the first is refused with a message of
    // the dialog itself, and the second is taken by the same dialog.
    platform.SaveAnswers.push_back(dir / "radio.nrf");
    Choose(TCommand::Save);
    ASSERT_EQ(platform.DialogMessages.size(), 1u);
    EXPECT_NE(platform.DialogMessages[0].Text.find("The folder does not exist."), std::string::npos);
    EXPECT_TRUE(nrf::test::Exists(dir / "radio.nrf"));
}

TEST_F(FormWindow, AForeignFileIsReportedAndChangesNothing) {
    TTempDir dir;
    // The length is given because the bytes contain NULs: without it the string would end at the
    // first one, after 8 of the 16.
    nrf::test::WriteBytes(dir / "photo.nrf", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    // A value other than the default, so that a reset would show as well as a partial load.
    Type("RFChannel", "7");
    platform.OpenAnswers.push_back(dir / "photo.nrf");
    Choose(TCommand::Open);
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].Title, kErrorTitle);
    EXPECT_EQ(Text("RFChannel"), "7");
}

TEST_F(FormWindow, ASaveOntoALockedFileIsReportedAndLeavesItWhole) {
    TTempDir dir;
    const std::string path = dir / "locked.nrf";
    nrf::test::WriteBytes(path, "old\r\n");
    // Another program holds it open and shares nothing.
    HANDLE lock = ::CreateFileW(nrf::win32::Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without the lock the save would go through, so the test stops here if the file could not be
    // opened.
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    platform.SaveAnswers.push_back(path);
    Choose(TCommand::Save);
    ::CloseHandle(lock);
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].Title, kErrorTitle);
    EXPECT_FALSE(platform.Boxes[0].Text.empty());
    // Read after the handle is closed, since a file opened without sharing would refuse this read
    // too.
    EXPECT_EQ(nrf::test::ReadBytes(path), "old\r\n");
}

// An HDROP as Explorer makes it: DROPFILES, then the UTF-16 names, each
// ending in a NUL, and one NUL more.
HGLOBAL DropOf(const std::vector<std::wstring>& paths) {
    std::wstring names;
    // The NUL is joined on as a character; a literal with a NUL in it would add nothing. Two names
    // a and b give a, NUL, b, NUL, and the line below adds the closing NUL: five characters.
    for (const std::wstring& path : paths) names += path + L'\0';
    names += L'\0';
    const std::size_t size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    // GHND asks for movable memory filled with zeros, so the members of DROPFILES not set below
    // are zero. The handle is not freed here: by the rules of WM_DROPFILES the window that
    // receives it does that with DragFinish.
    HGLOBAL memory = ::GlobalAlloc(GHND, size);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    // An offset in bytes from the start of the structure, not a pointer: the names begin right
    // behind it. fWide marks them as UTF-16.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(),
                names.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    return memory;
}

TEST_F(FormWindow, ADroppedConfigurationFileOpens) {
    TTempDir dir;
    nrf::TRadioSettings settings;
    settings.SetText(nrf::TSettingId::RFChannel, "99");
    nrf::SaveConfiguration(settings, dir / "dropped.nrf");
    ::SendMessageW(window.Handle(), WM_DROPFILES,
                   reinterpret_cast<WPARAM>(DropOf({nrf::win32::Widen(dir / "dropped.nrf")})), 0);
    EXPECT_EQ(Text("RFChannel"), "99");

    // Two files at once: neither opens.
    nrf::SaveConfiguration(nrf::TRadioSettings{}, dir / "other.nrf");
    ::SendMessageW(window.Handle(), WM_DROPFILES,
                   reinterpret_cast<WPARAM>(
                       DropOf({nrf::win32::Widen(dir / "other.nrf"), nrf::win32::Widen(dir / "x.nrf")})),
                   0);
    // other.nrf holds channel 0, so opening it would have changed the 99. x.nrf is never written,
    // and still no box appears: the drop is turned down by its count before either name is tried.
    EXPECT_EQ(Text("RFChannel"), "99");
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(FormWindow, WebsiteAndExitGoToThePlatform) {
    Choose(TCommand::Website);
    EXPECT_EQ(platform.Urls, std::vector<std::string>{"https://example.org/"});
    Choose(TCommand::Exit);
    // Exit is handed to the platform, and the fake merely counts it, so the test process goes on.
    EXPECT_EQ(platform.Quits, 1);
}

}  // namespace

namespace {

// The columns and rows of a control's own drawing in which its text stands:
// the control painted into a bitmap of its size (WM_PRINTCLIENT, as Windows
// paints it), then every pixel of the text's colour noted, inside the frame
// that a button draws round itself.
struct TInk {
    int Left = -1;   // first column with text, from the control's left edge; -1 for none
    int Right = -1;  // one past the last column with text
    int Width = 0;   // the control's
};

TInk TextInk(HWND control, int frame) {
    RECT rect{};
    ::GetClientRect(control, &rect);
    HDC screen = ::GetDC(control);
    HDC dc = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), rect.right, -rect.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::FillRect(dc, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    // The parent picks the label's colours (WM_CTLCOLORSTATIC), as when it paints.
    ::SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    TInk ink;
    ink.Width = rect.right;
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const int background = (GetRValue(face) + GetGValue(face) + GetBValue(face)) / 3;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int x = frame; x < rect.right - frame; ++x) {
        for (int y = frame; y < rect.bottom - frame; ++y) {
            const std::uint32_t p = pixels[y * rect.right + x];
            // Text of either colour (black, or the grey labels' 128) on the
            // button face, smoothed edges included.
            const int luminance = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
            if (luminance >= background - 40) continue;
            if (ink.Left < 0) ink.Left = x;
            ink.Right = x + 1;
            break;
        }
    }
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(control, screen);
    return ink;
}

}  // namespace

// Every caption and label shows its whole text, as drawn under Wine with
// the tests' fonts: a push button's keeps clear of its frame (3 pixels on
// the default button) by 1 more on each side; a label's, a check box's and a radio button's ink
// stops at least a pixel short of the control's right edge, where Windows
// would cut it or break it onto a hidden second line.
TEST_F(FormWindow, EveryCaptionAndLabelFitsItsText) {
    for (const TControlRow& row : MainForm().Controls) {
        if (row.Kind == TControlKind::Edit || row.Kind == TControlKind::Memo ||
            row.Kind == TControlKind::Group)
            continue;
        SCOPED_TRACE(row.Id);
        const bool button = row.Kind == TControlKind::Button;
        // The default button's frame is a pixel wider.
        const TInk ink = TextInk(Control(row.Id), button ? 3 : 0);
        ASSERT_GE(ink.Left, 0) << "no text drawn";
        if (button) {
            EXPECT_GE(ink.Left, 4);
            EXPECT_LE(ink.Right, ink.Width - 4);
        } else {
            EXPECT_LE(ink.Right, ink.Width - 1);
        }
    }
}

// The group boxes' captions, with the room Windows leaves before (8) and
// after them.
TEST_F(FormWindow, EveryGroupCaptionFitsItsBox) {
    for (const TControlRow& row : MainForm().Controls) {
        if (row.Kind != TControlKind::Group) continue;
        SCOPED_TRACE(row.Id);
        std::wstring caption = nrf::win32::Widen(row.Caption);
        for (std::size_t at = caption.find(L"&&"); at != std::wstring::npos; at = caption.find(L"&&", at + 1))
            caption.erase(at, 1);
        HWND control = Control(row.Id);
        HDC dc = ::GetDC(control);
        HGDIOBJ old =
            ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(control, dc);
        EXPECT_LE(8 + extent.cx + 8, row.Place.Width);
    }
}

// The version label shows all of this build's "1.0.0.0", ending at the
// label's design right edge.
TEST_F(FormWindow, VersionLabelShowsTheWholeVersion) {
    HWND label = Control(kVersionLabel);
    EXPECT_EQ(Text(std::string(kVersionLabel)), "1.0.0.0");
    const TInk ink = TextInk(label, 0);
    ASSERT_GE(ink.Left, 0);
    EXPECT_GE(ink.Right - ink.Left, TextWidth(label) - 2);
    EXPECT_LE(ink.Right, ink.Width - 1);
    EXPECT_GE(ink.Right, ink.Width - 4);  // right-aligned
}

// Every control that the description gives a tip shows it, with the text
// the Qt window shows; the others show none.
TEST_F(FormWindow, EveryControlShowsItsTipFromTheDescription) {
    HWND tips = window.ToolTips();
    ASSERT_NE(tips, nullptr);
    int expected = 0;
    for (const TControlRow& row : MainForm().Controls) {
        SCOPED_TRACE(row.Id);
        wchar_t text[2048] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = window.Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(Control(row.Id));
        tool.lpszText = text;
        const bool found = ::SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
        EXPECT_EQ(found, !row.ToolTip.empty());
        if (row.ToolTip.empty()) continue;
        ++expected;
        ::SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(std::wstring(text), nrf::win32::Widen(row.ToolTip));
        EXPECT_TRUE(tool.uFlags & TTF_SUBCLASS);
    }
    EXPECT_EQ(::SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), expected);
    EXPECT_GE(expected, 27);
    // Wrapped into lines, not one line across the screen.
    EXPECT_GT(::SendMessageW(tips, TTM_GETMAXTIPWIDTH, 0, 0), 0);
}
