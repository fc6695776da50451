#!/usr/bin/env bash
# A project's DXF drawing of 1,000, 10,000 and 30,000 generated caps: its time beside its floor
# (project_dxf), and the peak memory of `kelmora-calc project P --dxf OUT.dxf` beside that of
# the same run that only reads the project and prints its summary.
# Usage: bench/project_dxf.sh [BUILD_DIR] [RUNS]   (defaults: build/dev, 3)
# Targets: within 1.3 times the floor; memory flat, at most 50 MiB at any size.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
runs=${2:-3}
calc=$build/cli/kelmora-calc
for program in "$calc" "$build/bench/project_dxf"; do
  [ -x "$program" ] || { echo "project_dxf.sh: $program is not built" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "project_dxf.sh: /usr/bin/time is missing (Debian package time)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
peak() { /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null && echo "$(( $(cat "$work/peak") / 1024 ))"; }
for caps in 1000 10000 30000; do
  bench/generate_caps.sh "$caps" >"$work/caps.csv"
  "$calc" project --from-batch "$work/caps.csv" -o "$work/caps.kelmora"
  "$build/bench/project_dxf" "$work/caps.kelmora" "$runs"
  drawing=$(peak "$calc" project "$work/caps.kelmora" --dxf "$work/out.dxf")
  reading=$(peak "$calc" project "$work/caps.kelmora")
  echo "  peak memory: drawing $drawing MiB, reading the project alone $reading MiB"
  rm -f "$work/out.dxf"
done
