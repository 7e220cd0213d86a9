#!/bin/sh
# Whole-process time and peak memory of nrf2401 loading and saving
# configuration files of growing size and hostile shape, up to and beyond
# the 1 MiB size cap, and of "decode -" on endless or huge input.
#
#   bench/load/run.sh [BUILD_DIR]        default: build/release
#
# BUILD_DIR must hold src/cli/nrf2401 (a Release build). Needs GNU time
# (Debian package "time"). RUNS sets the runs per case (default 5); the
# median wall time and the largest peak resident set of the runs are shown.
# Files go to a fresh folder under TMPDIR (default /tmp).
set -eu

build=${1:-build/release}
nrf2401=${NRF2401:-$build/src/cli/nrf2401}
runs=${RUNS:-5}
[ -x "$nrf2401" ] || { echo "run.sh: $nrf2401 is missing; build $build first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "run.sh: GNU time (/usr/bin/time) is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cap=1048576

"$nrf2401" new -o "$work/tail.nrf" --ch1-payload 4 --ch1-address E712345678 --address-width 5 --rf-channel 2
tail_size=$(wc -c <"$work/tail.nrf")

# make NAME SIZE LINE: LINE repeated, then the configuration, SIZE bytes in all.
make() {
    name=$1 size=$2 line=$3
    fill=$((size - tail_size))
    awk -v line="$line" -v n="$fill" 'BEGIN {
        gsub(/\\n/, "\n", line); gsub(/\\r/, "\r", line)
        s = ""; while (length(s) < n) s = s line
        printf "%s", substr(s, 1, n) }' >"$work/$name"
    cat "$work/tail.nrf" >>"$work/$name"
}

# measure LABEL COMMAND...: median seconds and the highest peak RSS in KiB.
measure() {
    label=$1
    shift
    : >"$work/times"
    i=0
    while [ $i -lt "$runs" ]; do
        /usr/bin/time -q -f '%e %M' -o "$work/one" "$@" >/dev/null 2>&1 </dev/null || true
        cat "$work/one" >>"$work/times"
        i=$((i + 1))
    done
    sort -n "$work/times" | awk -v label="$label" '
        { t[NR] = $1; if ($2 > m) m = $2 }
        END { printf "%-44s %8.3f s %9d KiB\n", label, t[int((NR + 1) / 2)], m }'
}

printf '%-44s %10s %13s\n' case "wall" "peak RSS"
measure "hello: nrf2401 --version" "$nrf2401" --version
for size in 1024 65536 $cap; do
    for shape in comment blank section key; do
        case $shape in
        comment) line='; a comment line of forty bytes or so ..\r\n' ;;
        blank) line='\n' ;;
        section) line='[a]\n' ;;
        key) line='a=\n' ;;
        esac
        make "$shape-$size.nrf" $size "$line"
        measure "check: $size bytes of ${shape}s" "$nrf2401" check "$work/$shape-$size.nrf"
    done
done
# A save onto a file just under the cap: the keys go into their sections.
make "save.nrf" $((cap - 1024)) '[a]\n'
measure "new -o: onto $((cap - 1024)) bytes of sections" sh -c "cp '$work/save.nrf' '$work/s.nrf' && '$nrf2401' new -o '$work/s.nrf'"
make "over.nrf" $((cap + 1)) '; over\r\n'
measure "check: $((cap + 1)) bytes (refused)" "$nrf2401" check "$work/over.nrf"
cp "$work/tail.nrf" "$work/huge.nrf"
truncate -s 128M "$work/huge.nrf"
measure "check: 128 MiB (refused)" "$nrf2401" check "$work/huge.nrf"
measure "decode -: yes 0 (endless)" sh -c "yes 0 | '$nrf2401' decode -"
measure "decode -: 2 MiB of blanks (refused)" sh -c "head -c 2097152 /dev/zero | tr '\\\\0' ' ' | '$nrf2401' decode -"
