#!/bin/sh
# The portable header as firmware compiles it: with -Wall -Wextra -Werror
# -pedantic under gcc and g++ (C99, C11, C++11, C++17) and clang and clang++
# (the same standards; C++ with -Wold-style-cast too), each of
#   - the header alone (a file that includes nothing else), and with its
#     clocking routine (--driver),
#   - the header included twice,
#   - two prefixed headers in one program,
#   - the --source pair, the header included from two C files and linked,
# for settings with every array and for settings where the address width and
# both payloads are 0 (no arrays of size 0 then). The programs run and print
# the word, which must be what `nrf2401 word` prints.
#
#   portable_header_matrix.sh NRF2401 WORK_DIR GCC GXX CLANG CLANGXX
set -eu

tool=$1 work=$2 gcc=$3 gxx=$4 clang=$5 clangxx=$6
for cc in "$gcc" "$gxx" "$clang" "$clangxx"; do
    if ! command -v "$cc" >/dev/null 2>&1; then
        echo "compiler not found: $cc (scripts/test.sh installs gcc, g++ and clang)" >&2
        exit 1
    fi
done
rm -rf "$work"
mkdir -p "$work"
cd "$work"

full="--ch1-payload 4 --ch1-address E7D3C2B1A0 --ch2-payload 31 --ch2-address C2C2C2C2C1 --address-width 3 --rf-channel 2 --crc 16 --two-channel on"
empty="--rf-channel 7"

# A program that prints the configuration array of prefix $1
# after including the headers named in $2.
write_main() {
    out=$1 prefix=$2
    shift 2
    {
        line() { printf '%s\n' "$1"; }
        line '#include <stdio.h>'
        for h in "$@"; do line "#include \"$h\""; done
        line 'int main(void)'
        line '{'
        line '    unsigned i;'
        line "    if (${prefix:+$(echo "$prefix" | tr a-z A-Z)_}LAST_BYTE(3u, ${prefix:+$(echo "$prefix" | tr a-z A-Z)_}RECEIVE) != 7u) {"
        line '        return 1;'
        line '    }'
        line "    for (i = 0; i < ${prefix:+$(echo "$prefix" | tr a-z A-Z)_}CONFIGURATION_SIZE; ++i) {"
        line "        printf(i == 0 ? \"%02X\" : \" %02X\", 0u + ${prefix:+${prefix}_}configuration[i]);"
        line '    }'
        line '    printf("\n");'
        line '    return 0;'
        line '}'
    } >"$out"
}

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# compile LANG STD COMPILER OUTPUT SOURCES...: -x for the C++ compilers, so
# that .c files are taken as C++ without a driver warning, and
# -Wold-style-cast, since the header's macros are for C++ too.
compile() {
    lang=$1 std=$2 cc=$3 out=$4
    shift 4
    if [ "$lang" = c++ ]; then set -- -Wold-style-cast -x c++ "$@"; fi
    # shellcheck disable=SC2086
    "$cc" -std="$std" -Wall -Wextra -Werror -pedantic -I. -o "$out" "$@"
}

for settings in full empty; do
    eval "opts=\$$settings"
    dir=$settings
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    "$tool" header --style portable $opts -o "$dir/nRF2401.h"
    # shellcheck disable=SC2086
    "$tool" header --style portable --prefix radio1 $opts -o "$dir/radio1.h"
    # shellcheck disable=SC2086
    "$tool" header --style portable --prefix Radio2 --rf-channel 90 $opts -o "$dir/radio2.h"
    # shellcheck disable=SC2086
    "$tool" header --style portable $opts -o "$dir/shared.h" --source "$dir/shared.c"
    # shellcheck disable=SC2086
    "$tool" header --style portable --prefix drv $opts --driver -o "$dir/drv.h"
    # shellcheck disable=SC2086
    word=$("$tool" word $opts)
    {
        printf 'void board_pin(int pin, int level);\nvoid board_delay(unsigned us);\n'
        n=0
        for pin in CE_LOW CS_HIGH CS_LOW CLK1_HIGH CLK1_LOW DATA_HIGH DATA_LOW DATA_OUTPUT DATA_INPUT; do
            printf '#define DRV_%s() board_pin(%s, %s)\n' "$pin" "$n" "$(case $pin in *LOW | *INPUT) echo 0 ;; *) echo 1 ;; esac)"
            n=$((n + 1))
        done
        printf '#define DRV_DELAY_US(us) board_delay(us)\n'
    } >"$dir/drv_pins.h"
    printf '#include "drv.h"\n' >"$dir/driver.c"

    printf '#include "nRF2401.h"\n' >"$dir/alone.c"
    write_main "$dir/twice.c" nrf2401 nRF2401.h nRF2401.h
    write_main "$dir/two.c" radio1 radio1.h radio2.h
    write_main "$dir/user1.c" nrf2401 shared.h
    # The second user of the shared header only reads a byte of it.
    printf '#include "shared.h"\nunsigned second_user(void);\nunsigned second_user(void) { return nrf2401_configuration[14]; }\n' >"$dir/user2.c"

    for combo in "c c99 $gcc" "c c11 $gcc" "c++ c++11 $gxx" "c++ c++17 $gxx" \
                 "c c99 $clang" "c c11 $clang" "c++ c++11 $clangxx" "c++ c++17 $clangxx"; do
        # shellcheck disable=SC2086
        set -- $combo
        lang=$1 std=$2 cc=$3
        tag="$settings $(basename "$cc") -std=$std"
        (cd "$dir" && compile "$lang" "$std" "$cc" alone.o -c alone.c) || fail "$tag: the header alone"
        (cd "$dir" && compile "$lang" "$std" "$cc" driver.o -c driver.c) || fail "$tag: the header with its routine"
        if (cd "$dir" && compile "$lang" "$std" "$cc" twice twice.c); then
            [ "$("$dir/twice")" = "$word" ] || fail "$tag: included twice prints $("$dir/twice"), not $word"
        else
            fail "$tag: the header included twice"
        fi
        if (cd "$dir" && compile "$lang" "$std" "$cc" two two.c); then
            [ "$("$dir/two")" = "$word" ] || fail "$tag: two prefixed headers print $("$dir/two"), not $word"
        else
            fail "$tag: two prefixed headers in one program"
        fi
        if (cd "$dir" && compile "$lang" "$std" "$cc" pair user1.c user2.c shared.c); then
            [ "$("$dir/pair")" = "$word" ] || fail "$tag: the --source pair prints $("$dir/pair"), not $word"
        else
            fail "$tag: the --source pair linked from two C files"
        fi
    done
done

# File names with invisible characters (U+202E, U+2066, U+200B, U+FEFF,
# U+061C) in the comments of the --source pair: escaped, so that no compiler
# warns (gcc: -Wbidi-chars). And a storage attribute in every declaration.
mkdir -p names
for c in '\342\200\256' '\342\201\246' '\342\200\213' '\357\273\277' '\330\234'; do
    # shellcheck disable=SC2059 # the octal escapes are the format's
    name=$(printf "r${c}x")
    "$tool" new -o "names/$name.nrf"
    (cd names && "$tool" header --style portable "$name.nrf" --source "$name.c" -o names.h) ||
        fail "names: header from $name.nrf"
    (cd names && compile c c11 "$gcc" names.o -Wbidi-chars=any -c "$name.c") ||
        fail "names: gcc on the pair from $name.nrf"
    (cd names && compile c c11 "$clang" names.o -c "$name.c") || fail "names: clang on the pair from $name.nrf"
done
"$tool" header --style portable --storage '__attribute__((aligned(4), used))' -o names/storage.h
printf '#include "storage.h"\n' >names/storage.c
for cc in "$gcc" "$clang"; do
    (cd names && compile c c11 "$cc" storage.o -c storage.c) || fail "names: $(basename "$cc") on --storage"
done

# Both settings are what they claim: the empty one declares no array of size 0.
grep -q 'No nrf2401_address_ch1' empty/nRF2401.h || fail "the empty settings still have address arrays"
grep -q 'No nrf2401_payload_ch1' empty/nRF2401.h || fail "the empty settings still have a payload buffer"
grep -q 'nrf2401_address_ch1\[NRF2401_ADDRESS_SIZE\] = { 0xC2, 0xB1, 0xA0 }' full/nRF2401.h ||
    fail "the full settings' channel 1 address is not its low 3 bytes"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "portable header: every case compiled, linked and printed the word"
