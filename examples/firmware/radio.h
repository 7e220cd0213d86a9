#ifndef RADIO_H
#define RADIO_H

/* The nRF2401 as the rest of the firmware sees it. */

void radio_configure(void);   /* clock the configuration word in */
void radio_transmit_mode(void);
void radio_receive_mode(void);
unsigned radio_payload_size(void);

#endif
