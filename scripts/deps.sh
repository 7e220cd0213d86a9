#!/usr/bin/env bash
# Installs the Debian 12 packages named on the command line that are not
# installed yet. Sourced by the run and test scripts; safe to call again.
set -euo pipefail

nrf_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What a build of the programs needs, without their tests (scripts/run.sh,
# scripts/package.sh). fonts-paratype brings PT Sans, the window's font where
# Tahoma is missing, and fonts-liberation2 Liberation Sans, which stands in
# for Arial in three labels (src/ui/DesignFonts.h).
NRF_APP_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libcli11-dev fonts-dejavu-core
                  fonts-paratype fonts-liberation2 zlib1g-dev)

# What every build with its tests needs: the above and GoogleTest.
NRF_BUILD_PACKAGES=("${NRF_APP_PACKAGES[@]}" libgtest-dev libgmock-dev)

# The microcontroller compilers that the firmware tests build the portable
# header with: sdcc (8051), avr-gcc with avr-libc (ATmega328P, avr-size and
# avr-nm for the RAM test), arm-none-eabi-gcc with newlib (Cortex-M0).
NRF_FIRMWARE_PACKAGES=(sdcc gcc-avr avr-libc binutils-avr gcc-arm-none-eabi libnewlib-arm-none-eabi)

# The simulated microcontrollers that the clocking routine runs on
# (tests/firmware/sim): simavr for the ATmega328P, with libsimavr-dev's
# avr_mcu_section.h that makes the firmware name its traced pins, and QEMU's
# microbit machine (nRF51, Cortex-M0).
NRF_SIMULATOR_PACKAGES=(simavr libsimavr-dev qemu-system-arm)

# The capture test (tests/capture): simavr (above) runs the generated
# clocking routine on an ATmega328P and traces the pins to VCD, sigrok-cli converts that to a session and CSV, GNU
# time measures the memory of a gigabyte streamed.
NRF_CAPTURE_PACKAGES=(sigrok-cli time)

# The Windows leg (scripts/test-windows.sh): the MinGW-w64 cross compiler,
# Wine to run its programs, GoogleTest's sources to cross-build, groff for
# the manual as text; for the window's keyboard session under a virtual
# display (scripts/keyboard-session.sh), Wine's Tahoma and Marlett, a font
# with Arial's metrics, Xvfb and xdotool.
NRF_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 googletest groff-base fonts-wine fonts-liberation2 xvfb
                      xdotool)

# The browser page (scripts/web.sh, scripts/test-web.sh): Debian's
# Emscripten and node for the page and its suites, GoogleTest's sources to
# build for WebAssembly, and one headless Chromium driven through WebDriver
# for the page's session.
NRF_WEB_PACKAGES=(emscripten nodejs googletest chromium chromium-driver python3-selenium)
