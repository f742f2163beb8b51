#!/usr/bin/env bash
# The outside view of a start, for the README's Performance section: on a virtual X server with
# no window manager, each program is started RUNS times (the programs in turn), and the medians
# are printed as a Markdown table: time to its first mapped window, CPU while it sits idle for
# 10 s (after 2 s to settle: the music has started by then) and resident memory at the end.
# Sound goes to SDL's dummy driver, which mixes in real time as a sound card would.
#
# Usage: bench/measure-start.sh [-n RUNS] [NAME=PROGRAM ...]
#   default: the floor and the launcher of ./build (configured with -DLT_BUILD_BENCH=ON)
set -euo pipefail
runs=6
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
build=${BUILD:-build}
probe=$build/bench/lt_window_probe
[ -x "$probe" ] || { echo "build $probe first (-DLT_BUILD_BENCH=ON)" >&2; exit 2; }
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("floor=$build/lt_floor_window" "launcher=$build/lustran-tumbrix")

display=:$((200 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1  # the server is up

results=$(mktemp)
for run in $(seq "$runs"); do
  for entry in "${programs[@]}"; do
    name=${entry%%=*}
    line=$(DISPLAY=$display SDL_AUDIODRIVER=dummy "$probe" --settle 2 --idle 10 -- "${entry#*=}" 2>/dev/null || true)
    echo "$name $line" >>"$results"
  done
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { grep "^$1 " "$results" | tr ' ' '\n' | sed -n "s/^$2=//p" | median; }
floor_name=${programs[0]%%=*}
floor_window=$(field "$floor_name" first_window_s)
floor_rss=$(field "$floor_name" rss_mb)
echo "| ($runs runs, medians) | first window | x $floor_name | idle CPU, % of a core | resident memory | x $floor_name |"
echo "|---|---|---|---|---|---|"
for entry in "${programs[@]}"; do
  name=${entry%%=*}
  w=$(field "$name" first_window_s)
  r=$(field "$name" rss_mb)
  awk -v n="$name" -v w="$w" -v c="$(field "$name" idle_cpu_pct)" -v r="$r" -v fw="$floor_window" -v fr="$floor_rss" \
    'BEGIN {printf "| %s | %.3f s | %.2f | %.1f | %.1f MB | %.2f |\n", n, w, w / fw, c, r, r / fr}'
done
rm -f "$results"
