/*
 * Turns the form description into one JSON object by appending text row by row, without a JSON
 * library. Strings go through one escaping function, while enum values become fixed words or plain
 * numbers. The Tab walk is computed once at the start, and each control then looks up its own
 * position in it. Controls and menu items keep the order of the description.
 */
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
            // An escape takes 6 characters and the terminator, so 8 are enough.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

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

std::string Number(int value) {
    return std::to_string(value);
}

}  // namespace

std::string DescriptionJson(const form::TFormDescription& form) {
    const std::vector<const form::TControlRow*> walk = form::TabWalk(form);
    // Finds the row by address, not by id, so it must be given a reference to the row inside
    // form.Controls; a copy would never match. The result counts from 0, and -1 marks a control
    // that Tab does not reach.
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
        // The kind and look words hold nothing to escape and go in directly. The command is sent
        // as the number of its enum value, so reordering TCommand changes what the reader
        // receives.
        json += "{\"id\":" + Quoted(row.Id) + ",\"kind\":\"" + KindName(row.Kind) +
                "\",\"parent\":" + Quoted(row.Parent) + ",\"caption\":" + Quoted(row.Caption) +
                ",\"left\":" + Number(row.Place.Left) + ",\"top\":" + Number(row.Place.Top) +
                ",\"width\":" + Number(row.Place.Width) + ",\"height\":" + Number(row.Place.Height) +
                ",\"walk\":" + Number(walkIndex(row)) + ",\"limit\":" + Number(row.Limit) + ",\"look\":\"" +
                LookName(row.Look) + "\",\"tooltip\":" + Quoted(row.ToolTip) +
                ",\"text\":" + Quoted(form::DesignText(row)) +
                ",\"checked\":" + (form::DesignChecked(row) ? "true" : "false") +
                ",\"command\":" + Number(static_cast<int>(row.Command)) + "}";
    }
    json += "],\"menu\":[";
    // Set again for the second array, which would otherwise open with a comma.
    first = true;
    for (const form::TMenuRow& item : form.Menu) {
        if (!first) json += ',';
        first = false;
        json += "{\"id\":" + Quoted(item.Id) + ",\"parent\":" + Quoted(item.Parent) +
                ",\"caption\":" + Quoted(item.Caption) + ",\"shortcut\":" + Quoted(item.Shortcut) +
                ",\"command\":" + Number(static_cast<int>(item.Command)) + "}";
    }
    return json + "]}";
}

}  // namespace nrf::web
