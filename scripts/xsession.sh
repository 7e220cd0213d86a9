#!/usr/bin/env bash
# Helpers for driving the window by keyboard under a virtual X display, for
# scripts/keyboard-session.sh and scripts/screenshot.sh (sourced). Every
# wait polls for what it waits for, up to a bound, and fails with a message
# when it does not come; nothing waits a fixed time.

# Starts Xvfb on the first free display and exports DISPLAY; nrf_x_stop
# ends it.
nrf_x_start() {
    local n=91
    while [[ -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
    NRF_XVFB_PID=$!
    export DISPLAY=:$n
    nrf_poll 10 "the X server $DISPLAY" xdpyinfo_ok
}

nrf_x_stop() {
    [[ -n ${NRF_XVFB_PID:-} ]] && kill "$NRF_XVFB_PID" 2>/dev/null && wait "$NRF_XVFB_PID" 2>/dev/null
    NRF_XVFB_PID=
    return 0
}

xdpyinfo_ok() {
    xdotool getmouselocation >/dev/null 2>&1
}

# nrf_poll <seconds> <what> <command...>: runs the command until it succeeds.
nrf_poll() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if ((SECONDS >= deadline)); then
            echo "${0##*/}: $what did not come within $seconds s" >&2
            return 1
        fi
        sleep 0.05
    done
}

# The id of the visible window with this exact title, or nothing.
nrf_window_named() {
    xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null |
        head -n 1
}

nrf_has_window() {
    [[ -n $(nrf_window_named "$1") ]]
}

nrf_no_window() {
    [[ -z $(nrf_window_named "$1") ]]
}

# Waits for the window and gives it the keyboard focus; prints its id.
nrf_focus_window() {
    nrf_poll 60 "the window \"$1\"" nrf_has_window "$1" || return 1
    local id
    id=$(nrf_window_named "$1")
    xdotool windowfocus --sync "$id"
    echo "$id"
}

# Types a path into the file dialog titled $1, which has the focus in its
# name field, and accepts it; waits until the dialog has closed and the
# file is there.
nrf_save_through_dialog() {
    local title=$1 typed=$2 file=$3
    nrf_focus_window "$title" >/dev/null || return 1
    # Whatever name the dialog proposes goes first.
    xdotool key --clearmodifiers End
    xdotool key --clearmodifiers --repeat 40 BackSpace
    xdotool type --delay 15 "$typed"
    xdotool key --clearmodifiers Return
    nrf_poll 30 "the file $file" test -s "$file" || return 1
    nrf_poll 30 "the closing of \"$title\"" nrf_no_window "$title"
}
