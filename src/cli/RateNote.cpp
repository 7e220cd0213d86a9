/*
 * Words what the chip makes of a rate picked by its window label, each message wrapping the last:
 * ChipRunsAt inside RateLabelMessage inside RateOptionNote.
 */
#include "cli/RateNote.h"

#include "word/ChipRate.h"
#include "word/SettingTable.h"

namespace nrf::cli {

std::string ChipRunsAt(TDataRate choice) {
    return std::string("the chip runs at ") + DataRateWords(ChipDataRate(choice)) + " (bit 13 " +
           (DataRateBit(choice) ? "set" : "clear") + ")";
}

std::string RateLabelMessage(TDataRate choice) {
    return std::string("is the window's ") + DataRateWords(choice) + " label: " + ChipRunsAt(choice);
}

std::string RateOptionNote(const std::optional<std::string>& word) {
    if (!word) return {};
    const TChoice* rate = ChoiceByWord(TSettingId::Rate, *word);
    if (rate == nullptr) return {};
    const auto choice = static_cast<TDataRate>(rate->Value);
    // The same setting under its other name: 250k becomes 1 Mbps, found here as 1m. The ChipRate
    // choices must hold every value ChipDataRate returns.
    const TChoice* chip = ChoiceByValue(TSettingId::ChipRate, static_cast<int>(ChipDataRate(choice)));
    return "nrf2401: note: --rate " + std::string(rate->Word) + " " + RateLabelMessage(choice) +
           "; --chip-rate " + std::string(chip->Word) + " gives the same word by the chip's reading\n";
}

}  // namespace nrf::cli
