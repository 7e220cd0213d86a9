#!/usr/bin/env bash
# Captures made by real tools, decoded back into the word the CLI made:
# the generated clocking routine (header --style portable --driver) runs on
# an ATmega328P in simavr, which traces the pins to a VCD file; sigrok-cli
# converts it to a sigrok session (.sr) and to CSV; a Saleae Logic 2 style
# CSV is made from that. Each must decode to the word of the settings and
# to each one-byte hop; so must a few of the simulated runs' captures
# (tests/firmware/sim/make_captures.sh). Then faults made by editing the captures, and
# hostile files, each with its message and exit status 1.
#
#   capture_test.sh NRF2401 SOURCE_DIR WORK_DIR
set -euo pipefail

tool=$1 src=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"

for program in avr-gcc simavr sigrok-cli python3; do
    command -v "$program" >/dev/null 2>&1 ||
        { echo "not found: $program (scripts/test.sh installs NRF_CAPTURE_PACKAGES)" >&2; exit 1; }
done

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
expect_in() {  # WHAT TEXT FILE
    grep -qF -- "$2" "$3" || fail "$1: '$2' not in $(cat "$3")"
}

# One board: its settings file, then the hops as CHANNEL:DIRECTION.
board() {
    local name=$1 nrf=$2
    shift 2
    mkdir -p "$name"
    (
        cd "$name"
        "$tool" header "$nrf" --style portable --driver -o nrf2401.h
        cp "$src/tests/capture/board.c" "$src/tests/capture/nrf2401_pins.h" .
        local hops="" hop
        for hop in "$@"; do
            byte=$("$tool" word "$nrf" --rf-channel "${hop%:*}" --direction "${hop#*:}" --format json |
                python3 -c 'import json,sys; print(json.load(sys.stdin)["channel_byte"])')
            hops="$hops${hops:+,}$byte"
        done
        avr-gcc -mmcu=atmega328p -DF_CPU=16000000UL -Os -std=c99 -Wall -Wextra -Werror -DHOPS="$hops" -I. \
            -I/usr/include/simavr/avr board.c -o board.elf -Wl,--undefined=_mmcu,--section-start=.mmcu=0x910000
        timeout 30 simavr -m atmega328p board.elf >simavr.log 2>&1
        sigrok-cli -I vcd -i board.vcd -O srzip -o board.sr
        sigrok-cli -I vcd -i board.vcd -O csv:label=channel -o board.csv
        python3 "$src/tests/capture/vcd_edit.py" saleae board.csv saleae.csv
        # The same session with its members stored instead of deflated.
        python3 -c 'import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z, zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_STORED) as out:
    for name in z.namelist():
        out.writestr(name, z.read(name))' board.sr stored.sr
    )
}

# The index of a channel in sigrok-cli's CSV of the board, whose order the
# Saleae style CSV keeps.
index() {
    python3 -c 'import sys; names = [l for l in open(sys.argv[1]) if l[0] not in ";M"][0].strip().split(","); print(names.index(sys.argv[2]))' "$name/board.csv" "$1"
}

# Every capture of a board decodes to the word and its hops.
decodes() {
    local name=$1 nrf=$2
    shift 2
    local first last expected capture
    first=$("$tool" word "$nrf")
    for capture in board.vcd board.sr stored.sr board.csv saleae.csv stdin.vcd stdin.csv; do
        local args=("$name/$capture")
        case $capture in
            # Logic 2 names its channels by number: given by index, and one by its name.
            saleae.csv) args+=(--cs "$(index CS)" --ce "$(index CE)" --clk "Channel $(index CLK1)" --data "$(index DATA)") ;;
            stdin.*) args=(-) ;;
        esac
        local input=/dev/null
        [ "$capture" = stdin.vcd ] && input=$name/board.vcd
        [ "$capture" = stdin.csv ] && input=$name/board.csv
        if ! "$tool" capture "${args[@]}" --format hex <"$input" >out.txt 2>err.txt; then
            fail "$name/$capture: exit status $? $(cat err.txt)"
            continue
        fi
        expect_in "$name/$capture: the whole word" "120 bits  $first  " out.txt
        local channel direction previous_channel previous_direction hop line=2
        previous_channel=$("$tool" decode $first --format json | python3 -c 'import json,sys; print(json.load(sys.stdin)["rf_channel"])')
        previous_direction=$("$tool" decode $first --format json | python3 -c 'import json,sys; print(json.load(sys.stdin)["direction"])')
        for hop in "$@"; do
            channel=${hop%:*} direction=${hop#*:}
            expected=$("$tool" word "$nrf" --rf-channel "$channel" --direction "$direction")
            change="rf-channel $previous_channel → $channel"
            [ "$direction" != "$previous_direction" ] && change="$change, direction $previous_direction → $direction"
            sed -n "${line}p" out.txt >line.txt
            expect_in "$name/$capture: hop $hop" "8 bits  ${expected##* }  $change" line.txt
            previous_channel=$channel previous_direction=$direction line=$((line + 1))
        done
        last=$(tail -n 1 out.txt)
        [ "$last" = "$expected" ] || fail "$name/$capture: ends with '$last', not '$expected'"
        if grep -q warning err.txt; then fail "$name/$capture: warnings from the generated routine: $(cat err.txt)"; fi
    done
    # The word at a moment between the whole word and the first hop.
    local t1 t2
    t1=$(sed -n 1p out.txt | cut -d' ' -f1)
    t2=$(sed -n 2p out.txt | cut -d' ' -f1)
    at=$(python3 -c "print(($t1 + $t2) / 2)")
    "$tool" capture "$name/board.vcd" --at "${at}us" --format hex >at.txt 2>/dev/null
    [ "$(tail -n 1 at.txt)" = "$first" ] || fail "$name: --at ${at}us gives $(tail -n 1 at.txt), not $first"
    # JSON, valid against the published schema.
    "$tool" capture "$name/board.sr" --format json >capture.json
    python3 - "$src/docs/schemas/capture.schema.json" capture.json <<'PY' || fail "$name: JSON not valid"
import json, sys, jsonschema
schema, instance = (json.load(open(p, encoding="utf-8")) for p in sys.argv[1:3])
jsonschema.Draft7Validator(schema).validate(instance)
PY
}

board radio "$src/examples/firmware/radio.nrf" 5:tx 9:rx 83:rx 0:tx
board radio1 "$src/examples/two-radios/radio1.nrf" 40:tx 41:rx
decodes radio "$src/examples/firmware/radio.nrf" 5:tx 9:rx 83:rx 0:tx
# The README's capture holds this run's transfers: the same bits, in the
# same order, to the same word. Its times are those of the compiler that
# made it (another avr-gcc lays the routine out otherwise).
transfers() {
    "$tool" capture "$1" --format json 2>/dev/null |
        python3 -c 'import json, sys; d = json.load(sys.stdin); print([(t["bits"], t["clocked"]) for t in d["transfers"]], d["word"])'
}
[ "$(transfers radio/board.vcd)" = "$(transfers "$src/examples/firmware/capture.vcd")" ] ||
    fail "examples/firmware/capture.vcd holds other transfers than the run makes now (copy $work/radio/board.vcd there)"
decodes radio1 "$src/examples/two-radios/radio1.nrf" 40:tx 41:rx

# ---- the simulated runs' captures (tests/firmware/sim): the routine on
# one and two radios, with the waits overridden, each capture with CE and
# DATA's direction; every transfer must give the word the run expects, every
# wait measured at least the firmware's, and no warning.
bash "$src/tests/firmware/sim/make_captures.sh" "$tool" sim --count 2 --jobs 2 >/dev/null
while read -r case chip; do
    "$tool" capture "sim/$case.vcd" --cs "${chip}_CS" --ce "${chip}_CE" --clk "${chip}_CLK1" \
        --data "${chip}_DATA" --format json >sim.json 2>sim.err || { fail "sim $case $chip: exit status $? $(cat sim.err)"; continue; }
    python3 - sim.json "sim/$case.$chip.expect" <<'PY' || fail "sim $case $chip: $(cat sim.check)"
import json, sys
capture = json.load(open(sys.argv[1], encoding="utf-8"))
lines = open(sys.argv[2], encoding="utf-8").read().split("\n")
waits = [float(w) for w in lines[0].split()[1:]]
expected = [l.strip() for l in lines[1:] if l.strip()]
got = [t["word"] for t in capture["transfers"]]
problems = [] if got == expected else [f"words {got}, expected {expected}"]
for name, wait in zip(("cs_setup_us", "data_setup_us", "data_hold_us", "cs_hold_us"), waits):
    if capture["timings"][name] is None or capture["timings"][name] < wait:
        problems.append(f"{name} {capture['timings'][name]} below {wait}")
open("sim.check", "w").write("; ".join(problems))
sys.exit(1 if problems else 0)
PY
    if grep -q warning sim.err; then fail "sim $case $chip: $(cat sim.err)"; fi
done <sim/cases.txt

# ---- faults made by editing the captures
edit() {
    python3 "$src/tests/capture/vcd_edit.py" "$1" radio/board.vcd "$1.vcd"
    "$tool" capture "$1.vcd" --format hex >"$1.out" 2>"$1.err" || fail "$1: exit status $?"
}
edit ce-clock
expect_in "clock while CE high" "warning:" ce-clock.err
expect_in "clock while CE high" "CLK1 rises while CE is high: not configuration mode, the chip ignores the clock" ce-clock.err
expect_in "clock while CE high" "a transfer of 7 bits, not a multiple of 8" ce-clock.err
edit data-glitch
expect_in "glitch on DATA" "DATA changes while CLK1 is high" data-glitch.err
[ "$(tail -n 1 data-glitch.out)" = "$("$tool" word "$src/examples/firmware/radio.nrf" --rf-channel 0 --direction tx)" ] ||
    fail "glitch after the rising edge: the bit read stays"
edit cut-off
expect_in "cut-off end" "the capture ends inside a transfer begun at" cut-off.err
expect_in "cut-off end" "(4 bits clocked, CS still high): the chip has not taken them" cut-off.err
[ "$(tail -n 1 cut-off.out)" = "$("$tool" word "$src/examples/firmware/radio.nrf" --rf-channel 83 --direction rx)" ] ||
    fail "cut-off end: the word before the last transfer"
edit hops-only
# Begun after power-up: the chip held radio.nrf's word, which --assume says,
# as a file or as a word; without it the hops land on the defaults.
last_hop=$("$tool" word "$src/examples/firmware/radio.nrf" --rf-channel 0 --direction tx)
[ "$(tail -n 1 hops-only.out)" = "$("$tool" word --rf-channel 0 --direction tx)" ] ||
    fail "hops only: $(tail -n 1 hops-only.out), not the defaults with the last hop"
for assume in "$src/examples/firmware/radio.nrf" "$("$tool" word "$src/examples/firmware/radio.nrf")"; do
    "$tool" capture hops-only.vcd --assume "$assume" --format hex >assume.out 2>/dev/null || fail "--assume $assume: exit status $?"
    [ "$(tail -n 1 assume.out)" = "$last_hop" ] || fail "--assume $assume: $(tail -n 1 assume.out), not $last_hop"
    expect_in "--assume $assume" "8 bits  0A  rf-channel 100 → 5" assume.out
done
edit no-ce
expect_in "no CE" "note: no CE channel: configuration mode (CE low, CS high) could not be confirmed" no-ce.err
[ "$(tail -n 1 no-ce.out)" = "$("$tool" word "$src/examples/firmware/radio.nrf" --rf-channel 0 --direction tx)" ] ||
    fail "no CE: the same word"

# A sample rate too low: sigrok-cli samples the capture at 1/112 of its
# rate, about one sample per phase of CLK1.
sigrok-cli -I vcd:downsample=112 -i radio/board.vcd -O srzip -o coarse.sr
"$tool" capture coarse.sr --format hex >coarse.out 2>coarse.err || fail "coarse.sr: exit status $?"
expect_in "sample rate too low" "CLK1 stays high for one sample (1.120 µs): the sample rate is too low to resolve the clock" coarse.err

# ---- hostile files: a message naming the file (and line), exit status 1
# Nothing half-written: a file found bad after some transfers prints none.
hostile() {  # NAME MESSAGE
    local status=0
    "$tool" capture "$1" >"$1.out" 2>"$1.err" || status=$?
    [ "$status" = 1 ] || fail "$1: exit status $status, not 1"
    expect_in "$1" "nrf2401: error: $2" "$1.err"
    [ ! -s "$1.out" ] || fail "$1: printed $(head -c 200 "$1.out")"
}
status=0
"$tool" capture missing.vcd >/dev/null 2>missing-file.err || status=$?
[ "$status" = 1 ] || fail "a missing capture: exit status $status"
expect_in "a missing capture" "nrf2401: error: missing.vcd: File not found" missing-file.err
mkdir -p folder.vcd
hostile folder.vcd "folder.vcd: Invalid filename (is a directory)"
printf '$timescale 1ns $end\n$var wire 1 ! CS\n' >no-end.vcd
hostile no-end.vcd "no-end.vcd:2: \$var has no \$end before the end of the file"
printf '$timescale 1ns $end\n$var wire 1 ! $end\n$enddefinitions $end\n' >short-var.vcd
hostile short-var.vcd "short-var.vcd:2: \$var needs a type, a size, a code and a name"
printf '$timescale 1 xs $end\n' >timescale.vcd
hostile timescale.vcd "timescale.vcd:1: unknown timescale unit 'xs' (s, ms, us, ns, ps or fs)"
printf '$timescale 7ns $end\n' >timescale7.vcd
hostile timescale7.vcd "timescale7.vcd:1: timescale '7ns' is not 1, 10 or 100 of a unit"
header_lines=$(sed -n '1,/enddefinitions/p' radio/board.vcd | wc -l)
{ sed -n '1,/enddefinitions/p' radio/board.vcd; printf '#1\n#99999999999999999999999\n'; } >huge.vcd
hostile huge.vcd "huge.vcd:$((header_lines + 2)): time '#99999999999999999999999' is too large"
{ sed -n '1,/enddefinitions/p' radio/board.vcd; printf '#100000000000000000\n'; } >beyond.vcd
hostile beyond.vcd "beyond.vcd:$((header_lines + 1)): time '#100000000000000000' is too large (beyond 2^64 ps)"
sed 's/ CS \$end/ XS $end/' radio/board.vcd >missing.vcd
hostile missing.vcd "missing.vcd: no channel named CS (channels: "
printf 'Time [s],Channel 0\n0,1\n' >missing.csv
hostile missing.csv "missing.csv: no channel named CS (channels: Channel 0); name it with --cs"
python3 -c 'import zipfile; z = zipfile.ZipFile("notes.sr", "w"); z.writestr("notes.txt", "hello"); z.close()'
hostile notes.sr "notes.sr: a zip file, but not a sigrok session (no 'metadata' in it)"
printf 'PK\003\004 and nothing a zip holds' >broken.sr
hostile broken.sr "broken.sr: not a zip file (no end of central directory)"
{ cat radio/board.vcd; printf '#1\n'; } >goes-back.vcd
hostile goes-back.vcd "goes-back.vcd:$(($(wc -l <radio/board.vcd) + 1)): time '#1' goes back"
printf 'Time [s],CS,CE,CLK1,DATA\n0,0,0,0,0\n0.5,1,0,0\n' >row.csv
hostile row.csv "row.csv:3: a row of 4 values where the header has 5 columns"

# A gigabyte of changes, generated on the fly and streamed through standard
# input, ending with a time that goes back: the message names the line, and
# the memory (in KiB, GNU time's %M) stays within 8 MiB of what the same
# capture without the gigabyte takes (the sanitizer build starts at about
# 40 MiB, the others at 5).
status=0
{ sed -n '1,/enddefinitions/p' radio/board.vcd; printf '#5\n#1\n'; } |
    /usr/bin/time -f %M -o small.rss "$tool" capture - >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "the small capture that goes back: exit status $status"
status=0
{ sed -n '1,/enddefinitions/p' radio/board.vcd; printf '#5\n'; yes '1" 0"  ' | head -c 1073741824; printf '#1\n'; } |
    /usr/bin/time -f %M -o gigabyte.rss "$tool" capture - >/dev/null 2>gigabyte.err || status=$?
[ "$status" = 1 ] || fail "a gigabyte of changes: exit status $status $(cat gigabyte.err)"
expect_in "a gigabyte of changes" "nrf2401: error: <stdin>:$((header_lines + 1 + 1073741824 / 8 + 1)): time '#1' goes back" gigabyte.err
[ "$(tail -n 1 gigabyte.rss)" -lt $(($(tail -n 1 small.rss) + 8192)) ] ||
    fail "a gigabyte of changes took $(tail -n 1 gigabyte.rss) KiB, the small capture $(tail -n 1 small.rss) KiB"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "all captures decoded"
