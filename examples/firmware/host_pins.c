/* The pins of a host build: the bits clocked in while CS is high, printed
   in hex when CS falls, as the chip would take them. */
#include <stdio.h>

#include "nrf2401_pins.h"

static int cs, clk1, data;
static unsigned bits, byte, count;

void host_pin(enum host_pin pin, int level)
{
    switch (pin) {
    case HOST_CS:
        if (cs && !level) {
            printf("\n");
        }
        cs = level;
        count = bits = byte = 0;
        break;
    case HOST_CLK1:
        if (cs && level && !clk1) {
            byte = (byte << 1) | (unsigned)data;
            if (++bits == 8) {
                printf(count++ == 0 ? "%02X" : " %02X", byte);
                bits = byte = 0;
            }
        }
        clk1 = level;
        break;
    case HOST_DATA:
        data = level;
        break;
    default:
        break;
    }
}
