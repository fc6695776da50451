#!/usr/bin/env bash
# Installs what is missing, builds the release preset and writes the Debian package
# kelmora_<version>_<arch>.deb here at the top of the repository.
# Then: sudo apt install ./kelmora_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
kelmora_install_packages
kelmora_build release
rm -f kelmora_*.deb
rm -rf build/release/package
cpack --config build/release/CPackConfig.cmake -B build/release/package
mv build/release/package/kelmora_*.deb .
ls kelmora_*.deb
