#pragma once
// The JSON object the word's and decode's outputs write: one member per
// line, two blanks in. Private to this library.

#include <string>
#include <string_view>

#include "text/JsonString.h"

namespace nrf::formats {

class TJsonObject {
public:
    void Raw(std::string_view key, const std::string& value) {
        text_ += first_ ? "{\n" : ",\n";
        first_ = false;
        text_ += "  " + JsonString(key) + ": " + value;
    }
    void Str(std::string_view key, std::string_view value) { Raw(key, JsonString(value)); }
    void Num(std::string_view key, long long value) { Raw(key, std::to_string(value)); }
    // The object with its closing brace and line end.
    std::string Close() { return text_ + (first_ ? "{}\n" : "\n}\n"); }

private:
    std::string text_;
    bool first_ = true;
};

}  // namespace nrf::formats
