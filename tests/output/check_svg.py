"""Parses the plan's SVG files and checks each shape and text against an independent model
of the screen drawing (the same integer boxes the screen draws, in the same order)."""
import os
import sys
import xml.etree.ElementTree as ElementTree

from samples import Failures, plan_texts, written_samples  # also puts the model on the path
import independent_plan

SVG = "{http://www.w3.org/2000/svg}"
PEN = {"PILE": "#ff0000", "COLUMN": "#0000ff", "CAP": "#000000"}


def shape_of(element):
    """The drawn shape as (kind, integer box or points, stroke)."""
    tag, a = element.tag[len(SVG):], element.attrib
    number = lambda key: float(a[key])
    if tag == "ellipse":
        box = (number("cx") - number("rx"), number("cy") - number("ry"),
               number("cx") + number("rx"), number("cy") + number("ry"))
        return "ellipse", tuple(round(v) for v in box), a.get("stroke")
    if tag == "rect":
        x, y = number("x"), number("y")
        return "rect", (x, y, x + number("width"), y + number("height")), a.get("stroke")
    points = [tuple(int(v) for v in p.split(",")) for p in a["points"].split()]
    return "polygon", points, a.get("stroke")


def check_file(folder, entry, failures):
    name, case = entry["file"], entry["case"]
    root = ElementTree.parse(os.path.join(folder, name)).getroot()
    failures.check(root.tag == SVG + "svg" and root.get("width") == "1800" and root.get("height") == "1200",
                   "%s: root %s %sx%s" % (name, root.tag, root.get("width"), root.get("height")))
    shapes, label_points = independent_plan.plan_shapes(case["kind"], case["form"], case["d"],
                                                        case["spacingRatio"], case["edgeRatio"], case["b"], case["h"])
    drawn = [shape_of(e) for e in root if e.tag[len(SVG):] in ("ellipse", "rect", "polygon") and e.get("fill") == "none"]
    strokes = [PEN["PILE"]] * (len(shapes) - 2) + [PEN["COLUMN"], PEN["CAP"]]
    expected = [(kind, tuple(box) if kind != "polygon" else list(box), stroke)
                for (kind, box), stroke in zip(shapes, strokes)]
    got = [(kind, tuple(int(v) for v in box) if kind != "polygon" else box, stroke) for kind, box, stroke in drawn]
    failures.check(got == expected, "%s: shapes %s, expected %s" % (name, got, expected))
    texts = [(e.text, (int(e.get("x")), int(e.get("y")))) for e in root.iter(SVG + "text")]
    failures.check(texts == list(zip(plan_texts(case), label_points)),
                   "%s: texts %s, expected %s" % (name, texts, list(zip(plan_texts(case), label_points))))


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
