#pragma once
// The clocking routine that the portable header can bring along
// ("nrf2401 header --style portable --driver"): plain C89 that clocks the word,
// or only its last byte, into the chip through pin macros that the firmware
// defines in PREFIX_pins.h. The times around CLK1 are named constants the
// firmware can override; the datasheet's figures were not at hand, so the
// defaults are the generous waits of the drivers in circulation.

#include <string>
#include <string_view>

namespace nrf {

// A wait of the routine: its macro's name after the prefix, its default in
// microseconds, and what it times. A capture's timings are held against
// these defaults (nrf2401 capture).
struct TClockingTime {
    std::string_view Name;
    int Default;
    std::string_view What;
};

inline constexpr TClockingTime kClockingTimes[] = {
    {"CS_SETUP_US", 10, "CS high to the first rising edge of CLK1"},
    {"DATA_SETUP_US", 1, "DATA stable before the rising edge of CLK1"},
    {"DATA_HOLD_US", 1, "DATA held, CLK1 high, after the rising edge"},
    {"CS_HOLD_US", 20, "the last clock to CS low"},
};

// The names of one header: Macro "NRF2401_", Ident "nrf2401_".
struct TClockingNames {
    std::string Macro;
    std::string Ident;
};

// The pin header the routine includes: Ident + "pins.h".
std::string PinHeaderName(const TClockingNames& names);

// The pin header's #include, for the header before its own defaults, so
// that the board may define the read macro there too.
std::string PinHeaderInclude(const TClockingNames& names);

// The routine's prototypes, for the header.
std::string ClockingDeclarations(const TClockingNames& names);

// Its definitions, after the arrays: an #error for each pin macro the pin
// header lacks, the times, and the functions. `lastChannel` is the chip's
// highest channel, which the hop routine checks.
std::string ClockingDefinitions(const TClockingNames& names, int lastChannel);

}  // namespace nrf
