/* The board's pins for the clocking routine: port B of an ATmega328P. */
#include <avr/io.h>
#include <util/delay.h>

#define NRF2401_CE_LOW() (PORTB &= (uint8_t)(~(1 << 1)))
#define NRF2401_CS_HIGH() (PORTB |= (1 << 0))
#define NRF2401_CS_LOW() (PORTB &= (uint8_t)(~(1 << 0)))
#define NRF2401_CLK1_HIGH() (PORTB |= (1 << 2))
#define NRF2401_CLK1_LOW() (PORTB &= (uint8_t)(~(1 << 2)))
#define NRF2401_DATA_HIGH() (PORTB |= (1 << 3))
#define NRF2401_DATA_LOW() (PORTB &= (uint8_t)(~(1 << 3)))
#define NRF2401_DATA_OUTPUT() (DDRB |= (1 << 3))
#define NRF2401_DATA_INPUT() (DDRB &= (uint8_t)(~(1 << 3)))
#define NRF2401_DELAY_US(us) _delay_us(us)
