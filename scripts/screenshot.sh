#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the window under a virtual X display
# (Xvfb, xcb platform), opens the example firmware's configuration
# examples/firmware/radio.nrf with the keyboard as a user does (Ctrl+O, the
# path, Enter), presses Enter for "Generate code" and saves a PNG of the
# window.
# Then docs/screenshot-windows.png: the Windows window, nrf2401-config.exe
# under Wine on the same display, with the same file named on its command
# line and Enter for "Generate code". Wine's Tahoma and Marlett are copied
# into its prefix (cmake/toolchains/wine-prefix.sh).
# Usage: scripts/screenshot.sh [build-dir] [output.png] [windows-build-dir] [windows-output.png]
# Installs what is missing: the build packages, Xvfb, xwininfo (x11-utils),
# xdotool, import (imagemagick), Wine and its fonts, the MinGW-w64 compiler;
# builds both windows first.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/app}
out=${2:-$root/docs/screenshot.png}
windows_build=${3:-$root/build/windows}
windows_out=${4:-$root/docs/screenshot-windows.png}
exe=$build/src/ui/nrf2401-config
example=$root/examples/firmware/radio.nrf
title='nRF2401 - Varnwick'
open_title='Load nRF2401 configuration ...'

source "$root/scripts/deps.sh"
nrf_install_missing "${NRF_BUILD_PACKAGES[@]}" "${NRF_WINDOWS_PACKAGES[@]}" xvfb x11-utils xdotool imagemagick
source "$root/scripts/xsession.sh"

# The picture shows the sources as they are: build first (a no-op when current).
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNRF_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target nrf2401-config
if [[ ! -f $windows_build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$windows_build" -G Ninja --toolchain "$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DNRF_BUILD_GUI=OFF -DNRF_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$windows_build" --target nrf2401-config

# A free display number: the first without a lock file.
n=91
while [[ -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
display=:$n

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# The id of the visible window with this exact title, or nothing.
window_named() {
    xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.*^$]/\\&/g')\$" 2>/dev/null | head -n 1
}
wait_for_window() {
    local id=
    for _ in $(seq 100); do
        id=$(window_named "$1") || true
        [[ -n $id ]] && break
        sleep 0.1
    done
    [[ -n $id ]] || { echo "screenshot.sh: the window \"$1\" did not appear" >&2; exit 1; }
    echo "$id"
}

QT_QPA_PLATFORM=xcb "$exe" &
app_pid=$!
window=$(wait_for_window "$title")
sleep 1  # let the first paint finish
xdotool windowfocus --sync "$window"

# File > Open configuration ...: the dialog opens with the focus in its name
# field; the path and Enter load the file.
xdotool key --clearmodifiers ctrl+o
dialog=$(wait_for_window "$open_title")
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$example"
xdotool key Return
for _ in $(seq 100); do
    [[ -z $(window_named "$open_title") ]] && break
    sleep 0.1
done
[[ -z $(window_named "$open_title") ]] || { echo "screenshot.sh: the open dialog did not close" >&2; exit 1; }

# The focus is back in the first field: Enter clicks "Generate code".
xdotool windowfocus --sync "$window"
xdotool key Return
sleep 1

mkdir -p "$(dirname "$out")"
import -window "$window" "png:$out"
echo "wrote $out ($(identify -format '%wx%h' "$out"))"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=

# The Windows window, on the same display.
wine=/usr/lib/wine/wine64
export WINEPREFIX=$windows_build/wine-prefix-x11 WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
"$root/cmake/toolchains/wine-prefix.sh" "$wine" "$WINEPREFIX" x11
"$wine" "$windows_build/src/win32/nrf2401-config.exe" "Z:${example//\//\\}" >/dev/null 2>&1 &
app_pid=$!
window=$(nrf_focus_window "$title")
# What the window shows, as a checksum; it has settled once two looks agree.
look() {
    import -window "$window" rgb:- 2>/dev/null | md5sum
}
settled() {
    local now
    now=$(look)
    [[ $now == "${last_look:-}" ]] && return 0
    last_look=$now
    return 1
}
changed() {
    [[ $(look) != "$before" ]]
}
last_look=
nrf_poll 30 "a settled first paint of \"$title\"" settled
before=$last_look
# The focus is in the first field: Enter clicks "Generate code".
xdotool key --clearmodifiers Return
nrf_poll 30 "the generated word in \"$title\"" changed
last_look=
nrf_poll 30 "a settled paint of \"$title\"" settled
mkdir -p "$(dirname "$windows_out")"
import -window "$window" "png:$windows_out"
echo "wrote $windows_out ($(identify -format '%wx%h' "$windows_out"))"
kill "$app_pid" 2>/dev/null || true
/usr/lib/wine/wineserver -k 2>/dev/null || true
