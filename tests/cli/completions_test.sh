#!/usr/bin/env bash
# The shell completions as the build writes and installs them, tried in the
# shells themselves: what each offers for a partial command, option, choice
# word and file name.
#   bash: the script is sourced (after bash-completion, as a login shell
#         would have it) and its function called as bash calls it;
#   zsh:  an interactive zsh in a pseudo-terminal presses Tab
#         (zsh_complete.zsh);
#   fish: complete -C.
#
# usage: completions_test.sh NRF2401 COMPLETIONS_DIR
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 NRF2401 COMPLETIONS_DIR" >&2
    exit 2
fi
tool=$(realpath "$1")
dir=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
for shell in zsh fish; do
    command -v "$shell" >/dev/null || { echo "needs $shell (apt-get install $shell)"; exit 1; }
done

# The scripts are what the tool prints.
for entry in bash/nrf2401 zsh/_nrf2401 fish/nrf2401.fish; do
    shell=${entry%%/*}
    "$tool" completion "$shell" | cmp -s - "$dir/$entry" || fail "$dir/$entry is not 'nrf2401 completion $shell'"
done

work=$(mktemp -d /tmp/nrf2401-completions-XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch radio.nrf radio.h radio.c RADIO.HPP notes.txt
mkdir rack
# Names a shell would split or take for patterns.
mkdir odd
touch 'odd/*.nrf' 'odd/[ab].nrf' odd/a.nrf 'odd/two words.nrf' $'odd/new\nline.nrf' odd/notes.txt
odd_names=('odd/*.nrf' 'odd/[ab].nrf' odd/a.nrf 'odd/two words.nrf' $'odd/new\nline.nrf')
mkdir globs  # the same without the newline, which zsh's answer cannot carry
touch 'globs/*.nrf' 'globs/[ab].nrf' globs/a.nrf 'globs/two words.nrf' globs/notes.txt

# ---- bash

if [ -r /usr/share/bash-completion/bash_completion ]; then
    # shellcheck disable=SC1091
    source /usr/share/bash-completion/bash_completion
fi
# shellcheck disable=SC1090
source "$dir/bash/nrf2401"

# bash_offers WORD...: what Tab offers when the words are typed, the last
# being the one completed. bash splits a word at "=" as COMP_WORDBREAKS says.
bash_offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _nrf2401 nrf2401 "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort -u | paste -sd' ' -
}

# expect SHELL WANT WORD...: what SHELL offers for the words.
expect_bash() {
    local want=$1
    shift
    local got
    got=$(bash_offers "$@")
    [ "$got" = "$want" ] || fail "bash: '$*' offers '$got', expected '$want'"
}

expect_bash "word" nrf2401 wo                                 # a partial command
expect_bash "--help --version -h capture check completion decode header help new peer schema set word" nrf2401 ""
expect_bash "shockburst" nrf2401 word --mode sh               # a partial choice
expect_bash "12 16" nrf2401 header --crystal 1
expect_bash "-10 -20 -5" nrf2401 check --power -
expect_bash "direct" nrf2401 word --mode = d                  # --mode=d
expect_bash "json text" nrf2401 check --format ""
expect_bash "json nrf table" nrf2401 decode --format ""
expect_bash "hex json table" nrf2401 capture --format ""
expect_bash "rack radio.c radio.h radio.nrf" nrf2401 capture ra # a capture: any file
expect_bash "--rf-channel" nrf2401 word --rf-chan             # a partial option
expect_bash "" nrf2401 word --rf-channel ""                   # a number: nothing to offer
expect_bash "rack radio.nrf" nrf2401 set ra                   # .nrf files and folders
expect_bash "rack radio.nrf" nrf2401 new -o ra
expect_bash "rack radio.c radio.h radio.nrf" nrf2401 header -o ra # any file
expect_bash "" nrf2401 decode 00                              # a word: nothing to offer
expect_bash "rack radio.c radio.h" nrf2401 decode ra          # or a C file decode reads
expect_bash "RADIO.HPP" nrf2401 decode RA                     # in any letter case
expect_bash "bash" nrf2401 completion b                       # the shells
expect_bash "header help" nrf2401 help he                     # the commands
expect_bash "capture check" nrf2401 schema c                  # the outputs with a schema
expect_bash "nrf52832 nrf52840" nrf2401 peer --chip nrf52       # the chips of peer
expect_bash "rack radio.nrf" nrf2401 peer ra                  # and its .nrf files

# Each odd name once and whole: no name split at a blank or a newline, none
# globbed into others or into names that do not exist.
joined() { printf '%s\0' "$@" | sort -z | tr '\0' '|'; }
COMP_WORDS=(nrf2401 set odd/)
COMP_CWORD=2
COMPREPLY=()
_nrf2401 nrf2401 odd/ set
[ "$(joined "${COMPREPLY[@]}")" = "$(joined "${odd_names[@]}")" ] ||
    fail "bash: 'nrf2401 set odd/' offers $(declare -p COMPREPLY)"

# ---- zsh

# One zsh for every line: starting its completion system takes seconds.
zsh_lines=()
zsh_wants=()
expect_zsh() {
    zsh_wants+=("$1")
    zsh_lines+=("$2")
}

expect_zsh "word" "nrf2401 wo"
expect_zsh "shockburst" "nrf2401 word --mode sh"
expect_zsh "12 16" "nrf2401 header --crystal 1"
expect_zsh "-10 -20 -5" "nrf2401 check --power -"
expect_zsh "direct" "nrf2401 word --mode=d"
expect_zsh "--rf-channel" "nrf2401 word --rf-chan"
expect_zsh "" "nrf2401 word --rf-channel "
expect_zsh "rack radio.nrf" "nrf2401 set ra"
expect_zsh "rack radio.c radio.h" "nrf2401 decode ra"
expect_zsh "RADIO.HPP" "nrf2401 decode RA"
expect_zsh "bash" "nrf2401 completion b"
expect_zsh "header help" "nrf2401 help he"
# zsh's own quoting; "globs" is the folder _files offers along.
expect_zsh '\*.nrf \[ab\].nrf a.nrf globs two\ words.nrf' "nrf2401 set globs/"

matches=()
n=0
while IFS= read -r match; do
    if [[ $match == "@@@ "* ]]; then
        got=$(printf '%s\n' "${matches[@]}" | sed '/^$/d' | sort -u | paste -sd' ' -)
        [ "$got" = "${zsh_wants[n]}" ] || fail "zsh: '${zsh_lines[n]}' offers '$got', expected '${zsh_wants[n]}'"
        n=$((n + 1))
        matches=()
    else
        matches+=("$match")
    fi
done < <(zsh -f "$here/zsh_complete.zsh" "$dir/zsh" "${zsh_lines[@]}")
[ "$n" = "${#zsh_lines[@]}" ] || fail "zsh: answered $n of ${#zsh_lines[@]} lines"

# ---- fish

expect_fish() {
    local want=$1 line=$2 got
    got=$(fish --no-config -c "source '$dir/fish/nrf2401.fish'; complete -C'$line'" | cut -f1 | sort -u |
        paste -sd' ' -)
    [ "$got" = "$want" ] || fail "fish: '$line' offers '$got', expected '$want'"
}

expect_fish "word" "nrf2401 wo"
expect_fish "capture check completion decode header help new peer schema set word" "nrf2401 "
expect_fish "shockburst" "nrf2401 word --mode sh"
expect_fish "12 16" "nrf2401 header --crystal 1"
expect_fish "--rf-channel" "nrf2401 word --rf-chan"
expect_fish "json text" "nrf2401 check --format "
expect_fish "nrf52832 nrf52840" "nrf2401 peer --chip nrf52"
expect_fish "capture check" "nrf2401 schema c"
# fish offers RADIO.HPP for "ra" too: it matches a word typed in lower case
# in any letter case.
expect_fish "RADIO.HPP rack/ radio.c radio.h" "nrf2401 decode ra"
expect_fish "RADIO.HPP" "nrf2401 decode RA"
expect_fish "bash" "nrf2401 completion b"
expect_fish "header help" "nrf2401 help he"

[ "$failures" = 0 ] || exit 1
echo "every completion offered as expected"
