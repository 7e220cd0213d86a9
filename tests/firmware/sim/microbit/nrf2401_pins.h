/* The chip on the nRF51's GPIO (QEMU's microbit machine): P0.0 CS, P0.1
   CLK1, P0.2 DATA, P0.3 CE. OUTSET, OUTCLR, DIRSET and DIRCLR change one
   pin at a time. */
#include <stdint.h>
#define BOARD_GPIO(offset) (*(volatile uint32_t *)(0x50000000u + (offset)))
#define BOARD_OUTSET BOARD_GPIO(0x508u)
#define BOARD_OUTCLR BOARD_GPIO(0x50Cu)
#define BOARD_DIRSET BOARD_GPIO(0x518u)
#define BOARD_DIRCLR BOARD_GPIO(0x51Cu)
void board_delay_us(unsigned us);
#ifdef BOARD_FAULTY_CE
/* The faulty control of run_sim.sh: CE never lowered. */
#define NRF2401_CE_LOW() (BOARD_OUTCLR = 0u)
#else
#define NRF2401_CE_LOW() (BOARD_OUTCLR = 1u << 3)
#endif
#define NRF2401_CS_HIGH() (BOARD_OUTSET = 1u << 0)
#define NRF2401_CS_LOW() (BOARD_OUTCLR = 1u << 0)
#define NRF2401_CLK1_HIGH() (BOARD_OUTSET = 1u << 1)
#define NRF2401_CLK1_LOW() (BOARD_OUTCLR = 1u << 1)
#define NRF2401_DATA_HIGH() (BOARD_OUTSET = 1u << 2)
#define NRF2401_DATA_LOW() (BOARD_OUTCLR = 1u << 2)
#define NRF2401_DATA_OUTPUT() (BOARD_DIRSET = 1u << 2)
#define NRF2401_DATA_INPUT() (BOARD_DIRCLR = 1u << 2)
#define NRF2401_DELAY_US(us) board_delay_us(us)
