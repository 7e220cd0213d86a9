/* Radio driver for both chips. It includes both generated headers; so does
   main.c, which the header's declarations (the arrays live in the generated
   C files) allow. */
#include "radios.h"

#include <stdio.h>

#include "radio1.h"
#include "radio2.h"

/* On the board this clocks a byte out on the chip's DATA pin; on the host
   it prints it, so that a build can be checked. */
static void clock_byte(unsigned i, uint8_t byte)
{
    printf(i == 0 ? "%02X" : " %02X", (unsigned)byte);
}

/* The words are read with each header's read macro: pgm_read_byte where
   STORAGE PROGMEM put them in flash. */
void radios_configure(void)
{
    unsigned i;
    for (i = 0; i < RADIO1_CONFIGURATION_SIZE; ++i) {
        clock_byte(i, RADIO1_READ_BYTE(radio1_configuration + i));
    }
    printf("\n");
    for (i = 0; i < RADIO2_CONFIGURATION_SIZE; ++i) {
        clock_byte(i, RADIO2_READ_BYTE(radio2_configuration + i));
    }
    printf("\n");
}
