#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the GUI tests headless).
# Usage: ./test.sh [PRESET]   (dev by default; asan for the sanitizer build)
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-dev}
source scripts/setup.sh
kelmora_install_packages
kelmora_install_node_modules
kelmora_build "$preset"
ctest --preset "$preset" -j "${KELMORA_JOBS:-$(nproc)}"
