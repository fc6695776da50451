#!/usr/bin/env bash
# The project reader's time and peak memory against what it reads: kelmora-calc opens a
# project of empty objects kept in an unknown field, a file of empty lists near the size
# limit (refused at the limit of values), and projects of generated caps; and --from-batch of
# more caps than a project file may hold is refused before anything is written.
# Usage: bench/project_reader.sh [KELMORA_CALC]   (default: the dev build)
# Targets: time and memory linear in the file (the same per object from 50,000 to 400,000),
# and memory within a few times the file's size.
set -euo pipefail
cd "$(dirname "$0")/.."
calc=${1:-build/dev/cli/kelmora-calc}
[ -x "$calc" ] || { echo "project_reader: $calc is not built" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "project_reader: /usr/bin/time is missing (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "seconds peak_MiB bytes exit_status" of kelmora-calc reading the project $1.
measure() {
  local status=0
  /usr/bin/time -f '%e %M' -o "$work/used" "$calc" project "$1" --schedule "$work/out.csv" \
    >/dev/null 2>"$work/err" || status=$?
  read -r seconds kib < <(tail -n 1 "$work/used")
  printf '%s s, %d MiB peak, %d bytes, exit %d\n' "$seconds" $((kib / 1024)) "$(stat -c %s "$1")" "$status"
}

objects() {
  python3 -c "import sys; n = int(sys.argv[1]); sys.stdout.write('{\"format\": \"kelmora-project\", \"version\": 1, \"caps\": [], \"x\": [' + ','.join(['{}'] * n) + ']}')" "$1"
}

for count in 50000 100000 200000 400000; do
  objects "$count" > "$work/objects.kelmora"
  echo "$count empty objects in an unknown field: $(measure "$work/objects.kelmora")"
done

python3 -c "import sys; sys.stdout.write('{\"format\": \"kelmora-project\", \"version\": 1, \"caps\": [], \"x\": [' + ','.join(['[]'] * 21_000_000) + ']}')" > "$work/lists.kelmora"
echo "21,000,000 empty lists (refused at $((4000000)) values): $(measure "$work/lists.kelmora")"
sed -n 1p "$work/err"

rows() {
  awk -v caps="$1" 'BEGIN {
    print "name,pile,form,grade,d,D_ratio,c_ratio,b,h,R"
    for (i = 0; i < caps; i++)
      printf "CT-%d,round,%d,C30,0.5,3.5,1,0.6,0.6,%d\n", i + 1, 3 + i % 2, 1000 + i % 3000
  }'
}
for caps in 10000 50000 150000; do
  rows "$caps" > "$work/caps.csv"
  start=$(date +%s.%N)
  "$calc" project --from-batch "$work/caps.csv" -o "$work/caps.kelmora"
  made=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
  echo "$caps caps (made in $made s): $(measure "$work/caps.kelmora")"
done

rows 160000 > "$work/caps.csv"
status=0
"$calc" project --from-batch "$work/caps.csv" -o "$work/big.kelmora" 2>"$work/err" || status=$?
echo "--from-batch of 160,000 rows: exit $status, $( [ -e "$work/big.kelmora" ] && echo written || echo 'nothing written')"
sed -n 1p "$work/err"
