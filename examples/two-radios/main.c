/* Start-up: configure both radios, then tell which channels they use. */
#include <stdio.h>

#include "radio1.h"
#include "radio2.h"
#include "radios.h"

int main(void)
{
    radios_configure();
    printf("radio1 rx mode %02X, radio2 rx mode %02X\n", (unsigned)RADIO1_RX_MODE, (unsigned)RADIO2_RX_MODE);
    return 0;
}
