#!/usr/bin/env python3
"""Runs `kelmora-calc batch` on random cases and compares every result bit for bit with the
independent model. Usage: crosscheck.py KELMORA_CALC [--cases N] [--seed S]"""
import argparse
import math
import random
import subprocess
import sys

import independent_model as model

FIELDS = ("h0_corner", "h0_column", "h0_shear", "h0_selected", "Asx", "Asy")


def random_case(rng):
    """Inputs over the practical range and somewhat beyond it, so that clear distances turn
    negative (wide columns), spacings fall below the column width and depths exceed 1 m."""
    pick = lambda lo, hi, digits: round(rng.uniform(lo, hi), digits)
    return (rng.choice(("round", "square")), rng.choice(model.FORMS), rng.choice(list(model.GRADES)),
            pick(0.2, 1.6, 3), pick(1.5, 6.0, 2), pick(0.5, 2.5, 2), pick(0.2, 3.0, 3),
            pick(0.2, 3.0, 3), pick(50, 25000, 0))


def same(expected, actual):
    return (math.isnan(expected) and math.isnan(actual)) or expected == actual


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("calc")
    parser.add_argument("--cases", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=20261218)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    cases = [random_case(rng) for _ in range(args.cases)]
    lines = ["pile,form,grade,d,D_ratio,c_ratio,b,h,R"]
    lines += [",".join(repr(v) if isinstance(v, float) else str(v) for v in case) for case in cases]
    run = subprocess.run([args.calc, "batch"], input="\n".join(lines) + "\n", capture_output=True,
                         text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"kelmora-calc batch exited {run.returncode}: {run.stderr[:2000]}")
    rows = run.stdout.splitlines()[1:]
    if len(rows) != len(cases):
        sys.exit(f"expected {len(cases)} result rows, got {len(rows)}")
    failures = 0
    for case, row in zip(cases, rows):
        actual = [float(text) for text in row.split(",")[9:]]
        expected = model.calculate(*case)
        for name, want, got in zip(FIELDS, expected, actual):
            if not same(want, got):
                failures += 1
                if failures <= 20:
                    print(f"{case}: {name} expected {want!r}, kelmora-calc gave {got!r}")
    print(f"{len(cases)} cases compared, {failures} differences")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
