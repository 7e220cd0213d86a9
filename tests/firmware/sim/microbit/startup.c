/* Bare-metal start-up for QEMU's microbit machine (nRF51, Cortex-M0): the
   vector table, .data copied from flash, .bss cleared, main called, then
   QEMU stopped through semihosting (SYS_EXIT, ADP_Stopped_ApplicationExit). */
#include <stdint.h>

extern uint32_t __stack_top, __data_load, __data_start, __data_end, __bss_start, __bss_end;
int main(void);
void reset_handler(void);

__attribute__((section(".vectors"), used)) static void *const vectors[2] = {&__stack_top, (void *)reset_handler};

static void semihosting_exit(void)
{
    register uint32_t operation __asm__("r0") = 0x18u;
    register uint32_t reason __asm__("r1") = 0x20026u;
    __asm__ volatile("bkpt 0xAB" : : "r"(operation), "r"(reason) : "memory");
}

void reset_handler(void)
{
    uint32_t *from = &__data_load;
    uint32_t *to = &__data_start;
    while (to < &__data_end) {
        *to++ = *from++;
    }
    for (to = &__bss_start; to < &__bss_end; ++to) {
        *to = 0u;
    }
    (void)main();
    semihosting_exit();
    for (;;) {
    }
}
