#pragma once
// The clocking routine that the portable header can bring along
// ("nrf2401 header --style portable --driver"): plain C89 that clocks the word,
// or only its last byte, into the chip through pin macros that the firmware
// defines in PREFIX_pins.h. The times around CLK1 are named constants the
// firmware can override; the datasheet's figures were not at hand, so the
// defaults are the generous waits of the drivers in circulation.

#include <string>

namespace nrf {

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
