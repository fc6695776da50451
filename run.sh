#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kelmora (承台计算).
#   ./run.sh [ARGS...]           the desktop program (kelmora-calc ARGS without a display)
#   ./run.sh --web [--port N]    the browser edition, served on 127.0.0.1:N (8936 by default)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kelmora_install_packages

if [ "${1:-}" = "--web" ]; then
  shift
  # One fixed port by default: the browser keeps the results files per address, so the same
  # address finds them again next time.
  port=8936
  if [ "${1:-}" = "--port" ] && [ -n "${2:-}" ]; then
    port=$2
    shift 2
  fi
  if [ $# -gt 0 ]; then
    echo "usage: ./run.sh --web [--port N]" >&2
    exit 2
  fi
  kelmora_build emscripten
  exec node web/serve.mjs build/emscripten/web/site --port "$port"
fi

kelmora_build dev
if [ -x build/dev/ui/kelmora ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/dev/ui/kelmora "$@"
fi
if [ -x build/dev/ui/kelmora ]; then
  echo "run.sh: no display found (DISPLAY is not set); showing the default case with kelmora-calc instead."
fi
exec build/dev/cli/kelmora-calc "$@"
