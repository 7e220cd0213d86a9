#!/usr/bin/env bash
# Times the window's start-up on Windows against a bare Win32 window, as
# whole processes under Wine (headless, the null graphics driver), with
# farm-bench, paired runs: prints each one's median and the ratio.
# Usage: bench/win32/run.sh [windows build, default build/windows] [runs, default 20]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build/windows}")
runs=${2:-20}
cmake --build "$build" --target startup_win32_form startup_win32_bare nrf2401-config >/dev/null
wine=/usr/lib/wine/wine64
run="$root/cmake/toolchains/wine-run.sh $wine $build/wine-prefix"
# The Wine server stays up between runs, as it does on a desktop.
export NRF_WINE_PERSIST=60
$run "$build/bench/win32/startup_win32_bare.exe"
farm-bench -n "$runs" --warmup 2 --timeout 600 --vs "$run $build/bench/win32/startup_win32_bare.exe" -- \
    $run "$build/bench/win32/startup_win32_form.exe"
exe=$build/src/win32/nrf2401-config.exe
stripped=$(mktemp)
x86_64-w64-mingw32-strip -o "$stripped" "$exe"
echo "nrf2401-config.exe: $(stat -c %s "$exe") bytes, $(stat -c %s "$stripped") stripped"
rm -f "$stripped"
