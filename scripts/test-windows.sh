#!/usr/bin/env bash
# The Windows leg of the test command: cross-builds nrf2401.exe and the core
# and CLI test programs with MinGW-w64 (GoogleTest from Debian's sources),
# runs them under Wine, compares the Windows build's outputs with the Linux
# build's on random settings, and makes nrf2401-<version>-win64.zip.
#
#   bash scripts/test-windows.sh [linux build folder, default build/dev]
#
# The Linux build must be built already (scripts/test.sh builds it first).
# Headless and bounded: every Windows program runs under `timeout`
# (cmake/toolchains/wine-run.sh), every test has its ctest time limit, and
# scripts/test.sh bounds the whole leg.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nrf_install_missing "${NRF_BUILD_PACKAGES[@]}" "${NRF_WINDOWS_PACKAGES[@]}"

linux_build=$(realpath "${1:-build/dev}")
for program in src/cli/nrf2401 tests/cli/nrf2401_batch; do
    if [ ! -x "$linux_build/$program" ]; then
        echo "test-windows.sh: $linux_build/$program is missing: build the Linux build first" >&2
        exit 1
    fi
done

start=$SECONDS
echo "== windows: cross build with MinGW-w64"
cmake --preset windows -DNRF_COMPARE_WITH_BUILD="$linux_build" >/dev/null
cmake --build --preset windows

echo "== windows: tests under Wine, and the comparison with the Linux build"
tests_start=$SECONDS
status=0
ctest --preset windows || status=$?
tests_time=$((SECONDS - tests_start))
# The Wine server would linger for half a minute after the last program.
WINEPREFIX="$PWD/build/windows/wine-prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
[ "$status" -eq 0 ] || exit "$status"

echo "== windows: the zip"
(cd build/windows && cpack >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
zip="build/windows/packages/nrf2401-$version-win64.zip"
listing=$(cmake -E tar tf "$zip")
for member in bin/nrf2401.exe nrf2401.txt LICENSE.txt share/cmake/Nrf2401/Nrf2401.cmake \
              share/cmake/Nrf2401/Nrf2401Config.cmake share/cmake/Nrf2401/Nrf2401Targets.cmake; do
    if ! grep -qx "nrf2401-$version-win64/$member" <<<"$listing"; then
        echo "test-windows.sh: $zip lacks $member" >&2
        exit 1
    fi
done
echo "$zip: $(grep -c . <<<"$listing") entries"

echo "== windows leg passed in $((SECONDS - start)) s (tests under Wine $tests_time s)"
