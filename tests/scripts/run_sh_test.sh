#!/usr/bin/env bash
# scripts/run.sh, with stubs for what it runs: a copy of the script in a
# scratch clone, `cmake`, `nproc` and `dpkg-query` on the PATH that log their
# calls, and a window that prints where it runs and what it was given.
#
#   run_sh_test.sh <source folder> <scratch folder>
#
# Checks that a file named relative to the caller's folder reaches the window
# as the caller named it, from that folder; that the build has no tests and
# uses the machine's cores; and that without a display the script says so
# before it builds anything and installs xvfb for the headless command it
# suggests.
set -euo pipefail
source_dir=$1
scratch=$2
rm -rf "$scratch"
clone=$scratch/clone
stubs=$scratch/stubs
log=$scratch/log
mkdir -p "$clone/scripts" "$clone/build/app/src/ui" "$stubs" "$scratch/caller"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/deps.sh" "$clone/scripts/"

# Every package counts as installed, except xvfb: asking for it shows up in
# the log as an installation (apt-get, through sudo when not root).
cat >"$stubs/dpkg-query" <<'EOF'
#!/usr/bin/env bash
pkg=${!#}
echo "dpkg-query $pkg" >>"$NRF_STUB_LOG"
[ "$pkg" = xvfb ] || printf 'install ok installed'
EOF
for tool in cmake apt-get sudo; do
    printf '#!/usr/bin/env bash\necho "%s $*" >>"$NRF_STUB_LOG"\n' "$tool" >"$stubs/$tool"
done
printf '#!/usr/bin/env bash\necho 7\n' >"$stubs/nproc"
cat >"$clone/build/app/src/ui/nrf2401-config" <<'EOF'
#!/usr/bin/env bash
echo "window in $PWD"
for arg in "$@"; do [ -f "$arg" ] && echo "opens $arg" || echo "missing $arg"; done
EOF
chmod +x "$stubs"/* "$clone/build/app/src/ui/nrf2401-config"
echo '[Data Rate]' >"$scratch/caller/radio.nrf"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
run() {  # environment assignments for env, then the script's arguments
    : >"$log"
    (cd "$scratch/caller" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$stubs:$PATH" \
        NRF_STUB_LOG="$log" "$@")
}

# With a display: the caller's folder and file, a build without tests on
# every core.
out=$(run DISPLAY=:99 bash "$clone/scripts/run.sh" radio.nrf 2>&1) || fail "run.sh failed: $out"
[[ $out == *"window in $scratch/caller"* ]] || fail "the window does not start in the caller's folder: $out"
[[ $out == *"opens radio.nrf"* ]] || fail "radio.nrf does not reach the window as the caller named it: $out"
grep -q -- '-DNRF_BUILD_TESTS=OFF' "$log" || fail "the build has tests: $(cat "$log")"
grep -q -- '--parallel 7' "$log" || fail "the build does not use the machine's cores: $(cat "$log")"
if grep -q -E 'dpkg-query (libgtest-dev|libgmock-dev)' "$log"; then
    fail "a build without tests asks for GoogleTest: $(cat "$log")"
fi

# Without a display: said before any build, xvfb installed, a command given.
status=0
out=$(run bash "$clone/scripts/run.sh" "my radio.nrf" 2>&1) || status=$?
[[ $status == 1 ]] || fail "exit status $status without a display"
[[ $out == *"No display found"* ]] || fail "no word of the missing display: $out"
[[ $out == *"xvfb-run -a bash $clone/scripts/run.sh my\\ radio.nrf"* ]] || fail "no headless command: $out"
if grep -q '^cmake' "$log"; then
    fail "it builds without a display: $(cat "$log")"
fi
grep -q 'apt-get install .*xvfb' "$log" || fail "xvfb is not installed: $(cat "$log")"

if [ $failures -ne 0 ]; then
    exit 1
fi
echo "run.sh: all checks passed"
