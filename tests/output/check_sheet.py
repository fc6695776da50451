"""Reads the calculation sheets and the plan PDFs back with poppler's pdftotext and pdffonts:
the CJK font is embedded, the sheet's inputs, depths, capacities, utilisations and areas are
those an independent model of the engine gives for its case, and the plan keeps its texts."""
import re
import subprocess
import sys

from samples import GRADE_NAMES, Failures, installed_locale, plan_texts, written_samples  # also puts the model on the path
import independent_model as model

# Known case from the hand-checked defaults with square piles and form 4 (the governing depth
# is column punching); the model must agree with it before it judges the other sheets.
KNOWN_SQUARE_4 = ("0.871", "1.047", "0.643", "1.047", "7873.6", "7873.6")


def sheet_text(path):
    text = subprocess.run(["pdftotext", "-layout", "-enc", "UTF-8", path, "-"], check=True,
                          capture_output=True, text=True).stdout
    return re.sub(r"\s+", " ", text)


def check_fonts(path, name, failures):
    listing = subprocess.run(["pdffonts", path], check=True, capture_output=True, text=True).stdout
    fonts = listing.splitlines()[2:]
    failures.check(any("WenQuanYi" in line for line in fonts), "%s: no WenQuanYi font in %s" % (name, fonts))
    for line in fonts:
        # columns: name, type, encoding, emb, sub, uni, object id, generation
        failures.check(line.split()[-5] == "yes", "%s: font not embedded: %s" % (name, line))


def expected_lines(case, h0_selected):
    kind, n, d = case["kind"], case["form"], case["d"]
    grade = GRADE_NAMES[case["grade"]]
    corner, column, shear, governing, _, _ = model.calculate(
        kind, n, grade, d, case["spacingRatio"], case["edgeRatio"], case["b"], case["h"], case["R"])
    h0 = h0_selected if h0_selected else governing
    a = d * 0.8 if kind == "round" else d
    D, c = d * case["spacingRatio"], case["edgeRatio"] * d
    ft, fc = model.GRADES[grade]
    args = (n, a, case["b"], case["h"], c, D, h0)
    capacities = (model.corner_capacity(*args, ft), model.column_capacity(*args, ft), model.shear_capacity(*args, fc))
    asx, asy = model.cap_steel(case["R"], n, case["b"], case["h"], D, h0)
    names = ("角桩冲切", "整体冲切", "剪切")
    lines = ["桩承台计算书", "日期：2026-05-04", "混凝土：%s" % grade,
             "角桩冲切所需 h0 = %.3f m" % corner, "整体冲切所需 h0 = %.3f m" % column,
             "剪切所需 h0 = %.3f m" % shear, "选用 h0 = %.3f m" % h0,
             "控制高度 h0 = %.3f m（%s）" % (governing, names[(corner, column, shear).index(governing)]),
             "Asx = %.1f mm²" % asx, "Asy = %.1f mm²" % asy, "JGJ 94-94", "II 级钢筋", "小于 3%"]
    for name, capacity, required in zip(names, capacities, (corner, column, shear)):
        utilisation = case["R"] / capacity
        # Above 1.0 a check still holds at or above its own depth: the depth search stops
        # within 3 % of R and cuts to millimetres.
        verdict = "满足" if utilisation <= 1.0 else "满足（在求解精度内）" if h0 >= required else "不满足"
        lines.append("%s %.1f kN %g kN %.3f %s" % (name, capacity, case["R"], utilisation, verdict))
    if n == 3:
        lines += ["底边钢筋", "腰边钢筋"]
    return lines, (corner, column, shear, governing, asx, asy)


def check_sheet(folder, entry, failures):
    name, case = entry["file"], entry["case"]
    path = folder + "/" + name
    check_fonts(path, name, failures)
    text = sheet_text(path)
    selected = entry["h0Selected"] if "_h0_" in name else None
    lines, results = expected_lines(case, selected)
    if case["kind"] == "square" and case["form"] == 4 and not selected:
        got = tuple("%.3f" % v for v in results[:4]) + tuple("%.1f" % v for v in results[4:])
        failures.check(got == KNOWN_SQUARE_4, "the model gives %s for the known case" % (got,))
    for line in lines:
        failures.check(line in text, "%s: no line %r in\n%s" % (name, line, text))
    check_bar_lines(text, entry, failures)
    failures.check(re.search(r"程序：承台计算 \d+\.\d+\.\d+", text) is not None, "%s: no program version" % name)
    # The plan is drawn to a scale of the series 1:20, 1:25, 1:50, 1:100 …, which its heading states.
    scale = re.search(r"二、承台平面图 1:(\d+)（尺寸单位：mm）", text)
    failures.check(scale is not None and re.fullmatch(r"(1|2|25|5)0*", scale.group(1)) is not None
                   and int(scale.group(1)) >= 20,
                   "%s: the plan's heading states no scale of the series" % name)
    if case["kind"] == "round" and case["form"] == 3 and scale:
        # 2.9 m × 2.5 m: too tall for the frame at 1:25, 50 mm high at 1:50.
        failures.check(scale.group(1) == "50", "%s: the default plan at 1:%s" % (name, scale.group(1)))


def check_bar_lines(text, entry, failures):
    """Every sheet lists the bars the engine chose for each group, with their areas; its plan
    shows them, labelled as in the drawings, only when asked to."""
    for group in entry["bars"]:
        if group["chosen"]:
            # The sheet's lines name the mark with its grade after it, "21B22@130（II级）"; the
            # plan's label is the mark alone.
            label = re.search(re.escape(group["text"]) + "(?!（)", text) is not None
            failures.check(label == entry["planBars"],
                           "%s: the plan's bar label %s drawn: %s" % (entry["file"], group["text"], not entry["planBars"]))
        if group["chosen"]:
            # A long line (the top bars' reason, the grade after the mark) wraps on the page;
            # pdftotext then puts a space where the line broke, so spaces do not count here.
            line = "选用 %s，实配 As = %.1f mm²" % (group["display"], group["provided"])
            failures.check(line.replace(" ", "") in text.replace(" ", ""),
                           "%s: no bars %r in\n%s" % (entry["file"], line, text))
        if group["minimum"] > 0:
            line = "最小 As = %.1f mm²" % group["minimum"]
            failures.check(line in text, "%s: no minimum %r" % (entry["file"], line))


def term_text(symbol, value, unit=None):
    """An intermediate value as the sheet writes it: forces and moments to 0.1, areas to
    0.1 mm², lengths to the millimetre, strengths as they are, ratios to four significant
    digits."""
    if unit in ("kN", "kN·m"):
        return "%s = %.1f %s" % (symbol, value, unit)
    if unit == "mm2":
        return "%s = %.1f mm²" % (symbol, value)
    if unit == "m":
        return "%s = %.3f m" % (symbol, value)
    if unit == "kN/m2":
        return "%s = %g kN/m²" % (symbol, value)
    if unit == "":
        return "%s = %.4g" % (symbol, value)
    if symbol in ("F", "Fl", "Nl", "V"):
        return "%s = %.1f kN" % (symbol, value)
    if symbol == "ft":
        return "ft = %g kN/m²" % value
    if symbol == "θ":
        return "θ = %g°" % value
    if symbol[0] in "ach" or symbol == "b0":
        return "%s = %.3f m" % (symbol, value)
    return "%s = %.4g" % (symbol, value)


# The worked example of the current code as published: F = 4050 kN on nine square piles
# 400 mm at 1.2 m under a 500 mm column, C25, h0 = 1.0 m: Fl = 3600 kN, a0 = 0.75 m,
# β0 = 0.884, βhp = 0.975, column punching capacity 5474 kN.
PUBLISHED_NINE_PILES = ("Fl = 3600.0 kN", "a0x = 0.750 m", "a0y = 0.750 m", "β0x = 0.884", "βhp = 0.975")


def check_current_code_sheet(folder, entry, failures):
    """The sheet of a JGJ 94-2008 case: each check with its clause, force, capacity and
    utilisation as the engine gave them, what governs it, every intermediate value, each
    pile's reaction, the depths and the thickness; the worked example as published."""
    name = entry["file"]
    check_fonts(folder + "/" + name, name, failures)
    text = sheet_text(folder + "/" + name)
    expected = ["规范：《建筑桩基技术规范》JGJ 94-2008", "承台厚度 h = %.3f m" % entry["thickness"],
                "选用 h0 = %.3f m" % entry["h0Selected"]]
    for check in entry["checks"]:
        if not check["required"]:
            expected += ["%s（%s） — — — 不需验算" % (check["name"], check["clause"]), check["detail"]]
            continue
        verdict = "满足" if check["utilisation"] <= 1.0 else "不满足"
        unit = check.get("unit", "kN")
        numbers = "%.1f %s %.1f %s %.3f %s" % (check["capacity"], unit, check["demand"], unit, check["utilisation"], verdict)
        # A name longer than four characters (the deep-beam checks') has its clause on a
        # second line of its own.
        row = ("%s %s （%s）" if len(check["name"]) > 4 else "%s（%s） %s") % (
            (check["name"], numbers, check["clause"]) if len(check["name"]) > 4 else (check["name"], check["clause"], numbers))
        expected += [row, "%s所需 h0 = %.3f m" % (check["name"], check["h0Required"]), "控制：" + check["detail"]]
        units = check.get("units", {})
        expected += [term_text(symbol, value, units.get(symbol)) for symbol, value in check["terms"].items()]
    expected += ["N%d = %.1f kN" % (i + 1, r) for i, r in enumerate(entry["reactions"])]
    if any(check["name"].startswith("深受弯构件") and check["required"] for check in entry["checks"]):
        expected += ["水平分布钢筋（GB 50010 G.0.10、G.0.12）", "竖向分布钢筋（GB 50010 G.0.10、G.0.12）"]
    if any(r < 0 for r in entry["reactions"]):
        expected += ["受拉桩使柱边截面承台顶面受拉", "顶部 x 向钢筋（受拉桩）"]
    for line in expected:
        failures.check(line in text, "%s: no line %r in\n%s" % (name, line, text))
    check_bar_lines(text, entry, failures)
    if entry["case"]["form"] == 9 and entry["case"]["F"] == 4050:
        for line in PUBLISHED_NINE_PILES:
            failures.check(line in text, "%s: the worked example's %r is not on the sheet" % (name, line))
        capacity = re.search(r"整体冲切（5\.9\.7） (\d+\.\d) kN", text)
        failures.check(capacity is not None and abs(float(capacity.group(1)) - 5474) < 0.5,
                       "%s: column punching capacity %s, published 5474 kN" % (name, capacity and capacity.group(1)))


def check_same_in_a_comma_locale(write_samples, folder, sheets, failures):
    """A decimal comma in the user's locale must not reach the sheet's numbers."""
    if not installed_locale("de_DE.UTF-8"):
        print("de_DE.UTF-8 is not installed: the comma-locale check is left out")
        return
    with written_samples(write_samples, "de_DE.UTF-8") as (german, _):
        for name in sheets:
            failures.check(sheet_text(folder + "/" + name) == sheet_text(german + "/" + name),
                           "%s reads differently in de_DE.UTF-8" % name)


def check_plan_pdf(folder, entry, failures):
    """The plan's PDF embeds its font and carries its three texts as text."""
    name = entry["file"]
    check_fonts(folder + "/" + name, name, failures)
    text = sheet_text(folder + "/" + name).replace(" ", "")
    for line in plan_texts(entry["case"], entry.get("bars", ())):
        failures.check(line.replace(" ", "") in text, "%s: no text %r in %s" % (name, line, text))


def page_count(path):
    info = subprocess.run(["pdfinfo", path], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def check_pages(folder, entry, failures):
    """Every page of a sheet has the title block, with the program, the date and blank lines
    to sign on, and its number of how many at its foot, once."""
    name = entry["file"]
    path = folder + "/" + name
    pages = page_count(path)
    for page in range(1, pages + 1):
        text = subprocess.run(["pdftotext", "-layout", "-enc", "UTF-8", "-f", str(page), "-l", str(page),
                               path, "-"], check=True, capture_output=True, text=True).stdout
        lines = [line for line in text.splitlines() if line.strip()]
        head = re.sub(r"\s+", " ", " ".join(lines[:2]))
        for field in ("工程名称：", "子项/编号：", "承台：", "数量：", "设计：", "校对：", "审核：",
                      "日期：2026-05-04"):
            failures.check(field in head, "%s page %d: no %r in its title block %r" % (name, page, field, head))
        failures.check(re.search(r"程序：承台计算 \d+\.\d+\.\d+", head) is not None,
                       "%s page %d: the title block names no program version" % (name, page))
        # pdftotext -layout drops the spaces between the Chinese and the figures.
        failures.check(lines[-1].replace(" ", "") == "第%d页共%d页" % (page, pages),
                       "%s page %d: its foot reads %r" % (name, page, lines[-1]))


def main(write_samples):
    failures = Failures()
    with written_samples(write_samples, "C.UTF-8") as (folder, manifest):
        sheets = [entry for entry in manifest if entry["file"].startswith("sheet_")]
        for entry in sheets:
            if entry["case"].get("code") == "JGJ 94-2008":
                check_current_code_sheet(folder, entry, failures)
            else:
                check_sheet(folder, entry, failures)
            check_pages(folder, entry, failures)
        plans = [entry for entry in manifest if entry["file"].startswith(("plan_", "bars_")) and entry["file"].endswith(".pdf")]
        for entry in plans:
            check_plan_pdf(folder, entry, failures)
        check_same_in_a_comma_locale(write_samples, folder, [e["file"] for e in sheets], failures)
    return failures.close(len(sheets) + len(plans))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
