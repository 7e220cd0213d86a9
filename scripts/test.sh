#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs
# every test: the dev build; a clang build of the window and the tests; the
# release build with each benchmark run once; the Windows build under Wine
# (scripts/test-windows.sh); the page (scripts/test-web.sh); the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer; the fuzz targets
# side by side for a bounded time; the Debian packages; and the install
# step, formatting and dev legs again in fresh Debian 12 and 13 roots
# (scripts/test-fresh-root.sh). Needs no display and no input.
#
# NRF_TEST_LEGS picks legs by name (default: all of them, in this order):
#   format dev clang release windows web asan fuzz package fresh-root
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
legs=" ${NRF_TEST_LEGS:-format dev clang release windows web asan fuzz package fresh-root} "
leg() { [[ $legs == *" $1 "* ]]; }
# The install step: what the build, the firmware tests, the simulators the
# clocking routine runs on, the capture test's converter and the checks need
# (scripts/deps.sh says what each list is for).
nrf_install_missing "${NRF_BUILD_PACKAGES[@]}" "${NRF_FIRMWARE_PACKAGES[@]}" "${NRF_SIMULATOR_PACKAGES[@]}" \
    "${NRF_CAPTURE_PACKAGES[@]}" "${NRF_TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
timed() {  # name command...: runs a leg and says its time
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

if leg format; then
    echo "== formatting (clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -1))"
    bash scripts/format.sh --check
fi

dev_leg() {
    cmake --preset dev >/dev/null
    cmake --build --preset dev
    ctest --preset dev
}
if leg dev; then
    echo "== dev build and tests"
    timed "dev leg" dev_leg
fi

# The window and the tests built with clang, warnings as errors as in dev.
clang_leg() {
    cmake --preset clang >/dev/null
    cmake --build --preset clang
    ctest --preset clang
}
if leg clang; then
    echo "== clang build and tests"
    timed "clang leg" clang_leg
fi

# The release preset: the programs optimised, and every benchmark run once
# and briefly, so that a broken one fails here.
release_leg() {
    nrf_install_missing "${NRF_BENCH_PACKAGES[@]}"
    cmake --preset release >/dev/null
    cmake --build --preset release
    local bench log=build/release/bench/last-run.txt
    for bench in build/release/bench/*_bench; do
        echo "-- $bench"
        "$bench" --benchmark_min_time=0.01 --benchmark_repetitions=1 >"$log" 2>&1 || { cat "$log"; return 1; }
    done
}
if leg release; then
    echo "== release build and its benchmarks, each once"
    timed "release leg" release_leg
fi

# The Windows leg: nrf2401.exe cross-built with MinGW-w64, its tests under
# Wine, the comparison with the dev build above, the zip. Bounded in time.
if leg windows; then
    echo "== windows leg (scripts/test-windows.sh), at most ${NRF_WINDOWS_TIMEOUT:-2400} s"
    timed "windows leg" timeout --kill-after=60 "${NRF_WINDOWS_TIMEOUT:-2400}" bash scripts/test-windows.sh build/dev
fi

# The browser leg: the page built with Emscripten, its suites under node and
# one headless Chromium session. Bounded in time.
if leg web; then
    echo "== web leg (scripts/test-web.sh), at most ${NRF_WEB_LEG_TIMEOUT:-1800} s"
    timed "web leg" timeout --kill-after=60 "${NRF_WEB_LEG_TIMEOUT:-1800}" bash scripts/test-web.sh build/dev
fi

asan_leg() {
    cmake --preset asan >/dev/null
    cmake --build --preset asan
    ctest --preset asan
}
if leg asan; then
    echo "== asan/ubsan build and tests"
    timed "asan leg" asan_leg
fi

fuzz_leg() {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
    bash fuzz/run.sh build/fuzz "${NRF_FUZZ_SECONDS:-60}"
}
if leg fuzz && [ -f fuzz/CMakeLists.txt ]; then
    # Side by side: the leg takes about as long as one target (62 s against
    # 367 s one after another), each target held to its coverage floor.
    echo "== fuzz targets, ${NRF_FUZZ_SECONDS:-60} s each, side by side"
    timed "fuzz leg" fuzz_leg
fi
# --- The Debian packages: built, checked with lintian, unpacked and run.
if leg package; then
    echo "== Debian packages"
    timed "package leg" bash scripts/package-test.sh
fi
# --- end of the Debian packages

# The README's promise: the install step and the dev build with its tests
# pass on a fresh Debian 12 and a fresh Debian 13. Bounded in time.
if leg fresh-root; then
    echo "== fresh Debian 12 and 13 roots (scripts/test-fresh-root.sh), at most ${NRF_FRESH_ROOT_TIMEOUT:-2400} s each"
    timed "fresh-root leg" bash scripts/test-fresh-root.sh
fi

echo "== all tests passed"
