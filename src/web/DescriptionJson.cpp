#include "DescriptionJson.h"

#include "text/JsonString.h"

namespace nrf::web {

namespace {

// These words are what the reader of the JSON matches on, so changing one means changing it there
// too. The switch has no default, which lets a compiler warn about a new kind; until it is added
// here it comes out as a label.
const char* KindName(form::TControlKind kind) {
    switch (kind) {
        case form::TControlKind::Group:
            return "group";
        case form::TControlKind::Label:
            return "label";
        case form::TControlKind::Edit:
            return "edit";
        case form::TControlKind::Memo:
            return "memo";
        case form::TControlKind::RadioButton:
            return "radio";
        case form::TControlKind::CheckBox:
            return "check";
        case form::TControlKind::Button:
            return "button";
    }
    return "label";
}

const char* LookName(form::TLook look) {
    switch (look) {
        case form::TLook::Plain:
            return "plain";
        case form::TLook::Arial:
            return "arial";
        case form::TLook::GreyRight:
            return "grey-right";
    }
    return "plain";
}

// The page's script runs commands by these names (Open shows its file
// input, GenerateCode and New redraw the register picture); a new command
// is a compile error here until it has one.
const char* CommandName(form::TCommand command) {
    switch (command) {
        case form::TCommand::None:
            return "None";
        case form::TCommand::GenerateCode:
            return "GenerateCode";
        case form::TCommand::IncludeFile:
            return "IncludeFile";
        case form::TCommand::New:
            return "New";
        case form::TCommand::Save:
            return "Save";
        case form::TCommand::Open:
            return "Open";
        case form::TCommand::Exit:
            return "Exit";
        case form::TCommand::Website:
            return "Website";
    }
    return nullptr;  // a number that names no command
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The script's UTF-16 units in UTF-8 text: one per character, two for one
// beyond the 16-bit range (a four-byte character).
int Utf16Units(std::string_view text) {
    int units = 0;
    for (const char c : text) {
        if (IsContinuation(c)) continue;
        units += static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1;
    }
    return units;
}

// A caption as the page draws it (form::CaptionText): the text shown, the
// access key as the caption writes it (one UTF-8 character; empty for
// none) and where it stands in the shown text, in the script's UTF-16
// units (-1 for none).
std::string CaptionJson(std::string_view caption) {
    const form::TCaptionText text = form::CaptionText(caption);
    std::string key;
    int keyAt = -1;
    if (text.KeyAt != std::string::npos) {
        std::size_t end = text.KeyAt + 1;
        while (end < text.Shown.size() && IsContinuation(text.Shown[end])) ++end;
        key = text.Shown.substr(text.KeyAt, end - text.KeyAt);
        keyAt = Utf16Units(std::string_view(text.Shown).substr(0, text.KeyAt));
    }
    return ",\"caption\":" + JsonString(caption) + ",\"shown\":" + JsonString(text.Shown) +
           ",\"accessKey\":" + JsonString(key) + ",\"accessAt\":" + std::to_string(keyAt);
}

std::string Number(int value) {
    return std::to_string(value);
}

}  // namespace

std::string DescriptionJson(const form::TFormDescription& form) {
    const std::vector<const form::TControlRow*> walk = form::TabWalk(form);
    const auto walkIndex = [&](const form::TControlRow& row) {
        for (std::size_t i = 0; i < walk.size(); ++i)
            if (walk[i] == &row) return static_cast<int>(i);
        return -1;
    };
    std::string json = "{\"id\":" + JsonString(form.Id) + ",\"caption\":" + JsonString(form.Caption) +
                       ",\"width\":" + Number(form.ClientWidth) + ",\"height\":" + Number(form.ClientHeight) +
                       ",\"defaultButton\":" + JsonString(form.DefaultButton) + ",\"controls\":[";
    bool first = true;
    for (const form::TControlRow& row : form.Controls) {
        if (!first) json += ',';
        first = false;
        json += "{\"id\":" + JsonString(row.Id) + ",\"kind\":\"" + KindName(row.Kind) +
                "\",\"parent\":" + JsonString(row.Parent) + CaptionJson(row.Caption) +
                ",\"left\":" + Number(row.Place.Left) + ",\"top\":" + Number(row.Place.Top) +
                ",\"width\":" + Number(row.Place.Width) + ",\"height\":" + Number(row.Place.Height) +
                ",\"walk\":" + Number(walkIndex(row)) + ",\"limit\":" + Number(row.Limit) + ",\"look\":\"" +
                LookName(row.Look) + "\",\"tooltip\":" + JsonString(row.ToolTip) +
                ",\"text\":" + JsonString(form::DesignText(row)) +
                ",\"checked\":" + (form::DesignChecked(row) ? "true" : "false") +
                ",\"command\":" + Number(static_cast<int>(row.Command)) + "}";
    }
    json += "],\"menu\":[";
    first = true;
    for (const form::TMenuRow& item : form.Menu) {
        if (!first) json += ',';
        first = false;
        json += "{\"id\":" + JsonString(item.Id) + ",\"parent\":" + JsonString(item.Parent) +
                CaptionJson(item.Caption) + ",\"shortcut\":" + JsonString(item.Shortcut) +
                ",\"command\":" + Number(static_cast<int>(item.Command)) + "}";
    }
    json += "],\"commands\":{";
    first = true;
    for (int number = 0; number <= 0xFF; ++number) {
        const char* name = CommandName(static_cast<form::TCommand>(number));
        if (name == nullptr) break;
        if (!first) json += ',';
        first = false;
        json += JsonString(name) + ":" + Number(number);
    }
    return json + "}}";
}

}  // namespace nrf::web
