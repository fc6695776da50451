#!/usr/bin/env bash
# Two builds of kelmora-calc on the same large random batches must write the same bytes: the
# results, the messages about the rows left out and the exit status. For a change meant to
# make the batch faster without changing a digit.
#
#   bench/batch_same_bytes.sh OLD_CALC NEW_CALC [ROWS] [SEED]   (300000 rows, seed 1)
#
# Three inputs of ROWS rows each: every optional column (code, F, Mx, My, steel, as), mostly
# rows of JGJ 94-2008 over every bar grade, a_s to a tenth of a millimetre, columns that may
# not fit their cap, and one row in ten of JGJ 94-94; a few of those columns in another order
# (the rest taking their defaults); and the nine legacy columns with --bars.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: bench/batch_same_bytes.sh OLD_CALC NEW_CALC [ROWS] [SEED]" >&2; exit 2; }
old=$1
new=$2
rows=${3:-300000}
seed=${4:-1}
for program in "$old" "$new"; do
  [ -x "$program" ] || { echo "batch_same_bytes: $program is not built" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# $1: all (every optional column), some (F, code, My in that order) or legacy.
generate() {
  LC_ALL=C awk -v cases="$rows" -v columns="$1" -v seed="$seed" 'BEGIN {
    srand(seed)
    split("2 3 4 5 6 7 8 9 10 11 12 14 16", forms, " ")
    split("C15 C20 C25 C30 C35 C40 C45 C50 C55 C60", grades, " ")
    split("HPB300 HRB335 HRB400 HRB500", steels, " ")
    header = "pile,form,grade,d,D_ratio,c_ratio,b,h,R"
    if (columns == "all") header = header ",code,F,Mx,My,steel,as"
    if (columns == "some") header = header ",F,code,My"
    print header
    for (i = 0; i < cases; i++) {
      form = forms[int(rand() * 13) + 1]
      printf "%s,%d,%s,%.3f,%.3f,%.3f,%.3f,%.3f,", (rand() < 0.5 ? "round" : "square"), form,
             grades[int(rand() * 10) + 1], 0.2 + rand() * 1.3, 1 + rand() * 4.5,
             0.5 + rand() * 1.5, 0.2 + rand() * 1.8, 0.2 + rand() * 1.8
      legacy = columns == "legacy" || rand() < 0.1
      F = 100 + int(rand() * 80000)
      Mx = form == 2 ? 0 : int(rand() * 6000) - 3000
      My = int(rand() * 6000) - 3000
      if (columns == "legacy")
        printf "%d\n", 200 + int(rand() * 9000)
      else if (columns == "all" && legacy)
        printf "%d,%s,,,,,\n", 200 + int(rand() * 9000), (rand() < 0.5 ? "94" : "")
      else if (columns == "all")
        printf ",2008,%d,%d,%d,%s,%.4f\n", F, Mx, My, steels[int(rand() * 4) + 1],
               0.03 + rand() * 0.47
      else if (legacy)
        printf "%d,,94,\n", 200 + int(rand() * 9000)
      else
        printf ",%d,2008,%d\n", F, My
    }
  }' > "$work/$1.csv"
}

status=0
for columns in all some legacy; do
  generate "$columns"
  options=()
  [ "$columns" != legacy ] || options=(--bars)
  set +e
  "$old" batch "$work/$columns.csv" -o "$work/old.csv" "${options[@]}" 2> "$work/old.err"
  old_status=$?
  "$new" batch "$work/$columns.csv" -o "$work/new.csv" "${options[@]}" 2> "$work/new.err"
  new_status=$?
  set -e
  results=$(($(wc -l < "$work/new.csv") - 1))
  left=$(wc -l < "$work/new.err")
  if cmp -s "$work/old.csv" "$work/new.csv" && cmp -s "$work/old.err" "$work/new.err" \
    && [ "$old_status" -eq "$new_status" ]; then
    echo "$columns columns: $rows rows, $results result rows and $left messages: the same bytes"
  else
    echo "$columns columns: DIFFERENT output ($rows rows; exit status $old_status and $new_status)"
    diff "$work/old.csv" "$work/new.csv" | head -5
    diff "$work/old.err" "$work/new.err" | head -5
    status=1
  fi
done
exit $status
