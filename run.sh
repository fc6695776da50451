#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kelmora (承台计算).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kelmora_install_packages
kelmora_build dev
if [ -x build/dev/ui/kelmora ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/dev/ui/kelmora "$@"
fi
if [ -x build/dev/ui/kelmora ]; then
  echo "run.sh: no display found (DISPLAY is not set); showing the default case with kelmora-calc instead."
fi
exec build/dev/cli/kelmora-calc "$@"
