/* The board of the clocking test: the generated routine's pin macros call
   the chip model of ClockingRoutineTest.cpp. */
#ifndef CHIP_PINS_H
#define CHIP_PINS_H

#ifdef __cplusplus
extern "C" {
#endif
/* Turns every pin change and delay into a C function call, so the model receives the generated
   routine's signals one by one, in the order the routine makes them. */
enum chip_pin { CHIP_PIN_CE, CHIP_PIN_CS, CHIP_PIN_CLK1, CHIP_PIN_DATA, CHIP_PIN_DATA_OUTPUT };
void chip_model_pin(enum chip_pin pin, int level);
void chip_model_delay_us(unsigned us);
#ifdef __cplusplus
}
#endif

#define CHIP_CE_LOW() chip_model_pin(CHIP_PIN_CE, 0)
#define CHIP_CS_HIGH() chip_model_pin(CHIP_PIN_CS, 1)
#define CHIP_CS_LOW() chip_model_pin(CHIP_PIN_CS, 0)
#define CHIP_CLK1_HIGH() chip_model_pin(CHIP_PIN_CLK1, 1)
#define CHIP_CLK1_LOW() chip_model_pin(CHIP_PIN_CLK1, 0)
#define CHIP_DATA_HIGH() chip_model_pin(CHIP_PIN_DATA, 1)
#define CHIP_DATA_LOW() chip_model_pin(CHIP_PIN_DATA, 0)
/* The direction of DATA is passed as a pin of its own: level 1 means output and 0 input, apart
   from the level on DATA itself. */
#define CHIP_DATA_OUTPUT() chip_model_pin(CHIP_PIN_DATA_OUTPUT, 1)
#define CHIP_DATA_INPUT() chip_model_pin(CHIP_PIN_DATA_OUTPUT, 0)
#define CHIP_DELAY_US(us) chip_model_delay_us(us)

#endif
