#!/usr/bin/env bash
# Builds the Debian packages nrf2401 and nrf2401-config with CPack from the
# release configuration (preset "package": the release preset without its
# tests and benchmarks) and lists them; they land in build/package/packages/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
# dpkg-shlibdeps (dpkg-dev) finds the packages' dependencies; CPack's
# Debian generator needs file to tell the programs from other files.
nrf_install_missing "${NRF_APP_PACKAGES[@]}" dpkg-dev file

# The packages are for the release they are built on: dpkg-shlibdeps takes
# its libraries' versions (Debian 13's need libc 2.38 and libqt6core6t64, so
# they do not install on 12; 12's install on 13).
echo "Debian packages for Debian $NRF_DEBIAN ($(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}"))"
cmake --preset package >/dev/null
cmake --build --preset package
rm -f build/package/packages/*.deb
cpack --preset package
ls -1 build/package/packages/*.deb
