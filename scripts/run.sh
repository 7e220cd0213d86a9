#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the
# window nrf2401-config.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nrf_install_missing "${NRF_BUILD_PACKAGES[@]}"

cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=Release -DNRF_BUILD_TESTS=OFF >/dev/null
cmake --build build/app --target nrf2401-config nrf2401

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: nrf2401-config needs a desktop session (DISPLAY or WAYLAND_DISPLAY)." >&2
    echo "Run this command from a desktop terminal, or try it headless with:" >&2
    echo "  xvfb-run -a build/app/src/ui/nrf2401-config" >&2
    echo "The command-line tool works without a display: build/app/src/cli/nrf2401 --help" >&2
    exit 1
fi
exec build/app/src/ui/nrf2401-config "$@"
