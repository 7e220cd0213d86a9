#!/usr/bin/env bash
# Times the window's start-up against a bare Qt window, as whole processes on
# the offscreen platform: wall time with hyperfine, peak memory (maximum
# resident set size) with GNU time. The programs are timed in alternating
# rounds and compared by the median of all runs, so that load from elsewhere
# on the machine hits them alike. Prints the ratios and fails when either
# ratio to the bare window is above 1.3. A third program, a window with just
# a menu bar and a label, shows what any such window costs over a bare one.
# Usage: bench/startup/run.sh [build-dir]   (default build/release; needs
# NRF_BUILD_BENCH=ON and NRF_BUILD_GUI=ON; tools: hyperfine, GNU time, python3)
# ROUNDS (default 5) and RUNS (runs per round, default 20) tune the effort.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
form=$build/bench/startup/startup_form
bare=$build/bench/startup/startup_bare
menu=$build/bench/startup/startup_menu
rounds=${ROUNDS:-5}
runs=${RUNS:-20}
limit=1.3

for exe in "$form" "$bare" "$menu"; do
    [[ -x $exe ]] || { echo "run.sh: $exe not built" >&2; exit 1; }
done
gnutime=/usr/bin/time
"$gnutime" --version 2>&1 | grep -q 'GNU' || { echo "run.sh: GNU time (/usr/bin/time) is needed" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

for round in $(seq "$rounds"); do
    hyperfine --shell=none --warmup 3 --runs "$runs" --style basic --export-json "$work/round$round.json" \
        --command-name bare "$bare" --command-name menu "$menu" --command-name form "$form" >/dev/null
    # Peak RSS of one run of each, in KiB.
    "$gnutime" -f '%M' -o "$work/rss-bare.$round" "$bare"
    "$gnutime" -f '%M' -o "$work/rss-menu.$round" "$menu"
    "$gnutime" -f '%M' -o "$work/rss-form.$round" "$form"
done

python3 - "$work" "$rounds" "$limit" <<'PY'
import json, statistics, sys
work, rounds, limit = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
times = {"bare": [], "menu": [], "form": []}
rss = {"bare": [], "menu": [], "form": []}
for r in range(1, rounds + 1):
    for result in json.load(open(f"{work}/round{r}.json"))["results"]:
        times[result["command"]] += result["times"]
    for name in rss:
        rss[name].append(int(open(f"{work}/rss-{name}.{r}").read().split()[-1]))
med = {k: statistics.median(v) for k, v in times.items()}
low = {k: min(v) for k, v in times.items()}
mem = {k: statistics.median(v) for k, v in rss.items()}
t_ratio = med["form"] / med["bare"]
m_ratio = mem["form"] / mem["bare"]
n = len(times["bare"])
print(f"{n} runs each, in {rounds} alternating rounds")
print(f"wall time (median)  bare {med['bare']*1000:6.1f} ms   menu {med['menu']*1000:6.1f} ms   "
      f"form {med['form']*1000:6.1f} ms   form/bare {t_ratio:.2f}   form/menu {med['form'] / med['menu']:.2f}")
print(f"wall time (fastest) bare {low['bare']*1000:6.1f} ms   menu {low['menu']*1000:6.1f} ms   "
      f"form {low['form']*1000:6.1f} ms   form/bare {low['form'] / low['bare']:.2f}   "
      f"form/menu {low['form'] / low['menu']:.2f}")
print(f"peak RSS  (median)  bare {mem['bare']/1024:6.1f} MiB  menu {mem['menu']/1024:6.1f} MiB  "
      f"form {mem['form']/1024:6.1f} MiB  form/bare {m_ratio:.2f}   form/menu {mem['form'] / mem['menu']:.2f}")
ok = t_ratio <= limit and m_ratio <= limit
print(f"limit {limit}x against the bare window: {'met' if ok else 'NOT met'}")
sys.exit(0 if ok else 1)
PY
