#!/usr/bin/env bash
# Builds the Debian package with ./package.sh, checks its control fields, file list and
# hardening, runs lintian on it, installs it on this machine with apt, runs both programs
# from where they were installed, and removes the package again (also when a check fails).
# Usage: packaging/check-deb.sh [PACKAGE.deb]   (builds the package when none is given)
# Installing needs root, or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

version=$(sed -n 's/^project(kelmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
if [ $# -gt 0 ]; then
  deb=$(realpath "$1")
else
  ./package.sh
  deb=$PWD/kelmora_${version}_$arch.deb
fi
[ -f "$deb" ] || { echo "check-deb: no package $deb" >&2; exit 1; }

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
field() { dpkg-deb -f "$deb" "$1"; }

check_control() {
  [ "$(basename "$deb")" = "kelmora_${version}_$arch.deb" ] || fail "package file name $deb"
  [ "$(field Package)" = kelmora ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
  [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
  [ "$(field Section)" = science ] || fail "Section: $(field Section)"
  [[ $(field Maintainer) == "Kelmora developers <"*">" ]] || fail "Maintainer: $(field Maintainer)"
  [ -n "$(field Description | sed -n 2p)" ] || fail "Description has no long text"
  # Depends: the libraries dpkg-shlibdeps found in the binaries, each with its least
  # version, and what is only loaded at run time.
  local depends name
  depends=$(field Depends)
  echo "Depends: $depends"
  for name in fonts-wqy-microhei qt6-translations-l10n; do
    grep -qE "(^|, )$name(,|$)" <<<"$depends" || fail "Depends lacks $name"
  done
  for name in libc6 libstdc++6 libgcc-s1 libqt6core6 libqt6gui6 libqt6widgets6; do
    # dpkg-shlibdeps writes some least versions with ">>".
    grep -qE "(^|, )${name//+/\\+} \((>=|>>) [^)]+\)" <<<"$depends" ||
      fail "Depends lacks $name (>= ...)"
  done
}

# Every file of the install list, owned by root, programs 755 and the rest 644; nothing else.
check_file_list() {
  local expected actual
  expected=$(awk -v multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)" \
    '!/^#/ && NF == 2 { sub("MULTIARCH", multiarch, $2); print "./" $2 }' \
    tests/packaging/installed-files.txt | sort)
  actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
  if [ "$expected" != "$actual" ]; then
    fail "package files differ from tests/packaging/installed-files.txt (- expected, + in package):"
    diff -u <(echo "$expected") <(echo "$actual") | tail -n +3 >&2 || true
  fi
  local mode owner path want
  while read -r mode owner _ _ _ path; do
    want=-rw-r--r--
    [[ $mode == d* || $path == ./usr/bin/* ]] && want=${mode:0:1}rwxr-xr-x
    [ "$mode" = "$want" ] || fail "$path has mode $mode, expected $want"
    [ "$owner" = root/root ] || fail "$path is owned by $owner"
  done < <(dpkg-deb -c "$deb")
  local unpacked
  unpacked=$(mktemp -d)
  dpkg-deb -x "$deb" "$unpacked"
  for path in "$unpacked"/usr/bin/* "$unpacked"/usr/lib/*/kelmora/*.so; do
    file -b "$path" | grep -q ', stripped' || fail "$(basename "$path") is not stripped"
  done
  rm -rf "$unpacked"
}

# Debian's own package checker: no error, and no tag of the hardening it checks (bind-now,
# relro, fortified functions, position independence). It only says so as information, so
# those tags are asked for with -I.
check_lintian() {
  local report
  if ! command -v lintian >/dev/null; then
    fail "lintian is not installed (scripts/debian-packages.txt lists it)"
    return
  fi
  # lintian warns on stderr when it runs as root, which CI does.
  report=$(lintian -I "$deb" 2>/dev/null) || true
  [ -z "$report" ] || echo "$report"
  ! grep -q '^E: ' <<<"$report" || fail "lintian reports errors"
  ! grep -q ' hardening-' <<<"$report" || fail "lintian finds hardening missing"
}

# What lintian cannot see in a stripped binary, the dynamic symbols show: the stack
# protector's failure handler and the checked (fortified) variants of the C library's
# functions; and the program headers show a read-only relocation table bound at start-up.
# Whether a binary calls a C library function that has a checked variant. A module
# whose code calls none (a thin shim over Qt) has nothing to fortify, as lintian judges.
calls_fortifiable() {
  grep -qE '\b(mem(cpy|move|set)|str(n?cpy|n?cat)|stpn?cpy|v?s?n?printf|v?fprintf|v?dprintf|read|pread(64)?|readlink|getcwd|fgets|fread|realpath|wc(s?n?cpy|s?n?cat)|poll|recv(from)?)(@[A-Z_0-9.]+)?$' <<<"$(awk '$7=="UND"{print $8}' <<<"$1")"
}

check_hardening() {
  local unpacked path name symbols
  unpacked=$(mktemp -d)
  dpkg-deb -x "$deb" "$unpacked"
  for path in "$unpacked"/usr/bin/* "$unpacked"/usr/lib/*/kelmora/*.so; do
    name=$(basename "$path")
    symbols=$(readelf --dyn-syms -W "$path")
    grep -qw '__stack_chk_fail' <<<"$symbols" || fail "$name: no stack protector"
    if calls_fortifiable "$symbols" && ! grep -qE '__[a-z_]+_chk\b' <<<"$symbols"; then
      fail "$name: no fortified functions"
    fi
    readelf -l -W "$path" | grep -qw GNU_RELRO || fail "$name: no RELRO segment"
    readelf -d -W "$path" | grep -qE 'BIND_NOW|FLAGS_1.*\bNOW\b' || fail "$name: not bound now"
  done
  rm -rf "$unpacked"
}

remove_package() {
  if dpkg-query -W -f='${Status}' kelmora 2>/dev/null | grep -q 'install ok installed'; then
    kelmora_as_root apt-get purge -y -q kelmora >/dev/null
  fi
}

check_installed_programs() {
  local out status config
  # Qt wants a private runtime folder; the machine running this may have none.
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  [ "$(command -v kelmora-calc)" = /usr/bin/kelmora-calc ] || fail "kelmora-calc not on PATH"
  out=$(kelmora-calc --version) || fail "kelmora-calc --version failed"
  grep -qFw -- "$version" <<<"$out" || fail "kelmora-calc --version: $out"
  # Square piles, form 4, defaults otherwise: column punching governs at 1.047 m.
  out=$(kelmora-calc --pile square --form 4) || fail "kelmora-calc --pile square --form 4 failed"
  grep -qF 1.047 <<<"$out" || fail "kelmora-calc did not find h0 1.047 m: $out"
  # The calculator links no Qt; its painting library, opened only for PNG, PDF and the
  # sheet, paints through Qt on its offscreen platform, with the CJK font of Depends.
  ! ldd /usr/bin/kelmora-calc | grep -q 'libQt' || fail "kelmora-calc links Qt"
  out=$(mktemp -d)
  if (cd "$out" && kelmora-calc --pile square --form 4 --plan plan.png --sheet sheet.pdf \
    >/dev/null); then
    file -b "$out/plan.png" | grep -q '^PNG image data' || fail "kelmora-calc --plan: no PNG"
    # pdffonts columns end in: emb sub uni object-id generation.
    pdffonts "$out/sheet.pdf" | awk '/WenQuanYi/ && $(NF - 4) == "yes" { found = 1 }
      END { exit !found }' ||
      fail "kelmora-calc --sheet: the CJK font is not embedded"
  else
    fail "kelmora-calc --plan plan.png --sheet sheet.pdf failed"
  fi
  rm -rf "$out"
  # As from a terminal: --version needs no display.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM kelmora --version) ||
    fail "kelmora --version failed"
  grep -qFw -- "$version" <<<"$out" || fail "kelmora --version: $out"
  config=$(mktemp -d)
  status=0
  XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen timeout 5 kelmora 2>"$config.err" ||
    status=$?
  # 124: timeout had to stop it, so it was still running after 5 s.
  [ "$status" -eq 124 ] || { fail "kelmora ended by itself with status $status"; cat "$config.err" >&2; }
  rm -rf "$config" "$config.err" "$XDG_RUNTIME_DIR"
  man -w kelmora >/dev/null || fail "man finds no page kelmora"
  man -w kelmora-calc >/dev/null || fail "man finds no page kelmora-calc"
  desktop-file-validate /usr/share/applications/org.kelmora.Kelmora.desktop ||
    fail "installed desktop entry"
}

check_control
check_file_list
check_hardening
check_lintian
remove_package
trap remove_package EXIT
echo "check-deb: installing $(basename "$deb")"
kelmora_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
check_installed_programs
remove_package
trap - EXIT
if [ -e /usr/bin/kelmora ] || [ -e /usr/bin/kelmora-calc ]; then
  fail "programs left after removal"
fi

if [ "$failures" -ne 0 ]; then
  echo "check-deb: $failures check(s) failed" >&2
  exit 1
fi
echo "check-deb: $(basename "$deb") checked, installed, run and removed"
