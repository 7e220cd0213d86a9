#!/usr/bin/env bash
# Adds a kind of control (TControlKind::ComboBox) to the window's description
# in a scratch copy of the tree and lists the places that must then learn it:
# every renderer turns the kinds into its controls in a switch without a
# default, so a new kind is refused by the compiler (-Wswitch, an error
# with -Werror) until each has a case for it.
# - The Qt window and the tests: the tree is built (the window included)
#   and every file the switch warning names is counted.
# - The Win32 window and the page's C++: they are not built here, so each
#   of their sources is compiled on its own (-fsyntax-only; MinGW-w64 for
#   Win32, the host compiler for the page's plain C++) for that warning.
# - The page's script (src/web/shell.html) renders the kinds' names in a
#   switch without a default too, which leaves an unknown kind nothing to
#   show: it counts while that switch has no default.
# "Adding a control kind" in docs/architecture.md must list exactly these
# files, and their number.
#
#   adding_a_control_kind.sh SOURCE_DIR WORK_DIR
set -euo pipefail
export LC_ALL=C  # the compilers' quotes, plain
here=$(cd "$(dirname "$0")" && pwd)
source "$here/scratch_tree.sh"
scratch_copy "$1" "$2"

description=src/form/FormDescription.h
python3 - "$tree/$description" <<'PY'
import sys
path = sys.argv[1]
text = open(path).read()
old = "    Button,\n};\n"
if text.count(old) != 1:
    sys.exit("adding_a_control_kind: TControlKind no longer ends with Button; update this script")
open(path, "w").write(text.replace(old, "    Button,\n    ComboBox,  // a drop-down list\n};\n"))
PY
echo "$description" >"$work/touched"

NRF_SCRATCH_KEEP_GOING=1 scratch_build -DNRF_BUILD_GUI=ON
unhandled="enumeration value 'ComboBox' not handled in switch"
# Only the new kind may break the build: another error would hide the files
# it stopped.
if grep -E "error:|Error [0-9]" "$work/build.log" | grep -vF "$unhandled" | grep -v "some warnings being treated as errors" |
    grep -q .; then
    grep -E "error:|Error [0-9]" "$work/build.log" | grep -vF "$unhandled" | head -20
    echo "adding_a_control_kind: the changed tree fails to build for another reason than the new kind"
    exit 1
fi
grep -F "$unhandled" "$work/build.log" | cut -d: -f1 | while read -r path; do
    realpath --relative-to="$tree" "$work/build/$path" 2>/dev/null || realpath --relative-to="$tree" "$path"
done >>"$work/touched"

check_alone() {  # COMPILER FILE FLAGS...
    local compiler=$1 file=$2
    shift 2
    local out
    out=$(cd "$tree" && "$compiler" -std=c++20 -fsyntax-only -Wall -Werror=switch -Isrc "$@" "$file" 2>&1) || true
    if grep -qF "$unhandled" <<<"$out"; then
        echo "$file" >>"$work/touched"
    elif grep -q "error" <<<"$out"; then
        echo "not checked (does not compile alone here): $file"
    fi
}
mingw=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++ || true)
if [ -z "$mingw" ]; then
    echo "adding_a_control_kind: MinGW-w64 (g++-mingw-w64-x86-64) is needed for the Win32 window's sources"
    exit 1
fi
for file in $(cd "$tree" && ls src/win32/*.cpp); do
    check_alone "$mingw" "$file" -Isrc/win32 -DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN \
        -DNRF_WEBSITE_URL='""' -I"$work/build/generated"
done
# The Windows tests check each kind's class and styles in a switch of their
# own, against the GoogleTest headers Debian ships as sources.
gtest=/usr/src/googletest
for file in $(cd "$tree" && ls tests/win32/*.cpp); do
    check_alone "$mingw" "$file" -Isrc/win32 -Itests -Itests/form -Itests/support -Itests/behaviour -I"$work/build/include/nrfform" -I"$gtest/googletest/include" \
        -I"$gtest/googlemock/include" -DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN -DNRF_WEBSITE_URL='""' \
        -I"$work/build/generated"
done
for file in $(cd "$tree" && grep -L "emscripten" src/web/*.cpp); do
    check_alone "${CXX:-c++}" "$file" -Isrc/web
done

# The page's script: its switch over the kinds' names.
python3 - "$tree/src/web/shell.html" >>"$work/touched" <<'PY'
import re, sys
page = open(sys.argv[1]).read()
at = page.find("switch (row.kind)")
if at < 0:
    sys.exit("adding_a_control_kind: src/web/shell.html no longer switches on row.kind; update this script")
depth, end = 0, page.index("{", at)
for i in range(end, len(page)):
    depth += {"{": 1, "}": -1}.get(page[i], 0)
    if depth == 0:
        end = i
        break
if not re.search(r"\bdefault\s*:", page[at:end]):
    print("src/web/shell.html")
PY

sort -u -o "$work/touched" "$work/touched"
python3 "$here/docs_file_list.py" "$src/docs/architecture.md" "Adding a control kind" "A control kind" \
    "$work/touched"
