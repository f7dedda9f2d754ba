#!/usr/bin/env bash
# Auto-scroll's share of one core: the program scrolls a long file of Korean prose by pixels,
# by default at its fastest speed (1 ms a step), and its own CPU time (user + system, from
# /proc) is read over a stretch of seconds; the X server's share over the same stretch is
# printed too. Prints min / median / max of each share over the runs, with the machine's load.
#
# Usage: tools/with-display.sh bench/auto_scroll_cpu.sh [--runs N] [--seconds S] [--interval MS] [--normal] LUMORA
#   --runs N       runs (default 5)
#   --seconds S    length of each measured stretch (default 10)
#   --interval MS  milliseconds a step, the setting ScrollText (default 1)
#   --normal       normal painting instead of fast mode (the default settings' fast mode)
# Needs xdotool, iconv and procps (pgrep).
set -euo pipefail

runs=5 seconds=10 interval=1 fast=1
while [[ $# -gt 1 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --interval) interval=$2; shift 2 ;;
    --normal) fast=0; shift ;;
    *) break ;;
  esac
done
[[ $# -eq 1 && -n ${DISPLAY:-} ]] || { sed -n '7,11p' "$0" >&2; exit 64; }
lumora=$(realpath "$1")
prose_dir=$(cd "$(dirname "$0")/../tests/data/prose" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Enough prose in KS with CR LF that no run reaches the end.
for _ in $(seq 8); do cat "$prose_dir"/ko-*.txt; done | sed 's/$/\r/' | iconv -f UTF-8 -t CP949 >"$work/prose.txt"

clock_ticks=$(getconf CLK_TCK)
# User plus system time of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# A share of one core in per cent: clock ticks over wall seconds.
share() { awk -v t="$1" -v w="$2" -v hz="$clock_ticks" 'BEGIN { printf "%.2f", 100 * t / hz / w }'; }
# The X server this script runs on: started beside it by tools/with-display.sh.
xserver=$(pgrep -P "$PPID" -x Xvfb || true)

shares=() xshares=()
for run in $(seq "$runs"); do
  home="$work/home$run"
  mkdir -p "$home"
  printf '[Window]\r\nSavePosition=1\r\nLeft=50\r\nTop=50\r\nSaveSize=1\r\nWidth=900\r\nHeight=800\r\n[Option]\r\nScrollMode=0\r\nScrollText=%s\r\nFastMode=%s\r\n' \
    "$interval" "$fast" >"$home/Lumora.ini"
  LUMORA_HOME=$home "$lumora" "$work/prose.txt" >/dev/null 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1 || true)
    [[ -n $window ]] && break
    sleep 0.1
  done
  [[ -n $window ]] || { echo "no window" >&2; kill "$pid"; exit 1; }
  sleep 1
  xdotool windowactivate --sync "$window" key space
  sleep 2  # past the start
  start=$(date +%s.%N) before=$(cpu_ticks "$pid") xbefore=$([[ -n $xserver ]] && cpu_ticks "$xserver" || echo 0)
  sleep "$seconds"
  end=$(date +%s.%N) after=$(cpu_ticks "$pid") xafter=$([[ -n $xserver ]] && cpu_ticks "$xserver" || echo 0)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  wall=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
  shares+=("$(share $((after - before)) "$wall")")
  xshares+=("$(share $((xafter - xbefore)) "$wall")")
done

summary() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f / %.1f / %.1f %%", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "auto-scroll, pixel mode, $interval ms a step, $([[ $fast == 1 ]] && echo fast || echo normal) mode, ${seconds} s x $runs runs"
echo "  lumora's share of one core (min / median / max): $(summary "${shares[@]}")"
[[ -n $xserver ]] && echo "  the X server's share:                            $(summary "${xshares[@]}")"
echo "  load: $(uptime)"
