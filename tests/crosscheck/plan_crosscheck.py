#!/usr/bin/env python3
"""Writes the screen's plan of random cases as SVG (screen_plan_svg) and compares every shape
and text anchor exactly with the independent plan model.
Usage: plan_crosscheck.py SCREEN_PLAN_SVG [--cases N] [--seed S]"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import xml.dom.minidom

import independent_plan as model

NAMES = {"ellipse", "rect", "polygon", "text"}


def random_case(rng):
    pick = lambda lo, hi, digits: round(rng.uniform(lo, hi), digits)
    return (rng.choice(("round", "square")), rng.choice(model.FORMS), pick(0.2, 1.6, 3),
            pick(1.5, 6.0, 2), pick(0.4, 2.5, 2), pick(0.2, 3.0, 3), pick(0.2, 3.0, 3))


def exact(text):
    value = float(text)
    return int(value) if value == int(value) else value


def read_svg(path):
    """Shapes (kind, box or points) and text anchor points, in document order."""
    shapes, anchors = [], []
    for node in xml.dom.minidom.parse(path).getElementsByTagName("*"):
        get = lambda name: exact(node.getAttribute(name))
        if node.tagName == "rect" and node.getAttribute("stroke") != "none":
            x, y = get("x"), get("y")
            shapes.append(("rect", (x, y, x + get("width"), y + get("height"))))
        elif node.tagName == "ellipse":
            cx, cy, rx, ry = get("cx"), get("cy"), get("rx"), get("ry")
            shapes.append(("ellipse", (cx - rx, cy - ry, cx + rx, cy + ry)))
        elif node.tagName == "polygon":
            points = [tuple(int(v) for v in pair.split(",")) for pair in node.getAttribute("points").split()]
            shapes.append(("polygon", points))
        elif node.tagName == "text":
            # The SVG stands a text on its baseline, the font's ascent below its top.
            ascent = 1918 / 2048 * float(node.parentNode.getAttribute("font-size") or 12)
            anchors.append((get("x"), round(float(node.getAttribute("y")) - ascent)))
    return shapes, anchors


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("screen_plan_svg")
    parser.add_argument("--cases", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=20261218)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "plan.svg")
        for _ in range(args.cases):
            pile, n, d, D_ratio, c_ratio, b, h = case = random_case(rng)
            arguments = [pile, str(n), repr(d), repr(D_ratio), repr(c_ratio), repr(b), repr(h), path]
            subprocess.run([args.screen_plan_svg, *arguments], check=True, stdout=subprocess.DEVNULL)
            actual = read_svg(path)
            expected = model.plan_shapes(pile, n, d, D_ratio, c_ratio, b, h)
            if actual != (expected[0], expected[1]):
                failures += 1
                if failures <= 10:
                    print(f"{case}:\n  expected {expected}\n  got      {actual}")
    print(f"{args.cases} plans compared, {failures} differences")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
