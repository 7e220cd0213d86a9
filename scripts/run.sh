#!/usr/bin/env bash
# Installs what is missing, builds the window nrf2401-config and the
# command-line tool nrf2401 (release, without tests) and starts the window;
# its arguments go to the window: `bash scripts/run.sh radio.nrf`.
#
# `bash scripts/run.sh --cli` builds the command-line tool alone, without Qt
# and without a display, into build/cli/src/cli, and says where it is.
#
# It stays in the caller's folder, so that a file named relative to it opens
# from any folder; every path of the clone is spelled from $root.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
build=$root/build/app

if [ "${1:-}" = "--cli" ]; then
    nrf_install_missing "${NRF_CLI_PACKAGES[@]}"
    cli_build=$root/build/cli
    cmake -S "$root" -B "$cli_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNRF_BUILD_GUI=OFF -DNRF_BUILD_TESTS=OFF \
        >/dev/null
    cmake --build "$cli_build" --parallel "$(nproc)" --target nrf2401
    echo "nrf2401 is $cli_build/src/cli/nrf2401; to run it by name:"
    echo "  export PATH=\"$cli_build/src/cli:\$PATH\""
    exit 0
fi

# The display first: without one the window cannot start, and finding that out
# after the build would waste it.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: nrf2401-config needs a desktop session (DISPLAY or WAYLAND_DISPLAY)." >&2
    echo "Installing xvfb, so that the window can run headless in a virtual display." >&2
    nrf_install_missing xvfb >&2
    args=""
    if [ $# -gt 0 ]; then
        args=" $(printf '%q ' "$@")"
        args=${args% }
    fi
    echo "Run this command from a desktop terminal, or headless with:" >&2
    echo "  xvfb-run -a bash $(printf '%q' "$root/scripts/run.sh")$args" >&2
    exit 1
fi

nrf_install_missing "${NRF_APP_PACKAGES[@]}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNRF_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target nrf2401-config nrf2401
exec "$build/src/ui/nrf2401-config" "$@"
