#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs
# every test: the dev build, the Windows build under Wine
# (scripts/test-windows.sh), the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets side by side for a
# bounded time. Needs no display and no input.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
# Besides the build: clang for the fuzz targets; fonts-wine, whose Tahoma
# stands in for the design font in the font test; gcc, libxml2-utils and
# librsvg2-bin for the portable header's compile matrix and the word
# picture's validation and rendering; the JSON Schema test's validator and
# the shells the completion test runs; the microcontroller compilers; the
# simulators the clocking routine runs on; the converter of the capture test.
nrf_install_missing "${NRF_BUILD_PACKAGES[@]}" "${NRF_FIRMWARE_PACKAGES[@]}" "${NRF_SIMULATOR_PACKAGES[@]}" "${NRF_CAPTURE_PACKAGES[@]}" clang libclang-rt-14-dev clang-format fonts-wine \
    gcc libxml2-utils librsvg2-bin python3-jsonschema bash-completion zsh fish
export QT_QPA_PLATFORM=offscreen

echo "== formatting (clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -1))"
bash scripts/format.sh --check

echo "== dev build and tests"
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev

# The Windows leg: nrf2401.exe cross-built with MinGW-w64, its tests under
# Wine, the comparison with the dev build above, the zip. Bounded in time.
echo "== windows leg (scripts/test-windows.sh), at most ${NRF_WINDOWS_TIMEOUT:-2400} s"
timeout --kill-after=60 "${NRF_WINDOWS_TIMEOUT:-2400}" bash scripts/test-windows.sh build/dev

# The browser leg: the page built with Emscripten, its suites under node and
# one headless Chromium session. Bounded in time.
echo "== web leg (scripts/test-web.sh), at most ${NRF_WEB_LEG_TIMEOUT:-1800} s"
timeout --kill-after=60 "${NRF_WEB_LEG_TIMEOUT:-1800}" bash scripts/test-web.sh build/dev

echo "== asan/ubsan build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

if [ -f fuzz/CMakeLists.txt ]; then
    # Side by side: the leg takes about as long as one target (62 s against
    # 367 s one after another), each target held to its coverage floor.
    echo "== fuzz targets, ${NRF_FUZZ_SECONDS:-60} s each, side by side"
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
    bash fuzz/run.sh build/fuzz "${NRF_FUZZ_SECONDS:-60}"
fi
# --- The Debian packages: built, checked with lintian, unpacked and run.
echo "== Debian packages"
bash scripts/package-test.sh
# --- end of the Debian packages

echo "== all tests passed"
