#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what lands there: the file list and
# modes, the desktop entry, the AppStream metainfo, the icons, the manual pages (they render
# without a warning and name every option of the program's --help), and one version number
# everywhere, the changelog's top entry included.
# Usage: check-install.sh BUILD_DIR VERSION FILE_LIST PROGRAMS MULTIARCH
#   (PROGRAMS: "cli gui", "cli"; MULTIARCH: the libraries' multiarch name, x86_64-linux-gnu)
set -euo pipefail
build_dir=$1 version=$2 file_list=$3 programs=$4 multiarch=$5
app_id=org.kelmora.Kelmora
# Fixed so that the results do not depend on who runs the test: the pages hold Chinese text.
export LC_ALL=C.UTF-8 MANWIDTH=80

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
has_program() { [[ " $programs " == *" $1 "* ]]; }

if ! DESTDIR=$stage cmake --install "$build_dir" --prefix /usr >"$stage.log" 2>&1; then
  cat "$stage.log" >&2
  rm -f "$stage.log"
  echo "FAIL: cmake --install" >&2
  exit 1
fi
rm -f "$stage.log"
usr=$stage/usr

check_file_list() {
  local expected actual
  expected=$(awk -v programs=" doc $programs " -v multiarch="$multiarch" \
    '!/^#/ && NF == 2 && index(programs, " " $1 " ") { sub("MULTIARCH", multiarch, $2); print $2 }' \
    "$file_list" | sort)
  actual=$(cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
  if [ "$expected" != "$actual" ]; then
    fail "installed files differ from $file_list (- expected, + installed):"
    diff -u <(echo "$expected") <(echo "$actual") | tail -n +3 >&2 || true
  fi
  local path mode want
  while read -r path; do
    mode=$(stat -c %a "$stage/$path")
    want=644
    [[ $path == usr/bin/* ]] && want=755
    [ "$mode" = "$want" ] || fail "$path has mode $mode, expected $want"
  done <<<"$actual"
}

# The first line of --version names the version that CMake's project() set.
check_version_of() {
  local program=$1 out
  if ! out=$(QT_QPA_PLATFORM=offscreen "$usr/bin/$program" --version 2>&1); then
    fail "$program --version failed: $out"
  elif ! grep -qFw -- "$version" <<<"$out"; then
    fail "$program --version says '$out', expected version $version"
  fi
}

# Options as --help lists them; each must be described in the manual page.
check_man_page() {
  local program=$1 page=$usr/share/man/man1/$1.1.gz warnings source option help
  [ -f "$page" ] || return 0
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l $page failed"
  [ -z "$warnings" ] || fail "man -l $page warns: $warnings"
  source=$(zcat "$page" | sed 's/\\-/-/g')
  grep -q "^\.TH .* \"Kelmora $version\"" <<<"$source" || fail "$page: .TH names no version $version"
  help=$(QT_QPA_PLATFORM=offscreen "$usr/bin/$program" --help 2>&1) ||
    fail "$program --help failed: $help"
  while read -r option; do
    grep -qF -- "$option" <<<"$source" || fail "$page does not describe $option of --help"
  done < <(grep -oE -- '--[a-zA-Z][a-zA-Z0-9-]*' <<<"$help" | sort -u)
}

check_desktop_integration() {
  local desktop=$usr/share/applications/$app_id.desktop
  local metainfo=$usr/share/metainfo/$app_id.metainfo.xml
  desktop-file-validate "$desktop" >&2 || fail "desktop-file-validate $desktop"
  grep -qx "Icon=$app_id" "$desktop" || fail "$desktop: Icon is not $app_id"
  local exec
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$usr/bin/$exec" ] || fail "$desktop: Exec=$exec is not an installed program"
  appstreamcli validate --no-net --strict "$metainfo" >&2 || fail "appstreamcli validate"
  appstreamcli validate-tree --no-net --strict "$usr" >&2 || fail "appstreamcli validate-tree"
  grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "$metainfo: no release $version"
  local size png
  for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
      fail "$png is not a $size x $size PNG: $(file -b "$png")"
  done
  file -b "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q '^SVG' ||
    fail "the scalable icon is not an SVG image"
}

# Debian's changelog: the top entry is this release.
check_changelog() {
  local changelog=$usr/share/doc/kelmora/changelog.gz top
  top=$(zcat "$changelog" | head -n 1) || { fail "$changelog cannot be read"; return; }
  [[ $top == "kelmora ($version) "* ]] ||
    fail "$changelog: the top entry is '$top', expected kelmora ($version)"
}

check_file_list
check_changelog
if has_program cli; then
  check_version_of kelmora-calc
  check_man_page kelmora-calc
fi
if has_program gui; then
  check_version_of kelmora
  check_man_page kelmora
  check_desktop_integration
fi
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install tree checked: $(cd "$stage" && find . -type f | wc -l) files"
