/* Radio driver: the one file that includes the generated nRF2401.h, since
   the header defines its arrays and the clocking routine. */
#include "radio.h"

#include "nRF2401.h"

void radio_configure(void) { nrf2401_send_configuration(); }

/* Only the last byte changes between the two directions. The chip is in
   standby afterwards: a board raises CE to receive or send. */
void radio_transmit_mode(void) { (void)nrf2401_hop(NRF2401_RF_CHANNEL, NRF2401_TRANSMIT); }

void radio_receive_mode(void) { (void)nrf2401_hop(NRF2401_RF_CHANNEL, NRF2401_RECEIVE); }

unsigned radio_payload_size(void) { return NRF2401_PAYLOAD_CH1_SIZE; }
