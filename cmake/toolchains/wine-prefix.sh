#!/bin/sh
# Makes a Wine prefix ready for the Windows build's programs, once:
#   wine-prefix.sh <wine64> <prefix folder> <graphics: null or x11>
# "null" is Wine's graphics driver without a display (HKCU\Software\Wine\
# Drivers, Graphics=null): windows are made and driven by messages, nothing
# is drawn, no X server is needed. "x11" draws on $DISPLAY (the keyboard
# session and the screenshot under Xvfb).
# Tahoma and Marlett (the caption buttons' symbols) from fonts-wine go into
# the prefix's windows/Fonts, where Wine finds them; without them the window
# falls back to another face and other metrics.
# Safe to run in parallel and again: a marker file says the prefix is done,
# and a lock keeps two runs from making it at once.
set -eu
wine=$1
prefix=$2
graphics=$3

export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
marker="$prefix/.nrf-prefix-$graphics"
[ -f "$marker" ] && exit 0

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$marker" ] && exit 0
if [ ! -f "$prefix/system.reg" ]; then
    # The first start creates the prefix (about 15 s); no display is needed for it.
    DISPLAY= WAYLAND_DISPLAY= "$wine" wineboot --init >/dev/null 2>&1
fi
DISPLAY= "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$graphics" /f >/dev/null 2>&1
# On X, Wine draws the windows' frames and captions itself, as Windows
# does; a virtual display has no window manager to draw them.
DISPLAY= "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
# Arial, the design's font of three labels, is not Wine's: Liberation Sans
# (fonts-liberation2) has its metrics.
DISPLAY= "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
    if [ -f "/usr/share/wine/fonts/$font" ]; then
        cp -f "/usr/share/wine/fonts/$font" "$fonts/$font"
    else
        echo "wine-prefix.sh: /usr/share/wine/fonts/$font is missing: install fonts-wine" >&2
    fi
done
# The registry is written when the Wine server ends.
"$(dirname "$wine")/wineserver" -w
rm -f "$prefix"/.nrf-prefix-*
touch "$marker"
