/* Channel hopping on radio 1: the last byte of the word, clocked in alone,
   changes channel and direction and keeps the rest of the configuration.
   Prints the byte for the first few channels, transmit and receive. */
#include <stdio.h>

#include "radio1.h"

int main(void)
{
    unsigned channel;
    for (channel = RADIO1_RF_CHANNEL; channel < RADIO1_RF_CHANNEL + 3u; ++channel) {
        printf("channel %u: tx %02X rx %02X\n", channel, (unsigned)RADIO1_LAST_BYTE(channel, RADIO1_TRANSMIT),
               (unsigned)RADIO1_LAST_BYTE(channel, RADIO1_RECEIVE));
    }
    return 0;
}
