#!/usr/bin/env bash
# Compares the Linux build and the Windows build (under Wine) of nrf2401 on
# the same commands, byte for byte: standard output, standard error, exit
# status and every file written. The commands cover every command and output
# form on random settings (valid ones and ones the field checks refuse),
# configuration files written and read back, decoding, usage errors and
# files that cannot be read or written.
#
#   compare_platforms.sh <nrf2401> <nrf2401.exe> <nrf2401_batch> <nrf2401_batch.exe> \
#                        <work folder> <settings> <seed> -- <command that runs a Windows program>
#
# Two rounds:
# 1. all commands on <settings> random settings, through nrf2401_batch of
#    each build, which runs the tool in process: a Windows program costs
#    more than half a second to start under Wine;
# 2. the real programs, nrf2401 and nrf2401.exe, on one setting and the
#    error cases: their arguments and standard streams. The Windows side runs
#    them from one batch file.
# The command that runs a Windows program runs in the work folder: give it
# with absolute paths. Exit status 0 when everything is identical.
set -euo pipefail

linux_tool=$(realpath "$1")
windows_tool=$(realpath "$2")
linux_batch=$(realpath "$3")
windows_batch=$(realpath "$4")
work=$5
count=$6
seed=$7
shift 7
[ "${1:-}" = "--" ] && shift
windows_runner=("$@")

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
us=$'\x1f'  # separates arguments; not a blank, so empty arguments stay
RANDOM=$seed

# The generators set REPLY instead of printing: no subshell, no fork.
pick() {  # pick WORD...: one of the words
    local words=("$@")
    REPLY=${words[RANDOM % ${#words[@]}]}
}

number() {  # number LIMIT: mostly within 0..LIMIT, sometimes beyond or in another notation
    local limit=$1 n=$((RANDOM % ($1 + 1)))
    case $((RANDOM % 10)) in
        0) REPLY=$((limit + 1 + RANDOM % 20)) ;;
        1) printf -v REPLY '$%X' "$n" ;;
        2) printf -v REPLY '0x%x' "$n" ;;
        3) printf -v REPLY '%03d' "$n" ;;
        4) pick -1 '' ' 5' 5x 2147483648 ;;
        *) REPLY=$n ;;
    esac
}

address() {  # 10 hex digits of mixed case, now and then too few
    local a='' i digits=0123456789abcdefABCDEF
    for i in 1 2 3 4 5 6 7 8 9 10; do a+=${digits:RANDOM % 22:1}; done
    [ $((RANDOM % 12)) -eq 0 ] && a=${a:0:$((RANDOM % 10))}
    REPLY=$a
}

settings() {  # a random subset of the settings, as options, into the array opts
    opts=()
    if ((RANDOM % 4)); then number 31 && opts+=(--ch1-payload "$REPLY"); fi
    if ((RANDOM % 4)); then address && opts+=(--ch1-address "$REPLY"); fi
    if ((RANDOM % 4)); then number 31 && opts+=(--ch2-payload "$REPLY"); fi
    if ((RANDOM % 4)); then address && opts+=(--ch2-address "$REPLY"); fi
    if ((RANDOM % 4)); then number 5 && opts+=(--address-width "$REPLY"); fi
    if ((RANDOM % 4)); then number 124 && opts+=(--rf-channel "$REPLY"); fi
    if ((RANDOM % 4)); then pick shockburst direct Direct && opts+=(--mode "$REPLY"); fi
    if ((RANDOM % 4)); then pick on off && opts+=(--two-channel "$REPLY"); fi
    if ((RANDOM % 4)); then pick off 8 16 && opts+=(--crc "$REPLY"); fi
    if ((RANDOM % 4)); then pick rx tx && opts+=(--direction "$REPLY"); fi
    if ((RANDOM % 4)); then pick 4 8 12 16 20 && opts+=(--crystal "$REPLY"); fi
    if ((RANDOM % 4)); then pick -20 -10 -5 0 && opts+=(--power "$REPLY"); fi
    if ((RANDOM % 4)); then pick 250k 1m && opts+=(--rate "$REPLY"); fi
    return 0
}

add() {  # add LIST ARG...: one command into a list
    local list=$1 IFS=$us
    shift
    printf '%s\n' "$*" >>"$list"
}

commands_for_setting() {  # LIST N: every command and form on one random setting
    local list=$1 i=$2 opts word='' format _
    settings
    for format in hex c bits json; do add "$list" word --format "$format" "${opts[@]}"; done
    add "$list" header "${opts[@]}" -o -
    add "$list" header "${opts[@]}" -o "out/$i.h"
    add "$list" new "${opts[@]}" -o -
    add "$list" new "${opts[@]}" -o "out/$i.nrf"
    add "$list" word "out/$i.nrf" --direction tx
    add "$list" check "out/$i.nrf"
    add "$list" check --strict "${opts[@]}"
    add "$list" header "out/$i.nrf" -o "out/$i.nrf.h"
    # A word of random bytes: every word decodes, some with findings.
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do printf -v word '%s%02X ' "$word" $((RANDOM % 256)); done
    pick nrf json table
    add "$list" decode "$word" --format "$REPLY"
    add "$list" decode "$word" -o "out/$i.decoded.nrf"
}

error_commands() {  # LIST
    local list=$1 command
    for command in word header decode check new; do add "$list" "$command" --help; done
    add "$list" --help
    add "$list" --version
    add "$list"
    add "$list" bogus
    add "$list" word --rf-channel
    add "$list" word --crystal 10
    add "$list" word missing.nrf
    add "$list" word out
    add "$list" header -o missing/x.h
    add "$list" new -o out
    add "$list" header -o out/0.h/x.h
    add "$list" decode -o out --format json 00
    add "$list" decode 00 2g
}

run_linux() {  # SIDE LIST: the real Linux tool on every command of the list
    (
        cd "$work/$1"
        local n=0 rc args
        while IFS=$us read -r -a args; do
            n=$((n + 1))
            rc=0
            "$linux_tool" "${args[@]}" >"result/$n.out" 2>"result/$n.err" </dev/null || rc=$?
            printf '%s\n' "$rc" >"result/$n.rc"
        done <"$2"
    )
}

run_windows() {  # SIDE LIST: nrf2401.exe on every command of the list, from one batch file
    local batch="$work/$1/run.bat" n=0 args line a
    {
        printf '@echo off\r\n'
        while IFS=$us read -r -a args; do
            n=$((n + 1))
            line=nrf2401.exe
            for a in "${args[@]}"; do line+=" \"$a\""; done
            # Redirections first: "echo 1>file" would redirect stream 1.
            printf '%s <NUL >result\\%s.out 2>result\\%s.err\r\n' "$line" "$n" "$n"
            printf '>result\\%s.rc echo %%ERRORLEVEL%%\r\n' "$n"
        done <"$2"
        printf 'exit /b 0\r\n'
    } >"$batch"
    cp "$windows_tool" "$work/$1/nrf2401.exe"
    (cd "$work/$1" && "${windows_runner[@]}" cmd /c run.bat)
    rm "$batch" "$work/$1/nrf2401.exe"
    local f
    for f in "$work/$1"/result/*.rc; do  # cmd's echo ends its line with CR LF
        tr -d '\r ' <"$f" >"$f.tmp"
        mv "$f.tmp" "$f"
    done
}

same() {  # LIST LINUX WINDOWS: 0 when identical, else 1 and the differences
    diff -r "$work/$2" "$work/$3" >"$work/$2.diff" && return 0
    echo "the two builds differ (seed $seed):"
    local n=0 line
    while IFS= read -r line; do
        n=$((n + 1))
        if ! cmp -s "$work/$2/result/$n.out" "$work/$3/result/$n.out" ||
            ! cmp -s "$work/$2/result/$n.err" "$work/$3/result/$n.err" ||
            ! cmp -s "$work/$2/result/$n.rc" "$work/$3/result/$n.rc"; then
            printf '  command %s: nrf2401 %s\n' "$n" "${line//$us/ | }"
        fi
    done <"$1"
    head -60 "$work/$2.diff"
    return 1
}

for side in engine-linux engine-windows tool-linux tool-windows; do mkdir -p "$work/$side/out" "$work/$side/result"; done

# ---- 1. The engine, in process, on many settings
engine="$work/engine.txt"
for ((i = 0; i < count; i++)); do commands_for_setting "$engine" "$i"; done
error_commands "$engine"
SECONDS=0
(cd "$work/engine-linux" && "$linux_batch" ../engine.txt result)
linux_time=$SECONDS
cp "$engine" "$work/engine-windows/commands.txt"
(cd "$work/engine-windows" && "${windows_runner[@]}" "$windows_batch" commands.txt result)
rm "$work/engine-windows/commands.txt"
windows_time=$((SECONDS - linux_time))

# ---- 2. The programs themselves
tool="$work/tool.txt"
commands_for_setting "$tool" 0
error_commands "$tool"
SECONDS=0
run_linux tool-linux "$tool"
run_windows tool-windows "$tool"
tool_time=$SECONDS

# The Linux build adds the system's reason after a file error whose text
# stands for several failures ("Invalid filename (is a directory)"); the
# Windows build, whose error codes are the texts' own, adds none. Everything
# else must match, so the reason is left out of the Linux side's messages.
drop_reasons() {  # SIDE
    local f
    for f in "$work/$1"/result/*.err; do
        [ -e "$f" ] || continue
        sed -E -i 's/^(nrf2401: .*(Invalid filename|File access denied|Too many open files|Disk full|Unable to write to .*)) \([a-z][^()]*\)$/\1/' "$f"
    done
}
drop_reasons engine-linux
drop_reasons tool-linux

failed=0
same "$engine" engine-linux engine-windows || failed=1
same "$tool" tool-linux tool-windows || failed=1
[ "$failed" -eq 0 ] || exit 1
echo "identical: $(wc -l <"$engine") commands in process ($count random settings, seed $seed) and" \
    "$(wc -l <"$tool") with the programs; $(find "$work/engine-linux/out" "$work/tool-linux/out" -type f | wc -l)" \
    "files written"
echo "time: in process ${linux_time} s on Linux, ${windows_time} s under Wine; the programs ${tool_time} s"
