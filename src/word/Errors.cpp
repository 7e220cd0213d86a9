#include "word/Errors.h"

namespace nrf {

EConvertError::EConvertError(const std::string& text)
    : Error("'" + text + "' is not a valid integer value"), text_(text) {}

}  // namespace nrf
