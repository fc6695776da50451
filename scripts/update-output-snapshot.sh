#!/usr/bin/env bash
# Rewrites tests/crosscheck/output_snapshot.sha256 from the dev build's outputs, for a change
# that is meant to alter what kelmora-calc writes. It lists the outputs that changed: name them
# and say why in the commit message, and check each with a diff of the kept outputs against
# those of the last good build (the folder it prints, diff -r) before committing the digests.
# Usage: scripts/update-output-snapshot.sh [BUILD-FOLDER]   (build/dev by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
cmake --build "$build" -j "${KELMORA_JOBS:-$(nproc)}" --target kelmora-calc png_pixels
python3 tests/crosscheck/output_snapshot.py "$build/cli/kelmora-calc" \
  "$build/tests/crosscheck/png_pixels" --outputs "$build/tests/crosscheck/output_snapshot" --update
