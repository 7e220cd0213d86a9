#include "files/ClockingRoutine.h"

#include <algorithm>
#include <string_view>

namespace nrf {

namespace {

struct TPin {
    std::string_view Name;  // after the prefix
    std::string_view Does;
};

// What the routine asks of the board, in the order the comment lists it.
constexpr TPin kPins[] = {
    {"CS_HIGH()", "CS high (CS is active high; CE stays low)"},
    {"CS_LOW()", "CS low: the chip takes the new configuration"},
    {"CLK1_HIGH()", "CLK1 high: the chip reads DATA on this edge"},
    {"CLK1_LOW()", "CLK1 low"},
    {"DATA_HIGH()", "DATA high"},
    {"DATA_LOW()", "DATA low"},
    {"DATA_OUTPUT()",
     "DATA pin to output; called after CS is high, since in\n"
     "receive mode the chip drives DATA while CS is low"},
    {"DELAY_US(us)", "wait at least us microseconds"},
};

std::string MacroName(std::string_view pin) {
    return std::string(pin.substr(0, pin.find('(')));
}

}  // namespace

std::string PinHeaderName(const TClockingNames& names) {
    return names.Ident + "pins.h";
}

std::string ClockingDeclarations(const TClockingNames& n) {
    const std::string& m = n.Macro;
    const std::string& i = n.Ident;
    return "\n/* Clocking the word into the chip through the pins of " + PinHeaderName(n) + ":\n   " + i +
           "clock_in sends count bytes, each read with " + m + "READ_BYTE;\n   " + i +
           "send_configuration sends " + i + "configuration, the whole word;\n   " + i +
           "send_last_byte sends only the last byte (" + m +
           "LAST_BYTE),\n   which changes channel and direction and keeps the rest. */\n"
           "void " +
           i + "clock_in(const uint8_t *bytes, uint8_t count);\nvoid " + i +
           "send_configuration(void);\nvoid " + i + "send_last_byte(uint8_t last_byte);\n";
}

std::string ClockingDefinitions(const TClockingNames& n) {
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
    out += "   CE must be low. */\n#include \"" + PinHeaderName(n) + "\"\n\n";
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
    out += "\nstatic void " + i + "begin(void)\n{\n    " + m + "CLK1_LOW();\n    " + m + "CS_HIGH();\n    " +
           m + "DATA_OUTPUT();\n    " + m + "DELAY_US(" + m + "CS_SETUP_US);\n}\n";
    out += "\n/* Most significant bit first; DATA settles before CLK1 rises. */\nstatic void " + i +
           "clock_byte(uint8_t value)\n{\n    uint8_t mask;\n"
           "    for (mask = 0x80u; mask != 0u; mask = (uint8_t)(mask >> 1)) {\n"
           "        if ((value & mask) != 0u) {\n            " +
           m + "DATA_HIGH();\n        } else {\n            " + m + "DATA_LOW();\n        }\n        " + m +
           "DELAY_US(" + m + "DATA_SETUP_US);\n        " + m + "CLK1_HIGH();\n        " + m + "DELAY_US(" +
           m + "DATA_HOLD_US);\n        " + m + "CLK1_LOW();\n    }\n}\n";
    out += "\nstatic void " + i + "end(void)\n{\n    " + m + "DELAY_US(" + m + "CS_HOLD_US);\n    " + m +
           "CS_LOW();\n}\n";
    out += "\nvoid " + i + "clock_in(const uint8_t *bytes, uint8_t count)\n{\n    uint8_t k;\n    " + i +
           "begin();\n    for (k = 0u; k < count; ++k) {\n        " + i + "clock_byte(" + m +
           "READ_BYTE(bytes + k));\n    }\n    " + i + "end();\n}\n";
    out += "\nvoid " + i + "send_configuration(void)\n{\n    " + i + "clock_in(" + i + "configuration, " + m +
           "CONFIGURATION_SIZE);\n}\n";
    out += "\nvoid " + i + "send_last_byte(uint8_t last_byte)\n{\n    " + i + "begin();\n    " + i +
           "clock_byte(last_byte);\n    " + i + "end();\n}\n";
    return out;
}

}  // namespace nrf
