#!/usr/bin/env python3
"""Checks that kelmora-calc's --json output is JSON and its --plan output is SVG that XML
readers accept. Usage: output_formats_test.py KELMORA_CALC"""
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def run(calc, *arguments):
    return subprocess.run([calc, *arguments], capture_output=True, text=True, check=True).stdout


def check_json(calc):
    default = json.loads(run(calc, "--json"))
    assert default["inputs"] == {"pile": "round", "form": 3, "form_caption": "三桩承台",
                                 "grade": "C30", "d": 0.5, "D_ratio": 3.5, "c_ratio": 1,
                                 "b": 0.6, "h": 0.6, "R": 2000}, default["inputs"]
    assert default["derived"] == {"a": 0.4, "D": 1.75, "c": 0.5, "ft": 1500, "fc": 15000}
    results = default["results"]
    assert (results["h0_corner"], results["h0_column"], results["h0_shear"]) == (1.056, 0.991, 0.729)
    assert results["h0_selected"] == results["h0_governing"] == 1.056
    assert results["governing_check"] == "corner-pile punching"
    assert (results["Asx_bars"], results["Asy_bars"]) == ("bars along the bottom edge",
                                                          "bars along each waist edge")

    chosen = json.loads(run(calc, "--json", "--pile", "square", "--form", "4", "--h0", "1.1"))
    assert chosen["results"]["h0_chosen"] is True
    assert chosen["results"]["h0_governing"] == 1.047
    assert abs(chosen["results"]["Asx"] - 7494.2) < 1e-9

    # No depth for a force beyond any cap: the missing values are null, which JSON readers
    # accept.
    missing = json.loads(run(calc, "--json", "--R", "1e300"))
    assert missing["results"]["h0_corner"] is None and missing["results"]["Asx"] is None

    # The current code's object, read strictly (NaN and infinities are not JSON): the members
    # its readers look for, the two-pile cap's punching checks not required.
    def refuse(constant):
        raise ValueError(f"{constant} in the JSON")
    current = json.loads(run(calc, "--json", "--code", "2008", "--form", "2", "--F", "4050"),
                         parse_constant=refuse)
    assert current["code"] == "JGJ 94-2008"
    for member in ("reactions_kN", "checks", "h0_selected", "h", "Mx_kNm", "My_kNm", "Asx",
                   "Asy", "bars", "notes"):
        assert member in current, member
    assert len(current["reactions_kN"]) == 2
    assert [c["check"] for c in current["checks"]] == [
        "corner_pile", "column_punching", "shear", "deep_beam_bending", "deep_beam_shear"]
    # A deep flexural member: 5.9.10 gives way to the deep-beam checks.
    assert [c["required"] for c in current["checks"]] == [False, False, False, True, True]
    for check in current["checks"]:
        unit = "kNm" if check["check"] == "deep_beam_bending" else "kN"
        assert set(check) >= {"demand_" + unit, "capacity_" + unit, "utilisation",
                              "h0_required"}, check
    assert current["deep_beam"]["member"] is True
    assert {b["status"] for b in (current["deep_beam"]["horizontal_bars"],
                                  current["deep_beam"]["vertical_bars"])} == {"chosen"}
    assert [b["run"] for b in current["bars"]] == ["x", "y"]
    assert current["bars"][1]["basis"] == "two_pile_cross_bars", current["bars"][1]


def check_svg(calc):
    with tempfile.TemporaryDirectory() as folder:
        for form in ("3", "7", "16"):
            path = os.path.join(folder, f"cap{form}.svg")
            run(calc, "--form", form, "--plan", path)
            root = ElementTree.parse(path).getroot()
            assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
            # The page is the drawing's own, in millimetres, with its labels and dimensions.
            assert root.get("width").endswith("mm") and root.get("height").endswith("mm")
            texts = [t.text for t in root.iter("{http://www.w3.org/2000/svg}text")]
            assert "d=0.5m" in texts and "bxh=0.6mx0.6m" in texts, texts
            assert any(t.startswith("承台平面图 1:") for t in texts), texts


def main():
    calc = sys.argv[1]
    check_json(calc)
    check_svg(calc)
    print("JSON and SVG outputs are well-formed")


if __name__ == "__main__":
    main()
