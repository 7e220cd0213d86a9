/*
 * Derives a setting's JSON type from its row of the settings table and writes its name and choice
 * words to match. JsonTypeOf decides by the row's kind and leaves choices to ChoicesJsonType,
 * which JsonChoiceValue also asks, so a value is written as the type it was declared with.
 */
#include "formats/JsonTypes.h"

#include "text/JsonString.h"

namespace nrf::formats {

namespace {

// A JSON integer as written: an optional "-", then "0" or digits without a
// leading zero.
bool IsJsonInteger(std::string_view word) noexcept {
    if (!word.empty() && word.front() == '-') word.remove_prefix(1);
    // A lone "-" is empty by now and "07" has a leading zero, so both are refused; "0" passes.
    if (word.empty() || (word.front() == '0' && word.size() > 1)) return false;
    for (const char c : word) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool IsOnOff(std::span<const TChoice> choices) noexcept {
    if (choices.size() != 2) return false;
    return (choices[0].Word == "on" && choices[1].Word == "off") ||
           (choices[0].Word == "off" && choices[1].Word == "on");
}

}  // namespace

TJsonType ChoicesJsonType(std::span<const TChoice> choices) noexcept {
    if (IsOnOff(choices)) return TJsonType::Boolean;
    for (const TChoice& c : choices) {
        if (!IsJsonInteger(c.Word)) return TJsonType::String;
    }
    // An empty list passes the loop with no word refused, so it is caught here and typed as a
    // string.
    return choices.empty() ? TJsonType::String : TJsonType::Integer;
}

TJsonType JsonTypeOf(const TSettingRow& row) noexcept {
    switch (row.Kind) {
        case TSettingKind::Number:
            return TJsonType::Integer;
        case TSettingKind::Address:
            return TJsonType::String;
        case TSettingKind::Choice:
            break;
    }
    // A switch makes the row itself a boolean, whatever its choices are.
    return row.Switch != nullptr ? TJsonType::Boolean : ChoicesJsonType(row.Choices);
}

std::string JsonName(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = c == '-' ? '_' : c;
    return key;
}

std::string JsonChoiceValue(std::span<const TChoice> choices, const TChoice& choice) {
    switch (ChoicesJsonType(choices)) {
        case TJsonType::Integer:
            // The word can go out without quotes, since the type is Integer only when every choice
            // passed IsJsonInteger.
            return std::string(choice.Word);
        case TJsonType::Boolean:
            return choice.Word == "on" ? "true" : "false";
        case TJsonType::String:
            break;
    }
    return JsonString(choice.Word);
}

}  // namespace nrf::formats
