#!/usr/bin/env bash
# The whole process of `kelmora-calc --plan x.png` on the default case (start, load the
# painting library and Qt, paint, encode, write) beside a bare C++ program that prints one
# line, and beside `--plan x.pdf` (the same start and painting without the PNG encoding):
# medians of runs taken in turn, on all cores and on two.
# Usage: bench/plan_png.sh [BUILD_DIR] [RUNS]   (defaults: build/dev, 31)
# Target: --plan x.png within 40 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
runs=${2:-31}
calc=$build/cli/kelmora-calc
bare=$build/bench/bare_line
for program in "$calc" "$bare"; do
  [ -x "$program" ] || { echo "plan_png.sh: $program is not built" >&2; exit 2; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run's wall-clock time [µs].
run() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

compare() {
  local cpus=$1 i
  : >"$work/png"; : >"$work/pdf"; : >"$work/bare"
  taskset -c "$cpus" "$calc" --plan "$work/x.png" >/dev/null # the page cache
  for ((i = 0; i < runs; i++)); do
    run taskset -c "$cpus" "$calc" --plan "$work/x.png" >>"$work/png"
    run taskset -c "$cpus" "$calc" --plan "$work/x.pdf" >>"$work/pdf"
    run taskset -c "$cpus" "$bare" >>"$work/bare"
  done
  local png pdf bare
  png=$(median <"$work/png"); pdf=$(median <"$work/pdf"); bare=$(median <"$work/bare")
  awk -v c="$cpus" -v png="$png" -v pdf="$pdf" -v bare="$bare" -v size="$(stat -c %s "$work/x.png")" 'BEGIN {
    printf "cpus %-5s --plan x.png %6.1f ms (%s), --plan x.pdf %6.1f ms, bare program %5.1f ms: %.1fx; PNG %d bytes\n",
           c, png / 1000, (png <= 40000 ? "within 40 ms" : "OVER 40 ms"), pdf / 1000, bare / 1000, png / bare, size
  }'
}

echo "kelmora-calc --plan, medians of $runs runs each, taken in turn"
compare "0-$(( $(nproc) - 1 ))"
compare 0-1
