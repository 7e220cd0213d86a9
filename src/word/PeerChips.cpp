// The levels and reach of each chip, as their product specifications list
// them.

#include "word/PeerChips.h"

#include <cstdlib>

namespace nrf::peer {

const std::vector<TPowerLevel>& PowerLevels(TPeerChip chip) {
    // RF_PWR of RF_SETUP.
    static const std::vector<TPowerLevel> nrf24 = {{0, 3}, {-6, 2}, {-12, 1}, {-18, 0}};
    // TXPOWER, two's complement dBm (-40 dBm is 0xD8); the levels above
    // 0 dBm are left out, being stronger than any nRF2401.
    static const std::vector<TPowerLevel> nrf52 = {{0, 0x00},   {-4, 0xFC},  {-8, 0xF8}, {-12, 0xF4},
                                                   {-16, 0xF0}, {-20, 0xEC}, {-40, 0xD8}};
    return IsNrf52(chip) ? nrf52 : nrf24;
}

TPowerLevel NearestPower(TPeerChip chip, int dbm) {
    const std::vector<TPowerLevel>& levels = PowerLevels(chip);
    TPowerLevel best = levels.front();
    // Strongest first, so a later level as near does not replace it.
    for (const TPowerLevel& level : levels) {
        if (std::abs(level.Dbm - dbm) < std::abs(best.Dbm - dbm)) best = level;
    }
    return best;
}

unsigned HighestChannel(TPeerChip chip) noexcept {
    return IsNrf52(chip) ? 100u : 125u;
}

}  // namespace nrf::peer
