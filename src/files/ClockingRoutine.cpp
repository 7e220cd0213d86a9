#include "files/ClockingRoutine.h"

#include <algorithm>
#include <string_view>

namespace nrf {

namespace {

// Both texts end up inside one C comment, so neither may contain a comment terminator. A line
// break in Does is allowed; the listing indents what follows it.
struct TPin {
    std::string_view Name;  // after the prefix
    std::string_view Does;
};

// What the routine asks of the board, in the order the comment lists it.
constexpr TPin kPins[] = {
    {"CE_LOW()",
     "CE low, before CS rises: configuration mode is CE low\nand CS high; the routine leaves CE low "
     "(standby)"},
    {"CS_HIGH()", "CS high (CS is active high)"},
    {"CS_LOW()", "CS low: the chip takes the new configuration"},
    {"CLK1_HIGH()", "CLK1 high: the chip reads DATA on this edge"},
    {"CLK1_LOW()", "CLK1 low"},
    {"DATA_HIGH()", "DATA high"},
    {"DATA_LOW()", "DATA low"},
    {"DATA_OUTPUT()",
     "DATA pin to output; called after CS is high, since in\n"
     "receive mode the chip drives DATA while CS is low"},
    {"DATA_INPUT()", "DATA pin to input, after CS falls: the line is the\nchip's again"},
    {"DELAY_US(us)", "wait at least us microseconds"},
};

// Cuts at the parenthesis because #ifndef takes a bare name: "DELAY_US(us)" gives "DELAY_US".
// Without a parenthesis the whole text is returned.
std::string MacroName(std::string_view pin) {
    return std::string(pin.substr(0, pin.find('(')));
}

}  // namespace

std::string PinHeaderName(const TClockingNames& names) {
    return names.Ident + "pins.h";
}

std::string PinHeaderInclude(const TClockingNames& n) {
    return "/* The board's pins for the clocking routine. " + PinHeaderName(n) +
           " comes before the\n   defaults below, so that it may define " + n.Macro +
           "READ_BYTE too. */\n#include \"" + PinHeaderName(n) + "\"\n\n";
}

std::string ClockingDeclarations(const TClockingNames& n) {
    const std::string& m = n.Macro;
    const std::string& i = n.Ident;
    return "\n/* Clocking the word into the chip through the pins of " + PinHeaderName(n) + ":\n   " + i +
           "clock_in sends count bytes from RAM (a buffer of the firmware's own);\n   " + i +
           "send_configuration sends the stored word " + i + "configuration, each byte\n   read with " + m +
           "READ_BYTE;\n   " + i + "send_last_byte sends only the last byte (" + m +
           "LAST_BYTE),\n   which changes channel and direction and keeps the rest;\n   " + i +
           "hop does that for a channel and direction, and returns non-zero and\n   clocks nothing for a "
           "channel the chip does not have.\n   Each leaves the chip in standby (CE low, CS low): the "
           "firmware raises CE\n   to go active again. */\n"
           "void " +
           i + "clock_in(const uint8_t *bytes, uint8_t count);\nvoid " + i +
           "send_configuration(void);\nvoid " + i + "send_last_byte(uint8_t last_byte);\nint " + i +
           "hop(unsigned channel, unsigned direction);\n";
}

std::string ClockingDefinitions(const TClockingNames& n, int lastChannel) {
    const std::string& m = n.Macro;
    const std::string& i = n.Ident;
    std::string out =
        "\n/* Clocking the word in. Configuration mode is CE low and CS high; the chip\n"
        "   reads DATA on the rising edge of CLK1, bit 119 first (the first byte\n"
        "   first, most significant bit first), and takes the new configuration when\n"
        "   CS falls. A shorter word updates the low end of the register. The board's\n"
        "   pins are macros that " +
        PinHeaderName(n) + " defines:\n";
    for (const TPin& pin : kPins) {
        std::string name = m + std::string(pin.Name);
        name.resize(std::max<std::size_t>(name.size() + 2, 28), ' ');
        std::string does(pin.Does);
        for (std::size_t at = does.find('\n'); at != std::string::npos; at = does.find('\n', at + 1))
            does.insert(at + 1, 5 + name.size(), ' ');
        out += "     " + name + does + "\n";
    }
    out += "   The routine ends in standby, CE low and CS low. */\n\n";
    for (const TPin& pin : kPins) {
        const std::string name = m + MacroName(pin.Name);
        out += "#ifndef " + name + "\n#error \"" + name + " is not defined: define it in " +
               PinHeaderName(n) + "\"\n#endif\n";
    }
    out +=
        "\n/* Times in microseconds. The defaults are generous waits, not the\n"
        "   datasheet's figures: check them against the datasheet, and define\n"
        "   them in " +
        PinHeaderName(n) + " to change them. */\n";
    for (const TClockingTime& t : kClockingTimes) {
        const std::string name = m + std::string(t.Name);
        out += "#ifndef " + name + "\n#define " + name + " " + std::to_string(t.Default) + " /* " +
               std::string(t.What) + " */\n#endif\n";
    }
    out += "\nstatic void " + i + "begin(void)\n{\n    " + m + "CE_LOW();\n    " + m + "CLK1_LOW();\n    " +
           m + "CS_HIGH();\n    " + m + "DATA_OUTPUT();\n    " + m + "DELAY_US(" + m + "CS_SETUP_US);\n}\n";
    out += "\n/* Most significant bit first; DATA settles before CLK1 rises. */\nstatic void " + i +
           "clock_byte(uint8_t value)\n{\n    uint8_t mask;\n"
           "    for (mask = 0x80u; mask != 0u; mask >>= 1) { /* no cast: the routine is C++ too */\n"
           "        if ((value & mask) != 0u) {\n            " +
           m + "DATA_HIGH();\n        } else {\n            " + m + "DATA_LOW();\n        }\n        " + m +
           "DELAY_US(" + m + "DATA_SETUP_US);\n        " + m + "CLK1_HIGH();\n        " + m + "DELAY_US(" +
           m + "DATA_HOLD_US);\n        " + m + "CLK1_LOW();\n    }\n}\n";
    out +=
        "\n/* CS falls: the chip takes the bits and sits in standby. DATA is handed\n   back to the chip. "
        "*/\n"
        "static void " +
        i + "end(void)\n{\n    " + m + "DELAY_US(" + m + "CS_HOLD_US);\n    " + m + "CS_LOW();\n    " + m +
        "DATA_INPUT();\n}\n";
    out += "\n/* The bytes are in RAM: no read macro. */\nvoid " + i +
           "clock_in(const uint8_t *bytes, uint8_t count)\n{\n    uint8_t k;\n    " + i +
           "begin();\n    for (k = 0u; k < count; ++k) {\n        " + i +
           "clock_byte(bytes[k]);\n    }\n    " + i + "end();\n}\n";
    out +=
        "\n/* The stored word, read where it is stored: indexing the array keeps its\n"
        "   storage (a __flash pointer stays one), and " +
        m + "READ_BYTE reads it\n   (pgm_read_byte for PROGMEM). */\nvoid " + i +
        "send_configuration(void)\n{\n    uint8_t k;\n    " + i + "begin();\n    for (k = 0u; k < " + m +
        "CONFIGURATION_SIZE; ++k) {\n        " + i + "clock_byte(" + m + "READ_BYTE(" + i +
        "configuration + k));\n    }\n    " + i + "end();\n}\n";
    out += "\nvoid " + i + "send_last_byte(uint8_t last_byte)\n{\n    " + i + "begin();\n    " + i +
           "clock_byte(last_byte);\n    " + i + "end();\n}\n";
    const std::string last = std::to_string(lastChannel);
    out +=
        "\n/* Channel hopping: the last byte alone, for channels 0 to " + last +
        ". The chip is\n   in standby afterwards; raise CE to listen or send on the new channel. */\nint " +
        i + "hop(unsigned channel, unsigned direction)\n{\n    if (channel > " + last +
        "u) {\n        return 1;\n    }\n    " + i + "send_last_byte(" + m +
        "LAST_BYTE(channel, direction));\n    return 0;\n}\n";
    return out;
}

}  // namespace nrf
