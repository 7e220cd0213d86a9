/* The word, then each hop of HOPS ({channel, direction}, ...) from an
   active receiver (CE high). */
#include "nrf2401.h"

void board_delay_us(unsigned us)
{
    volatile unsigned n = us * 4u;
    while (n != 0u) {
        --n;
    }
}

static const unsigned hops[][2] = {HOPS};

int main(void)
{
    unsigned k;
    BOARD_DIRSET = (1u << 0) | (1u << 1) | (1u << 3);
    BOARD_OUTSET = 1u << 3;
    nrf2401_send_configuration();
    for (k = 0u; k < sizeof hops / sizeof hops[0]; ++k) {
        BOARD_OUTSET = 1u << 3; /* active */
        if (nrf2401_hop(hops[k][0], hops[k][1]) != (hops[k][0] > 124u ? 1 : 0)) {
            nrf2401_send_last_byte(0xFFu); /* a wrong answer shows as an update */
        }
    }
    return 0;
}
