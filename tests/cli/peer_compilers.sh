#!/bin/sh
# The C headers of "nrf2401 peer --format c" in firmware for the other side:
# for each chip and role, and for words with a 3-byte address, an 8-bit CRC
# and no CRC, the header in a program that walks the SPI writes (nRF24L01(+))
# or calls the RADIO set-up (nRF52, over a stand-in for the MDK's NRF_RADIO);
# two prefixed headers in one program. Every warning an error:
#   arm  arm-none-eabi-gcc -mcpu=cortex-m4 (the nRF52's core)
#   avr  avr-gcc -mmcu=atmega328p
#
#   peer_compilers.sh NRF2401 WORK_DIR arm|avr
set -eu

tool=$1 work=$2 leg=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"

case $leg in
arm) cc=arm-none-eabi-gcc ;;
*) cc=avr-gcc ;;
esac
if ! command -v "$cc" >/dev/null 2>&1; then
    echo "not found: $cc (scripts/test.sh installs NRF_FIRMWARE_PACKAGES)" >&2
    exit 1
fi

compile() {
    case $leg in
    arm)
        arm-none-eabi-gcc -mcpu=cortex-m4 -mthumb -Os -std=c99 -Wall -Wextra -Werror -pedantic -I. \
            --specs=nosys.specs -o "$1.elf" "$2"
        ;;
    *)
        avr-gcc -mmcu=atmega328p -DF_CPU=16000000UL -Os -std=c99 -Wall -Wextra -Werror -pedantic -I. \
            -o "$1.elf" "$2"
        ;;
    esac
}

# A stand-in for the MDK's RADIO peripheral: the registers the header sets.
radio() {
    cat <<'RADIO'
#include <stdint.h>
typedef struct {
    volatile uint32_t MODE, FREQUENCY, TXPOWER, PCNF0, PCNF1, BASE0, PREFIX0, TXADDRESS, RXADDRESSES,
        CRCCNF, CRCPOLY, CRCINIT;
} board_radio;
static board_radio board_radio_registers;
#define NRF_RADIO (&board_radio_registers)
RADIO
}

failures=0
n=0
readme="00 20 00 00 00 00 00 E7 D3 C2 B1 A0 A3 6F 05"
for word in "$readme" "00 08 00 00 00 00 00 00 00 12 34 56 60 6F 04" "00 F8 00 00 00 00 00 C2 C2 C2 C2 C1 81 6F 05"; do
    for chip in nrf24l01p nrf24l01 nrf52832 nrf52840; do
        for role in tx rx; do
            n=$((n + 1))
            "$tool" peer "$word" --chip "$chip" --role "$role" --format c >"peer$n.h"
            case $chip in
            nrf52*)
                { radio; printf '#include "peer%s.h"\nint main(void)\n{\n    nrf2401_peer_radio_setup();\n    return (int)NRF_RADIO->PCNF1 & 1;\n}\n' "$n"; } >"main$n.c"
                ;;
            *)
                printf '#include "peer%s.h"\nvolatile uint8_t sink;\nint main(void)\n{\n    const uint8_t *p;\n    for (p = nrf2401_peer_writes; *p != 0u; p += *p + 1u) {\n        sink = p[1];\n    }\n    sink = NRF2401_PEER_PAYLOAD_SIZE;\n    return 0;\n}\n' "$n" >"main$n.c"
                ;;
            esac
            compile "peer$n" "main$n.c" || { echo "FAILED: $word --chip $chip --role $role" >&2; failures=$((failures + 1)); }
        done
    done
done
# Two radios on the other side, each with its prefix.
"$tool" peer "$readme" --chip nrf24l01p --format c --prefix left >left.h
"$tool" peer "$readme" --chip nrf24l01p --role rx --format c --prefix right >right.h
printf '#include "left.h"\n#include "right.h"\nint main(void)\n{\n    return left_peer_writes[0] + right_peer_writes[0] + LEFT_PEER_PAYLOAD_SIZE;\n}\n' >two.c
compile two two.c || { echo "FAILED: two prefixed headers" >&2; failures=$((failures + 1)); }
if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "$leg: $n headers and a prefixed pair compiled without a warning"
