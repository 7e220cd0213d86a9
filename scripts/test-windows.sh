#!/usr/bin/env bash
# The Windows leg of the test command: cross-builds nrf2401.exe, the window
# nrf2401-config.exe and the test programs with MinGW-w64 (GoogleTest from
# Debian's sources), runs them under Wine (headless, Wine's null graphics
# driver), compares the Windows build's outputs with the Linux build's on
# random settings, runs the same keyboard session in both windows under a
# virtual display (scripts/keyboard-session.sh) and makes
# nrf2401-<version>-win64.zip.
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
for program in src/cli/nrf2401 tests/cli/nrf2401_batch src/ui/nrf2401-config; do
    if [ ! -x "$linux_build/$program" ]; then
        echo "test-windows.sh: $linux_build/$program is missing: build the Linux build first" >&2
        exit 1
    fi
done

start=$SECONDS
echo "== windows: cross build with MinGW-w64"
cmake --preset windows -DNRF_COMPARE_WITH_BUILD="$linux_build" >/dev/null
cmake --build --preset windows
exe=build/windows/src/win32/nrf2401-config.exe
stripped=$(mktemp)
x86_64-w64-mingw32-strip -o "$stripped" "$exe"
echo "$exe: $(stat -c %s "$exe") bytes ($(stat -c %s "$stripped") stripped, as in the zip)"
rm -f "$stripped"

# Wine's prefixes, once for the run: headless for the tests, on X for the
# keyboard session; both with Tahoma and Marlett.
wine=/usr/lib/wine/wine64
cmake/toolchains/wine-prefix.sh "$wine" "$PWD/build/windows/wine-prefix" null
echo "== windows: tests under Wine, and the comparison with the Linux build"
tests_start=$SECONDS
status=0
ctest --preset windows || status=$?
tests_time=$((SECONDS - tests_start))
# The Wine server would linger for half a minute after the last program.
WINEPREFIX="$PWD/build/windows/wine-prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
[ "$status" -eq 0 ] || exit "$status"

echo "== windows: one keyboard session in both windows, under Xvfb"
session_start=$SECONDS
timeout --kill-after=10 "${NRF_SESSION_TIMEOUT:-300}" bash scripts/keyboard-session.sh "$linux_build" build/windows
session_time=$((SECONDS - session_start))

echo "== windows: the zip"
(cd build/windows && cpack >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
zip="build/windows/packages/nrf2401-$version-win64.zip"
listing=$(cmake -E tar tf "$zip")
for member in bin/nrf2401.exe bin/nrf2401-config.exe nrf2401.txt LICENSE.txt share/cmake/Nrf2401/Nrf2401.cmake \
              share/cmake/Nrf2401/Nrf2401Config.cmake share/cmake/Nrf2401/Nrf2401Targets.cmake; do
    if ! grep -qx "nrf2401-$version-win64/$member" <<<"$listing"; then
        echo "test-windows.sh: $zip lacks $member" >&2
        exit 1
    fi
done
echo "$zip: $(grep -c . <<<"$listing") entries"

echo "== windows leg passed in $((SECONDS - start)) s (tests under Wine $tests_time s, keyboard session $session_time s)"
