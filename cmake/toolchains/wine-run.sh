#!/bin/sh
# Runs a Windows console program under Wine for the tests of the cross build:
#   wine-run.sh <wine64> <prefix folder> <program.exe> [arguments...]
# Headless (no display: Wine's null graphics driver; no Mono or Gecko
# installer prompts), quiet (no Wine debug channels), bounded in time
# (NRF_WINE_TIMEOUT seconds, default 300), with the program's exit status,
# standard streams and working folder.
set -eu
wine=$1
prefix=$2
shift 2

export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# Leaving mscoree and mshtml out skips the offers to install Mono and Gecko;
# winemenubuilder has no desktop to add entries to.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY

# The first run makes the prefix (about 15 s), with Wine's graphics driver
# that needs no display; tests started in parallel wait for it instead of
# making it twice.
"$(dirname "$0")/wine-prefix.sh" "$wine" "$prefix" null

# One Wine server for a whole test run: started by a program, it would end
# with it, and every test would start Wine's services anew (5 s each). It
# ends ${NRF_WINE_PERSIST:-30} s after the last program; "wineserver -k"
# ends it at once. A server already running for the prefix stays as it is.
# A new server's services start with a program of their own, so that they
# hold no caller's output open while they last.
if "$(dirname "$wine")/wineserver" -p"${NRF_WINE_PERSIST:-30}" </dev/null >/dev/null 2>&1; then
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
fi

exec timeout --kill-after=10 "${NRF_WINE_TIMEOUT:-300}" "$wine" "$@"
