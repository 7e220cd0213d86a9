#!/usr/bin/env bash
# One keyboard session, in the Linux window (Qt) and in the Windows window
# (nrf2401-config.exe under Wine), under a virtual X display driven by
# xdotool: type a payload length, Tab, an address byte, Enter (Generate
# code), Ctrl+S and a typed path in the save dialog, then Shift+Tab twice to
# "Generate C include file ...", Space, and a typed path in its dialog;
# File > Exit by Alt+F and X. Both windows must write the same configuration
# file and the same include file, byte for byte.
#
#   bash scripts/keyboard-session.sh [linux build, default build/dev] [windows build, default build/windows]
#
# Needs both windows built. Every wait polls, with a bound.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_build=$(realpath "${1:-$root/build/dev}")
windows_build=$(realpath "${2:-$root/build/windows}")
linux_exe=$linux_build/src/ui/nrf2401-config
windows_exe=$windows_build/src/win32/nrf2401-config.exe
for exe in "$linux_exe" "$windows_exe"; do
    [[ -f $exe ]] || { echo "keyboard-session.sh: $exe is missing: build it first" >&2; exit 1; }
done

source "$root/scripts/deps.sh"
nrf_install_missing xvfb xdotool wine64 fonts-wine
source "$root/scripts/xsession.sh"

wine=/usr/lib/wine/wine64
prefix=$windows_build/wine-prefix-x11
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
"$root/cmake/toolchains/wine-prefix.sh" "$wine" "$prefix" x11

out=$(mktemp -d /tmp/nrf-keyboard-XXXXXX)
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    nrf_x_stop
    rm -rf "$out"
}
trap cleanup EXIT
nrf_x_start

title='nRF2401 - Varnwick'
app_ended() {
    ! kill -0 "$app_pid" 2>/dev/null
}

# session <folder> <how the dialogs spell a path in that folder: a sed
# expression on the path> <program...>
session() {
    local folder=$1 spelling=$2
    shift 2
    mkdir -p "$folder"
    "$@" >"$folder.log" 2>&1 &
    app_pid=$!
    local window
    window=$(nrf_focus_window "$title")
    # The focus starts in the first field, its "0" selected.
    xdotool type --delay 15 "12"
    xdotool key --clearmodifiers Tab
    xdotool type --delay 15 "E7"
    xdotool key --clearmodifiers Return
    xdotool key --clearmodifiers ctrl+s
    nrf_save_through_dialog "Save nRF2401 configuration ..." "$(sed "$spelling" <<<"$folder/session.nrf")" \
        "$folder/session.nrf"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers shift+Tab shift+Tab space
    nrf_save_through_dialog "Save include file to..." "$(sed "$spelling" <<<"$folder/session.h")" \
        "$folder/session.h"
    # File > Exit by its access keys; every file is whole once it has ended.
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+f
    xdotool key --clearmodifiers x
    nrf_poll 30 "the end of the window in $folder" app_ended || { kill "$app_pid"; return 1; }
    app_pid=
}

start=$SECONDS
QT_QPA_PLATFORM=xcb session "$out/linux" 's/x/x/' "$linux_exe"
linux_time=$((SECONDS - start))
start=$SECONDS
# Wine's drive Z: is the root folder.
session "$out/windows" 's|/|\\|g; s|^|Z:|' "$wine" "$windows_exe"
windows_time=$((SECONDS - start))

status=0
for name in session.nrf session.h; do
    if cmp "$out/linux/$name" "$out/windows/$name"; then
        echo "keyboard session: $name the same from both windows ($(wc -c <"$out/linux/$name") bytes)"
    else
        status=1
        diff <(od -c "$out/linux/$name") <(od -c "$out/windows/$name") | head -20 >&2 || true
    fi
done
# The keys reached the fields.
grep -q "^Payload length=12" "$out/linux/session.nrf" || { echo "keyboard session: the payload length is not 12" >&2; status=1; }
grep -q "00000000E7" "$out/linux/session.nrf" || { echo "keyboard session: the address is not ...E7" >&2; status=1; }
echo "keyboard session: Linux ${linux_time} s, Windows ${windows_time} s"
exit "$status"
