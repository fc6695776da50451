#!/usr/bin/env bash
# The calculation book of a project of generated caps (1,000 by default) beside its floor, the
# same caps' sheets painted once through Qt's PDF writer: pages per second of each, on all
# cores and on two.
# Usage: bench/book_speed.sh [BUILD_DIR] [CAPS] [RUNS]   (defaults: build/dev, 1000, 5)
# Target: the book at 700 pages/s or more.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
caps=${2:-1000}
runs=${3:-5}
for program in "$build/cli/kelmora-calc" "$build/bench/book_speed"; do
  [ -x "$program" ] || { echo "book_speed.sh: $program is not built" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench/generate_caps.sh "$caps" >"$work/caps.csv"
"$build/cli/kelmora-calc" project --from-batch "$work/caps.csv" -o "$work/caps.kelmora"
echo "== all $(nproc) cores"
"$build/bench/book_speed" "$work/caps.kelmora" "$runs"
echo "== two cores"
taskset -c 0-1 "$build/bench/book_speed" "$work/caps.kelmora" "$runs"
