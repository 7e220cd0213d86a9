#!/bin/sh
# Time and peak memory of whole `nrf2401 decode FILE.c` processes on an
# ordinary C file of nearly 1 MiB (the size cap of a file decode reads),
# against plain passes over the same text: `grep -c configuration` and `wc`.
#
#   bench/decode/run.sh [BUILD_DIR]        default: build/release
#
# BUILD_DIR must hold src/cli/nrf2401 (a Release build); NRF2401 in the
# environment overrides the path. Needs hyperfine and GNU time (Debian
# packages "hyperfine" and "time"). Three rounds of the five commands, in
# turns, so that load from elsewhere hits them alike; each round gives
# hyperfine's median wall time and mean CPU time over RUNS runs (default
# 50) and the peak resident set ("Maximum resident set size" of
# /usr/bin/time -v). Besides the file and the plain passes over it: decode
# of a file of one array, and of the word as an argument (what the process
# costs without the file).
set -eu

build=${1:-build/release}
nrf2401=${NRF2401:-$build/src/cli/nrf2401}
runs=${RUNS:-50}
[ -x "$nrf2401" ] || { echo "run.sh: $nrf2401 is missing; build $build first" >&2; exit 2; }
command -v hyperfine >/dev/null || { echo "run.sh: hyperfine is not installed" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "run.sh: GNU time (/usr/bin/time) is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# The file: functions, comments, a directive, other arrays and a string,
# again and again, then the configuration array (as tests/files/MemoryTest.cpp
# makes it).
tail='const uint8_t configuration[15] = { 0x00, 0x20, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xA3, 0x91, 0xC8 };'
cat >"$work/chunk" <<'C'
/* Clock one byte out on the radio's data line, most significant bit first. */
static void send_byte(uint8_t value)
{
    for (int8_t bit = 7; bit >= 0; --bit) {
        RADIO_DATA = (value >> bit) & 1u;  // data before the clock edge
        RADIO_CLK1 = 1;
        RADIO_CLK1 = 0;
    }
}
#define RADIO_PINS(x) ((x) << 2)
static const uint8_t masks[8] = { 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80 };
static const char greeting[] = "configuration[] = { 1 }";

C
chunk_size=$(wc -c <"$work/chunk")
copies=$(( (1048576 - ${#tail} - 1) / chunk_size ))
i=0
: >"$work/big.c"
while [ $i -lt "$copies" ]; do cat "$work/chunk"; i=$((i + 1)); done >>"$work/big.c"
printf '%s\n' "$tail" >>"$work/big.c"
printf '%s\n' "$tail" >"$work/small.c"
echo "file: $(wc -c <"$work/big.c") bytes, $(wc -l <"$work/big.c") lines"

# measure LABEL COMMAND: hyperfine's median wall time and mean user +
# system CPU time over RUNS runs, and the peak resident set of one run
# from /usr/bin/time -v.
measure() {
    hyperfine -N --warmup 5 --runs "$runs" --style none --export-json "$work/t.json" "$2" >/dev/null 2>&1
    /usr/bin/time -v -o "$work/time" $2 >/dev/null 2>&1 </dev/null || true
    awk -v label="$1" -v rss="$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$work/time")" '
        /"median"/ { gsub(/[^0-9.e-]/, "", $2); median = $2 }
        /"user"/ { gsub(/[^0-9.e-]/, "", $2); user = $2 }
        /"system"/ { gsub(/[^0-9.e-]/, "", $2); sys = $2 }
        END { printf "%-30s %9.2f ms %9.2f ms %9d KiB\n", label, median * 1000, (user + sys) * 1000, rss }' \
        "$work/t.json"
}

printf '%-30s %12s %12s %13s\n' command "wall" "CPU" "peak RSS"
for round in 1 2 3; do
    measure "decode big.c" "$nrf2401 decode $work/big.c"
    measure "grep -c configuration big.c" "grep -c configuration $work/big.c"
    measure "wc big.c" "wc $work/big.c"
    measure "decode small.c" "$nrf2401 decode $work/small.c"
    measure "decode WORD" "$nrf2401 decode 0020A1B2C3D4E5123456789AA391C8"
done
