/* Radio driver for both chips. It includes both generated headers; so does
   main.c, which the header's declarations (the arrays live in the generated
   C files) allow. */
#include "radios.h"

#include <stdio.h>

#include "radio1.h"
#include "radio2.h"

/* On the board this clocks the bytes out on the chip's DATA pin; on the
   host it prints them, so that a build can be checked. */
static void clock_word(const uint8_t *word, unsigned size)
{
    unsigned i;
    for (i = 0; i < size; ++i) {
        printf(i == 0 ? "%02X" : " %02X", (unsigned)word[i]);
    }
    printf("\n");
}

void radios_configure(void)
{
    clock_word(radio1_configuration, RADIO1_CONFIGURATION_SIZE);
    clock_word(radio2_configuration, RADIO2_CONFIGURATION_SIZE);
}
