#!/usr/bin/env bash
# Prints a batch CSV of CAPS generated caps over every form, pile kind and grade, with a fixed
# seed, for the project benchmarks (kelmora-calc project --from-batch makes a project of it).
# Usage: bench/generate_caps.sh CAPS
set -euo pipefail
awk -v caps="$1" 'BEGIN {
  srand(20261218)
  split("2 3 4 5 6 7 8 9 10 11 12 14 16", forms, " ")
  split("C15 C20 C25 C30 C35 C40 C45 C50 C55 C60", grades, " ")
  print "name,pile,form,grade,d,D_ratio,c_ratio,b,h,R"
  for (i = 0; i < caps; i++)
    printf "CT-%d,%s,%d,%s,%.3f,%.2f,%.2f,%.3f,%.3f,%d\n", i + 1,
           (rand() < 0.5 ? "round" : "square"), forms[int(rand() * 13) + 1],
           grades[int(rand() * 10) + 1], 0.3 + rand() * 0.6, 2.5 + rand() * 1.5,
           0.8 + rand() * 0.7, 0.4 + rand() * 0.8, 0.4 + rand() * 0.8, 500 + int(rand() * 4500)
}'
