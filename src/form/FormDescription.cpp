/*
 * Builds the main window's description as tables of controls, menu rows and dialogs, and answers
 * questions about them. MainForm() fills the tables once and keeps them for the rest of the run,
 * so the row pointers given out by the lookups on it stay valid. Controls form a tree through
 * their Parent texts, with "ClientArea" at the root; CreationOrder and TabWalk go down that tree
 * in different ways. Starting texts and check marks are not stored in the rows: DesignText and
 * DesignChecked work them out from a default TRadioSettings and the control's Binding.
 */
#include "FormDescription.h"

#include <algorithm>

#include "ToolTips.h"

namespace nrf::form {

namespace {

using K = TControlKind;
using S = TSettingId;

TControlRow Group(const char* id, const char* caption, TPlace place, int tab) {
    return {.Id = id,
            .Kind = K::Group,
            .Parent = "ClientArea",
            .Caption = caption,
            .Place = place,
            .TabOrder = tab};
}

// Sets no TabOrder, so a label keeps the default of the row type.
TControlRow Label(const char* id, const char* parent, const char* caption, TPlace place, TLook look) {
    return {.Id = id, .Kind = K::Label, .Parent = parent, .Caption = caption, .Place = place, .Look = look};
}

TControlRow Number(const char* id, const char* parent, TPlace place, int tab, int limit, S setting) {
    return {.Id = id,
            .Kind = K::Edit,
            .Parent = parent,
            .Place = place,
            .TabOrder = tab,
            .Limit = limit,
            .ToolTip = SettingToolTip(setting),
            .Binding = {TBindingKind::Text, setting}};
}

// The five byte fields of an address in one row, index 0 at the left; tabs
// holds the tab order of each index.
void AddressRow(std::vector<TControlRow>& rows, const char* parent, S setting, const int (&tabs)[5]) {
    const std::string prefix = std::string(parent) + "Address";
    // Fields are 25 wide and 28 apart, which leaves gaps of 3: index 0 starts at 87 and index 4 at
    // 199, ending at 224 inside the 249 of the group. The ids come out as "RXChannel1Address0" to
    // "RXChannel1Address4", so the parent's id is part of each field's id.
    for (int i = 0; i < 5; ++i) {
        rows.push_back({.Id = prefix + std::to_string(i),
                        .Kind = K::Edit,
                        .Parent = parent,
                        .Place = {87 + 28 * i, 47, 25, 21},
                        .TabOrder = tabs[i],
                        .Limit = 2,
                        .ToolTip = AddressToolTip(setting, i),
                        .Binding = {TBindingKind::AddressByte, setting, i}});
    }
}

TControlRow Radio(const char* id, const char* parent, const char* caption, TPlace place, int tab, S setting,
                  int value) {
    // The 0 in the binding fills Index, which a choice does not use. The value ties the button to
    // one state of the setting, and DesignChecked compares it with the default.
    return {.Id = id,
            .Kind = K::RadioButton,
            .Parent = parent,
            .Caption = caption,
            .Place = place,
            .TabOrder = tab,
            .ToolTip = SettingToolTip(setting, value),
            .Binding = {TBindingKind::Choice, setting, 0, value}};
}

std::vector<TControlRow> Controls() {
    // A Place is left, top, width and height within the parent, not the window: both channel
    // groups use the same positions for their fields though the groups stand at 8 and 272. Parent
    // must match a group's Id letter for letter, or the row is missed by both CreationOrder and
    // TabWalk.
    std::vector<TControlRow> rows = {
        // On the client area.
        Group("RXChannel1", "RX Channel 1", {8, 16, 249, 81}, 0),
        Group("RXChannel2", "RX Channel 2", {272, 16, 249, 81}, 1),
        Group("AddressANDChannel", "Address Width && Channel", {8, 112, 249, 81}, 2),
        Group("CommunicationMode", "Communication Mode", {272, 112, 249, 81}, 3),
        Group("CRC", "CRC", {8, 208, 249, 57}, 4),
        Group("DataRate", "Data Rate", {272, 280, 121, 113}, 5),
        Group("CrystalFrequency", "Crystal Frequency", {8, 280, 113, 113}, 6),
        Group("RadioDirection", "Radio direction", {272, 208, 121, 57}, 7),
        {.Id = "GenerateCode",
         .Kind = K::Button,
         .Parent = "ClientArea",
         .Caption = "&Generate code",
         .Place = {272, 430, 105, 25},
         .TabOrder = 8,
         .Command = TCommand::GenerateCode},
        Group("GroupBox1", "C Code", {408, 208, 113, 185}, 9),
        Group("OutputPower", "Output Power", {136, 280, 121, 113}, 10),
        Group("GroupBox2", "Configuration Word", {8, 408, 249, 57}, 11),
        {.Id = "Button1",
         .Kind = K::Button,
         .Parent = "ClientArea",
         .Caption = "Generate C include file ...",
         .Place = {384, 430, 137, 25},
         .TabOrder = 12,
         .Command = TCommand::IncludeFile},
        // Filled with the version at start.
        Label("VersionInfo", "ClientArea", "Version 1.0.0.0", {432, 4, 87, 13}, TLook::GreyRight),
        Label("Label4", "ClientArea", "nrf2401-config \u00B7 nRF2401 word builder", {264, 413, 202, 14},
              TLook::GreyRight),

        // RX Channel 1
        Label("Label5", "RXChannel1", "Payload length: ", {8, 24, 76, 14}, TLook::Arial),
        Label("Label1", "RXChannel1", "Address (Hex):", {8, 50, 73, 13}, TLook::Plain),
        Number("RXChannel1PayloadLength", "RXChannel1", {87, 20, 26, 21}, 0, 3, S::Ch1Payload),
    };
    // The address fields' tab orders are the design's, not left to right.
    AddressRow(rows, "RXChannel1", S::Ch1Address, {5, 4, 3, 2, 1});
    // The table is put together in parts because AddressRow appends its rows in a loop. Row order
    // counts where tab orders are equal, as the sorts below keep it.
    rows.insert(rows.end(),
                {
                    // RX Channel 2
                    Label("Label7", "RXChannel2", "Payload length:", {8, 24, 73, 14}, TLook::Arial),
                    Label("Label3", "RXChannel2", "Address (Hex):", {8, 50, 73, 13}, TLook::Plain),
                    Number("RXChannel2PayloadLength", "RXChannel2", {87, 20, 25, 21}, 0, 3, S::Ch2Payload),
                });
    // Tab goes from the payload field (0) to the address bytes with index 0, 2, 3, 4 and last 1.
    // In channel 1 the orders 5 to 1 make it run from index 4 down to index 0.
    AddressRow(rows, "RXChannel2", S::Ch2Address, {1, 5, 2, 3, 4});
    // In the first group the RF channel has tab order 0 and the address width 1, so the lower
    // field is reached first. Three controls share the CRC setting: the check box switches it on
    // or off, and the two radio buttons stand for its values 8 and 16. The "2 Channel Receiver"
    // check box is bound as a choice with value 1, not as a switch, so DesignChecked treats it
    // like a radio button.
    rows.insert(
        rows.end(),
        {
            // Address Width & Channel
            Label("Label6", "AddressANDChannel", "Address Width:", {8, 24, 75, 14}, TLook::Arial),
            Label("Label2", "AddressANDChannel", "RF Channel:", {8, 48, 59, 13}, TLook::Plain),
            Number("AddressWidth", "AddressANDChannel", {96, 22, 17, 21}, 1, 3, S::AddressWidth),
            Number("RFChannel", "AddressANDChannel", {96, 48, 25, 21}, 0, 0, S::RFChannel),

            // The choices
            Radio("CommunicationModeShockburst", "CommunicationMode", "Shockburst", {8, 24, 113, 17}, 0,
                  S::Mode, 1),
            Radio("CommunicationModeDirectMode", "CommunicationMode", "Direct Mode", {8, 48, 113, 17}, 1,
                  S::Mode, 0),
            {.Id = "CommunicationModeTwoChannelReceiver",
             .Kind = K::CheckBox,
             .Parent = "CommunicationMode",
             .Caption = "2 Channel Receiver",
             .Place = {128, 32, 113, 17},
             .TabOrder = 2,
             .ToolTip = SettingToolTip(S::TwoChannel, 1),
             .Binding = {TBindingKind::Choice, S::TwoChannel, 0, 1}},
            {.Id = "CRCOnOff",
             .Kind = K::CheckBox,
             .Parent = "CRC",
             .Caption = "ON / OFF",
             .Place = {8, 24, 97, 17},
             .TabOrder = 0,
             .ToolTip = SwitchToolTip(S::Crc),
             .Binding = {TBindingKind::Switch, S::Crc}},
            Radio("CRC8Bit", "CRC", "8-Bit", {88, 24, 49, 17}, 1, S::Crc, 8),
            Radio("CRC16Bit", "CRC", "16-Bit", {144, 24, 73, 17}, 2, S::Crc, 16),
            Radio("DataRate250", "DataRate", "250 kbps", {8, 24, 81, 17}, 0, S::Rate,
                  static_cast<int>(TDataRate::Kbps250)),
            Radio("DataRate1", "DataRate", "1 Mbps", {8, 48, 81, 17}, 1, S::Rate,
                  static_cast<int>(TDataRate::Mbps1)),
            Radio("CrystalFrequency4Mhz", "CrystalFrequency", "4 Mhz", {24, 24, 65, 17}, 0, S::Crystal, 4),
            Radio("CrystalFrequency8Mhz", "CrystalFrequency", "8 Mhz", {24, 40, 73, 17}, 1, S::Crystal, 8),
            Radio("CrystalFrequency12Mhz", "CrystalFrequency", "12 Mhz", {24, 56, 73, 17}, 2, S::Crystal, 12),
            Radio("CrystalFrequency16Mhz", "CrystalFrequency", "16 Mhz", {24, 72, 73, 17}, 3, S::Crystal, 16),
            Radio("CrystalFrequency20Mhz", "CrystalFrequency", "20 Mhz", {24, 88, 65, 17}, 4, S::Crystal, 20),
            Radio("RX", "RadioDirection", "RX", {8, 24, 41, 17}, 0, S::Direction, 1),
            Radio("TX", "RadioDirection", "TX", {64, 24, 49, 17}, 1, S::Direction, 0),
            Radio("OutputPower_20dBm", "OutputPower", "-20 dBm", {16, 24, 81, 17}, 0, S::Power, -20),
            Radio("OutputPower_10dBm", "OutputPower", "-10 dBm", {16, 40, 73, 17}, 1, S::Power, -10),
            Radio("OutputPower_5dBm", "OutputPower", "-5 dBm", {16, 56, 73, 17}, 2, S::Power, -5),
            Radio("OutputPower0dBm", "OutputPower", "0 dBm", {16, 72, 73, 17}, 3, S::Power, 0),

            // The result boxes: the user can edit them; nothing reads them back
            // but the include file, right after its own Generate code.
            {.Id = "ByteCode",
             .Kind = K::Edit,
             .Parent = "GroupBox2",
             .Place = {8, 24, 233, 21},
             .TabOrder = 0},
            {.Id = "Memo2", .Kind = K::Memo, .Parent = "GroupBox1", .Place = {8, 24, 97, 153}, .TabOrder = 0},
        });
    return rows;
}

// The second text of a row is the Id of its parent, and File1 stands before the rows that name it.
// Shortcut texts are compared as they are written here by ShortcutCommand.
std::vector<TMenuRow> Menu() {
    return {
        {"File1", "MainMenu1", "&File", "", TCommand::None},
        {"File_New", "File1", "New", "Ctrl+N", TCommand::New},
        {"N2", "File1", "-", "", TCommand::None},
        {"File_Save", "File1", "&Save configuration...", "Ctrl+S", TCommand::Save},
        {"File_Open", "File1", "&Open configuration ...", "Ctrl+O", TCommand::Open},
        {"N1", "File1", "-", "", TCommand::None},
        {"File_Exit", "File1", "E&xit", "", TCommand::Exit},
        // Runs straight from the menu bar; it opens no menu.
        {"Checkforupdates1", "MainMenu1", "Website/Updates", "", TCommand::Website},
    };
}

std::vector<TDialogRow> Dialogs() {
    // Shared by the save and open dialogs, so that both offer the same file types.
    const std::vector<std::string> configuration = {"nRF2401 Configuration (*.nrf)", "All files (*.*)"};
    return {
        {"SaveDialog1", TDialogKind::Save, TCommand::Save, "Save nRF2401 configuration ...", configuration,
         "nrf", "", true},
        // The open dialog checks no folder.
        {"OpenDialog1", TDialogKind::Open, TCommand::Open, "Load nRF2401 configuration ...", configuration,
         "", "", false},
        {"SaveDialog2",
         TDialogKind::Save,
         TCommand::IncludeFile,
         "Save include file to...",
         {"C include file (*.h)", "All files (*.*)"},
         "h",
         "nRF2401.h",
         true},
    };
}

// Collects the controls that Tab stops at. A group is not a stop itself: its children take its
// place, so the whole of "RX Channel 1" comes before the first field of "RX Channel 2". Rows with
// a negative TabOrder are left out, and a group with one would take its children with it.
void AddWalk(const TFormDescription& form, const std::string& parent, std::vector<const TControlRow*>& walk) {
    std::vector<const TControlRow*> children;
    for (const TControlRow& row : form.Controls)
        if (row.Parent == parent && row.TabOrder >= 0) children.push_back(&row);
    // Tab orders count within one parent, so siblings are sorted here and not the whole table at
    // once. Being stable, the sort keeps table order between equal values.
    std::stable_sort(children.begin(), children.end(),
                     [](const TControlRow* a, const TControlRow* b) { return a->TabOrder < b->TabOrder; });
    for (const TControlRow* row : children) {
        if (row->Kind == TControlKind::Group)
            AddWalk(form, row->Id, walk);
        else
            walk.push_back(row);
    }
}

// Unlike AddWalk, this keeps the groups and the rows with no tab order. A group is added before
// its children, so whoever creates the controls in this order has the parent at hand.
void AddInCreationOrder(const TFormDescription& form, const std::string& parent,
                        std::vector<const TControlRow*>& order) {
    std::vector<const TControlRow*> children;
    for (const TControlRow& row : form.Controls)
        if (row.Parent == parent) children.push_back(&row);
    std::stable_sort(children.begin(), children.end(), [](const TControlRow* a, const TControlRow* b) {
        // Puts rows with a negative order behind their siblings: 1 << 20 is 1048576, far above the
        // design's highest order of 12. Among themselves they keep table order.
        const auto key = [](const TControlRow* row) { return row->TabOrder < 0 ? 1 << 20 : row->TabOrder; };
        return key(a) < key(b);
    });
    for (const TControlRow* row : children) {
        order.push_back(row);
        if (row->Kind == TControlKind::Group) AddInCreationOrder(form, row->Id, order);
    }
}

}  // namespace

const TFormDescription& MainForm() {
    // Built at the first call. Nothing that runs while the tables are being filled may call
    // MainForm(), FindControl() or FindDialog(), as entering the initialization of a static again
    // is undefined behaviour.
    static const TFormDescription form = {
        .Id = "Form1",
        .Caption = std::string(kWindowCaption),
        .ClientWidth = 530,
        .ClientHeight = 478,
        .DefaultButton = "GenerateCode",
        .Controls = Controls(),
        .Menu = Menu(),
        .Dialogs = Dialogs(),
    };
    return form;
}

// Gives null for an unknown id. Ids are compared with their case, and the first match wins.
const TControlRow* FindControl(std::string_view id) {
    for (const TControlRow& row : MainForm().Controls)
        if (row.Id == id) return &row;
    return nullptr;
}

// Just Save, Open and IncludeFile have a dialog; other commands give null, so the caller must
// check.
const TDialogRow* FindDialog(TCommand command) {
    for (const TDialogRow& row : MainForm().Dialogs)
        if (row.Command == command) return &row;
    return nullptr;
}

std::string DesignText(const TControlRow& control) {
    // A fresh settings object holds the defaults, so a changed default shows up in the window
    // without an edit to the tables.
    const TRadioSettings defaults;
    const TBinding& binding = control.Binding;
    switch (binding.Kind) {
        case TBindingKind::Text:
            return defaults.Text(binding.Setting);
        case TBindingKind::AddressByte:
            return AddressTexts(defaults, binding.Setting)[static_cast<std::size_t>(binding.Index)];
        default:
            // Other bindings have no text of their own: a label shows its caption, and the rest,
            // such as radio buttons, give an empty text.
            return control.Kind == TControlKind::Label ? control.Caption : std::string();
    }
}

bool DesignChecked(const TControlRow& control) {
    const TRadioSettings defaults;
    const TBinding& binding = control.Binding;
    // A radio button is checked when the default equals its value. With a default crystal of 16,
    // for example, just the "16 Mhz" button would match.
    if (binding.Kind == TBindingKind::Choice) return ChoiceValue(defaults, binding.Setting) == binding.Value;
    if (binding.Kind == TBindingKind::Switch) return SwitchedOn(defaults, binding.Setting);
    return false;
}

char AccessKey(std::string_view caption) {
    // Stops one short of the end, so caption[i + 1] exists and a lone "&" at the end is ignored.
    // Writing i + 1 on the left also keeps an empty caption from wrapping around, which size() - 1
    // would do.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // A doubled "&" is a literal one. Both are skipped, so "Address Width && Channel" has no
        // access key and gives 0.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const char key = caption[i + 1];
        // Raises a to z to upper case and leaves other characters alone: "E&xit" gives 'X'.
        return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
    }
    return 0;
}

TCommand AccessKeyCommand(const TFormDescription& form, char key) {
    // AccessKey gives 0 for a caption without a key, so a key of 0 would otherwise match the
    // "Generate C include file ..." button and run its command.
    if (key == 0) return TCommand::None;
    // The key must come in upper case, as AccessKey gives it: 'G' finds the "&Generate code"
    // button, 'g' finds nothing. Menu captions are not searched.
    for (const TControlRow& row : form.Controls)
        if (row.Command != TCommand::None && AccessKey(row.Caption) == key) return row.Command;
    return TCommand::None;
}

TCommand ShortcutCommand(const TFormDescription& form, std::string_view shortcut) {
    // An exact comparison of texts: "Ctrl+S" gives Save, "ctrl+s" gives None. Rows without a
    // shortcut are passed over, so an empty text finds none of them.
    for (const TMenuRow& row : form.Menu)
        if (!row.Shortcut.empty() && row.Shortcut == shortcut) return row.Command;
    return TCommand::None;
}

bool HasFieldChecks(const TControlRow& control) {
    // The address bytes are edit fields too, but their binding is AddressByte, so they give false.
    // The kind is tested before the setting is looked up.
    return control.Kind == TControlKind::Edit && control.Binding.Kind == TBindingKind::Text &&
           Setting(control.Binding.Setting).Kind == TSettingKind::Number;
}

std::vector<const TControlRow*> CreationOrder(const TFormDescription& form) {
    std::vector<const TControlRow*> order;
    // The client area is the root and is not in the result; the first entry is the child with the
    // lowest tab order. The pointers lead into form.Controls, so the form must outlive the result
    // and its table must not change meanwhile.
    AddInCreationOrder(form, "ClientArea", order);
    return order;
}

std::vector<const TControlRow*> TabWalk(const TFormDescription& form) {
    std::vector<const TControlRow*> walk;
    // The result points into form.Controls as well, with the same limits on its use. It begins
    // with channel 1's payload length, followed by that channel's address bytes.
    AddWalk(form, "ClientArea", walk);
    return walk;
}

}  // namespace nrf::form
