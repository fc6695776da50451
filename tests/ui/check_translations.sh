#!/usr/bin/env bash
# Every text of the interface is in the translation files and translated: lupdate run over
# the sources onto a copy of each file must change nothing (a new text would come in
# unfinished, a text no longer used would go).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/ui/translations/*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  (cd "$root" && scripts/update-translations.sh "$copy") >/dev/null 2>&1
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not up to date with the sources (scripts/update-translations.sh):"
    diff "$ts" "$copy" | head -40
    status=1
  fi
  if grep -q 'type="unfinished"' "$ts"; then
    echo "$(basename "$ts") has unfinished translations:"
    grep -B2 'type="unfinished"' "$ts" | grep '<source>' | head -20
    status=1
  fi
done
exit $status
