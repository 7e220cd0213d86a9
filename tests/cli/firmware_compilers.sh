#!/bin/sh
# The portable header as microcontroller firmware builds it, with the
# compilers of three families, every warning an error:
#   mcs51  sdcc -mmcs51 --std-c89 (its strictest standard), arrays in __code
#   avr    avr-gcc -mmcu=atmega328p, arrays in flash with PROGMEM
#   arm    arm-none-eabi-gcc -mcpu=cortex-m0
# For each: the header in one program; the --source pair included from two
# C files and linked; two prefixed headers in one program; the storage macro
# defined by the firmware and given with --storage (PROGMEM read back by the
# header's own pgm_read_byte); --no-buffers; the clocking routine (--driver)
# with the board's pins, and with the read macro defined in the pin header; all of it also for a
# header without address arrays or buffers (width and payloads 0).
# And:
#   avr_ram    avr-size and avr-nm: with PROGMEM and --no-buffers the word
#              takes 0 bytes of RAM; without, the bytes of its arrays
#   pins_error each pin macro the routine needs, left out, stops the build
#              with an #error that names it (host gcc)
#
#   firmware_compilers.sh NRF2401 WORK_DIR mcs51|avr|arm|avr_ram|pins_error
set -eu

tool=$1 work=$2 leg=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"

need() {
    for program in "$@"; do
        if ! command -v "$program" >/dev/null 2>&1; then
            echo "not found: $program (scripts/test.sh installs NRF_FIRMWARE_PACKAGES)" >&2
            exit 1
        fi
    done
}

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failure(s)" >&2
        exit 1
    fi
    echo "$leg: $1"
}

full="--ch1-payload 4 --ch1-address E7D3C2B1A0 --ch2-payload 31 --ch2-address C2C2C2C2C1 --address-width 3 --rf-channel 2 --crc 16 --two-channel on"
empty="--rf-channel 7"

# The board's pins for the clocking routine, per family; $1 the macro prefix.
pins() {
    p=$1
    case $leg in
    mcs51)
        cat <<PINS
#include <8051.h>
void board_delay_us(unsigned char us);
#define ${p}_CE_LOW() (P1_3 = 0)
#define ${p}_CS_HIGH() (P1_0 = 1)
#define ${p}_CS_LOW() (P1_0 = 0)
#define ${p}_CLK1_HIGH() (P1_1 = 1)
#define ${p}_CLK1_LOW() (P1_1 = 0)
#define ${p}_DATA_HIGH() (P1_2 = 1)
#define ${p}_DATA_LOW() (P1_2 = 0)
#define ${p}_DATA_OUTPUT() (P1_2 = 0)
#define ${p}_DATA_INPUT() (P1_2 = 1)
#define ${p}_DELAY_US(us) board_delay_us(us)
PINS
        ;;
    avr)
        cat <<PINS
#include <avr/io.h>
#include <util/delay.h>
#define ${p}_CE_LOW() (PORTB &= (uint8_t)~(1u << PB3))
#define ${p}_CS_HIGH() (PORTB |= (uint8_t)(1u << PB0))
#define ${p}_CS_LOW() (PORTB &= (uint8_t)~(1u << PB0))
#define ${p}_CLK1_HIGH() (PORTB |= (uint8_t)(1u << PB1))
#define ${p}_CLK1_LOW() (PORTB &= (uint8_t)~(1u << PB1))
#define ${p}_DATA_HIGH() (PORTB |= (uint8_t)(1u << PB2))
#define ${p}_DATA_LOW() (PORTB &= (uint8_t)~(1u << PB2))
#define ${p}_DATA_OUTPUT() (DDRB |= (uint8_t)(1u << PB2))
#define ${p}_DATA_INPUT() (DDRB &= (uint8_t)~(1u << PB2))
#define ${p}_DELAY_US(us) _delay_us(us)
PINS
        ;;
    *)
        cat <<PINS
#define BOARD_SET (*(volatile uint32_t *)0x50000508u)
#define BOARD_CLEAR (*(volatile uint32_t *)0x5000050Cu)
#define BOARD_DIR (*(volatile uint32_t *)0x50000518u)
#define BOARD_INPUT (*(volatile uint32_t *)0x5000051Cu)
void board_delay_us(unsigned us);
#define ${p}_CE_LOW() (BOARD_CLEAR = 8u)
#define ${p}_CS_HIGH() (BOARD_SET = 1u)
#define ${p}_CS_LOW() (BOARD_CLEAR = 1u)
#define ${p}_CLK1_HIGH() (BOARD_SET = 2u)
#define ${p}_CLK1_LOW() (BOARD_CLEAR = 2u)
#define ${p}_DATA_HIGH() (BOARD_SET = 4u)
#define ${p}_DATA_LOW() (BOARD_CLEAR = 4u)
#define ${p}_DATA_OUTPUT() (BOARD_DIR = 4u)
#define ${p}_DATA_INPUT() (BOARD_INPUT = 4u)
#define ${p}_DELAY_US(us) board_delay_us(us)
PINS
        ;;
    esac
}

# What the firmware puts before the header: $1 the macro prefix.
placement() {
    case $leg in
    mcs51) printf '#define %s_STORAGE __code\n' "$1" ;;
    avr) printf '#include <avr/pgmspace.h>\n#define %s_STORAGE PROGMEM\n#define %s_READ_BYTE(address) pgm_read_byte(address)\n' "$1" "$1" ;;
    *) printf '#define %s_STORAGE __attribute__((section(".rodata.radio")))\n' "$1" ;;
    esac
}

# A delay for the boards that need one of their own.
delay() {
    case $leg in
    mcs51) printf 'void board_delay_us(unsigned char us)\n{\n    volatile unsigned char n = us;\n    while (n != 0) { --n; }\n}\n' ;;
    arm) printf 'void board_delay_us(unsigned us)\n{\n    volatile unsigned n = us * 8u;\n    while (n != 0u) { --n; }\n}\n' ;;
    esac
}

# compile OUTPUT SOURCES...: compiled and linked for the leg's chip.
compile() {
    out=$1
    shift
    case $leg in
    mcs51)
        objects=
        for c in "$@"; do
            sdcc -mmcs51 --std-c89 --Werror -I. -c "$c" -o "${c%.c}.rel" || return 1
            objects="$objects ${c%.c}.rel"
        done
        # shellcheck disable=SC2086
        sdcc -mmcs51 -o "$out.ihx" $objects
        ;;
    avr)
        avr-gcc -mmcu=atmega328p -DF_CPU=16000000UL -Os -std=c99 -Wall -Wextra -Werror -pedantic -I. \
            -o "$out.elf" "$@"
        ;;
    *)
        arm-none-eabi-gcc -mcpu=cortex-m0 -mthumb -Os -std=c99 -Wall -Wextra -Werror -pedantic -I. \
            --specs=nosys.specs -o "$out.elf" "$@"
        ;;
    esac
}

# main.c for the header $1 with macro prefix $2 and identifier prefix $3;
# $4 "placed" puts the storage macro first, "driver" calls the routine.
write_main() {
    header=$1 m=$2 i=$3 how=$4
    {
        if [ "$how" = placed ] || [ "$how" = driver ]; then placement "$m"; fi
        printf '#include "%s"\n' "$header"
        delay
        printf 'volatile uint8_t sink;\n'
        printf 'int main(void)\n{\n    uint8_t k;\n'
        printf '    for (k = 0; k < %s_CONFIGURATION_SIZE; ++k) {\n' "$m"
        printf '        sink = %s_READ_BYTE(%sconfiguration + k);\n    }\n' "$m" "$i"
        printf '    sink = %s_LAST_BYTE(%s_RF_CHANNEL + 1u, %s_TRANSMIT);\n' "$m" "$m" "$m"
        if [ "$how" = driver ]; then
            printf '    %ssend_configuration();\n' "$i"
            printf '    %ssend_last_byte(%s_LAST_BYTE(80u, %s_RECEIVE));\n' "$i" "$m" "$m"
        fi
        printf '    return 0;\n}\n'
    } >"$3main.c"
}

case $leg in
mcs51) need sdcc ;;
avr | avr_ram) need avr-gcc avr-size avr-nm ;;
arm) need arm-none-eabi-gcc ;;
pins_error) need gcc ;;
esac

if [ "$leg" = pins_error ]; then
    "$tool" header --style portable --driver --rf-channel 3 -o nRF2401.h
    for macro in CE_LOW CS_HIGH CS_LOW CLK1_HIGH CLK1_LOW DATA_HIGH DATA_LOW DATA_OUTPUT DATA_INPUT DELAY_US; do
        {
            for other in CE_LOW CS_HIGH CS_LOW CLK1_HIGH CLK1_LOW DATA_HIGH DATA_LOW DATA_OUTPUT DATA_INPUT; do
                [ "$other" = "$macro" ] || printf '#define NRF2401_%s() ((void)0)\n' "$other"
            done
            [ "$macro" = DELAY_US ] || printf '#define NRF2401_DELAY_US(us) ((void)(us))\n'
        } >nrf2401_pins.h
        printf '#include "nRF2401.h"\n' >use.c
        said=$(gcc -std=c89 -c use.c -o use.o 2>&1) && fail "no NRF2401_$macro: it compiled"
        echo "$said" | grep -q "#error \"NRF2401_$macro is not defined: define it in nrf2401_pins.h\"" ||
            fail "no NRF2401_$macro: the compiler said: $said"
    done
    finish "each missing pin macro stops the build with an #error that names it"
    exit 0
fi

if [ "$leg" = avr_ram ]; then
    leg=avr
    # RAM of a program: .data and .bss, as avr-size -A lists them.
    ram() { avr-size -A "$1" | awk '$1 == ".data" || $1 == ".bss" { n += $2 } END { print n + 0 }'; }
    # shellcheck disable=SC2086
    "$tool" header --style portable --no-buffers $full -o nRF2401.h
    printf 'volatile uint8_t sink;\nint main(void)\n{\n    sink = 1;\n    return 0;\n}\n' >none.c
    printf '#include <stdint.h>\n' | cat - none.c >bare.c
    compile bare bare.c
    write_main nRF2401.h NRF2401 nrf2401_ plain
    compile plain nrf2401_main.c
    write_main nRF2401.h NRF2401 nrf2401_ placed
    compile placed nrf2401_main.c
    base=$(ram bare.elf) plain=$(ram plain.elf) placed=$(ram placed.elf)
    [ "$placed" -eq "$base" ] || fail "with PROGMEM the word takes $((placed - base)) bytes of RAM, not 0"
    [ "$plain" -ge $((base + 15 + 3 + 3)) ] ||
        fail "without PROGMEM the arrays take $((plain - base)) bytes of RAM, less than their 21"
    for symbol in nrf2401_configuration nrf2401_address_ch1 nrf2401_address_ch2; do
        address=$(avr-nm placed.elf | awk -v s="$symbol" '$3 == s { print $1 }')
        case $address in
        0080*) fail "$symbol is in RAM (0x$address) with PROGMEM" ;;
        "") fail "$symbol is not in the program" ;;
        esac
    done
    finish "the word takes 0 bytes of RAM with PROGMEM, $((plain - base)) without"
    exit 0
fi

for settings in full empty; do
    eval "opts=\$$settings"
    mkdir -p "$settings"
    cd "$settings"
    # shellcheck disable=SC2086
    {
        "$tool" header --style portable $opts -o nRF2401.h
        "$tool" header --style portable --prefix radio1 $opts --driver -o radio1.h --source radio1.c
        "$tool" header --style portable --prefix radio2 $opts --no-buffers -o radio2.h
        "$tool" header --style portable --prefix radio3 $opts --driver --storage "$(placement X | sed -n 's/^#define X_STORAGE //p')" \
            -o radio3.h
    }
    pins RADIO1 >radio1_pins.h
    pins RADIO3 >radio3_pins.h

    write_main nRF2401.h NRF2401 nrf2401_ plain
    compile alone nrf2401_main.c || fail "$settings: the header in one program"
    write_main nRF2401.h NRF2401 placed_ placed
    sed 's/placed_/nrf2401_/g' placed_main.c >placed.c
    compile placed placed.c || fail "$settings: the storage macro defined by the firmware"
    write_main radio1.h RADIO1 radio1_ driver
    printf '#include "radio1.h"\nuint8_t second_user(void);\nuint8_t second_user(void)\n{\n    return RADIO1_READ_BYTE(radio1_configuration + 14);\n}\n' >user2.c
    compile pair radio1_main.c user2.c radio1.c || fail "$settings: the --source pair with the clocking routine"
    write_main radio2.h RADIO2 radio2_ placed
    compile nobuffers radio2_main.c || fail "$settings: --no-buffers"
    printf '#include "radio1.h"\n' | cat - radio2_main.c >two.c
    compile two two.c radio1.c || fail "$settings: two prefixed headers in one program"
    write_main radio3.h RADIO3 radio3_ plain
    sed -i 's/^    return 0;/    radio3_send_configuration();\n    return 0;/' radio3_main.c
    # With --storage PROGMEM the header brings <avr/pgmspace.h> and reads
    # with pgm_read_byte: the firmware defines nothing before it.
    compile storage radio3_main.c || fail "$settings: --storage and the header's own clocking routine"
    # shellcheck disable=SC2086
    "$tool" header --style portable --prefix radio4 $opts --driver --storage "$(placement X | sed -n 's/^#define X_STORAGE //p')" \
        -o radio4.h --source radio4.c
    # The read macro defined in the pin header wins over the header's default,
    # without a "redefined" warning.
    { pins RADIO4; printf '#define RADIO4_READ_BYTE(address) (radio4_reads++, RADIO4_DEFAULT_READ(address))\nextern volatile uint8_t radio4_reads;\n'; } >radio4_pins.h
    case $leg in
    avr) printf '#include <avr/pgmspace.h>\n#define RADIO4_DEFAULT_READ(address) pgm_read_byte(address)\n' ;;
    *) printf '#define RADIO4_DEFAULT_READ(address) (*(address))\n' ;;
    esac | cat - radio4_pins.h >pins.tmp && mv pins.tmp radio4_pins.h
    write_main radio4.h RADIO4 radio4_ plain
    sed -i 's/^volatile uint8_t sink;/volatile uint8_t sink;\nvolatile uint8_t radio4_reads;/; s/^    return 0;/    radio4_send_configuration();\n    return 0;/' radio4_main.c
    compile pins_read radio4_main.c radio4.c || fail "$settings: the read macro defined in the pin header, with --source"
    cd ..
done

finish "every case compiled and linked without a warning"
