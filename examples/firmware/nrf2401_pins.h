/* The board's pins for the clocking routine of the generated nRF2401.h.
   On a board these drive the CE, CS, CLK1 and DATA pins; this host build
   records them instead (host_pins.c), so that the example runs and prints
   the bits the chip would take. On an ATmega328P, for one, they would be
       #define NRF2401_CE_LOW() (PORTB &= (uint8_t)~(1u << PB3))
       #define NRF2401_DATA_OUTPUT() (DDRB |= (uint8_t)(1u << PB2))
       #define NRF2401_DATA_INPUT() (DDRB &= (uint8_t)~(1u << PB2))
       #define NRF2401_DELAY_US(us) _delay_us(us)
   and so on (docs/firmware.md shows the whole file). */
#ifndef NRF2401_PINS_H
#define NRF2401_PINS_H

enum host_pin { HOST_CE, HOST_CS, HOST_CLK1, HOST_DATA, HOST_DATA_OUTPUT };
void host_pin(enum host_pin pin, int level);

#define NRF2401_CE_LOW() host_pin(HOST_CE, 0)
#define NRF2401_CS_HIGH() host_pin(HOST_CS, 1)
#define NRF2401_CS_LOW() host_pin(HOST_CS, 0)
#define NRF2401_CLK1_HIGH() host_pin(HOST_CLK1, 1)
#define NRF2401_CLK1_LOW() host_pin(HOST_CLK1, 0)
#define NRF2401_DATA_HIGH() host_pin(HOST_DATA, 1)
#define NRF2401_DATA_LOW() host_pin(HOST_DATA, 0)
#define NRF2401_DATA_OUTPUT() host_pin(HOST_DATA_OUTPUT, 1)
#define NRF2401_DATA_INPUT() host_pin(HOST_DATA_OUTPUT, 0)
#define NRF2401_DELAY_US(us) ((void)(us)) /* a host has no need to wait */

#endif
