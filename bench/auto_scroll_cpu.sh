#!/usr/bin/env bash
# Auto-scroll's share of one core: the program scrolls a long file of Korean prose by pixels,
# by default at its fastest speed (1 ms a step), and the time its threads ran (the scheduler's
# count) is read over a stretch of seconds; the X server's share over the same stretch is
# printed too. Several programs (lumora and its floors) run alternately, run by run, so that
# they share the machine's moods. Prints min / median / max of each share over the runs, with
# the machine's load.
#
# Usage: tools/with-display.sh bench/auto_scroll_cpu.sh [--runs N] [--seconds S] [--interval MS] [--normal] PROGRAM...
#   --runs N       runs (default 5)
#   --seconds S    length of each measured stretch (default 10)
#   --interval MS  milliseconds a step, the setting ScrollText (default 1)
#   --normal       normal painting instead of fast mode (the default settings' fast mode)
#   PROGRAM        build-rel/app/lumora, or a floor with its options in one word:
#                  "build-rel/bench/auto_scroll_floor --window-timer"
# Needs xdotool, iconv and procps (pgrep).
set -euo pipefail

runs=5 seconds=10 interval=1 fast=1
while [[ $# -gt 0 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --interval) interval=$2; shift 2 ;;
    --normal) fast=0; shift ;;
    *) break ;;
  esac
done
[[ $# -ge 1 && -n ${DISPLAY:-} ]] || { sed -n '9,16p' "$0" >&2; exit 64; }
programs=("$@")
prose_dir=$(cd "$(dirname "$0")/../tests/data/prose" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Enough prose in KS with CR LF that no run reaches the end.
for _ in $(seq 8); do cat "$prose_dir"/ko-*.txt; done | sed 's/$/\r/' | iconv -f UTF-8 -t CP949 >"$work/prose.txt"

# Nanoseconds that the threads of a process have run, from the scheduler's own count
# (/proc/PID/task/*/schedstat): exact, where the user and system times of /proc/PID/stat are
# sampled at the clock tick, which a program waking 60 times a second can meet or miss.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# A share of one core in per cent: nanoseconds over wall seconds.
share() { awk -v t="$1" -v w="$2" 'BEGIN { printf "%.2f", 100 * t / 1e9 / w }'; }
# The X server this script runs on: started beside it by tools/with-display.sh.
xserver=$(pgrep -P "$PPID" -x Xvfb || true)

declare -A shares xshares
for run in $(seq "$runs"); do
  for index in "${!programs[@]}"; do
    read -r -a command <<<"${programs[$index]}"
    home="$work/home$run-$index"
    mkdir -p "$home"
    printf '[Window]\r\nSavePosition=1\r\nLeft=50\r\nTop=50\r\nSaveSize=1\r\nWidth=900\r\nHeight=800\r\n[Option]\r\nScrollMode=0\r\nScrollText=%s\r\nFastMode=%s\r\n' \
      "$interval" "$fast" >"$home/Lumora.ini"
    LUMORA_HOME=$home "$(realpath "${command[0]}")" "${command[@]:1}" "$work/prose.txt" >/dev/null 2>&1 &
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
    start=$(date +%s.%N) before=$(cpu_ns "$pid") xbefore=$([[ -n $xserver ]] && cpu_ns "$xserver" || echo 0)
    sleep "$seconds"
    end=$(date +%s.%N) after=$(cpu_ns "$pid") xafter=$([[ -n $xserver ]] && cpu_ns "$xserver" || echo 0)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    wall=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    shares[$index]+="$(share $((after - before)) "$wall") "
    xshares[$index]+="$(share $((xafter - xbefore)) "$wall") "
  done
done

summary() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f / %.1f / %.1f %%", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "auto-scroll, pixel mode, $interval ms a step, $([[ $fast == 1 ]] && echo fast || echo normal) mode, ${seconds} s x $runs runs"
echo "share of one core (min / median / max), the program's and the X server's:"
for index in "${!programs[@]}"; do
  # shellcheck disable=SC2086 # the shares are words
  echo "  ${programs[$index]}: $(summary ${shares[$index]})   X server: $(summary ${xshares[$index]})"
done
echo "  load: $(uptime)"
