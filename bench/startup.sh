#!/usr/bin/env bash
# Start-up to first paint, and resident memory at that moment, of the desktop program beside
# a minimal Qt main window (a menu, a status bar, one painted widget), measured the same way
# in one run: offscreen and under Xvfb. Target: kelmora within 1.15 times the minimal window
# on both figures.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build/dev, 15 runs per program)
#
# KELMORA_BENCH_DISPLAY=:93 measures on that X server instead of a new Xvfb of its own.
#
# Each run starts the program from this script; the program prints the wall-clock time of
# its first paint, the processor time it used until then and its VmRSS then, and quits. The
# processor time is shown beside the target's wall-clock figure: a machine shared with other
# work stretches the wall clock of both programs, not the work each does. Runs alternate between the two programs and
# the medians are compared.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
runs=${2:-15}
kelmora=$build/bench/startup/kelmora_startup
minimal=$build/bench/startup/minimal_startup
target=1.15
for program in "$kelmora" "$minimal"; do
  if [ ! -x "$program" ]; then
    echo "startup.sh: $program is missing; build it first:" >&2
    echo "  cmake --build $build --target kelmora_startup minimal_startup" >&2
    exit 2
  fi
done

# Settings of these runs go to a scratch folder, not the user's.
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One run: prints "microseconds kilobytes processor-microseconds".
measure() {
  local start output paint rss cpu
  start=$(date +%s%N)
  output=$(timeout 30 "$1" 2>/dev/null)
  paint=$(sed -n 's/^first_paint_ns //p' <<<"$output")
  rss=$(sed -n 's/^rss_kb //p' <<<"$output")
  cpu=$(sed -n 's/^cpu_us //p' <<<"$output")
  if [ -z "$paint" ] || [ -z "$rss" ] || [ -z "$cpu" ]; then
    echo "startup.sh: $1 did not report a first paint" >&2
    exit 1
  fi
  echo "$(( (paint - start) / 1000 )) $rss $cpu"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs both programs on the current platform and prints one line of figures.
compare() {
  local platform=$1 i
  : >"$scratch/k.txt"; : >"$scratch/m.txt"
  measure "$kelmora" >/dev/null; measure "$minimal" >/dev/null # warm the file cache
  for ((i = 0; i < runs; i++)); do
    measure "$kelmora" >>"$scratch/k.txt"
    measure "$minimal" >>"$scratch/m.txt"
  done
  local kt mt km mm kc mc
  kt=$(cut -d' ' -f1 "$scratch/k.txt" | median); mt=$(cut -d' ' -f1 "$scratch/m.txt" | median)
  km=$(cut -d' ' -f2 "$scratch/k.txt" | median); mm=$(cut -d' ' -f2 "$scratch/m.txt" | median)
  kc=$(cut -d' ' -f3 "$scratch/k.txt" | median); mc=$(cut -d' ' -f3 "$scratch/m.txt" | median)
  awk -v p="$platform" -v kt="$kt" -v mt="$mt" -v km="$km" -v mm="$mm" -v kc="$kc" -v mc="$mc" \
      -v t="$target" -v load="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
    rt = kt / mt; rm = km / mm
    printf "%-9s first paint: kelmora %7.1f ms, minimal %7.1f ms, ratio %.3f %s\n", p,
           kt / 1000, mt / 1000, rt, (rt <= t ? "(within target)" : "(OVER target)")
    printf "%-9s processor:   kelmora %7.1f ms, minimal %7.1f ms, ratio %.3f (load %s)\n", p,
           kc / 1000, mc / 1000, kc / mc, load
    printf "%-9s memory:      kelmora %7.1f MB, minimal %7.1f MB, ratio %.3f %s\n", p,
           km / 1024, mm / 1024, rm, (rm <= t ? "(within target)" : "(OVER target)")
    exit !(rt <= t && rm <= t)
  }' || status=1
}

status=0
echo "Start-up to first paint, median of $runs runs each (target: ratio <= $target)"
QT_QPA_PLATFORM=offscreen compare offscreen

if [ -n "${KELMORA_BENCH_DISPLAY:-}" ]; then
  # An X server already running (with a window manager, as a desktop has).
  DISPLAY=$KELMORA_BENCH_DISPLAY QT_QPA_PLATFORM=xcb compare Xvfb
elif command -v Xvfb >/dev/null; then
  display=:$(( 90 + RANDOM % 100 ))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  DISPLAY=$display QT_QPA_PLATFORM=xcb compare Xvfb
else
  echo "Xvfb is not installed; the X11 figures are left out." >&2
fi
exit $status
