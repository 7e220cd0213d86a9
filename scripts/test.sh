#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the dev build,
# the Windows build under Wine (scripts/test-windows.sh), the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target
# for a bounded time. Needs no display and no input.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nrf_install_missing "${NRF_BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
export QT_QPA_PLATFORM=offscreen

echo "== dev build and tests"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev

# The Windows leg: nrf2401.exe cross-built with MinGW-w64, its tests under
# Wine, the comparison with the dev build above, the zip. Bounded in time.
echo "== windows leg (scripts/test-windows.sh), at most ${NRF_WINDOWS_TIMEOUT:-2400} s"
timeout --kill-after=60 "${NRF_WINDOWS_TIMEOUT:-2400}" bash scripts/test-windows.sh build/dev

echo "== asan/ubsan build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

if [ -f fuzz/CMakeLists.txt ]; then
    echo "== fuzz targets, ${NRF_FUZZ_SECONDS:-60} s each"
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
    bash fuzz/run.sh build/fuzz "${NRF_FUZZ_SECONDS:-60}"
fi
echo "== all tests passed"
