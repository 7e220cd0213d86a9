/* Start-up: clock the configuration in, then switch the radio between
   receiving and transmitting as the application needs. */
#include <stdio.h>

#include "radio.h"

int main(void)
{
    radio_configure();
    radio_receive_mode();
    radio_transmit_mode();
    printf("payload %u bytes\n", radio_payload_size());
    return 0;
}
