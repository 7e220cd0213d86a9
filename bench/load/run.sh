#!/bin/sh
# Time and peak memory of whole nrf2401 processes loading and saving
# configuration files of growing size and hostile shape, up to and beyond
# the 1 MiB size cap, and of "decode -" on endless or huge input.
#
#   bench/load/run.sh [BUILD_DIR]        default: build/release
#
# BUILD_DIR must hold src/cli/nrf2401 (a Release build); NRF2401 in the
# environment overrides the path. Needs hyperfine and GNU time (Debian
# packages "hyperfine" and "time"). Times are hyperfine's medians over RUNS
# runs (default 30) of wall time, and its mean user + system CPU time (less
# disturbed by other load on the machine); memory is the peak resident set
# of one run, from GNU time. Files go to a fresh folder under TMPDIR.
set -eu

build=${1:-build/release}
nrf2401=${NRF2401:-$build/src/cli/nrf2401}
runs=${RUNS:-30}
[ -x "$nrf2401" ] || { echo "run.sh: $nrf2401 is missing; build $build first" >&2; exit 2; }
command -v hyperfine >/dev/null || { echo "run.sh: hyperfine is not installed" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "run.sh: GNU time (/usr/bin/time) is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cap=1048576

"$nrf2401" new -o "$work/tail.nrf" --ch1-payload 4 --ch1-address E712345678 --address-width 5 --rf-channel 2
tail_size=$(wc -c <"$work/tail.nrf")

# make NAME SIZE LINE [FIRST]: the line FIRST (if given), then LINE
# (without its LF) again and again, then the configuration: SIZE bytes.
make() {
    first=${4:-}
    [ -n "$first" ] && first="$first
"
    { printf '%s' "$first"; yes "$3"; } | head -c $(($2 - tail_size)) >"$work/$1"
    cat "$work/tail.nrf" >>"$work/$1"
}

# measure LABEL SHELL-COMMAND
measure() {
    hyperfine -N --warmup 3 --runs "$runs" --style none --export-json "$work/t.json" "$2" >/dev/null 2>&1 ||
        hyperfine -N --warmup 3 --runs "$runs" --style none -i --export-json "$work/t.json" "$2" >/dev/null 2>&1
    /usr/bin/time -q -f '%M' -o "$work/rss" sh -c "$2" >/dev/null 2>&1 </dev/null || true
    awk -v label="$1" -v rss="$(cat "$work/rss")" '
        /"median"/ { gsub(/[^0-9.e-]/, "", $2); median = $2 }
        /"user"/ { gsub(/[^0-9.e-]/, "", $2); user = $2 }
        /"system"/ { gsub(/[^0-9.e-]/, "", $2); sys = $2 }
        END { printf "%-46s %9.1f ms %9.1f ms %9d KiB\n", label, median * 1000, (user + sys) * 1000, rss }' \
        "$work/t.json"
}

printf '%-46s %12s %12s %13s\n' case "wall" "CPU" "peak RSS"
measure "nrf2401 --version" "$nrf2401 --version"
for size in 1024 $cap; do
    for shape in comment blank section key; do
        first=
        case $shape in
        comment) line="; a comment line of forty bytes or so .$(printf '\r')" ;;
        blank) line= ;;
        section) line='[a]' ;;
        key) line='a=' first='[many keys]' ;; # keys count only inside a section
        esac
        make "$shape-$size.nrf" $size "$line" "$first"
        measure "check: $size bytes, ${shape} lines" "$nrf2401 check $work/$shape-$size.nrf"
    done
done
# A save onto a file just under the cap: the keys go into its sections.
make "save.nrf" $((cap - 1024)) '[a]'
measure "new -o: onto $((cap - 1024)) bytes, section lines" "$nrf2401 new -o $work/save.nrf"
make "over.nrf" $((cap + 1)) '; over'
measure "check: $((cap + 1)) bytes (refused)" "$nrf2401 check $work/over.nrf"
cp "$work/tail.nrf" "$work/huge.nrf"
truncate -s 128M "$work/huge.nrf"
measure "check: 128 MiB (refused)" "$nrf2401 check $work/huge.nrf"
measure "decode -: yes 0, endless (refused)" "sh -c 'yes 0 | $nrf2401 decode -'"
head -c 2097152 /dev/zero | tr '\0' ' ' >"$work/blanks"
measure "decode -: 2 MiB of blanks (refused)" "sh -c '$nrf2401 decode - <$work/blanks'"
