/*
 * Range-checks a number field's text against its settings row: one entry point reports the outcome
 * and lets a conversion error through, the other folds bad text and bad range into an empty
 * result.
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

std::optional<int> CheckedNumber(TSettingId number, std::string_view text) noexcept {
    const auto value = TryStrToInt(text);
    if (!value) return std::nullopt;
    const TFieldLimit& limit = FieldLimit(number);
    // Both limits are inclusive: 31 passes for a payload, 32 does not.
    if (*value < limit.Min || *value > limit.Max) return std::nullopt;
    return *value;
}

}  // namespace nrf
