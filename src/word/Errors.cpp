#include "word/Errors.h"

namespace nrf {

namespace {

// what() is a C string: a NUL byte of the text would end the message there.
std::string Shown(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

EConvertError::EConvertError(const std::string& text)
    : Error("'" + Shown(text) + "' is not a valid integer value"), text_(text) {}

}  // namespace nrf
