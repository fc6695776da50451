#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are missing, and the
# locales the tests use. Sourced by run.sh and test.sh; needs nothing but bash.
set -euo pipefail
kelmora_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

kelmora_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

kelmora_missing_packages() {
  local line pkg option missing=()
  while read -r line; do
    line=${line%%#*}
    read -r pkg option <<< "$line" || true
    [ -n "$pkg" ] || continue
    if [[ $option == command=* ]] && command -v "${option#command=}" > /dev/null; then
      continue
    fi
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$pkg")
  done < "$kelmora_root/scripts/debian-packages.txt"
  echo "${missing[@]:-}"
}

kelmora_install_packages() {
  local missing
  missing=$(kelmora_missing_packages)
  if [ -n "$missing" ]; then
    echo "setup: installing $missing"
    export DEBIAN_FRONTEND=noninteractive
    kelmora_as_root apt-get update -q
    # shellcheck disable=SC2086
    kelmora_as_root apt-get install -y -q --no-install-recommends $missing
  fi
  # The results-file tests run under a comma-decimal locale as well.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "setup: generating the de_DE.UTF-8 locale"
    kelmora_as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    kelmora_as_root locale-gen >/dev/null
  fi
}

# The browser tests' npm packages (puppeteer-core, which drives Debian's Chromium and downloads
# no browser), exactly as the lock file gives them; again only when the lock file changed.
kelmora_install_node_modules() {
  local dir="$kelmora_root/tests/web"
  if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.kelmora-lock.json"; then
    echo "setup: installing the npm packages of tests/web"
    (cd "$dir" && npm ci --no-audit --no-fund --prefer-offline --loglevel=error)
    cp "$dir/package-lock.json" "$dir/node_modules/.kelmora-lock.json"
  fi
}

kelmora_build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "${KELMORA_JOBS:-$(nproc)}"
}
