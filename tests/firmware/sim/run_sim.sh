#!/bin/sh
# The clocking routine proven on simulated microcontrollers. The portable
# header with --driver is built for
#   - the ATmega328P and run in simavr, its pins recorded as VCD waveforms
#     (make_captures.sh): random settings with and without PROGMEM (and
#     __flash), with and without --source, waits overridden in the pin
#     header, the read macro defined there, two radios with two prefixes;
#   - the nRF51 (Cortex-M0) of QEMU's microbit machine, its GPIO writes
#     traced (QEMU keeps no time there: the order of the pins is checked);
# and each run is decoded by chip_model.py, a model of the chip's
# configuration register: it must hold the word, then each one-byte hop.
# The AVR routine with PROGMEM or __flash must read the word with lpm; the
# faulty controls (PROGMEM read as RAM, CE never lowered; on QEMU, CE never
# lowered) must be refused.
#
#   run_sim.sh NRF2401 WORK_DIR [COUNT]        (NRF_SIM_JOBS: parallel runs, 2)
set -eu

tool=$1 work=$2 count=${3:-50}
here=$(cd "$(dirname "$0")" && pwd)
model=$here/../chip_model.py
jobs=${NRF_SIM_JOBS:-2}
for program in python3 simavr avr-gcc avr-objdump arm-none-eabi-gcc qemu-system-arm; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "not found: $program (scripts/test.sh installs NRF_SIMULATOR_PACKAGES and NRF_FIRMWARE_PACKAGES)" >&2
        exit 1
    fi
done
if [ ! -f /usr/include/simavr/avr/avr_mcu_section.h ]; then
    echo "not found: avr_mcu_section.h (libsimavr-dev)" >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# --- simavr: the captures, each decoded by the model.
captures=$work/captures
sh "$here/make_captures.sh" "$tool" "$captures" --count "$count" --jobs "$jobs"
if ! python3 "$model" cases "$captures" >"$work/simavr.txt"; then
    fail "the model disagrees with a simavr run"
fi
cat "$work/simavr.txt"
[ "$(grep -c 'held as expected' "$work/simavr.txt")" -eq "$(wc -l <"$captures/cases.txt")" ] ||
    fail "not every simavr run was decoded"

# The routine reads PROGMEM and __flash words from flash: lpm. The routine
# ends at the next function's label; newer binutils also label the jumps
# inside it (<.L12>:, after a blank line).
checked=0
while read -r name chip; do
    case $(cat "$captures/$name.$chip.options") in
    *PROGMEM* | *__flash*) ;;
    *) continue ;;
    esac
    ident=$([ "$chip" = nrf ] && echo nrf2401 || echo "$chip")
    avr-objdump -d "$captures/build/$name/$name.elf" |
        awk -v f="<${ident}_send_configuration>:" '$2 == f { on = 1; next } on && /^[0-9a-f]+ <[A-Za-z_][A-Za-z0-9_]*>:$/ { exit } on' >"$work/routine.s"
    grep -q 'lpm' "$work/routine.s" || fail "$name: ${ident}_send_configuration has no lpm"
    checked=$((checked + 1))
done <"$captures/cases.txt"
[ "$checked" -gt 0 ] || fail "no case stored its word in flash"
echo "lpm in the routine of each of the $checked runs whose word is in flash"

# The model refuses the faults it is there to find.
sh "$here/make_captures.sh" "$tool" "$work/faulty" --faulty --jobs "$jobs" >/dev/null
for name in faulty_read faulty_ce; do
    if (cd "$work/faulty" && python3 "$model" vcd "$name.vcd" --expect "$name.nrf.expect" >"$work/$name.txt"); then
        fail "the model took the faulty control $name"
    fi
done
grep -q 'the chip held' "$work/faulty_read.txt" || fail "faulty_read: not refused for the word it held"
grep -q 'CE not low' "$work/faulty_ce.txt" || fail "faulty_ce: not refused for CE"
echo "the model refuses both faulty controls"

# --- QEMU's microbit: the first ten settings again, on the nRF51's GPIO.
qemu_case() {
    name=$1 flags=${2:-}
    dir=$work/qemu/$name$flags
    mkdir -p "$dir"
    source=
    # shellcheck disable=SC2046
    if grep -q -- --source "$captures/$name.nrf.options"; then
        source=$dir/nrf2401.c
        "$tool" header --style portable --driver $(cat "$captures/$name.nrf.settings") -o "$dir/nrf2401.h" 2>/dev/null \
            --source "$source"
    else
        "$tool" header --style portable --driver $(cat "$captures/$name.nrf.settings") -o "$dir/nrf2401.h" 2>/dev/null
    fi
    hops=$(awk '{ printf "%s{%su, NRF2401_%s}", (NR > 1 ? ", " : ""), $1, ($2 == "rx" ? "RECEIVE" : "TRANSMIT") }' \
        "$captures/$name.nrf.hops")
    # shellcheck disable=SC2086
    arm-none-eabi-gcc -mcpu=cortex-m0 -mthumb -Os -std=gnu99 -Wall -Wextra -Werror -nostdlib -nostartfiles -fno-tree-loop-distribute-patterns \
        -T "$here/microbit/microbit.ld" -I "$dir" -I "$here/microbit" "-DHOPS=$hops" $flags \
        -o "$dir/$name.elf" "$here/microbit/startup.c" "$here/microbit/main.c" $source &&
        timeout 30 qemu-system-arm -M microbit -kernel "$dir/$name.elf" -nographic -monitor none -serial none \
            -semihosting-config enable=on,target=native -d trace:nrf51_gpio_update_output_irq -D "$dir/gpio.log" &&
        python3 "$model" qemu "$dir/gpio.log" --lines CS=0,CLK1=1,DATA=2,CE=3 --expect "$captures/$name.nrf.expect"
}
n=0
for name in $(awk '$1 ~ /^rand/ { print $1 }' "$captures/cases.txt" | head -10); do
    qemu_case "$name" >>"$work/qemu.txt" 2>&1 || fail "QEMU microbit $name"
    n=$((n + 1))
done
cat "$work/qemu.txt"
[ "$n" -eq 10 ] || fail "$n QEMU runs, not 10"
if qemu_case rand00 -DBOARD_FAULTY_CE >"$work/qemu_faulty.txt" 2>&1 || ! grep -q 'CE not low' "$work/qemu_faulty.txt"; then
    fail "the model took the QEMU run with CE never lowered"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "simulated: $(wc -l <"$captures/cases.txt") simavr runs and $n QEMU runs agree with the chip model"
