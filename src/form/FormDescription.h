#pragma once
// The main window described once, as data: every control with its design
// name, kind, parent, caption, place, tab order, limit, tooltip and the
// setting it shows; the menu and the three file dialogs. A front end renders
// these rows with its own toolkit and binds them to TFormPresenter; nothing
// here knows a toolkit.
//
// A control bound to an existing setting is one more row.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "word/SettingTable.h"

namespace nrf::form {

// The main window's caption, also the title of the field checks' boxes.
inline constexpr std::string_view kWindowCaption = "nRF2401 - Varnwick";

// The controls that the window's actions write to.
inline constexpr std::string_view kByteCodeBox = "ByteCode";  // "Configuration Word"
inline constexpr std::string_view kCCodeBox = "Memo2";        // "C Code"
inline constexpr std::string_view kVersionLabel = "VersionInfo";

enum class TControlKind : std::uint8_t {
    Group,        // a group box: a frame with its caption; the radio group of its radio buttons
    Label,        // a text
    Edit,         // a single-line edit field
    Memo,         // a multi-line edit with a vertical scroll bar
    RadioButton,  // checking one unchecks the others of its group box
    CheckBox,
    Button,
};

// How a label looks where it differs from the window's font.
enum class TLook : std::uint8_t {
    Plain,      // the window's font, left-aligned
    Arial,      // Arial of the window's size
    GreyRight,  // the window's font in grey, right-aligned in its fixed size
};

// What a button or menu item runs (TFormPresenter::Run).
enum class TCommand : std::uint8_t {
    None,
    GenerateCode,  // "Generate code"
    IncludeFile,   // "Generate C include file ..."
    New,           // File > New
    Save,          // File > Save configuration...
    Open,          // File > Open configuration ...
    Exit,          // File > Exit
    Website,       // Website/Updates
};

// How a control shows a setting of TRadioSettings.
enum class TBindingKind : std::uint8_t {
    None,
    Text,         // a number setting's text, exactly as held
    AddressByte,  // one of an address setting's five byte texts (Index)
    Choice,       // a radio button: checked while the setting holds Value; a check box: checked for
                  // Value, unchecked for the setting's other choice
    Switch,       // a check box: the setting's switch (on or off)
};

struct TBinding {
    TBindingKind Kind = TBindingKind::None;
    TSettingId Setting = TSettingId::Ch1Payload;
    int Index = 0;  // AddressByte: 0 is the most significant byte
    int Value = 0;  // Choice: the value as ChoiceValue gives it
};

// Left and top from the parent's top-left corner, in the design's pixels
// (96 dots per inch). A label sizes itself to its text from its place.
struct TPlace {
    int Left;
    int Top;
    int Width;
    int Height;
};

struct TControlRow {
    std::string Id{};  // the design's object name
    TControlKind Kind = TControlKind::Label;
    std::string Parent{};   // "ClientArea" or a group box
    std::string Caption{};  // UTF-8; "&" marks the access key, "&&" shows one "&"
    TPlace Place{};
    int TabOrder = -1;  // among the controls of the same parent, from 0; -1: never focused
    int Limit = 0;      // edits: the longest text the user can type or paste; 0 for no limit
    TLook Look = TLook::Plain;
    std::string ToolTip{};  // what the control puts into the word; empty for none
    TBinding Binding{};
    TCommand Command = TCommand::None;  // buttons
};

struct TMenuRow {
    std::string Id;
    std::string Parent;                 // "MainMenu1" for the menu bar, else the menu's id
    std::string Caption;                // "-" for a separator line
    std::string Shortcut;               // "Ctrl+N"; empty for none
    TCommand Command = TCommand::None;  // None on the menu bar: opens its menu
};

enum class TDialogKind : std::uint8_t { Save, Open };

struct TDialogRow {
    std::string Id;
    TDialogKind Kind;
    TCommand Command;  // the command that shows it
    std::string Title;
    std::vector<std::string> Filters;  // the first one selected
    std::string DefaultSuffix;         // without the dot; empty for none
    std::string FileName;              // offered at first; empty for none
    bool ChecksFolder = false;         // refuses a path whose folder does not exist
};

struct TFormDescription {
    std::string Id;
    std::string Caption;
    int ClientWidth;
    int ClientHeight;
    std::string DefaultButton;  // Enter clicks it from any control that leaves the key unused
    std::vector<TControlRow> Controls;
    std::vector<TMenuRow> Menu;
    std::vector<TDialogRow> Dialogs;
};

// The window Form1, built once.
const TFormDescription& MainForm();

// The row of a control, menu item or dialog; nullptr for an unknown id.
const TControlRow* FindControl(std::string_view id);
const TDialogRow* FindDialog(TCommand command);

// What a control holds in the design state: a label's caption, a bound
// field's text and a bound button's checked state in the default settings.
std::string DesignText(const TControlRow& control);
bool DesignChecked(const TControlRow& control);

// The letter after a single "&" in a caption, in upper case ("&Generate
// code": 'G'); 0 when the caption marks none ("&&" shows one "&").
char AccessKey(std::string_view caption);

// The command that a control's access key or a menu item's shortcut runs
// from anywhere in the window; None when nothing has it.
TCommand AccessKeyCommand(const TFormDescription& form, char key);
TCommand ShortcutCommand(const TFormDescription& form, std::string_view shortcut);

// Whether the control is an edit field with change and exit checks: one
// showing a number setting.
bool HasFieldChecks(const TControlRow& control);

// Every control in the order a renderer that walks Tab by creation order
// (Win32's dialog manager) makes them: a parent's controls by their tab
// order, each group box followed by its own controls, the controls that
// never take the focus after the others of their parent.
std::vector<const TControlRow*> CreationOrder(const TFormDescription& form);

// The focusable controls in the order Tab visits them: the parent's controls
// by their tab order, a group box's own controls when its turn comes.
std::vector<const TControlRow*> TabWalk(const TFormDescription& form);

}  // namespace nrf::form
