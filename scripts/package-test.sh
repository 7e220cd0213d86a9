#!/usr/bin/env bash
# Builds the Debian packages (scripts/package.sh) and checks them: lintian
# reports no error and no warning beyond those docs/packaging.md explains; the
# window's package brings in the fonts the window is laid out for; both
# packages unpack into a scratch root, the programs run from there, and the
# manual pages, completions, desktop files and CMake package sit where they
# belong and are valid.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nrf_install_missing lintian appstream desktop-file-utils shared-mime-info groff-base fontconfig

bash scripts/package.sh
build=build/package
cli=$(ls "$build"/packages/nrf2401_*.deb)
gui=$(ls "$build"/packages/nrf2401-config_*.deb)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
app_id=$(sed -n 's/^NRF_APP_ID:STRING=//p' "$build/CMakeCache.txt")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

echo "== lintian"
# Warnings explained in docs/packaging.md ("lintian"); any other tag at
# warning level or above fails.
explained_warnings=(
    # The project builds these packages outside the Debian archive: there is
    # no "intent to package" bug for the first changelog entry to close.
    initial-upload-closes-no-bugs
)
for deb in "$cli" "$gui"; do
    # --fail-on none: the verdict is made here, from the tags; a non-zero
    # exit then means lintian itself could not check the package.
    lintian --fail-on none --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1 ||
        fail "lintian could not check $(basename "$deb")"
    cat "$scratch/lintian.txt"
    if grep -q '^E: ' "$scratch/lintian.txt"; then
        fail "lintian reports errors for $(basename "$deb")"
    fi
    while read -r tag; do
        printf '%s\n' "${explained_warnings[@]}" | grep -qx -- "$tag" ||
            fail "lintian warning $tag for $(basename "$deb") is not explained in docs/packaging.md"
    done < <(sed -n 's/^W: [^:]*: \([^ ]*\).*/\1/p' "$scratch/lintian.txt" | sort -u)
done
pass "lintian"

echo "== control fields"
cli_depends=$(dpkg-deb -f "$cli" Depends)
gui_depends=$(dpkg-deb -f "$gui" Depends)
echo "nrf2401 depends on: $cli_depends"
echo "nrf2401-config depends on: $gui_depends"
[[ $cli_depends == *libc6* ]] || fail "nrf2401: no shared-library dependencies ($cli_depends)"
[[ ${cli_depends,,} != *qt* ]] || fail "nrf2401 depends on Qt: $cli_depends"
[[ $gui_depends == *"nrf2401 (= "* ]] || fail "nrf2401-config does not depend on nrf2401: $gui_depends"
[[ $gui_depends == *libqt6widgets6* ]] || fail "nrf2401-config: no Qt dependency: $gui_depends"
for deb in "$cli" "$gui"; do
    [[ $(dpkg-deb -f "$deb" Version) == "$version-"* ]] || fail "$(basename "$deb"): version is not $version"
done
pass "control fields"

echo "== the window's fonts come with nrf2401-config"
# fontconfig with one font folder, as a machine without those fonts sees them.
fontconfig_with() {  # folders
    local conf=$scratch/fonts-$RANDOM.conf dir
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo "<fontconfig><cachedir>$scratch/font-cache</cachedir>"
        for dir in "$@"; do echo "<dir>$dir</dir>"; done
        echo '</fontconfig>'
    } >"$conf"
    echo "$conf"
}
has_family() {  # fontconfig file, family
    FONTCONFIG_FILE=$1 fc-list : family | tr ',' '\n' | grep -qxF "$2"
}
mkdir -p "$scratch/no-fonts"
bare=$(fontconfig_with "$scratch/no-fonts")
for family in "PT Sans" "Liberation Sans"; do
    ! has_family "$bare" "$family" || fail "$family is found in a fontconfig without fonts"
done
# The font packages among nrf2401-config's dependencies (the first of a choice),
# installed as apt installs them, and only their folders in fontconfig's view.
font_packages=()
IFS=',' read -ra depends <<<"$gui_depends"
for dependency in "${depends[@]}"; do
    package=$(sed 's/|.*//; s/(.*//; s/ //g' <<<"$dependency")
    [[ $package == fonts-* ]] && font_packages+=("$package")
done
echo "font packages: ${font_packages[*]}"
[[ " ${font_packages[*]} " == *" fonts-paratype "* ]] || fail "nrf2401-config does not depend on fonts-paratype"
font_dirs=()
if [ ${#font_packages[@]} -gt 0 ]; then
    nrf_install_missing "${font_packages[@]}"
    # A transitional package holds no fonts: it brings in the one that
    # does (Debian 13's fonts-liberation2 brings fonts-liberation), and so
    # do the fonts-* packages it depends on here.
    font_files=()
    for ((i = 0; i < ${#font_packages[@]}; i++)); do
        package=${font_packages[i]}
        mapfile -t files < <(dpkg -L "$package" | grep -E '\.(ttf|otf)$' || true)
        if [ ${#files[@]} -gt 0 ]; then
            font_files+=("${files[@]}")
            continue
        fi
        while read -r real; do
            [[ $real == fonts-* && " ${font_packages[*]} " != *" $real "* ]] && font_packages+=("$real")
        done < <(dpkg-query -W -f='${Depends}\n' "$package" | tr ',' '\n' | sed 's/|.*//; s/(.*//; s/ //g')
        echo "$package holds no fonts: following its dependencies (${font_packages[*]:i+1})"
    done
    mapfile -t font_dirs < <(printf '%s\n' "${font_files[@]}" | xargs -r -n1 dirname | sort -u)
fi
with_depends=$(fontconfig_with "${font_dirs[@]}")
for family in "PT Sans" "Liberation Sans"; do
    has_family "$with_depends" "$family" || fail "the dependencies of nrf2401-config do not bring in $family"
done
pass "fonts"

echo "== unpacked into a scratch root"
root=$scratch/root
dpkg-deb -x "$cli" "$root"
dpkg-deb -x "$gui" "$root"
usr=$root/usr
dpkg-deb -c "$cli" >"$scratch/cli.list"
dpkg-deb -c "$gui" >"$scratch/gui.list"
expect_file() {  # path under the root, the package's listing
    [[ -f $root/$1 ]] || { fail "$1 is missing"; return; }
    grep -qF " ./$1" "$scratch/$2.list" || fail "$1 is not in the package ($2)"
}
for f in usr/bin/nrf2401 usr/share/man/man1/nrf2401.1.gz \
         usr/share/cmake/Nrf2401/Nrf2401Config.cmake usr/share/cmake/Nrf2401/Nrf2401ConfigVersion.cmake \
         usr/share/cmake/Nrf2401/Nrf2401Targets.cmake usr/share/cmake/Nrf2401/Nrf2401.cmake \
         usr/share/doc/nrf2401/copyright usr/share/doc/nrf2401/changelog.Debian.gz; do
    expect_file "$f" cli
done
for f in usr/bin/nrf2401-config usr/share/man/man1/nrf2401-config.1.gz \
         usr/share/applications/nrf2401-config.desktop "usr/share/metainfo/$app_id.metainfo.xml" \
         usr/share/mime/packages/nrf2401-config.xml usr/share/icons/hicolor/scalable/apps/nrf2401-config.svg \
         usr/share/icons/hicolor/64x64/apps/nrf2401-config.png \
         usr/share/doc/nrf2401-config/copyright usr/share/doc/nrf2401-config/changelog.Debian.gz; do
    expect_file "$f" gui
done

# Every file that `cmake --install` puts in a component is in its package.
for component in nrf2401 nrf2401-config; do
    cmake --install "$build" --prefix "$scratch/prefix" --component "$component" >/dev/null
    while read -r installed; do
        rel=${installed#"$scratch/prefix/"}
        [[ -f $usr/$rel ]] || fail "$rel (component $component) is not in the package"
    done <"$build/install_manifest_$component.txt"
done

# The shell completions, where the build installs them.
for rel in share/bash-completion/completions/nrf2401 share/zsh/vendor-completions/_nrf2401 \
           share/fish/vendor_completions.d/nrf2401.fish; do
    expect_file "usr/$rel" cli
done
pass "files in place"

echo "== the programs, run from the scratch root"
got=$("$usr/bin/nrf2401" --version)
# Three parts, as tools on Linux give it: 1.0.0 of 1.0.0.0.
[[ $got == "nrf2401 $(cut -d. -f1-3 <<<"$version")" ]] || fail "nrf2401 --version: $got"
got=$("$usr/bin/nrf2401" word examples/firmware/radio.nrf)
[[ $got == "28 50 00 00 00 00 00 E7 E7 07 00 01 A0 6F C8" ]] || fail "nrf2401 word: $got"
"$usr/bin/nrf2401" header examples/firmware/radio.nrf -o "$scratch/nRF2401.h"
[[ $(tr -d '\r' <"$scratch/nRF2401.h" | grep -c '') == 42 ]] || fail "nrf2401 header: not 42 lines"
grep -q '^#define TX_MODE 200' "$scratch/nRF2401.h" || fail "nrf2401 header: no TX_MODE 200"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/nrf2401-config" --version)
[[ $got == "nrf2401-config $version" ]] || fail "nrf2401-config --version: $got"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/nrf2401-config" --help | grep -q '^Usage: ' ||
    fail "nrf2401-config --help"
pass "programs"

echo "== manual pages, desktop file, metainfo, MIME type"
for page in nrf2401 nrf2401-config; do
    warnings=$(zcat "$usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
    [[ -z $warnings ]] || fail "$page.1: $warnings"
done
desktop-file-validate "$usr/share/applications/nrf2401-config.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=nrf2401-config %f' "$usr/share/applications/nrf2401-config.desktop" || fail "Exec= takes no file"
grep -qx 'Name=nrf2401-config' "$usr/share/applications/nrf2401-config.desktop" ||
    fail "the desktop entry's Name is not the product's name"
grep -qF '<name>nrf2401-config</name>' "$usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo's name is not the product's name"
grep -qx 'MimeType=application/x-nrf2401-config;' "$usr/share/applications/nrf2401-config.desktop" ||
    fail "MimeType= is missing"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
mkdir -p "$scratch/mime/packages"
cp "$usr/share/mime/packages/nrf2401-config.xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime" >/dev/null 2>"$scratch/mime.err" || fail "update-mime-database: $(cat "$scratch/mime.err")"
grep -q '^50:application/x-nrf2401-config:\*\.nrf$' "$scratch/mime/globs2" || fail "*.nrf is not application/x-nrf2401-config"
pass "desktop integration"

echo "== the example firmware, built with the CMake package from the scratch root"
cmake -S examples/firmware -B "$scratch/firmware" -G Ninja -DCMAKE_PREFIX_PATH="$usr" >/dev/null
cmake --build "$scratch/firmware" >/dev/null
grep -q "$usr/bin/nrf2401" "$scratch/firmware/build.ninja" || fail "the example did not use the packaged nrf2401"
got=$("$scratch/firmware/firmware" | head -n 1)
[[ $got == "28 50 00 00 00 00 00 E7 E7 07 00 01 A0 6F C8" ]] || fail "the example firmware printed: $got"
pass "CMake package"

if [[ $failures -ne 0 ]]; then
    echo "== $failures package check(s) failed" >&2
    exit 1
fi
echo "== the packages passed every check"
