#!/usr/bin/env python3
"""kelmora-calc's project command end to end: a batch made into a project, the project's
schedule against every cap calculated alone, its calculation book read back with poppler
(pages, their numbers, the bookmarks) and its drawing with ezdxf, and the messages for files
that are not projects. Usage: project_test.py KELMORA_CALC (with Debian's python3, which has
ezdxf)"""
import csv
import io
import json
import os
import random
import subprocess
import sys
import re
import shutil
import tempfile
import xml.etree.ElementTree as ElementTree

import ezdxf

FORMS = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16]
GRADES = ["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"]


def run(calc, *arguments, check=True):
    result = subprocess.run([calc, *arguments], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise AssertionError(f"{arguments}: exit {result.returncode}: {result.stderr}")
    return result


def random_cases(count, seed):
    """Cases a project may hold: every form and grade, sizes an engineer types."""
    generator = random.Random(seed)
    cases = []
    for i in range(count):
        cases.append({
            "name": f"CT-{i + 1}" if i % 5 else "",  # every fifth takes the default name
            "pile": generator.choice(["round", "square"]),
            "form": str(FORMS[i % len(FORMS)]),
            "grade": generator.choice(GRADES),
            "d": generator.choice(["0.4", "0.5", "0.6", "0.8"]),
            "D_ratio": generator.choice(["3", "3.5", "4"]),
            "c_ratio": generator.choice(["1", "1.2"]),
            "b": f"{generator.uniform(0.4, 1.2):.3f}",
            "h": f"{generator.uniform(0.4, 1.2):.3f}",
            "R": f"{generator.uniform(500, 5000):.1f}",
        })
    return cases


def write_batch(path, cases):
    # The name column last and the others shuffled: the header says where each stands.
    columns = ["R", "pile", "form", "grade", "d", "D_ratio", "c_ratio", "b", "h", "name"]
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write("\ufeff" + ",".join(columns) + "\r\n")
        for case in cases:
            out.write(",".join(case[column] for column in columns) + "\r\n")


def single_case(calc, case, h0=None):
    arguments = ["--json", "--pile", case["pile"], "--form", str(case["form"]), "--grade",
                 case["grade"], "--d", case["d"], "--D-ratio", case["D_ratio"], "--c-ratio",
                 case["c_ratio"], "--b", case["b"], "--h", case["h"], "--R", case["R"]]
    if h0 is not None:
        arguments += ["--h0", repr(h0)]
    return json.loads(run(calc, *arguments).stdout)["results"]


def fixed(value, decimals):
    return "—" if value is None else f"{value:.{decimals}f}"


def check_schedule_against_single_cases(calc, folder):
    cases = random_cases(60, seed=15)
    write_batch(os.path.join(folder, "caps.csv"), cases)
    project = os.path.join(folder, "building.kelmora")
    run(calc, "project", "--from-batch", os.path.join(folder, "caps.csv"), "-o", project)
    with open(project, encoding="utf-8") as file:
        document = json.load(file)
    assert document["format"] == "kelmora-project" and document["version"] == 1
    names = [cap["name"] for cap in document["caps"]]
    assert names == [case["name"] or f"CT-{i + 1}" for i, case in enumerate(cases)], names

    # The engineer overrules the depth of a few caps.
    chosen = {3: 1.25, 17: 0.8, 40: 2.5}
    for index, h0 in chosen.items():
        document["caps"][index]["h0"] = h0
    with open(project, "w", encoding="utf-8") as file:
        json.dump(document, file, ensure_ascii=False, indent=2)

    schedule = os.path.join(folder, "schedule.csv")
    run(calc, "project", project, "--schedule", schedule)
    with open(schedule, "rb") as file:
        raw = file.read()
    assert raw.startswith(b"\xef\xbb\xbf"), raw[:10]
    assert raw.count(b"\r\n") == len(cases) + 1
    rows = list(csv.DictReader(io.StringIO(raw.decode("utf-8-sig"), newline="")))
    assert len(rows) == len(cases)
    for index, (case, row) in enumerate(zip(cases, rows)):
        alone = single_case(calc, case, chosen.get(index))
        expected = {
            "计算h0 (m)": fixed(alone["h0_governing"], 3),
            "选定h0 (m)": fixed(alone["h0_selected"], 3),
            "Asx (mm²)": fixed(alone["Asx"], 1),
            "Asy (mm²)": fixed(alone["Asy"], 1),
            "桩型": "圆桩" if case["pile"] == "round" else "方桩",
            "混凝土": case["grade"],
            "R (kN)": case["R"].rstrip("0").rstrip("."),
        }
        got = {key: row[key] for key in expected}
        assert got == expected, (index, case, got, expected)
        if index in chosen and chosen[index] < alone["h0_governing"]:
            assert row["结论"] == "不满足", (index, row)
    return cases


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))


def page_text(path, page):
    return subprocess.run(["pdftotext", "-enc", "UTF-8", "-f", str(page), "-l", str(page),
                           "-layout", path, "-"], capture_output=True, text=True,
                          check=True).stdout


def bookmarks(path):
    """The outline as poppler reads it: (title, 1-based page, depth) in order."""
    xml = subprocess.run(["pdftohtml", "-xml", "-stdout", "-i", "-q", "-f", "1", "-l", "1", path],
                         capture_output=True, text=True, check=True).stdout
    root = ElementTree.fromstring(xml)
    items = []

    def walk(outline, depth):
        for child in outline:
            if child.tag == "item":
                items.append((child.text, int(child.get("page")), depth))
            elif child.tag == "outline":
                walk(child, depth + 1)
    for outline in root.findall("outline"):
        walk(outline, 0)
    return items


def check_book(calc, folder, names):
    project = os.path.join(folder, "building.kelmora")
    book = os.path.join(folder, "book.pdf")
    run(calc, "project", project, "--book", book)
    pages = pdf_pages(book)
    marks = bookmarks(book)
    top = [(title, page) for title, page, depth in marks if depth == 0]
    assert [title for title, _ in top] == ["封面", "目录", "承台表", "计算书"], top
    caps = [(title, page) for title, page, depth in marks if depth == 1]
    assert [title.split()[0] for title, _ in caps] == names, caps
    # 60 caps: the contents' 62 entries take three pages (30 a page), the schedule three (24
    # caps a page), then the sheets.
    assert [page for _, page in top] == [1, 2, 5, 8], top
    assert caps[0][1] == 8
    starts = [page for _, page in caps] + [pages + 1]
    for index, (title, page) in enumerate(caps):
        assert starts[index + 1] > page, (title, page)
        # Each page of a cap's sheet has the title block that names the cap and how many of
        # it, with the lines to sign on, and every page its number, once: the book's.
        for sheet_page in range(page, starts[index + 1]):
            text = page_text(book, sheet_page)
            for field in (f"承台：{names[index]}", "数量：", "工程名称：", "设计：", "校对：", "审核："):
                assert field in text, (sheet_page, field, text[:300])
            assert f"第 {sheet_page} 页 共 {pages} 页" in text, sheet_page
            assert text.count("页 共") == 1, (sheet_page, text[-200:])
        assert "桩承台计算书" in page_text(book, page)
    # The contents give the same pages as the bookmarks.
    contents = page_text(book, 2) + page_text(book, 3) + page_text(book, 4)
    for (title, page) in caps:
        line = next(line for line in contents.splitlines() if line.strip().startswith(title.split()[0] + " "))
        assert line.rstrip().endswith(f" {page}"), (line, page)
    schedule = page_text(book, 5)
    assert "承台表" in schedule and f"{names[0]} " in schedule and f"{names[23]} " in schedule
    assert f"{names[24]} " not in schedule and f"{names[24]} " in page_text(book, 6)


def check_drawing(calc, folder, cases):
    project = os.path.join(folder, "building.kelmora")
    drawing = os.path.join(folder, "all.dxf")
    run(calc, "project", project, "--dxf", drawing)
    document = ezdxf.readfile(drawing)
    space = document.modelspace()
    labels = [entity for entity in space if entity.dxftype() == "TEXT" and " ×" in entity.dxf.text]
    assert [label.dxf.text for label in labels] == [f"{case['name'] or f'CT-{i + 1}'} ×1" for i, case in enumerate(cases)]
    outlines = [entity for entity in space if entity.dxftype() == "POLYLINE" and entity.dxf.layer == "CAP"]
    assert len(outlines) == len(cases), len(outlines)
    circles = [entity for entity in space if entity.dxftype() == "CIRCLE" and entity.dxf.layer == "PILE"]
    round_piles = sum(int(case["form"]) for case in cases if case["pile"] == "round")
    assert len(circles) == round_piles, (len(circles), round_piles)
    # Each label stands under its own cap: below the cap's outline and within its width.
    for label, outline in zip(labels, outlines):
        xs = [vertex.dxf.location.x for vertex in outline.vertices]
        ys = [vertex.dxf.location.y for vertex in outline.vertices]
        x, y = label.dxf.align_point.x, label.dxf.align_point.y
        assert min(xs) <= x <= max(xs) and y < min(ys), (label.dxf.text, x, y, min(xs), max(xs), min(ys))
        # The plan is at real size: a cap outline in millimetres, as wide as its layout.
        assert 500 < max(xs) - min(xs) < 20000


def check_refusals(calc, folder):
    bad = os.path.join(folder, "bad.kelmora")
    cases = [
        ("not a project", '{"format": "other"}',
         "不是承台计算的工程文件（缺少 \"format\": \"kelmora-project\"）。"),
        ("newer", '{"format": "kelmora-project", "version": 9, "caps": []}',
         "该工程文件由较新版本的承台计算保存（文件格式版本 9），本程序只能读到版本 1。请用新版本的程序打开。"),
        ("bad field", '{"format": "kelmora-project", "version": 1, "caps": [{"name": "CT-9", '
         '"case": {"pile": "round", "form": 4, "grade": "C30", "d": 0.5, "D_ratio": 3.5, '
         '"c_ratio": 1, "b": 0.6, "h": "0.6", "R": 2000}}]}',
         "第 1 个承台（CT-9）的“case”的“h”：应为正数，而不是文本 \"0.6\"。"),
    ]
    for name, text, message in cases:
        with open(bad, "w", encoding="utf-8") as file:
            file.write(text)
        schedule = os.path.join(folder, "refused.csv")
        result = run(calc, "project", bad, "--schedule", schedule, check=False)
        assert result.returncode == 1, (name, result.returncode)
        assert result.stderr == f"kelmora-calc: {bad}: {message}\n", (name, result.stderr)
        assert not os.path.exists(schedule), name
    # A batch with a bad row makes no project, and leaves an existing one as it was.
    batch = os.path.join(folder, "bad.csv")
    with open(batch, "w", encoding="utf-8") as file:
        file.write("pile,form,grade,d,D_ratio,c_ratio,b,h,R\nround,3,C30,0.5,3.5,1,0.6,0.6,2000\n"
                   "round,15,C30,0.5,3.5,1,0.6,0.6,2000\n")
    with open(bad, "w", encoding="utf-8") as file:
        file.write("kept")
    result = run(calc, "project", "--from-batch", batch, "-o", bad, check=False)
    assert result.returncode == 1
    assert f"{batch}:3: field \"form\": \"15\" is not a cap form" in result.stderr, result.stderr
    with open(bad, encoding="utf-8") as file:
        assert file.read() == "kept"
    # The schedule written over its own project file (through a link) would lose the project.
    project = os.path.join(folder, "building.kelmora")
    with open(project, "rb") as file:
        before = file.read()
    link = os.path.join(folder, "link.csv")
    os.symlink(project, link)
    result = run(calc, "project", project, "--schedule", link, check=False)
    assert result.returncode == 2, result.returncode
    assert "nothing was done" in result.stderr, result.stderr
    with open(project, "rb") as file:
        assert file.read() == before


def check_unconfirmed_save(calc, folder):
    """With the folder's fsync failing after the rename (every second fsync: each replace
    syncs its file, then its folder), the new project is in place: the message says so, and
    the run, which could not make sure of it, exits 1. Returns why it was skipped, or None."""
    if shutil.which("strace") is None:
        return "needs strace"
    if subprocess.run(["strace", "-qq", "-o", os.devnull, "-e", "trace=none", "true"],
                      capture_output=True).returncode != 0:
        return "strace cannot trace here"
    batch = os.path.join(folder, "three.csv")
    write_batch(batch, random_cases(3, seed=31))
    project = os.path.join(folder, "unsynced.kelmora")
    run(calc, "project", "--from-batch", os.path.join(folder, "caps.csv"), "-o", project)
    # The sanitizers' leak check cannot run under ptrace.
    options = os.environ.get("ASAN_OPTIONS", "")
    environment = dict(os.environ, ASAN_OPTIONS=(options + ":" if options else "") + "detect_leaks=0")
    result = subprocess.run(["strace", "-qq", "-f", "-o", os.devnull, "-e", "trace=fsync", "-e",
                             "inject=fsync:error=EIO:when=2+2", calc, "project", "--from-batch",
                             batch, "-o", project], capture_output=True, text=True,
                            env=environment)
    assert result.returncode == 1, (result.returncode, result.stderr)
    assert result.stderr == (f"kelmora-calc: {project}: written, but not confirmed on the disk "
                             "(syncing its folder failed: Input/output error)\n"), result.stderr
    with open(project, encoding="utf-8") as file:
        assert len(json.load(file)["caps"]) == 3
    return None


def check_verdicts_and_a_cap_that_cannot_be_built(calc, folder):
    """A project of an earlier version: the default cap, which holds within the depth search's
    tolerance (corner-pile punching 1.009 at its depth), one overlapping its piles, one below its
    governing depth. Every output words the verdict as the sheet does; the overlapping cap is
    listed, not calculated, and no book is made of it."""
    default = {"pile": "round", "form": 3, "grade": "C30", "d": 0.5, "D_ratio": 3.5,
               "c_ratio": 1, "b": 0.6, "h": 0.6, "code": "JGJ 94-94", "R": 2000}
    caps = [{"name": "CT-1", "count": 1, "case": default},
            {"name": "CT-2", "count": 2, "case": dict(default, D_ratio=0.8)},
            {"name": "CT-3", "count": 1, "case": default, "h0": 0.9}]
    project = os.path.join(folder, "earlier.kelmora")
    with open(project, "w", encoding="utf-8") as file:
        json.dump({"format": "kelmora-project", "version": 1, "caps": caps}, file)
    reason = "桩距D/桩尺寸d为0.8，不能小于1：桩距小于桩尺寸时，相邻的桩相互重叠。"
    lines = run(calc, "project", project).stdout.splitlines()
    assert lines[0].endswith("largest utilisation 1.009, holds (within the solver's tolerance)"), lines
    assert lines[1] == f"CT-2 x2: not calculated: {reason}", lines
    assert lines[2].endswith(", fails"), lines
    schedule = os.path.join(folder, "earlier.csv")
    run(calc, "project", project, "--schedule", schedule)
    with open(schedule, encoding="utf-8-sig", newline="") as file:
        verdicts = [row["结论"] for row in csv.DictReader(file)]
    assert verdicts == ["满足（在求解精度内）", f"不予计算：{reason}", "不满足"], verdicts
    book = os.path.join(folder, "earlier.pdf")
    result = run(calc, "project", project, "--book", book, check=False)
    assert result.returncode == 1, result.returncode
    assert result.stderr == (f"kelmora-calc: 计算书册未生成：承台“CT-2”不予计算。{reason}"
                             "请先在工程中修改此承台。\n"), result.stderr
    assert not os.path.exists(book)
    # A batch row of such a cap makes no project.
    batch = os.path.join(folder, "overlapping.csv")
    with open(batch, "w", encoding="utf-8") as file:
        file.write("pile,form,grade,d,D_ratio,c_ratio,b,h,R\nround,3,C30,0.5,0.8,1,0.6,0.6,2000\n")
    result = run(calc, "project", "--from-batch", batch, "-o", os.path.join(folder, "o.kelmora"),
                 check=False)
    assert result.returncode == 1 and f"{batch}:2: {reason}" in result.stderr, result.stderr


def check_schedule_sums(calc, folder):
    """The schedule's CSV read by Python's CSV reader as a spreadsheet reads it: every column of
    numbers holds numbers or nothing, the quantities of all the caps sum to the totals the
    schedule's page prints under its rows, and the bar marks name their grade by its letter."""
    current = {"pile": "square", "grade": "C30", "d": 0.5, "D_ratio": 3, "c_ratio": 1, "b": 0.6,
               "h": 0.6, "edition": "JGJ 94-2008", "R": 2000, "Mx": 0, "My": 0,
               "steel": "HRB400", "a_s": 0.1}
    caps = [{"name": "CT-1", "count": 3, "case": dict(current, form=4, F=6000)},
            {"name": "CT-2", "count": 2, "case": dict(current, form=3, F=4000)},
            {"name": "CT-3", "count": 1, "case": dict(current, form=7, F=9000, Mx=200)},
            {"name": "CT-4", "count": 2, "case": dict(current, form=14, F=16000, steel="HRB500")},
            {"name": "CT-5", "count": 4, "case": {"pile": "round", "form": 3, "grade": "C30",
                                                  "d": 0.5, "D_ratio": 3.5, "c_ratio": 1, "b": 0.6,
                                                  "h": 0.6, "R": 2000}}]
    project = os.path.join(folder, "quantities.kelmora")
    with open(project, "w", encoding="utf-8") as file:
        json.dump({"format": "kelmora-project", "version": 1, "caps": caps}, file)
    schedule = os.path.join(folder, "quantities.csv")
    run(calc, "project", project, "--schedule", schedule)
    with open(schedule, encoding="utf-8-sig", newline="") as file:
        rows = list(csv.DictReader(file))
    assert len(rows) == len(caps), rows
    text = {"承台编号", "桩型", "承台形式", "混凝土", "规范", "x向钢筋", "y向钢筋", "最不利验算",
            "结论", "备注"}
    for row in rows:
        for column, value in row.items():
            if column not in text:
                assert value == "" or float(value) == float(value), (row["承台编号"], column, value)
    number = lambda value: float(value) if value else 0.0
    concrete = sum(number(row["混凝土合计 (m³)"]) for row in rows)
    steel = sum(number(row["钢筋合计 (kg)"]) for row in rows)
    # Each row's figure for all its caps is its count times its figure for one.
    for row in rows:
        for one, every, decimals in (("混凝土量 (m³)", "混凝土合计 (m³)", 3),
                                     ("钢筋量 (kg)", "钢筋合计 (kg)", 1)):
            if row[one]:
                assert row[every] == f"{int(row['数量']) * float(row[one]):.{decimals}f}", row
            else:
                assert row[every] == "", row
    # The legacy cap designs no thickness: no concrete, but its bars weigh.
    assert rows[4]["承台厚h (m)"] == "" and rows[4]["混凝土量 (m³)"] == "", rows[4]
    assert float(rows[4]["钢筋量 (kg)"]) > 0, rows[4]
    marks = [row["x向钢筋"] for row in rows]
    # The file writes the marks alone, their grade in the letter: C HRB400, D HRB500, and B
    # the legacy edition's grade II bars.
    assert re.fullmatch(r"\d+C\d+@\d+", marks[0]), marks
    assert re.fullmatch(r"底边 \d+C\d+@\d+", marks[1]), marks
    assert re.fullmatch(r"\d+D\d+@\d+", marks[3]), marks
    assert re.fullmatch(r"底边 \d+B\d+@\d+", marks[4]), marks

    book = os.path.join(folder, "quantities.pdf")
    run(calc, "project", project, "--book", book)
    page = re.sub(r"\s+", " ", page_text(book, 3))
    assert "承台表" in page, page[:200]
    totals = (f"共 5 种承台，合计 12 个；混凝土 {concrete:.3f} m³（不含 1 种承台：原算法不定承台厚度，"
              f"或不予计算），钢筋 {steel:.1f} kg")
    assert totals in page, (totals, page)
    assert re.search(rf"合计 12 .*{concrete:.3f} {steel:.1f}", page), page


def main():
    calc = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        cases = check_schedule_against_single_cases(calc, folder)
        names = [case["name"] or f"CT-{i + 1}" for i, case in enumerate(cases)]
        check_book(calc, folder, names)
        check_drawing(calc, folder, cases)
        check_refusals(calc, folder)
        skipped = check_unconfirmed_save(calc, folder)
        check_verdicts_and_a_cap_that_cannot_be_built(calc, folder)
        check_schedule_sums(calc, folder)
    print("project: the schedule agrees with every cap alone, the book and the drawing read "
          "back; bad files are refused; a save its folder's sync failed is reported in place "
          + (f"(skipped: {skipped})" if skipped else "but unconfirmed")
          + "; verdicts as the sheet words them, a cap that cannot be built listed and kept out "
          "of the book; the schedule's CSV sums to its printed totals")


if __name__ == "__main__":
    main()
