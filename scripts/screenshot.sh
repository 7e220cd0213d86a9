#!/usr/bin/env bash
# Starts the window under a virtual X display (Xvfb, xcb platform) and saves
# a PNG of it, cropped to the window, as docs/screenshot.png.
# Usage: scripts/screenshot.sh [build-dir] [output.png]
# Needs: Xvfb, xwininfo (x11-utils), import (imagemagick).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/ui}
out=${2:-$root/docs/screenshot.png}
exe=$build/src/ui/nrf2401-config
title='nRF2401 - Varnwick'

[[ -x $exe ]] || { echo "screenshot.sh: $exe not built" >&2; exit 1; }
for tool in Xvfb xwininfo import; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 1; }
done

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

QT_QPA_PLATFORM=xcb "$exe" &
app_pid=$!

window=
for _ in $(seq 100); do
    window=$(xwininfo -name "$title" 2>/dev/null | awk '/Window id:/ {print $4}') || true
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "screenshot.sh: the window did not appear" >&2; exit 1; }
sleep 1  # let the first paint finish

mkdir -p "$(dirname "$out")"
import -window "$window" "png:$out"
echo "wrote $out ($(identify -format '%wx%h' "$out"))"
