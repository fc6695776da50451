#!/usr/bin/env bash
# How much of a calculation, a project rule or a file's content the page's JavaScript still
# decides: lines of web/page/*.js that hold such a decision, by kind, per file and in all.
# The page should present what the C++ composed and nothing more, so every count should come
# down to zero; a count, not a test: it prints and always succeeds.
#
#   bench/page_rules.sh [FOLDER]      (web/page by default)
#
# Kinds, each a line of JavaScript that
#   arithmetic  compares or computes with a field of a result, a case, a check or a cap
#               (evaluation.h0Evaluated !== …, group.run === …, value * 100), or counts the
#               lines of a file's text
#   edition     decides on a code edition (compares it, names it by its number 2008, or
#               picks words by it)
#   names       knows the cap names' rule (CT-n)
#   chinese     matches a regular expression against Chinese text (the document's messages)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-web/page}

declare -A patterns=(
  [arithmetic]='\b(evaluation|record|result|designCase|check|group|bars|cap|stored|deep)\.[A-Za-z0-9]+\)?\s*([-+*/%]\s|[<>]=?\s|[!=]==)|\*\s*100\b|split\("\\n"\)\.length'
  [edition]='(?<![-\w])2008\b|\.edition\s*[!=]==?|[!=]==?\s*[\w.]*\.edition\b|\$\{[^}]*\.edition\}'
  [names]='CT-'
  [chinese]='/[^/"`]*\p{Han}[^/"`]*/[gimsuy]*\s*(\.exec|\.test|,|\))|RegExp\([^)]*\p{Han}'
)
kinds=(arithmetic edition names chinese)

printf '%-22s' file
for kind in "${kinds[@]}"; do printf '%12s' "$kind"; done
printf '%8s\n' all
declare -A totals=()
for file in "$folder"/*.js; do
  printf '%-22s' "$(basename "$file")"
  sum=0
  for kind in "${kinds[@]}"; do
    # Comments say what a rule is, and the tables of the page's words are words; only code
    # decides.
    count=$(grep -vP '^\s*(//|\*|"[\w.]+":\s*")' "$file" | grep -cP "${patterns[$kind]}" || true)
    printf '%12d' "$count"
    totals[$kind]=$(( ${totals[$kind]:-0} + count ))
    sum=$(( sum + count ))
  done
  printf '%8d\n' "$sum"
done
printf '%-22s' "all"
all=0
for kind in "${kinds[@]}"; do
  printf '%12d' "${totals[$kind]}"
  all=$(( all + totals[$kind] ))
done
printf '%8d\n' "$all"
