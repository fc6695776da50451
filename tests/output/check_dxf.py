"""Reads the plan's DXF files back with ezdxf and checks them against an independent model
of the plan at real size: version, units, code page, layers and colours, entities per form,
every coordinate, the Chinese texts and their heights at the drawing's scale."""
import math
import re
import os
import sys

import ezdxf

from samples import Failures, installed_locale, plan_texts, written_samples  # also puts the model on the path
import independent_plan

LAYER_COLOURS = {"PILE": 1, "CAP": 7, "COLUMN": 5, "DIM": 3, "TEXT": 7}
REBAR_COLOUR = 6
# The letters that stand for the grade symbols in plain ASCII: A HPB300, B HRB335, C HRB400,
# D HRB500; the legacy formulas' grade II bars are of HRB335's class.
GRADE_LETTERS = {"HPB300": "A", "HRB335": "B", "HRB400": "C", "HRB500": "D"}
TOP_REBAR_COLOUR = 3
# The outermost bars' centres and the bars' ends lie this far inside the cap's outline [mm].
COVER_MM = 75
# Texts are sized for paper [mm]: labels, title and legend, and the dimension figures.
PAPER_TEXT_SIZES = (3.0, 2.5)
# dxflib writes 16 decimals; the model evaluates the same formulas in a different grouping.
TOLERANCE_MM = 1e-6


def exact_outline(n, D, c, x0, y0, W=None, H=None):
    """The cap outline in the plan's local frame [m], y down, without truncation."""
    if W is not None:
        return [(0, 0), (W, 0), (W, H), (0, H)]
    if n == 3:
        T = c + 0.5774 * D
        phi = math.atan(0.5774 * c / T)
        rho = T / math.cos(phi)
        angles = [0.5236 + 2.094395 * i + s * phi for i in range(3) for s in (-1, 1)]
        return [(x0 + rho * math.cos(t), y0 + rho * math.sin(t)) for t in angles]
    rho = D - (-1.1547 * c)
    hexagon = [(x0 + rho * math.cos(i * 1.047198), y0 + rho * math.sin(i * 1.047198)) for i in range(6)]
    a = 0.5 * D
    if n == 7:
        return hexagon
    if n == 10:
        return [(x + dx, y) for (x, y), dx in zip(hexagon, (a, a, -a, -a, -a, a))]
    moves = [(0, a, -a), (0, a, a), (1, a, a), (2, -a, a), (3, -a, a), (3, -a, -a), (4, -a, -a), (5, a, -a)]
    return [(hexagon[i][0] + dx, hexagon[i][1] + dy) for i, dx, dy in moves]


def expected_plan(case):
    """Pile centres, outline and the first pile, in mm with y up and the column at (0, 0)."""
    n, d = case["form"], case["d"]
    D, c = case["spacingRatio"] * d, case["edgeRatio"] * d
    if n in (3, 7, 10, 14):
        piles, (x0, y0), _ = independent_plan._polygonal(n, D, c)
        outline = exact_outline(n, D, c, x0, y0)
    else:
        piles, (x0, y0), (W, H) = independent_plan._rectangular(n, D, c)
        outline = exact_outline(n, D, c, x0, y0, W, H)
    to_mm = lambda p: ((p[0] - x0) * 1000, (y0 - p[1]) * 1000)
    return [to_mm(p) for p in piles], [to_mm(p) for p in outline], to_mm((-0.6, -1.0))


def close(a, b):
    return all(abs(p - q) <= TOLERANCE_MM for p, q in zip(a, b))


def polyline_points(entity):
    return [tuple(v.dxf.location)[:2] for v in entity.vertices]


def check_layers(doc, name, failures):
    for layer, colour in LAYER_COLOURS.items():
        failures.check(doc.layers.has_entry(layer), "%s: no layer %s" % (name, layer))
        if doc.layers.has_entry(layer):
            failures.check(doc.layers.get(layer).color == colour,
                           "%s: layer %s has colour %s" % (name, layer, doc.layers.get(layer).color))


def check_piles(msp, case, piles, name, failures):
    half = case["d"] * 500
    entities = list(msp.query('*[layer=="PILE"]'))
    failures.check(len(entities) == len(piles), "%s: %d pile entities for %d piles" % (name, len(entities), len(piles)))
    for entity, centre in zip(entities, piles):
        if case["kind"] == "round":
            failures.check(entity.dxftype() == "CIRCLE", "%s: round pile drawn as %s" % (name, entity.dxftype()))
            if entity.dxftype() == "CIRCLE":
                failures.check(close(tuple(entity.dxf.center)[:2], centre) and abs(entity.dxf.radius - half) <= TOLERANCE_MM,
                               "%s: circle %s r %s, expected %s r %s" % (name, entity.dxf.center, entity.dxf.radius, centre, half))
        else:
            box = [(centre[0] - half, centre[1] + half), (centre[0] + half, centre[1] + half),
                   (centre[0] + half, centre[1] - half), (centre[0] - half, centre[1] - half)]
            check_closed_polyline(entity, box, name + " square pile", failures)


def check_closed_polyline(entity, expected, what, failures):
    if entity.dxftype() != "POLYLINE" or not entity.is_closed:
        failures.check(False, "%s: %s is not a closed polyline" % (what, entity.dxftype()))
        return
    points = polyline_points(entity)
    failures.check(len(points) == len(expected) and all(close(p, q) for p, q in zip(points, expected)),
                   "%s: vertices %s, expected %s" % (what, points, expected))


def check_texts(msp, case, bars, name, failures):
    """The plan's labels, the title with the scale and the legend, each as high as its paper
    size times the scale, so that the drawing plotted at its scale reads like the PDF."""
    texts = list(msp.query('TEXT[layer=="TEXT"]'))
    strings = [t.dxf.text for t in texts]
    pile_label, column_label, legend = plan_texts(case, bars)
    titles = [t for t in texts if t.dxf.text.startswith("承台平面图 1:")]
    failures.check(pile_label in strings and column_label in strings and len(titles) == 1,
                   "%s: texts %s" % (name, strings))
    if len(titles) != 1:
        return
    scale = float(titles[0].dxf.text.split("1:")[1].split("（")[0])
    failures.check("".join(strings[strings.index(titles[0].dxf.text) + 1:]) == legend,
                   "%s: legend %s" % (name, strings))
    for text in list(msp.query("TEXT")):
        # Vertical dimension figures are turned a quarter left; everything else is level.
        failures.check(text.dxf.get("rotation", 0) in (0, 90),
                       "%s: %r turned by %s°" % (name, text.dxf.text, text.dxf.get("rotation", 0)))
        paper = text.dxf.height / scale
        failures.check(any(abs(paper - size) < 1e-9 for size in PAPER_TEXT_SIZES),
                       "%s: %r is %g mm high at 1:%g" % (name, text.dxf.text, paper, scale))
    figures = [t.dxf.text for t in msp.query('TEXT[layer=="DIM"]')]
    failures.check(len(figures) >= 4 and all(f.replace(".", "").isdigit() for f in figures),
                   "%s: dimension figures %s" % (name, figures))


def check_extents(doc, msp, name, failures):
    """$EXTMIN/$EXTMAX hold every shape, line and text, and the opening view is centred on
    them."""
    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    if low is None or high is None:
        failures.check(False, "%s: no $EXTMIN/$EXTMAX" % name)
        return
    points = []
    for entity in msp:
        if entity.dxftype() == "CIRCLE":
            x, y = tuple(entity.dxf.center)[:2]
            points += [(x - entity.dxf.radius, y - entity.dxf.radius), (x + entity.dxf.radius, y + entity.dxf.radius)]
        elif entity.dxftype() == "POLYLINE":
            points += polyline_points(entity)
        elif entity.dxftype() == "LINE":
            points += [tuple(entity.dxf.start)[:2], tuple(entity.dxf.end)[:2]]
        elif entity.dxftype() == "TEXT":
            points.append(tuple(entity.dxf.get("align_point", entity.dxf.insert))[:2])
    inside = all(low[0] - TOLERANCE_MM <= x <= high[0] + TOLERANCE_MM and
                 low[1] - TOLERANCE_MM <= y <= high[1] + TOLERANCE_MM for x, y in points)
    failures.check(inside, "%s: shapes outside the extents %s … %s" % (name, low, high))
    view = doc.viewports.get("*ACTIVE")[0]
    centre = ((low[0] + high[0]) / 2, (low[1] + high[1]) / 2)
    failures.check(close(tuple(view.dxf.center)[:2], centre) and view.dxf.height >= high[1] - low[1],
                   "%s: the opening view %s / %s does not show the extents" % (name, view.dxf.center, view.dxf.height))


def chord(outline, point, direction):
    """The stretch of the line point + u × direction within the convex outline, as the
    smallest and the largest u [mm]."""
    found = []
    for (px, py), (qx, qy) in zip(outline, outline[1:] + outline[:1]):
        ex, ey = qx - px, qy - py
        denominator = direction[0] * ey - direction[1] * ex
        if abs(denominator) < 1e-12:
            continue
        wx, wy = px - point[0], py - point[1]
        t = (wx * direction[1] - wy * direction[0]) / denominator
        if -1e-9 <= t <= 1 + 1e-9:
            found.append((wx * ey - wy * ex) / denominator)
    return (min(found), max(found)) if found else (0.0, 0.0)


def bar_direction(run, piles):
    """The angle [°, 0 … 180) the bars of a group run at: along x or y, or along the pile
    line of a three-pile cap's band (piles: lower left, lower right, apex)."""
    if run in ("x", "base", "topX"):
        return 0.0
    if run in ("y", "topY"):
        return 90.0
    apex, foot = piles[2], piles[0] if run == "left" else piles[1]
    return math.degrees(math.atan2(apex[1] - foot[1], apex[0] - foot[0])) % 180


def angle_apart(a, b):
    difference = abs(a - b) % 180
    return min(difference, 180 - difference)


def check_bar_group(group, lines, piles, outline, name, failures):
    """The group's bars: the engine's count, evenly spaced no wider than its spacing, each
    from cover inside the outline to cover inside it along the bar; bars along x or y spread
    to cover inside the cap's extent, a band's bars over its pile line."""
    angle = bar_direction(group["run"], piles)
    mine = [line for line in lines if angle_apart(line[2], angle) < 0.01]
    what = "%s: %s bars %s" % (name, group["run"], group["text"])
    failures.check(len(mine) == group["count"], "%s: %d lines at %.3f°" % (what, len(mine), angle))
    if len(mine) < 2:
        return
    # Across the bars as they are drawn: a band's pile line is at 60° only to the layout's
    # decimals (0.866, 0.5774), its bars at 60° exactly.
    theta = math.radians(mine[0][2])
    normal = (-math.sin(theta), math.cos(theta))
    offsets = sorted(start[0] * normal[0] + start[1] * normal[1] for start, _, _ in mine)
    gaps = [b - a for a, b in zip(offsets, offsets[1:])]
    # The file rounds each coordinate to the nanometre.
    failures.check(max(gaps) - min(gaps) < 1e-5 and max(gaps) <= group["spacing"] + 1e-5,
                   "%s: centre distances %s" % (what, gaps))
    across = [p[0] * normal[0] + p[1] * normal[1] for p in outline]
    if group["run"] in ("x", "y", "topX", "topY"):
        failures.check(abs(offsets[0] - min(across) - COVER_MM) < TOLERANCE_MM
                       and abs(max(across) - offsets[-1] - COVER_MM) < TOLERANCE_MM,
                       "%s: spread from %s to %s in %s … %s" % (what, offsets[0], offsets[-1], min(across), max(across)))
    else:
        pile_line = [piles[i][0] * normal[0] + piles[i][1] * normal[1] for i in ((0, 1) if group["run"] == "base" else (2, 0) if group["run"] == "left" else (2, 1))]
        failures.check(all(offsets[0] <= p <= offsets[-1] for p in pile_line),
                       "%s: the band %s … %s misses its pile line %s" % (what, offsets[0], offsets[-1], pile_line))
    for start, end, _ in mine:
        length = math.hypot(end[0] - start[0], end[1] - start[1])
        direction = ((end[0] - start[0]) / length, (end[1] - start[1]) / length)
        low, high = chord(outline, start, direction)
        ends = sorted((length, 0.0))
        failures.check(abs(ends[0] - (low + COVER_MM)) < 1e-5 and abs(ends[1] - (high - COVER_MM)) < 1e-5,
                       "%s: a bar from %s to %s, the cap from %s to %s along it" % (what, ends[0], ends[1], low, high))


def check_bars(doc, msp, entry, piles, outline, failures):
    """Bars only where they were asked for, on their layer, the engine's bars with labels."""
    name = entry["file"]
    chosen = [group for group in entry.get("bars", []) if group["chosen"]]
    entities = list(msp.query('*[layer=="REBAR"]'))
    bars = chosen
    if not bars:
        failures.check(not doc.layers.has_entry("REBAR") and not entities,
                       "%s: a plan without bars has a layer REBAR" % name)
        return
    failures.check(doc.layers.has_entry("REBAR") and doc.layers.get("REBAR").color == REBAR_COLOUR,
                   "%s: no layer REBAR in colour %d" % (name, REBAR_COLOUR))
    # The bottom bars in the layer's colour, the top bars of piles in tension on the same
    # layer in green of their own, labelled 顶.
    for top, colour, prefix in ((False, 256, ""), (True, TOP_REBAR_COLOUR, "顶 ")):
        bars = [group for group in chosen if group.get("top", False) == top]
        mine = [e for e in entities if e.dxf.color == colour]
        lines = []
        for entity in mine:
            if entity.dxftype() == "LINE":
                start, end = tuple(entity.dxf.start)[:2], tuple(entity.dxf.end)[:2]
                angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])) % 180
                lines.append((start, end, angle))
        failures.check(len(lines) == sum(group["count"] for group in bars),
                       "%s: %d bar lines in colour %d for %s" % (name, len(lines), colour, [g["text"] for g in bars]))
        for group in bars:
            check_bar_group(group, lines, piles, outline, name, failures)
        labels = [e.dxf.text for e in mine if e.dxftype() == "TEXT"]
        failures.check(sorted(labels) == sorted(prefix + group["text"] for group in bars),
                       "%s: bar labels in colour %d %s" % (name, colour, labels))
        case = entry["case"]
        letter = GRADE_LETTERS[case["steel"]] if "code" in case else "B"
        for label in labels:
            failures.check(re.fullmatch(re.escape(prefix) + r"\d+%s\d+@\d+" % letter, label) is not None,
                           "%s: the bar label %r does not name its grade by %s" % (name, label, letter))
    failures.check(all(e.dxf.color in (256, TOP_REBAR_COLOUR) for e in entities),
                   "%s: a bar entity in another colour" % name)


def check_file(folder, entry, failures):
    name, case = entry["file"], entry["case"]
    path = os.path.join(folder, name)
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    failures.check(not auditor.errors and not auditor.fixes,
                   "%s: ezdxf's audit found %s" % (name, [e.message for e in auditor.errors + auditor.fixes]))
    failures.check(doc.dxfversion == "AC1009", "%s: version %s" % (name, doc.dxfversion))
    failures.check(doc.header.get("$INSUNITS") == 4, "%s: $INSUNITS %s" % (name, doc.header.get("$INSUNITS")))
    failures.check(doc.header.get("$DWGCODEPAGE") == "ANSI_936", "%s: code page %s" % (name, doc.header.get("$DWGCODEPAGE")))
    with open(path, "rb") as raw:
        failures.check(plan_texts(case)[2][:5].encode("gbk") in raw.read(), "%s: the legend is not GBK bytes" % name)
    check_layers(doc, name, failures)
    piles, outline, origin = expected_plan(case)
    msp = doc.modelspace()
    check_piles(msp, case, piles, name, failures)
    columns = list(msp.query('*[layer=="COLUMN"]'))
    b, h = case["b"] * 500, case["h"] * 500
    failures.check(len(columns) == 1, "%s: %d column entities" % (name, len(columns)))
    if columns:
        check_closed_polyline(columns[0], [(-b, h), (b, h), (b, -h), (-b, -h)], name + " column", failures)
    caps = list(msp.query('*[layer=="CAP"]'))
    failures.check(len(caps) == 1, "%s: %d cap entities" % (name, len(caps)))
    if caps:
        check_closed_polyline(caps[0], outline, name + " cap", failures)
    check_texts(msp, case, entry.get("bars", ()), name, failures)
    check_extents(doc, msp, name, failures)
    check_bars(doc, msp, entry, piles, outline, failures)


def check_same_in_a_comma_locale(write_samples, folder, manifest, failures):
    """A decimal comma in the user's locale must not reach the numbers of the file."""
    if not installed_locale("de_DE.UTF-8"):
        print("de_DE.UTF-8 is not installed: the comma-locale check is left out")
        return
    with written_samples(write_samples, "de_DE.UTF-8") as (german, _):
        for entry in manifest:
            if entry["file"].endswith(".dxf"):
                with open(os.path.join(folder, entry["file"]), "rb") as a, \
                        open(os.path.join(german, entry["file"]), "rb") as b:
                    failures.check(a.read() == b.read(), "%s differs in de_DE.UTF-8" % entry["file"])


def main(write_samples):
    failures = Failures()
    checked = 0
    with written_samples(write_samples, "C.UTF-8") as (folder, manifest):
        for entry in manifest:
            if entry["file"].endswith(".dxf"):
                check_file(folder, entry, failures)
                checked += 1
        check_same_in_a_comma_locale(write_samples, folder, manifest, failures)
    return failures.close(checked)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
