#!/usr/bin/env bash
# Builds the fuzz targets and runs each of them for SECONDS (60 by default), all at once.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]   (fuzz/run.sh 3600 for the long run, or
#        cmake --build --preset fuzz --target fuzz_long)
# Each target starts from its seeds in fuzz/corpus/<target>/ (the project reader also from
# the document tests' project files in tests/document/fixtures/) and keeps what it finds in
# build/fuzz/corpus/<target>/. A crash, a sanitizer report, a leak or an input that runs
# longer than the timeout fails the run; the input is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(engine_design_fuzz cap_selection_fuzz batch_rows_fuzz batch_run_fuzz dialog_number_fuzz
  project_reader_fuzz)
# One input may take this long [s]; the slowest seen so far take milliseconds, so only a
# search that does not end comes near it.
per_input_timeout=10

# The fuzz_run and fuzz_long targets of a fuzz build name it, having built the targets.
build=${KELMORA_FUZZ_BUILD:-build/fuzz}
if [ -z "${KELMORA_FUZZ_BUILD:-}" ]; then
  source scripts/setup.sh
  kelmora_install_packages
  # A tree configured from fuzz/ alone, as before the fuzz preset, is configured afresh.
  if grep -qs '^CMAKE_HOME_DIRECTORY:INTERNAL=.*/fuzz$' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "${KELMORA_BUILD_JOBS:-$(nproc)}" --target "${targets[@]}"
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/logs" "$build/artifacts"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  seeds=("fuzz/corpus/$target")
  # The project files the document's tests read (duplicate keys, unknown fields) seed the
  # project reader too.
  [ "$target" != project_reader_fuzz ] || seeds+=(tests/document/fixtures)
  "$build/$target" -max_total_time="$seconds" -timeout="$per_input_timeout" \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "${seeds[@]}" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=$build/logs/$target.log
  status=0
  wait "${pids[$i]}" || status=$?
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    echo "fuzz: $target: ${inputs:-?} inputs in ${seconds} s, no crash, no sanitizer report, no timeout"
  else
    failed=1
    echo "fuzz: $target FAILED after ${inputs:-?} inputs; the end of $log:"
    tail -n 40 "$log"
  fi
done
exit "$failed"
