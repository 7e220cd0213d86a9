#pragma once
// JSON Schemas (draft-07) of the JSON outputs, made from the settings
// table (and peer's from the chips it knows) and the JSON type rules of formats/JsonTypes.h, so that a new
// setting has its member in the schema as soon as it has its row. docs/schemas/ holds them as printed by
// "nrf2401 schema word|decode|check|peer|capture"; a test keeps the two the same and validates real outputs
// against them.

#include <string>
#include <string_view>

namespace nrf::cli {

// The names JsonSchema knows, in order.
inline constexpr std::string_view kSchemaNames[] = {"word", "decode", "check", "peer", "capture"};

// The schema of "word --format json", "decode --format json", "check
// --format json", "peer --format json" or "capture --format json", with its
// line end; empty for another name.
std::string JsonSchema(std::string_view output);

}  // namespace nrf::cli
