#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the dev build,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and
# each fuzz target for a bounded time. Needs no display and no input.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nrf_install_missing "${NRF_BUILD_PACKAGES[@]}" clang libclang-rt-14-dev gcc libxml2-utils librsvg2-bin
export QT_QPA_PLATFORM=offscreen

echo "== dev build and tests"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev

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
