#!/usr/bin/env bash
# The browser leg of the test command: the web preset's build (the page
# and the core's, the presenter's and the page's suites, compiled with
# Emscripten), the suites under node, the page's size, then one headless
# Chromium session that drives the page and compares its downloads with
# nrf2401's files (tests/web/page_session.py), and the behaviour suite's
# scenarios played on the page and on the page with run-time checks
# (tests/web/behaviour_suite.py).
#
# Usage: scripts/test-web.sh [DEV_BUILD_DIR]   (default build/dev, for nrf2401)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nrf_install_missing "${NRF_BUILD_PACKAGES[@]}" "${NRF_WEB_PACKAGES[@]}"
export NODE_PATH=/usr/share/nodejs
dev="${1:-build/dev}"
nrf2401="$dev/src/cli/nrf2401"
if [ ! -x "$nrf2401" ]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target nrf2401
    nrf2401="build/dev/src/cli/nrf2401"
fi

echo "== web build: the page and the suites (Emscripten $(emcc --version | grep -o '[0-9][0-9.]*' | head -1))"
cmake --preset web >/dev/null
cmake --build --preset web
echo "== the suites under node"
ctest --preset web

page=build/web/src/web/nrf2401-config.html
gzipped=$(gzip -9c "$page" | wc -c)
echo "== the page: $(stat -c %s "$page") bytes, $gzipped gzipped (at most 153600)"
[ "$gzipped" -le 153600 ]

echo "== the page in headless Chromium, at most ${NRF_WEB_TIMEOUT:-600} s"
timeout --kill-after=30 "${NRF_WEB_TIMEOUT:-600}" /usr/bin/python3 tests/web/page_session.py "$page" "$nrf2401" \
    --timings build/web/page-timings.txt --screenshot build/web/screenshot-web.png \
    --screenshot-narrow build/web/screenshot-web-500.png
echo "== the behaviour suite on the page, at most ${NRF_WEB_TIMEOUT:-600} s"
timeout --kill-after=30 "${NRF_WEB_TIMEOUT:-600}" /usr/bin/python3 tests/web/behaviour_suite.py "$page"
# Once more on the page with Emscripten's run-time checks: every box and
# dialog the scenarios reach is reached through instrumented functions only
# (src/web/asyncify.txt).
echo "== the behaviour suite on the checked page, at most ${NRF_WEB_TIMEOUT:-600} s"
timeout --kill-after=30 "${NRF_WEB_TIMEOUT:-600}" /usr/bin/python3 tests/web/behaviour_suite.py \
    build/web/src/web/nrf2401-config-checked.html
