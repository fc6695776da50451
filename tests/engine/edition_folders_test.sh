#!/usr/bin/env bash
# The engine's dependencies point one way: each edition's folder builds on the core and on
# nothing of another edition, and the core knows the editions only through its table of them
# (engine/editions.cpp), so that an edition is added or changed in its folder and its row.
set -euo pipefail
engine=${1:?the engine folder}
status=0
refuse() {
  echo "$1"
  status=1
}
for folder in "$engine"/jgj94_*/; do
  own=$(basename "$folder")
  while IFS= read -r line; do
    refuse "$line: an edition includes another edition's header"
  done < <(grep -Hn '#include "engine/jgj94_' "$folder"*.h "$folder"*.cpp \
    | grep -v ":#include \"engine/$own/" || true)
done
while IFS= read -r line; do
  refuse "$line: the core includes an edition's header (only editions.cpp may)"
done < <(grep -Hn '#include "engine/jgj94_' "$engine"/*.h "$engine"/*.cpp | grep -v "^$engine/editions.cpp:" || true)
# A file left beside the core under an edition's old prefix would escape both rules.
for file in "$engine"/jgj*; do
  [ -d "$file" ] || refuse "$file: an edition's file outside its folder"
done
exit $status
