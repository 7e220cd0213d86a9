// The pure parts of the window on Windows: the file dialogs' filter text,
// the menu's keys, the file named on the command line, the texts' widths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainMenu.h"
#include "StartFile.h"
#include "WideText.h"
#include "Win32Platform.h"
#include "form/FormDescription.h"

using namespace nrf::win32;
using nrf::form::TCommand;

namespace {

TEST(FilterText, GivesEachNameWithItsPatternsForTheCommonDialog) {
    // The length is given because a string built from the bare literal would end at its first NUL:
    // 29+1 and 5+1 for the first pair, 15+1 and 3+1 for the second, and one closing NUL make 57.
    const std::wstring expected(L"nRF2401 Configuration (*.nrf)\0*.nrf\0All files (*.*)\0*.*\0\0", 57);
    EXPECT_EQ(FilterText({"nRF2401 Configuration (*.nrf)", "All files (*.*)"}), expected);
    // Several patterns stand apart by blanks in the name but by semicolons in the pattern part.
    EXPECT_EQ(FilterText({"C files (*.c *.h)"}), std::wstring(L"C files (*.c *.h)\0*.c;*.h\0\0", 27));
}

TEST(Accelerators, AreTheMenusShortcutsAndAltWithTheButtonsAccessKeys) {
    std::vector<std::pair<std::string, TCommand>> keys;
    for (const ACCEL& accel : Accelerators(nrf::form::MainForm())) {
        std::string name;
        if (accel.fVirt & FCONTROL) name += "Ctrl+";
        if (accel.fVirt & FALT) name += "Alt+";
        // A letter's virtual-key code is its capital's ASCII code, so the cast gives a readable
        // name.
        name += static_cast<char>(accel.key);
        keys.emplace_back(name, *CommandOfId(accel.cmd));
    }
    const std::vector<std::pair<std::string, TCommand>> expected = {{"Ctrl+N", TCommand::New},
                                                                    {"Ctrl+S", TCommand::Save},
                                                                    {"Ctrl+O", TCommand::Open},
                                                                    {"Alt+G", TCommand::GenerateCode}};
    // Compared as a sequence: an extra key or another order fails too.
    EXPECT_EQ(keys, expected);
}

TEST(CommandOfId, KnowsOnlyTheCommandsIds) {
    EXPECT_EQ(CommandOfId(CommandId(TCommand::Website)), TCommand::Website);
    EXPECT_FALSE(CommandOfId(CommandId(TCommand::None)));
    // The dialog manager sends this id for Enter when there is no default button, so it must not
    // pass for a menu command.
    EXPECT_FALSE(CommandOfId(1));  // IDOK
}

TEST(StartFile, IsTheFirstNameThatIsNoOption) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(StartFile({}), std::nullopt);
    EXPECT_EQ(StartFile(Args{"radio.nrf", "other.nrf"}), "radio.nrf");
    EXPECT_EQ(StartFile(Args{"-x", "radio.nrf"}), "radio.nrf");
    // After "--" a leading dash no longer marks an option.
    EXPECT_EQ(StartFile(Args{"--", "-radio.nrf"}), "-radio.nrf");
    EXPECT_EQ(StartFile(Args{"-"}), "-");
}

TEST(WideText, FieldsHoldLatinOneAndCaptionsUtf8) {
    EXPECT_EQ(FieldTextToWide("a\xE4"), L"a\u00E4");
    // U+20AC lies beyond Latin-1's single byte and becomes '?', so this way back can lose
    // characters.
    EXPECT_EQ(WideToFieldText(L"a\u00E4\u20AC"), "a\xE4?");
    EXPECT_EQ(Widen("nrf2401-config \xC2\xB7 x"), L"nrf2401-config \u00B7 x");
    // E4 would open a three-byte UTF-8 sequence, but nothing follows it.
    EXPECT_EQ(Widen("\xE4"), L"\u00E4") << "no UTF-8: read as Latin-1";
    EXPECT_EQ(Narrow(L"\u00B7"), "\xC2\xB7");
}

}  // namespace
