#include "DescriptionJson.h"

#include <cstdio>

namespace nrf::web {

namespace {

// A JSON string of UTF-8 text.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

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

// A caption as the page draws it: the text shown ("&&" as one "&", the
// marking "&" left out), the access key (the character after the "&", as
// UTF-8; empty for none) and where it stands in the shown text, in the
// script's UTF-16 units (-1 for none).
struct TCaption {
    std::string Shown;
    std::string Key;
    int KeyAt = -1;
};

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

TCaption CaptionOf(std::string_view caption) {
    TCaption out;
    int units = 0;  // UTF-16 units of out.Shown
    const auto append = [&](std::string_view character) {
        out.Shown += character;
        units += static_cast<unsigned char>(character[0]) >= 0xF0 ? 2 : 1;
    };
    for (std::size_t i = 0; i < caption.size();) {
        std::size_t end = i + 1;
        while (end < caption.size() && IsContinuation(caption[end])) ++end;
        const std::string_view character = caption.substr(i, end - i);
        if (character == "&" && end < caption.size()) {
            if (caption[end] == '&') {
                append("&");
                i = end + 1;
                continue;
            }
            std::size_t keyEnd = end + 1;
            while (keyEnd < caption.size() && IsContinuation(caption[keyEnd])) ++keyEnd;
            if (out.KeyAt < 0) {
                out.Key = std::string(caption.substr(end, keyEnd - end));
                out.KeyAt = units;
            }
            append(caption.substr(end, keyEnd - end));
            i = keyEnd;
            continue;
        }
        append(character);
        i = end;
    }
    return out;
}

std::string CaptionJson(std::string_view caption) {
    const TCaption c = CaptionOf(caption);
    return ",\"caption\":" + Quoted(caption) + ",\"shown\":" + Quoted(c.Shown) +
           ",\"accessKey\":" + Quoted(c.Key) + ",\"accessAt\":" + std::to_string(c.KeyAt);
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
    std::string json = "{\"id\":" + Quoted(form.Id) + ",\"caption\":" + Quoted(form.Caption) +
                       ",\"width\":" + Number(form.ClientWidth) + ",\"height\":" + Number(form.ClientHeight) +
                       ",\"defaultButton\":" + Quoted(form.DefaultButton) + ",\"controls\":[";
    bool first = true;
    for (const form::TControlRow& row : form.Controls) {
        if (!first) json += ',';
        first = false;
        json += "{\"id\":" + Quoted(row.Id) + ",\"kind\":\"" + KindName(row.Kind) +
                "\",\"parent\":" + Quoted(row.Parent) + CaptionJson(row.Caption) +
                ",\"left\":" + Number(row.Place.Left) + ",\"top\":" + Number(row.Place.Top) +
                ",\"width\":" + Number(row.Place.Width) + ",\"height\":" + Number(row.Place.Height) +
                ",\"walk\":" + Number(walkIndex(row)) + ",\"limit\":" + Number(row.Limit) + ",\"look\":\"" +
                LookName(row.Look) + "\",\"tooltip\":" + Quoted(row.ToolTip) +
                ",\"text\":" + Quoted(form::DesignText(row)) +
                ",\"checked\":" + (form::DesignChecked(row) ? "true" : "false") +
                ",\"command\":" + Number(static_cast<int>(row.Command)) + "}";
    }
    json += "],\"menu\":[";
    first = true;
    for (const form::TMenuRow& item : form.Menu) {
        if (!first) json += ',';
        first = false;
        json += "{\"id\":" + Quoted(item.Id) + ",\"parent\":" + Quoted(item.Parent) +
                CaptionJson(item.Caption) + ",\"shortcut\":" + Quoted(item.Shortcut) +
                ",\"command\":" + Number(static_cast<int>(item.Command)) + "}";
    }
    json += "],\"commands\":{";
    first = true;
    for (int number = 0; number <= 0xFF; ++number) {
        const char* name = CommandName(static_cast<form::TCommand>(number));
        if (name == nullptr) break;
        if (!first) json += ',';
        first = false;
        json += Quoted(name) + ":" + Number(number);
    }
    return json + "}}";
}

}  // namespace nrf::web
