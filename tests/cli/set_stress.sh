#!/usr/bin/env bash
# Many `set`s on one file at once: every writer either lands its change or is
# told that the file "is being written by another program; nothing written"
# (exit status 1); no change is lost while its writer says it is done.
#
#   set_stress.sh WORK_DIR WRITERS ROUNDS [RUNNER...] NRF2401
#
# RUNNER is the emulator of a cross build (cmake/toolchains/wine-run.sh and
# its arguments). Each round starts from the same file; writer i changes
# setting i mod 13 (writers that share a setting give it the same value), and
# the file afterwards must be what one `set` of all the successful writers'
# changes makes of the start.
set -euo pipefail
work=$1
writers=$2
rounds=$3
shift 3
tool=("$@")

rm -rf "$work"
mkdir -p "$work"
cd "$work"

# One change per setting, none of them the default.
changes=(
    "--ch1-payload 7" "--ch1-address A1A2A3A4A5" "--ch2-payload 9" "--ch2-address B1B2B3B4B5"
    "--address-width 4" "--rf-channel 77" "--mode direct" "--two-channel on" "--crc 16"
    "--direction tx" "--crystal 8" "--power -10" "--chip-rate 250k"
)
busy="nrf2401: error: radio.nrf is being written by another program; nothing written"

fail() {
    echo "set_stress.sh: round $round: $*" >&2
    exit 1
}

"${tool[@]}" new -o start.nrf
# A file of some size, as a real one with comments may be: the longer the
# read and the write, the wider the window for a lost change.
for n in $(seq 200); do printf '; note %03d about this radio, kept by every set\r\n' "$n"; done >>start.nrf

told=0
landed=0
start=$SECONDS
for round in $(seq "$rounds"); do
    cp start.nrf radio.nrf
    pids=()
    for i in $(seq 0 $((writers - 1))); do
        # shellcheck disable=SC2086
        "${tool[@]}" set radio.nrf ${changes[i % ${#changes[@]}]} >"out.$i" 2>"err.$i" &
        pids+=($!)
    done
    wanted=()
    for i in $(seq 0 $((writers - 1))); do
        code=0
        wait "${pids[i]}" || code=$?
        err=$(tr -d '\r' <"err.$i")
        if [ "$code" -eq 0 ] && [ -z "$err" ]; then
            # shellcheck disable=SC2206
            wanted+=(${changes[i % ${#changes[@]}]})
            landed=$((landed + 1))
        elif [ "$code" -eq 1 ] && [ "$err" = "$busy" ]; then
            told=$((told + 1))
        else
            fail "writer $i ($code): $err"
        fi
    done
    [ ${#wanted[@]} -gt 0 ] || fail "no writer got the file"
    "${tool[@]}" set start.nrf "${wanted[@]}" -o expected.nrf
    if ! cmp -s radio.nrf expected.nrf; then
        diff <(tr -d '\r' <expected.nrf) <(tr -d '\r' <radio.nrf) >&2 || true
        fail "a change is lost: the file is not start.nrf with ${wanted[*]}"
    fi
done
echo "$rounds rounds of $writers writers in $((SECONDS - start)) s: $landed changes landed, $told writers told the file was busy"
