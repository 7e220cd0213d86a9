#include "word/FieldChecks.h"

#include "word/IntConv.h"

namespace nrf {

const TFieldLimit& FieldLimit(TNumberField field) noexcept {
    static constexpr TFieldLimit kPayload{0, 31, "Payload length is out of range !"};
    static constexpr TFieldLimit kWidth{0, 5, "Address Width is out of range !"};
    static constexpr TFieldLimit kChannel{0, 124, "RF Channel is out of range !"};
    switch (field) {
        case TNumberField::RXChannel1PayloadLength:
        case TNumberField::RXChannel2PayloadLength: return kPayload;
        case TNumberField::AddressWidth: return kWidth;
        case TNumberField::RFChannel: return kChannel;
    }
    return kChannel;
}

TFieldCheck CheckNumberField(TNumberField field, std::string_view text) {
    if (text.empty()) return TFieldCheck::Empty;
    const std::int32_t value = StrToInt(text);
    const TFieldLimit& limit = FieldLimit(field);
    return (value < limit.Min || value > limit.Max) ? TFieldCheck::OutOfRange : TFieldCheck::InRange;
}

}  // namespace nrf
