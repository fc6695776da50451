"""Parses the plan's SVG files and checks the drawing against an independent model of the
plan at real size: the scale the title states is the one the shapes are drawn at, every pile,
the column and the cap outline are where the real-size plan puts them, the texts are the
plan's own, and the page is the drawing's with its margin."""
import re
import sys
import xml.etree.ElementTree as ElementTree

from samples import Failures, plan_texts, written_samples  # also puts the model on the path
from check_dxf import expected_plan

SVG = "{http://www.w3.org/2000/svg}"
MARGIN_MM = 5
# Page coordinates carry four decimals of a millimetre.
TOLERANCE_MM = 1e-4


def points_of(element):
    return [tuple(float(v) for v in pair.split(",")) for pair in element.get("points").split()]


def close(a, b):
    return len(a) == len(b) and all(abs(p - q) <= TOLERANCE_MM for p, q in zip(a, b))


def check_file(folder, entry, failures):
    name, case = entry["file"], entry["case"]
    root = ElementTree.parse(folder + "/" + name).getroot()
    width, height = (float(root.get(side)[:-2]) for side in ("width", "height"))
    failures.check(root.get("viewBox") == "0 0 %s %s" % (root.get("width")[:-2], root.get("height")[:-2]),
                   "%s: the view box is not the page in millimetres" % name)
    texts = [t.text for t in root.iter(SVG + "text")]
    titles = [t for t in texts if t.startswith("承台平面图 1:")]
    if not titles:
        failures.check(False, "%s: no title with the scale in %s" % (name, texts))
        return
    scale = float(re.match(r"承台平面图 1:([0-9.]+)", titles[0]).group(1))
    by_class = lambda cls: [e for e in root.iter() if e.get("class") == cls]
    column = by_class("column")[0]
    corners = points_of(column)
    ox, oy = (corners[0][0] + corners[2][0]) / 2, (corners[0][1] + corners[2][1]) / 2
    on_page = lambda p: (ox + p[0] / scale, oy - p[1] / scale)
    piles, outline, _ = expected_plan(case)
    b, h = case["b"] * 500, case["h"] * 500
    failures.check(close(sum(corners, ()), sum(map(on_page, [(-b, h), (b, h), (b, -h), (-b, -h)]), ())),
                   "%s: column %s is not %s × %s mm at 1:%g" % (name, corners, 2 * b, 2 * h, scale))
    cap = by_class("cap")
    failures.check(len(cap) == 1 and close(sum(points_of(cap[0]), ()), sum(map(on_page, outline), ())),
                   "%s: the cap outline is not the real-size plan's at 1:%g" % (name, scale))
    half = case["d"] * 500
    drawn = by_class("pile")
    failures.check(len(drawn) == len(piles), "%s: %d piles drawn for %d" % (name, len(drawn), len(piles)))
    for element, centre in zip(drawn, piles):
        if case["kind"] == "round":
            got = (float(element.get("cx")), float(element.get("cy")), float(element.get("r")))
            want = on_page(centre) + (half / scale,)
        else:
            got = sum(points_of(element), ())
            x, y = centre
            want = sum(map(on_page, [(x - half, y + half), (x + half, y + half), (x + half, y - half),
                                     (x - half, y - half)]), ())
        failures.check(close(got, want), "%s: pile %s, expected %s" % (name, got, want))
    pile_label, column_label, legend = plan_texts(case, entry.get("bars", ()))
    failures.check(pile_label in texts and column_label in texts, "%s: labels missing in %s" % (name, texts))
    title_at = texts.index(titles[0])
    failures.check("".join(texts[title_at + 1:]) == legend, "%s: legend %s" % (name, texts[title_at + 1:]))
    # Every shape lies on the page, inside its margin.
    coordinates = []
    for element in root.iter():
        if element.get("class") in ("pile", "column", "cap", "annotation") and element.get("points"):
            coordinates += points_of(element)
    inside = all(MARGIN_MM - TOLERANCE_MM <= x <= width - MARGIN_MM + TOLERANCE_MM and
                 MARGIN_MM - TOLERANCE_MM <= y <= height - MARGIN_MM + TOLERANCE_MM for x, y in coordinates)
    failures.check(inside, "%s: a line reaches into the page's margin" % name)
    check_bars(root, entry, on_page, outline, failures)


def check_bars(root, entry, on_page, outline, failures):
    """The bars as lines of their own class, as many as the engine chose, inside the cap's
    box on the page, with their labels; none where none were asked for."""
    name = entry["file"]
    chosen = [group for group in entry.get("bars", []) if group["chosen"]]
    lines = []
    # The bottom bars of class rebar, the top bars of piles in tension also of class top, in
    # their own green, labelled 顶.
    for top, css, stroke, prefix in ((False, "rebar", "#c800c8", ""), (True, "rebar top", "#009600", "顶 ")):
        bars = [group for group in chosen if group.get("top", False) == top]
        mine = [e for e in root.iter(SVG + "polyline") if e.get("class") == css]
        labels = sorted(e.text for e in root.iter(SVG + "text") if e.get("class") == css)
        failures.check(len(mine) == sum(group["count"] for group in bars),
                       "%s: %d %s lines for %s" % (name, len(mine), css, [g["text"] for g in bars]))
        failures.check(all(e.get("stroke") == stroke for e in mine), "%s: %s not in %s" % (name, css, stroke))
        failures.check(labels == sorted(prefix + group["text"] for group in bars),
                       "%s: %s labels %s" % (name, css, labels))
        lines += mine
    corners = [on_page(p) for p in outline]
    left, right = min(x for x, _ in corners), max(x for x, _ in corners)
    top, bottom = min(y for _, y in corners), max(y for _, y in corners)
    ends = [point for line in lines for point in points_of(line)]
    failures.check(all(left < x < right and top < y < bottom for x, y in ends),
                   "%s: a bar reaches beyond the cap" % name)


def main(write_samples):
    failures = Failures()
    checked = 0
    with written_samples(write_samples) as (folder, manifest):
        for entry in manifest:
            if entry["file"].endswith(".svg"):
                check_file(folder, entry, failures)
                checked += 1
    return failures.close(checked)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
