/* Radio driver: the one file that includes the generated nRF2401.h, since
   the header defines its arrays rather than declaring them. */
#include "radio.h"

#include <stdio.h>

#include "nRF2401.h"

/* On the board these drive the CS, CE, CLK1 and DATA pins; on the host
   they print what the chip would receive, so a build can be checked. */
static void chip_select(int on) { (void)on; }

static void clock_byte(unsigned char byte, int first)
{
    printf(first ? "%02X" : " %02X", byte);
}

void radio_configure(void)
{
    unsigned i;
    chip_select(1);
    for (i = 0; i < sizeof configuration; ++i) {
        clock_byte((unsigned char)configuration[i], i == 0);
    }
    chip_select(0);
    printf("\n");
}

/* Only the last byte changes between the two directions. */
static void set_mode(unsigned char last_byte)
{
    chip_select(1);
    clock_byte(last_byte, 1);
    chip_select(0);
    printf("\n");
}

void radio_transmit_mode(void) { set_mode(TX_MODE); }

void radio_receive_mode(void) { set_mode(RX_MODE); }

unsigned radio_payload_size(void) { return (unsigned)sizeof payload_ch1; }
