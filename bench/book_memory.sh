#!/usr/bin/env bash
# The calculation book's time and peak memory against the number of caps: kelmora-calc writes
# the book of projects of 100 and 1,000 generated caps. The caps are evaluated and painted one
# at a time, so the peak should barely grow with their number.
# Usage: bench/book_memory.sh [KELMORA_CALC] [SMALL] [LARGE]   (defaults: the dev build, 100, 1000)
# Target: the large book's peak within 1.5 times the small one's.
set -euo pipefail
cd "$(dirname "$0")/.."
calc=${1:-build/dev/cli/kelmora-calc}
small=${2:-100}
large=${3:-1000}
[ -x "$calc" ] || { echo "book_memory: $calc is not built" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "book_memory: /usr/bin/time is missing (Debian package time)" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Caps over every form, pile kind and grade, with a fixed seed.
generate() { bench/generate_caps.sh "$1"; }

# Writes the book of $1 caps; prints "seconds peak_kib pages".
measure() {
  generate "$1" > "$work/caps.csv"
  "$calc" project --from-batch "$work/caps.csv" -o "$work/caps.kelmora"
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/peak" "$calc" project "$work/caps.kelmora" --book "$work/book.pdf"
  end=$(date +%s.%N)
  local pages=?
  if command -v pdfinfo >/dev/null; then
    pages=$(pdfinfo "$work/book.pdf" | sed -n 's/^Pages: *//p')
  fi
  echo "$(echo "$end - $start" | bc -l) $(cat "$work/peak") $pages"
}

read -r small_seconds small_peak small_pages < <(measure "$small")
read -r large_seconds large_peak large_pages < <(measure "$large")
printf 'book of %5d caps: %6.2f s, %4s pages, peak %6.1f MiB\n' "$small" "$small_seconds" "$small_pages" "$(echo "$small_peak / 1024" | bc -l)"
printf 'book of %5d caps: %6.2f s, %4s pages, peak %6.1f MiB\n' "$large" "$large_seconds" "$large_pages" "$(echo "$large_peak / 1024" | bc -l)"
ratio=$(echo "$large_peak / $small_peak" | bc -l)
printf 'peak memory, %d caps over %d caps: %.2f (target at most 1.5)\n' "$large" "$small" "$ratio"
