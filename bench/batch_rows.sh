#!/usr/bin/env bash
# CPU time per row of a JGJ 94-2008 batch beside a legacy batch's, measured in one run: the
# generated cases of bench/batch_cases.awk through `kelmora-calc batch`, the runs alternating,
# the medians compared. Given an earlier build of kelmora-calc as the baseline, its JGJ 94-2008
# rows are timed in the same rounds, and both must write the same bytes.
#
#   bench/batch_rows.sh [KELMORA_CALC] [ROWS] [RUNS] [BASELINE_CALC]
#   (defaults: the dev build, 200000 current-code rows and five times as many legacy rows,
#   7 rounds, no baseline)
#
# Target: a current-code row in at most 6.4 times the CPU time of a legacy row (it took 14.8
# times: 2.3 times faster), and with a baseline at least 2.3 times faster than the baseline.
# CPU time is user + system of the whole process (the batch calculates on up to four threads).
set -euo pipefail
cd "$(dirname "$0")/.."
calc=${1:-build/dev/cli/kelmora-calc}
rows=${2:-200000}
runs=${3:-7}
baseline=${4:-}
legacy_rows=$((rows * 5))
target_ratio=6.4
target_speedup=2.3
for program in "$calc" $baseline; do
  [ -x "$program" ] || { echo "batch_rows: $program is not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "batch_rows: /usr/bin/time is missing (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=C awk -v cases="$legacy_rows" -f bench/batch_cases.awk > "$work/legacy.csv"
LC_ALL=C awk -v cases="$rows" -v edition=2008 -f bench/batch_cases.awk > "$work/current.csv"

# One run of program on input: appends the CPU seconds to the file named; the output must
# hold a result row for every input row.
run() {
  local program=$1 input=$2 times=$3 expected
  /usr/bin/time -f '%U %S' -o "$work/time" "$program" batch "$work/$input.csv" \
    -o "$work/out.csv"
  expected=$(wc -l < "$work/$input.csv")
  [ "$(wc -l < "$work/out.csv")" -eq "$expected" ] \
    || { echo "batch_rows: $program left rows of $input.csv out" >&2; exit 1; }
  awk '{ print $1 + $2 }' "$work/time" >> "$work/$times"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

if [ -n "$baseline" ]; then
  "$calc" batch "$work/current.csv" -o "$work/new.csv"
  "$baseline" batch "$work/current.csv" -o "$work/old.csv"
  cmp -s "$work/new.csv" "$work/old.csv" \
    || { echo "batch_rows: $calc and $baseline write different results" >&2; exit 1; }
fi
for ((i = 0; i < runs; i++)); do
  run "$calc" legacy legacy.txt
  run "$calc" current current.txt
  [ -z "$baseline" ] || run "$baseline" current baseline.txt
done

legacy=$(median "$work/legacy.txt")
current=$(median "$work/current.txt")
before=$([ -z "$baseline" ] || median "$work/baseline.txt")
awk -v n="$runs" -v lr="$legacy_rows" -v cr="$rows" -v l="$legacy" -v c="$current" \
    -v b="$before" -v tr="$target_ratio" -v ts="$target_speedup" 'BEGIN {
  lu = l / lr * 1e6; cu = c / cr * 1e6; ratio = cu / lu
  printf "CPU per row, median of %d rounds: legacy %.3f us (%d rows), JGJ 94-2008 %.3f us (%d rows)\n", n, lu, lr, cu, cr
  printf "JGJ 94-2008 row / legacy row: %.2f (target <= %.1f: %s)\n", ratio, tr, (ratio <= tr ? "met" : "NOT met")
  ok = ratio <= tr
  if (b != "") {
    bu = b / cr * 1e6; speedup = bu / cu
    printf "baseline JGJ 94-2008 row: %.3f us, %.2f legacy rows; speed-up %.2f (target >= %.1f: %s); the same bytes\n", bu, bu / lu, speedup, ts, (speedup >= ts ? "met" : "NOT met")
    ok = ok && speedup >= ts
  }
  exit !ok
}'
