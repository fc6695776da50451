#!/usr/bin/env bash
# Batch throughput of kelmora-calc: generates a CSV of random cases across all cap forms,
# pile kinds and grades (bench/batch_cases.awk), times `kelmora-calc batch` on it and reports
# cases per second and the peak memory. A second run on a tenth of the cases shows whether
# memory grows with the input (it should not: the batch streams through fixed buffers).
# Usage: bench/batch_throughput.sh [KELMORA_CALC] [CASES] [2008]
#        (defaults: the dev build, 1000000; 2008: the cases to JGJ 94-2008 from column loads,
#        through the optional columns, with the thickness, moments and bars in the output)
# Targets: at least 1,000,000 cases per second of the legacy edition; the same peak memory
# for both runs. The current code's rows have no target here; bench/batch_rows.sh sets theirs
# beside the legacy rows.
set -euo pipefail
cd "$(dirname "$0")/.."
calc=${1:-build/dev/cli/kelmora-calc}
cases=${2:-1000000}
edition=${3:-94}
[ -x "$calc" ] || { echo "batch_throughput: $calc is not built" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "batch_throughput: /usr/bin/time is missing (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inputs over the practical range, the same file at every run (bench/batch_cases.awk).
generate() {
  awk -v cases="$1" -v edition="$edition" -f bench/batch_cases.awk
}

# Runs the batch on $1 cases; prints "seconds peak_kib".
measure() {
  LC_ALL=C generate "$1" > "$work/cases.csv"
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/peak" "$calc" batch "$work/cases.csv" -o "$work/results.csv"
  end=$(date +%s.%N)
  local rows
  rows=$(($(wc -l < "$work/results.csv") - 1))
  [ "$rows" -eq "$1" ] || { echo "batch_throughput: $rows result rows for $1 cases" >&2; exit 1; }
  echo "$(echo "$end - $start" | awk '{ print $1 - $3 }') $(cat "$work/peak")"
}

read -r seconds peak < <(measure "$cases")
read -r small_seconds small_peak < <(measure $((cases / 10)))
awk -v edition="$edition" -v n="$cases" -v s="$seconds" -v m="$peak" -v sn=$((cases / 10)) -v sm="$small_peak" 'BEGIN {
  rate = n / s
  if (edition == "2008")
    printf "batch, JGJ 94-2008: %d cases in %.3f s = %.0f cases/s\n", n, s, rate
  else
    printf "batch: %d cases in %.3f s = %.0f cases/s (target >= 1000000: %s)\n", n, s, rate,
           (rate >= 1000000 ? "met" : "NOT met")
  printf "peak memory: %d KiB for %d cases, %d KiB for %d cases (flat: %s)\n", m, n, sm, sn,
         (m <= sm * 1.2 + 1024 ? "yes" : "NO")
}'
