#!/usr/bin/env bash
# Runs the windowless commands next to the Unix tools that do the same work, alternately, on
# generated files of real Korean prose in the KS code, and prints min / median / max of the
# wall time, the ratio of the medians, the largest peak memory and the machine's load.
#
# Usage: bench/side_by_side.sh [--runs N] [--big] [--work DIR] LUMORA
#   --runs N   rounds of each pair (default 5)
#   --big      also the 600 MB file (--info, --cat and --convert against iconv)
#   --work DIR where the generated files go (default a fresh temporary folder, removed after)
# Needs GNU time (/usr/bin/time), iconv and wc.
set -euo pipefail

runs=5 big=0 work=""
while [[ $# -gt 1 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --big) big=1; shift ;;
    --work) work=$2; shift 2 ;;
    *) break ;;
  esac
done
[[ $# -eq 1 ]] || { sed -n '5,9p' "$0" >&2; exit 64; }
lumora=$(realpath "$1")
prose_dir=$(cd "$(dirname "$0")/../tests/data/prose" && pwd)

if [[ -z $work ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"

# The Korean prose once, in KS with CR LF, then repeated to the size asked for.
make_ks() {  # make_ks OUT MEGABYTES [one-line]
  local out=$1 megabytes=$2 one_line=${3:-}
  [[ -s $out ]] && return
  local seed="$work/seed.ks"
  if [[ ! -s $seed ]]; then
    cat "$prose_dir"/ko-*.txt | sed 's/$/\r/' | iconv -f UTF-8 -t CP949 >"$seed"
  fi
  local unit=$seed
  if [[ -n $one_line ]]; then
    unit="$work/seed-one-line.ks"
    tr '\r\n' '  ' <"$seed" >"$unit"
  fi
  # Whole copies of the text, so that no character is cut at the end.
  local copies=$((megabytes * 1024 * 1024 / $(stat -c %s "$unit") + 1))
  for _ in $(seq "$copies"); do cat "$unit"; done >"$out"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# time_one NAME COMMAND...: one run; appends "seconds kilobytes" (wall time, peak resident
# size from GNU time) to NAME's log.
time_one() {
  local name=$1; shift
  local begin=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/time.out" "$@" >"$work/out" 2>"$work/err" || {
    echo "failed: $*" >&2; cat "$work/err" >&2; exit 1; }
  local end=$EPOCHREALTIME
  echo "$(awk -v a="$begin" -v b="$end" 'BEGIN {printf "%.3f", b - a}') $(cat "$work/time.out")" >>"$work/$name.log"
}

summary() {  # summary NAME -> "min median max peakMB"
  local log="$work/$1.log"
  local min max med peak
  min=$(cut -d' ' -f1 "$log" | sort -n | head -1)
  max=$(cut -d' ' -f1 "$log" | sort -n | tail -1)
  med=$(cut -d' ' -f1 "$log" | median)
  peak=$(cut -d' ' -f2 "$log" | sort -n | tail -1)
  echo "$min $med $max $((peak / 1024))"
}

# pair LABEL "LUMORA COMMAND" "PEER COMMAND": alternately, runs times each.
pair() {
  local label=$1 ours=$2 peer=$3
  rm -f "$work/ours.log" "$work/peer.log"
  for _ in $(seq "$runs"); do
    eval "time_one ours $ours"
    eval "time_one peer $peer"
  done
  read -r omin omed omax opeak <<<"$(summary ours)"
  read -r pmin pmed pmax ppeak <<<"$(summary peer)"
  printf '%-24s %6s %6s %6s %5s MB | %6s %6s %6s %5s MB | ratio %s\n' "$label" \
    "$omin" "$omed" "$omax" "$opeak" "$pmin" "$pmed" "$pmax" "$ppeak" \
    "$(awk -v a="$omed" -v b="$pmed" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)   runs: $runs   cores: $(nproc)"
make_ks "$work/100.ks" 100
make_ks "$work/one-line-100.ks" 100 one-line
[[ $big == 1 ]] && make_ks "$work/600.ks" 600
# Warm the page cache so that both sides read from memory.
cat "$work"/*.ks >/dev/null

printf '%-24s %-30s | %-30s |\n' "" "lumora: min median max peak" "peer: min median max peak"
pair "--info 100 MB / wc -l" "$lumora --info $work/100.ks" "wc -l $work/100.ks"
pair "--cat 100 MB / iconv" "$lumora --cat $work/100.ks" "iconv -f CP949 -t UTF-8 -o $work/peer-out $work/100.ks"
pair "--convert utf8 100 MB" "$lumora --convert utf8 $work/100.ks $work/converted" \
  "iconv -f CP949 -t UTF-8 -o $work/peer-out $work/100.ks"
pair "one-line --cat 100 MB" "$lumora --cat $work/one-line-100.ks" \
  "iconv -f CP949 -t UTF-8 $work/one-line-100.ks"
if [[ $big == 1 ]]; then
  pair "--info 600 MB / wc -l" "$lumora --info $work/600.ks" "wc -l $work/600.ks"
  pair "--cat 600 MB / iconv" "$lumora --cat $work/600.ks" "iconv -f CP949 -t UTF-8 $work/600.ks"
  pair "--convert utf8 600 MB" "$lumora --convert utf8 $work/600.ks $work/converted" \
    "iconv -f CP949 -t UTF-8 -o $work/peer-out $work/600.ks"
fi
rm -f "$work/converted" "$work/peer-out"
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)   (seconds; peak = largest resident size)"
