# Prints what zsh offers when each command line is typed and Tab pressed:
# an interactive zsh in a pseudo-terminal, with the completion system on and
# compadd wrapped to write down each match it adds. The matches of the Nth
# line end with a line "@@@ N".
#
# usage: zsh -f zsh_complete.zsh FPATH_DIR "COMMAND LINE"...
zmodload zsh/zpty || exit 1
fpath_dir=$1
shift
out=$(mktemp /tmp/nrf2401-zsh-XXXXXX) || exit 1

zpty shell zsh -f -i
zpty -w shell "fpath=(${(q)fpath_dir} \$fpath); autoload -Uz compinit && compinit -u -D"
zpty -w shell "compadd() { local -a m; builtin compadd -A m \"\$@\"; (( \$#m )) && print -rl -- \$m >>${(q)out}; builtin compadd \"\$@\" }"
# Tab completes, then marks the end of its matches.
zpty -w shell "integer marks=0; nrf-tab() { zle complete-word; print -r -- \"@@@ \$((++marks))\" >>${(q)out} }"
zpty -w shell "zle -N nrf-tab; bindkey '^I' nrf-tab; print ready >>${(q)out}"

# wait_for TEXT: until the file's last line is TEXT, reading what the shell
# echoes so that it never waits for the terminal; compinit alone can take
# seconds on a busy machine.
wait_for() {
    local i
    for i in {1..600}; do
        while zpty -rt shell echoed 2>/dev/null; do :; done
        [[ -s $out && $(tail -n 1 $out) == $1 ]] && return 0
        sleep 0.05
    done
    echo "zsh_complete.zsh: no '$1' from zsh" >&2
    return 1
}

wait_for ready || exit 1
: >$out
integer n=0
for line in "$@"; do
    # One line at a time: typed ahead, Tab would find input pending and
    # complete nothing. Ctrl-U empties the line for the next one.
    zpty -w -n shell "$line"$'\t'
    wait_for "@@@ $((++n))" || exit 1
    zpty -w -n shell $'\x15'
done
zpty -d shell
cat $out
rm -f $out
