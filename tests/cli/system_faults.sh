#!/bin/sh
# Real system errors, not injected ones. nrf2401 writes where the system
# refuses it:
#   read-only  as the unprivileged user nobody, a read-only file in a folder
#              nobody may write, and new and existing files in a folder
#              nobody may not write;
# for header, new and set (in place, and from standard input to a new file).
#   disk-full  as root, existing and new files on a tmpfs that is full.
# Each write must exit with status 1 and the system's message, keep the old
# file byte for byte and leave no temporary file in the folder.
#   ownership  saves onto files of other users, with special mode bits and
#              with several hard links, as root and as nobody: each must
#              succeed and leave owner, group, permission bits (without
#              set-user-ID, set-group-ID and sticky) and links as expected.
#
# usage: system_faults.sh NRF2401 read-only|disk-full|ownership
#
# Exit status 77 (the test's SKIP_RETURN_CODE) when the situation cannot be
# made: not root, or switching user or mounting refused (a container
# without the capabilities). Root is never made read-only by chmod, hence
# the user switch.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 NRF2401 read-only|disk-full|ownership" >&2
    exit 2
fi
tool=$1
mode=$2

skip() {
    echo "skipped: $*"
    exit 77
}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

[ "$(id -u)" = 0 ] || skip "needs root, to switch user and to mount"

work=$(mktemp -d /tmp/nrf2401-system-faults-XXXXXX) || exit 1
mounted=
cleanup() {
    if [ -n "$mounted" ]; then umount "$mounted" || umount -l "$mounted"; fi
    chown -R 0:0 "$work" # nobody's folder may refuse even root otherwise
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM # the EXIT trap still cleans up
# A step of setting up that fails means a system that will not let the
# test make its situation.
prepare() {
    "$@" || skip "cannot prepare: $*"
}
prepare chmod 755 "$work"
prepare mkdir "$work/log"

# The build tree need not be readable by nobody: run a copy of the tool.
prepare mkdir "$work/bin"
cp "$tool" "$work/bin/nrf2401" || exit 1
prepare chmod 755 "$work/bin" "$work/bin/nrf2401"
nrf2401="$work/bin/nrf2401"
# What set reads from standard input, and the body of the old files.
"$nrf2401" new -o "$work/source.nrf" --rf-channel 9 || exit 1

as_nobody() {
    setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
}
as_root() {
    "$@"
}

# run RUNNER COMMAND PATH: nrf2401 COMMAND writing PATH, run by RUNNER. set
# changes an existing PATH in place and writes a new one from standard input.
run_tool() {
    if [ "$2" = set ] && [ -e "$3" ]; then
        "$1" "$nrf2401" set "$3" --direction tx </dev/null
    elif [ "$2" = set ]; then
        "$1" "$nrf2401" set - --direction tx -o "$3" <"$work/source.nrf"
    else
        "$1" "$nrf2401" "$2" -o "$3" </dev/null
    fi
}

# try RUNNER COMMAND PATH MESSAGE: nrf2401 COMMAND writing PATH, run by
# RUNNER, must fail. header reports "PATH: MESSAGE", the system's reason in
# parentheses after a coarse text; a configuration file's save says "Unable
# to write to PATH" whatever the cause, and MESSAGE is the system's reason
# that follows it in parentheses.
try() {
    runner=$1 command=$2 path=$3 message=$4
    what="$command -o $path ($runner)"
    failed_before=$failures
    folder=$(dirname "$path")
    case $command in
    header) want="nrf2401: error: $path: $message" ;;
    new | set) want="nrf2401: error: Unable to write to $path ($message)" ;;
    *) fail "$what: no such command in this test"; return ;;
    esac
    ls -A "$folder" >"$work/log/before"
    existed=false
    if [ -e "$path" ]; then
        existed=true
        cp "$path" "$work/log/old"
    fi

    run_tool "$runner" "$command" "$path" >"$work/log/out" 2>"$work/log/err"
    code=$?

    [ "$code" = 1 ] || fail "$what: exit status $code, expected 1"
    [ "$(cat "$work/log/err")" = "$want" ] || fail "$what: said '$(cat "$work/log/err")', expected '$want'"
    [ -s "$work/log/out" ] && fail "$what: wrote to standard output"
    ls -A "$folder" >"$work/log/after"
    cmp -s "$work/log/before" "$work/log/after" ||
        fail "$what: the folder changed: $(diff "$work/log/before" "$work/log/after" | tr '\n' ' ')"
    if $existed; then
        cmp -s "$work/log/old" "$path" || fail "$what: the old file changed"
    fi
    [ "$failures" = "$failed_before" ] && echo "refused: $what: $want"
}

# works RUNNER COMMAND PATH: the same write where the system allows it, so
# that the refusals above are the system's doing and nothing else.
works() {
    runner=$1 command=$2 path=$3
    what="$command -o $path ($runner)"
    old=
    [ -e "$path" ] && old=$(cat "$path")
    if run_tool "$runner" "$command" "$path" >"$work/log/out" 2>"$work/log/err" &&
        [ ! -s "$work/log/err" ] && [ -s "$path" ] && [ "$(cat "$path")" != "$old" ]; then
        echo "written: $what"
    else
        fail "$what: did not write: $(cat "$work/log/err")"
    fi
}

# each CHECK RUNNER: CHECK for every "COMMAND PATH MESSAGE" line of $cases
each() {
    while read -r command path message; do
        "$1" "$2" "$command" "$path" "$message"
    done <<EOF
$cases
EOF
}

# make PATH OWNER MODE: a configuration file with content of its own (new
# and set write into configuration files only, and set needs every key)
make_file() {
    # An old header holds C: header refuses to write over a configuration file.
    case $1 in
        *.h) printf '/* old content of %s */\r\n' "$(basename "$1")" >"$1" || skip "cannot prepare $1" ;;
        *) { printf '[Mine]\r\nold content of %s\r\n' "$(basename "$1")" && cat "$work/source.nrf"; } >"$1" ||
            skip "cannot prepare $1" ;;
    esac
    prepare chown "$2" "$1"
    prepare chmod "$3" "$1"
}

# owned RUNNER COMMAND PATH WANT INODE: COMMAND -o PATH run by RUNNER
# writes the file, which then shows WANT as "owner:group mode links" (stat
# -c '%u:%g %a %h'); INODE is "same" when it must have been written in
# place, "new" when replaced. Every other name of the file (found by its
# inode in the folder) shows the same content.
owned() {
    runner=$1 command=$2 path=$3 want=$4 inode=$5
    what="$command -o $path ($runner)"
    failed_before=$failures
    old=$(cat "$path")
    old_inode=$(stat -c %i "$path")
    ls -A "$(dirname "$path")" >"$work/log/before"
    if ! "$runner" "$nrf2401" "$command" -o "$path" </dev/null >"$work/log/out" 2>"$work/log/err" ||
        [ -s "$work/log/err" ]; then
        fail "$what: did not write: $(cat "$work/log/err")"
        return
    fi
    [ "$(cat "$path")" != "$old" ] || fail "$what: the content did not change"
    got=$(stat -c '%u:%g %a %h' "$path")
    [ "$got" = "$want" ] || fail "$what: owner, group, mode and links $got, expected $want"
    case $inode in
    same) [ "$(stat -c %i "$path")" = "$old_inode" ] || fail "$what: replaced, not written in place" ;;
    new) [ "$(stat -c %i "$path")" != "$old_inode" ] || fail "$what: written in place, not replaced" ;;
    esac
    ls -A "$(dirname "$path")" >"$work/log/after"
    cmp -s "$work/log/before" "$work/log/after" || fail "$what: the folder changed"
    find "$(dirname "$path")" -maxdepth 1 -inum "$(stat -c %i "$path")" | while read -r name; do
        cmp -s "$name" "$path" || echo "FAIL: $what: $name kept other content"
    done | grep . && failures=$((failures + 1))
    [ "$failures" = "$failed_before" ] && echo "kept: $what: $got, inode $inode"
}

case $mode in
ownership)
    as_nobody true || skip "setpriv cannot switch to nobody here"
    shared="$work/shared" # anyone may write here, as in /tmp
    prepare mkdir "$shared"
    prepare chmod 1777 "$shared"
    # Root saves a user's private file: it stays the user's and readable
    # to them (the "sudo make" case).
    make_file "$shared/users.nrf" 65534:65534 600
    make_file "$shared/users.h" 65534:65534 600
    owned as_root new "$shared/users.nrf" "65534:65534 600 1" new
    owned as_root header "$shared/users.h" "65534:65534 600 1" new
    as_nobody cat "$shared/users.nrf" >/dev/null || fail "nobody cannot read their own file after root saved it"
    # Set-user-ID, set-group-ID and sticky bits are not carried over.
    make_file "$shared/setid.nrf" 65534:65534 7755
    owned as_root new "$shared/setid.nrf" "65534:65534 755 1" new
    make_file "$shared/mine-setid.h" 65534:65534 6775
    owned as_nobody header "$shared/mine-setid.h" "65534:65534 775 1" new
    # Several hard links: written in place, every name sees the new content.
    make_file "$shared/linked.nrf" 0:0 644
    prepare ln "$shared/linked.nrf" "$shared/other-name.nrf"
    owned as_root new "$shared/linked.nrf" "0:0 644 2" same
    make_file "$shared/nobody-linked.h" 65534:65534 640
    prepare ln "$shared/nobody-linked.h" "$shared/nobody-other.h"
    owned as_nobody header "$shared/nobody-linked.h" "65534:65534 640 2" same
    # nobody may write root's file but not give a new file to root: written
    # in place, root keeps it.
    make_file "$shared/roots.nrf" 0:0 666
    owned as_nobody new "$shared/roots.nrf" "0:0 666 1" same
    # nobody's own file in a group nobody is not in: the group stays.
    make_file "$shared/group.h" 65534:0 664
    owned as_nobody header "$shared/group.h" "65534:0 664 1" same
    ;;
read-only)
    as_nobody true || skip "setpriv cannot switch to nobody here"
    open="$work/open"     # nobody may write here
    locked="$work/locked" # but not here
    prepare mkdir "$open" "$locked"
    make_file "$open/ro.h" 65534:65534 444
    make_file "$open/ro.nrf" 65534:65534 444
    make_file "$locked/mine.h" 65534:65534 644
    make_file "$locked/mine.nrf" 65534:65534 644
    prepare chown 65534:65534 "$open"
    prepare chmod 755 "$open" "$locked"
    # The system must really refuse nobody, or nothing is shown.
    # shellcheck disable=SC2016 # $1 is the inner shell's
    if as_nobody sh -c ': >>"$1"' sh "$open/ro.h" 2>/dev/null ||
        as_nobody sh -c ': >"$1/probe"' sh "$locked" 2>/dev/null; then
        rm -f "$locked/probe"
        skip "nobody may write read-only files here"
    fi

    cases="header $open/ro.h File access denied (permission denied)
new $open/ro.nrf permission denied
set $open/ro.nrf permission denied
header $locked/new.h File access denied (permission denied)
new $locked/new.nrf permission denied
set $locked/new.nrf permission denied
header $locked/mine.h File access denied (permission denied)
new $locked/mine.nrf permission denied
set $locked/mine.nrf permission denied"
    each try as_nobody
    cases="header $open/fine.h -
new $open/fine.nrf -
set $open/fine.nrf -
set $open/piped.nrf -"
    each works as_nobody
    ;;
disk-full)
    full="$work/full"
    prepare mkdir "$full"
    mount -t tmpfs -o size=64k,mode=0755 nrf2401-full "$full" 2>/dev/null || skip "mount refused"
    mounted=$full
    make_file "$full/old.h" 0:0 644
    make_file "$full/old.nrf" 0:0 644
    # Written in place (several links) and grown past its one block of
    # 4 KiB: the space is reserved before a byte changes, so a full disk
    # leaves it whole too.
    # One section of the nine and a long comment: new adds the other keys.
    { printf '[CRC]\r\n;' && head -c 4000 /dev/zero | tr '\0' x && printf '\r\n'; } >"$full/linked.nrf" ||
        skip "cannot prepare linked.nrf"
    prepare ln "$full/linked.nrf" "$full/linked-too.nrf"
    # Every block taken; the filler's write ends with "No space left".
    dd if=/dev/zero of="$full/filler" bs=4096 2>/dev/null
    if printf x 2>/dev/null >"$full/probe"; then
        echo "FAIL: the file system still takes data after filling it"
        exit 1
    fi
    rm -f "$full/probe"

    cases="header $full/old.h Disk full (no space left on device)
new $full/old.nrf no space left on device
set $full/old.nrf no space left on device
header $full/new.h Disk full (no space left on device)
new $full/new.nrf no space left on device
new $full/linked.nrf no space left on device
set $full/piped.nrf no space left on device"
    each try as_root
    rm "$full/filler"
    each works as_root
    ;;
*)
    echo "unknown mode '$mode': read-only, disk-full or ownership" >&2
    exit 2
    ;;
esac

[ "$failures" = 0 ] || exit 1
echo "every write went as expected"
