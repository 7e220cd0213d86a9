#!/usr/bin/env bash
# Builds the browser page nrf2401-config.html (the web preset: Debian's
# Emscripten) and says where it is. The page is one self-contained file:
# open it with a double-click, or put it on any static web server.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nrf_install_missing cmake ninja-build emscripten nodejs googletest
# Debian's Emscripten finds its JavaScript tools (acorn) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs

cmake --preset web >/dev/null
cmake --build --preset web --target nrf2401-config
page="$PWD/build/web/src/web/nrf2401-config.html"
echo "The page: $page"
echo "  $(stat -c %s "$page") bytes, $(gzip -9c "$page" | wc -c) gzipped; open it in a browser, no network needed."
