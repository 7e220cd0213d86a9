#!/bin/sh
# Times whole processes of `nrf2401 word FILE` and `nrf2401 header FILE -o OUT`
# against a C++ hello world built the same way, in one hyperfine run, and
# prints the medians and their ratios (the target is at most 1.5).
#
#   bench/cli/run.sh [BUILD_DIR]        default: build/release
#
# BUILD_DIR must hold src/cli/nrf2401 and bench/cli/nrf2401_hello (configure
# with -DCMAKE_BUILD_TYPE=Release -DNRF_BUILD_BENCH=ON). NRF2401 and HELLO
# in the environment override the two paths; RUNS sets the runs per command.
# The files go to a fresh folder under TMPDIR: header writes durably (the file
# and its folder are flushed to the disk), so TMPDIR=/dev/shm times the tool
# and the default /tmp the tool plus the disk's flushes.
set -eu

build=${1:-build/release}
nrf2401=${NRF2401:-$build/src/cli/nrf2401}
hello=${HELLO:-$build/bench/cli/nrf2401_hello}
runs=${RUNS:-2000}

for exe in "$nrf2401" "$hello"; do
    if [ ! -x "$exe" ]; then
        echo "run.sh: $exe is missing; build $build first" >&2
        exit 2
    fi
done
command -v hyperfine >/dev/null || { echo "run.sh: hyperfine is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# The design's include-file example: every number field and both addresses set.
"$nrf2401" new -o "$work/radio.nrf" --ch1-payload 10 --ch1-address E7E7070001 --ch2-payload 5 \
    --address-width 5 --rf-channel 100 --direction tx

# -N: no shell between hyperfine and the process, so only the process is timed.
hyperfine -N --warmup 100 --runs "$runs" --style basic --export-csv "$work/times.csv" \
    -n hello "$hello" \
    -n word "$nrf2401 word $work/radio.nrf" \
    -n header "$nrf2401 header $work/radio.nrf -o $work/out.h" >&2

# CSV columns: command,mean,stddev,median,user,system,min,max (seconds).
awk -F, '
    NR == 1 { next }
    { median[$1] = $4 }
    END {
        printf "%-8s %12s %8s\n", "command", "median_us", "ratio"
        n = split("hello word header", order, " ")
        worst = 0
        for (i = 1; i <= n; ++i) {
            c = order[i]
            ratio = median[c] / median["hello"]
            if (ratio > worst) worst = ratio
            printf "%-8s %12.1f %8.2f\n", c, median[c] * 1e6, ratio
        }
        printf "worst ratio %.2f (target 1.5): %s\n", worst, worst <= 1.5 ? "met" : "MISSED"
    }' "$work/times.csv"
