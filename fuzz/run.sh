#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR for SECONDS, all side by side,
# each starting from the seed corpus in fuzz/corpus/<name> (copied, so the
# repository is not written to). Fails on any crash, leak or sanitizer
# report, and when a target ends below the coverage floor (edges, libFuzzer's
# "cov:") of its row in fuzz/README.md: a build whose libraries lost their
# instrumentation reaches a fraction of it.
#
#   fuzz/run.sh BUILD_DIR [SECONDS] [--merge]
#
# --merge adds to fuzz/corpus/<name> the inputs of the run that reach edges
# the corpus does not (libFuzzer's -merge=1, which keeps the fewest).
set -euo pipefail
build_dir=$(cd "${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS] [--merge]}" && pwd)
seconds=${2:-60}
merge=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The floor of a target: the last column of its row ("| `name` | ... | N |").
floor_of() {
    awk -F'|' -v name="\`$1\`" '{ gsub(/ /, "", $2) } $2 == name { gsub(/[ ,]/, "", $(NF - 1)); print $(NF - 1); exit }' \
        "$here/README.md"
}

# One target: its own corpus copy, log and status file, so that the targets
# can run at once.
run_target() {
    local target=$1 name=$2
    local options=()
    # The load target may grow its inputs past the 1 MiB size cap of a
    # configuration file (1048576 bytes), so that large files are tried
    # whole; config_load_cap makes files right at the cap from small inputs.
    [ "$name" = config_load ] && options=(-max_len=1052672)
    # A target's dictionary: the tokens its parser looks for.
    [ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")
    # The C-file reader once took time quadratic in a run of
    # "configuration[": 2.8 s for 1 MiB under the sanitizers. 4 MiB of it
    # (made here rather than kept in the repository) takes 0.1 s now, the
    # libraries instrumented, and would take far beyond the timeout again,
    # which leaves room for a machine busy with the other targets. Run once
    # on its own: as a seed it would slow the fuzzing itself.
    if [ "$name" = header_word ]; then
        head -c 4194300 < <(yes 'configuration[' | tr -d '\n') >"$work/open-brackets.h" || true
        if ! "$target" -timeout=20 "$work/open-brackets.h" >"$work/$name-slow.log" 2>&1; then
            { echo "FAILED: $name on 4 MiB of configuration["; tail -n 20 "$work/$name-slow.log"; } >"$work/$name.result"
            return 0
        fi
    fi
    if ! (cd "$work" && "$target" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
            -artifact_prefix="$work/$name-" "$work/$name" >"$work/$name.log" 2>&1); then
        { echo "FAILED: $name"; tail -n 60 "$work/$name.log"; } >"$work/$name.result"
        return 0
    fi
    local cov floor
    cov=$(grep -oE 'cov: [0-9]+' "$work/$name.log" | tail -n 1 | grep -oE '[0-9]+' || echo 0)
    floor=$(floor_of "$name")
    {
        grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done' "$work/$name.log" | sed "s/^/   /"
        echo "   cov: $cov edges (floor ${floor:-none})"
        if [ -z "$floor" ]; then
            echo "FAILED: $name has no coverage floor in fuzz/README.md"
        elif [ "$cov" -lt "$floor" ]; then
            echo "FAILED: $name reached $cov edges, below its floor of $floor"
        fi
    } >"$work/$name.result"
}

names=()
for target in "$build_dir"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target"); name=${name#fuzz_}
    mkdir -p "$work/$name"
    [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$work/$name/"
    names+=("$name")
    run_target "$target" "$name" &
done
echo "-- ${names[*]}: ${seconds} s each, side by side"
wait

status=0
for name in "${names[@]}"; do
    echo "-- $name"
    cat "$work/$name.result"
    if grep -q '^FAILED' "$work/$name.result"; then
        status=1
        mkdir -p "$build_dir/fuzz-artifacts"; cp "$work/$name-"* "$build_dir/fuzz-artifacts/" 2>/dev/null || true
    elif [ "$merge" = --merge ]; then
        mkdir -p "$here/corpus/$name"
        "$build_dir/fuzz/fuzz_$name" -merge=1 -use_counters=0 "$here/corpus/$name" "$work/$name" >"$work/$name-merge.log" 2>&1
        grep -E 'MERGE-OUTER: [0-9]+ new files' "$work/$name-merge.log" | sed "s/^/   /" || true
    fi
done
exit $status
