/*
 * Sorts a number field's text into empty, in range or out of range, both limits included; blanks
 * alone still throw.
 */
#include "word/FieldChecks.h"

#include "word/IntConv.h"

namespace nrf {

TFieldCheck CheckNumberField(TSettingId number, std::string_view text) {
    if (text.empty()) return TFieldCheck::Empty;
    const std::int32_t value = StrToInt(text);
    const TFieldLimit& limit = FieldLimit(number);
    return (value < limit.Min || value > limit.Max) ? TFieldCheck::OutOfRange : TFieldCheck::InRange;
}

}  // namespace nrf
