/*
 * Turns a form description into text with a fixed order: the form, its controls, the tab walk, the
 * menu, the dialogs and last the tooltips. DumpDescription walks the rows and adds optional parts
 * only where they say something, while the helpers above it turn enum values and bindings into
 * short words. The golden test compares the result character by character, so any change to a
 * word, a blank or the order here also changes the expected text.
 */
#include "DescriptionDump.h"

#include <sstream>

namespace nrf::form::test {

namespace {

const char* KindName(TControlKind kind) {
    switch (kind) {
        case TControlKind::Group:
            return "group";
        case TControlKind::Label:
            return "label";
        case TControlKind::Edit:
            return "edit";
        case TControlKind::Memo:
            return "memo";
        case TControlKind::RadioButton:
            return "radio";
        case TControlKind::CheckBox:
            return "check";
        case TControlKind::Button:
            return "button";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that check
    // enum switches can point out a kind added later.
    return "?";
}

const char* CommandName(TCommand command) {
    switch (command) {
        case TCommand::None:
            // Never reaches the output for a control or a menu item, as DumpDescription skips
            // their "runs" part for None.
            return "";
        case TCommand::GenerateCode:
            return "generate-code";
        case TCommand::IncludeFile:
            return "include-file";
        case TCommand::New:
            return "new";
        case TCommand::Save:
            return "save";
        case TCommand::Open:
            return "open";
        case TCommand::Exit:
            return "exit";
        case TCommand::Website:
            return "website";
    }
    return "?";
}

const char* LookName(TLook look) {
    switch (look) {
        case TLook::Plain:
            return "";
        case TLook::Arial:
            return "arial";
        case TLook::GreyRight:
            return "grey-right";
    }
    return "?";
}

// The form of the text tells the kind of binding: rf-channel for a whole text, ch1-address[0] for
// one byte of an address, crc=8 for a button that stands for a value, and "crc on" for a switch.
std::string Binding(const TBinding& b) {
    // The setting is looked up before the kind is tested. DumpDescription calls this only for
    // bound controls, so the lookup gets the setting of a real binding.
    const std::string name(Setting(b.Setting).Name);
    switch (b.Kind) {
        case TBindingKind::None:
            return "";
        case TBindingKind::Text:
            return name;
        case TBindingKind::AddressByte:
            return name + "[" + std::to_string(b.Index) + "]";
        case TBindingKind::Choice:
            return name + "=" + std::to_string(b.Value);
        case TBindingKind::Switch:
            return name + " on";
    }
    return "?";
}

// Line ends shown as "\n", so that each row stays one line.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

}  // namespace

std::string DumpDescription(const TFormDescription& form) {
    std::ostringstream out;
    out << "form " << form.Id << " \"" << form.Caption << "\" client " << form.ClientWidth << "x"
        << form.ClientHeight << " default " << form.DefaultButton << "\n";
    for (const TControlRow& c : form.Controls) {
        out << "control " << c.Id << " " << KindName(c.Kind) << " in " << c.Parent << " at " << c.Place.Left
            << "," << c.Place.Top << " " << c.Place.Width << "x" << c.Place.Height << " tab " << c.TabOrder
            << " limit " << c.Limit << " \"" << c.Caption << "\"";
        // Only these two kinds tie a text to a setting. An unbound edit field such as ByteCode
        // therefore shows no "holds" part, and a bound one shows it even when the text is empty.
        if (c.Binding.Kind == TBindingKind::Text || c.Binding.Kind == TBindingKind::AddressByte)
            out << " holds \"" << DesignText(c) << "\"";
        if (DesignChecked(c)) out << " checked";
        if (c.Look != TLook::Plain) out << " look " << LookName(c.Look);
        if (c.Binding.Kind != TBindingKind::None) out << " binds " << Binding(c.Binding);
        if (c.Command != TCommand::None) out << " runs " << CommandName(c.Command);
        out << "\n";
    }
    out << "tab walk";
    // Printed apart from the tab numbers in the rows, since those count within one parent and the
    // walk joins them into one path through the window.
    for (const TControlRow* c : TabWalk(form)) out << " " << c->Id;
    out << "\n";
    for (const TMenuRow& m : form.Menu) {
        out << "menu " << m.Id << " in " << m.Parent << " \"" << m.Caption << "\"";
        if (!m.Shortcut.empty()) out << " key " << m.Shortcut;
        if (m.Command != TCommand::None) out << " runs " << CommandName(m.Command);
        out << "\n";
    }
    for (const TDialogRow& d : form.Dialogs) {
        out << "dialog " << d.Id << (d.Kind == TDialogKind::Save ? " save" : " open") << " for "
            << CommandName(d.Command) << " \"" << d.Title << "\" filters";
        for (const std::string& f : d.Filters) out << " \"" << f << "\"";
        // Suffix and name are printed even when empty, so a dialog without them shows "" in both
        // places.
        out << " suffix \"" << d.DefaultSuffix << "\" name \"" << d.FileName << "\""
            << (d.ChecksFolder ? " checks-folder" : "") << "\n";
    }
    // A second pass over the controls keeps the long tips out of the control rows. Controls
    // without a tip get no line.
    for (const TControlRow& c : form.Controls)
        if (!c.ToolTip.empty()) out << "tip " << c.Id << " " << OneLine(c.ToolTip) << "\n";
    return out.str();
}

}  // namespace nrf::form::test
