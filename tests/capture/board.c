/* A board that clocks the configuration word into an nRF2401, then hops:
   the generated clocking routine (nrf2401 header --style portable
   --driver) on an ATmega328P, run in simavr with its pins traced to a VCD
   file. HOPS is a list of NRF2401_LAST_BYTE(channel, direction) values,
   given by the test script. END marks the end of the run. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include "avr_mcu_section.h" /* simavr's, from libsimavr-dev */

#include "nrf2401.h"

AVR_MCU(F_CPU, "atmega328p");
AVR_MCU_VCD_FILE("board.vcd", 1);

AVR_MCU_VCD_PORT_PIN('B', 0, "CS");
AVR_MCU_VCD_PORT_PIN('B', 1, "CE");
AVR_MCU_VCD_PORT_PIN('B', 2, "CLK1");
AVR_MCU_VCD_PORT_PIN('B', 3, "DATA");
AVR_MCU_VCD_PORT_PIN('B', 4, "END");

static const uint8_t hops[] = {HOPS};

int main(void)
{
    uint8_t k;
    DDRB = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 4); /* CS, CE, CLK1, END out; DATA below */
    PORTB = 0;                             /* CE low: configuration mode */
    nrf2401_send_configuration();
    for (k = 0; k < sizeof hops; ++k) {
        _delay_us(50);
        nrf2401_send_last_byte(hops[k]);
    }
    _delay_us(50);
    /* A last change after the last transfer: converters end a capture at
       its last time stamp. */
    PORTB |= (1 << 4);
    _delay_us(10);
    cli();
    sleep_mode();
    return 0;
}
