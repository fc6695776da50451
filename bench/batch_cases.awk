# Generated batch input for the benchmarks: `cases` rows over the practical range of every cap
# form, pile kind and grade, with a fixed seed so that every run times the same file.
#   awk -v cases=N [-v edition=2008] -f bench/batch_cases.awk
# edition 2008: the rows of JGJ 94-2008 from column loads through the optional columns, each
# column within its cap (b and h at most 1.5 d: the cap reaches at least c/d × d ≥ 0.8 d from
# the column centre each way), so that every row is calculated.
BEGIN {
  srand(20261218)
  split("2 3 4 5 6 7 8 9 10 11 12 14 16", forms, " ")
  split("C15 C20 C25 C30 C35 C40 C45 C50 C55 C60", grades, " ")
  current = edition == "2008"
  print "pile,form,grade,d,D_ratio,c_ratio,b,h,R" (current ? ",code,F,Mx,My,steel,as" : "")
  for (i = 0; i < cases; i++) {
    form = forms[int(rand() * 13) + 1]
    pile = rand() < 0.5 ? "round" : "square"
    grade = grades[int(rand() * 10) + 1]
    d = 0.3 + rand() * 0.9
    spacing = 2.5 + rand() * 2
    edge = 0.8 + rand() * 0.7
    b = 0.3 + rand() * 1.2
    h = 0.3 + rand() * 1.2
    if (current) {
      b = b < 1.5 * d ? b : 1.5 * d
      h = h < 1.5 * d ? h : 1.5 * d
    }
    printf "%s,%d,%s,%.3f,%.2f,%.2f,%.3f,%.3f,", pile, form, grade, d, spacing, edge, b, h
    if (!current)
      printf "%d\n", 500 + int(rand() * 7500)
    else # the two-pile cap takes no moment about x
      printf ",2008,%d,%d,%d,HRB400,0.1\n", 1000 + int(rand() * 30000),
             (form == 2 ? 0 : int(rand() * 1000) - 500), int(rand() * 1000) - 500
  }
}
