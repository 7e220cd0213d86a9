#pragma once
// Range checks of the four number fields, shared by the window's change
// checks and the command-line tool. The word holds a payload length in bits
// in 8 bits, so a payload above 31 bytes cannot be expressed; no field takes
// a negative number.

#include <string_view>

namespace nrf {

enum class TNumberField { RXChannel1PayloadLength, RXChannel2PayloadLength, AddressWidth, RFChannel };

struct TFieldLimit {
    int Min;
    int Max;
    const char* Message;  // the window's out-of-range box text
};

const TFieldLimit& FieldLimit(TNumberField field) noexcept;

enum class TFieldCheck { Empty, InRange, OutOfRange };

// Empty text is not checked. A text that does not convert throws
// EConvertError naming it.
TFieldCheck CheckNumberField(TNumberField field, std::string_view text);

}  // namespace nrf
