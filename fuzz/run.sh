#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR for SECONDS each, starting from
# the seed corpus in fuzz/corpus/<name> (copied, so the repository is not
# written to). Fails on any crash, leak or sanitizer report.
set -euo pipefail
build_dir=$(cd "${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for target in "$build_dir"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target"); name=${name#fuzz_}
    mkdir -p "$work/$name"
    [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$work/$name/"
    # The load target may grow its inputs past the 1 MiB size cap of a
    # configuration file (1048576 bytes), so that large files are tried
    # whole; config_load_cap makes files right at the cap from small inputs.
    options=()
    [ "$name" = config_load ] && options=(-max_len=1052672)
    # A target's dictionary: the tokens its parser looks for.
    [ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")
    # The C-file reader once took time quadratic in a run of
    # "configuration[": 2.8 s for 1 MiB under the sanitizers. 4 MiB of it
    # (made here rather than kept in the repository) takes well under a
    # second now (0.2 s of CPU) and would take about 45 s again, far beyond
    # the timeout, which leaves room for a machine busy with other work.
    # Run once on its own: as a seed it would slow the fuzzing itself.
    if [ "$name" = header_word ]; then
        head -c 4194300 < <(yes 'configuration[' | tr -d '\n') >"$work/open-brackets.h" || true
        if ! "$target" -timeout=20 "$work/open-brackets.h" >"$work/$name-slow.log" 2>&1; then
            echo "FAILED: $name on 4 MiB of configuration["; tail -n 20 "$work/$name-slow.log"; status=1
        fi
    fi
    echo "-- $name: ${seconds} s"
    if ! (cd "$work" && "$target" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
            -artifact_prefix="$work/$name-" "$work/$name" >"$work/$name.log" 2>&1); then
        echo "FAILED: $name"; tail -n 60 "$work/$name.log"; status=1
        mkdir -p "$build_dir/fuzz-artifacts"; cp "$work/$name-"* "$build_dir/fuzz-artifacts/" 2>/dev/null || true
        continue
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done' "$work/$name.log" | sed "s/^/   /"
done
exit $status
