#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not
# installed yet. Sourced by the run and test scripts; safe to call again.
# Debian 12 (bookworm) and 13 (trixie): where a package's name differs
# between them, the lists below take the one of the release they run on.
set -euo pipefail

# The Debian release this runs on: 12 or 13 (later ones are taken for 13).
NRF_DEBIAN=$(. /etc/os-release && echo "${VERSION_ID:-13}")
NRF_DEBIAN=${NRF_DEBIAN%%.*}
# clang's runtime (the sanitizers and libFuzzer) is versioned with clang.
if [ "$NRF_DEBIAN" -le 12 ]; then
    NRF_CLANG_RUNTIME=libclang-rt-14-dev
    # Liberation Sans 2, which Debian 13 folds into fonts-liberation.
    NRF_LIBERATION=fonts-liberation2
else
    NRF_CLANG_RUNTIME=libclang-rt-19-dev
    NRF_LIBERATION=fonts-liberation
fi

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

# Upgrades the packages named that are older than the archive's version,
# after an apt-get update: for a browser, whose older builds lack what the
# page's session relies on, "installed" is not enough.
nrf_upgrade_older() {
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null ||
        echo "apt-get update failed: comparing with the package lists at hand" >&2
    local older=() pkg installed candidate
    for pkg in "$@"; do
        installed=$(dpkg-query -W -f='${Version}' "$pkg" 2>/dev/null) || continue
        candidate=$(apt-cache policy "$pkg" | sed -n 's/^ *Candidate: //p')
        [[ -n $candidate && $candidate != "(none)" ]] || continue
        dpkg --compare-versions "$installed" lt "$candidate" && older+=("$pkg")
    done
    [ ${#older[@]} -eq 0 ] && return 0
    echo "Upgrading older packages: ${older[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends --only-upgrade \
        "${older[@]}"
}

# What a build of the programs needs, without their tests (scripts/run.sh,
# scripts/package.sh). fonts-paratype brings PT Sans, the window's font where
# Tahoma is missing, and fonts-liberation2 Liberation Sans, which stands in
# for Arial in three labels (src/ui/DesignFonts.h); zlib inflates the sigrok
# sessions that nrf2401 capture reads.
NRF_APP_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libcli11-dev fonts-dejavu-core
                  fonts-paratype "$NRF_LIBERATION" zlib1g-dev)

# The command-line tool alone (scripts/run.sh --cli): no Qt, no fonts; zlib
# for capture's sigrok sessions.
NRF_CLI_PACKAGES=(cmake ninja-build g++ pkg-config libcli11-dev zlib1g-dev)

# What every build with its tests needs: the above, GoogleTest, and make for
# the firmware examples' "Unix Makefiles" builds.
NRF_BUILD_PACKAGES=("${NRF_APP_PACKAGES[@]}" libgtest-dev libgmock-dev make)

# What scripts/test.sh installs before its first leg, beside the build and
# firmware packages: clang and its runtime for the fuzz targets and the clang
# build; clang-format for the formatting check; fonts-wine, whose Tahoma
# stands in for the design font in the font test; gcc, libxml2-utils and
# librsvg2-bin for the portable header's compile matrix and the word
# picture's validation and rendering; the JSON Schema test's validator and
# the shells the completion test runs.
NRF_TEST_PACKAGES=(clang "$NRF_CLANG_RUNTIME" clang-format fonts-wine gcc libxml2-utils librsvg2-bin
                   python3-jsonschema bash-completion zsh fish)

# The benchmarks of the release preset (GoogleTest's benchmark library).
NRF_BENCH_PACKAGES=(libbenchmark-dev)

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
NRF_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 googletest groff-base fonts-wine "$NRF_LIBERATION" xvfb
                      xdotool)

# The browser page (scripts/web.sh, scripts/test-web.sh): Debian's
# Emscripten and node for the page and its suites, GoogleTest's sources to
# build for WebAssembly, and one headless Chromium driven through WebDriver
# for the page's session.
NRF_WEB_PACKAGES=(emscripten nodejs googletest chromium chromium-driver python3-selenium)
