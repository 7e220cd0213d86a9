#pragma once
// The JSON type of each setting, derived from its row of the settings table
// so that a new row gets a type without a list to keep in step, and the
// same setting has the same type in every output and in the schemas:
// - a number is an integer;
// - an address is a string;
// - a choice is an integer when every one of its words is one ("16", "-20"),
//   a boolean when its words are "on" and "off", and otherwise its word;
// - a choice with a switch (the CRC) is a boolean, on or off, and the choice
//   it keeps while off has its own member (crc_length), typed as above.

#include <span>
#include <string>
#include <string_view>

#include "word/SettingTable.h"

namespace nrf::formats {

enum class TJsonType { Integer, String, Boolean };

TJsonType ChoicesJsonType(std::span<const TChoice> choices) noexcept;
TJsonType JsonTypeOf(const TSettingRow& row) noexcept;

// The member name: the option's name with "_" for "-".
std::string JsonName(std::string_view name);

// A choice's word as a JSON value of its setting's type: 16, true, "direct".
std::string JsonChoiceValue(std::span<const TChoice> choices, const TChoice& choice);

}  // namespace nrf::formats
