"""Runs write_samples into a temporary folder and yields the manifest's entries."""
import contextlib
import json
import locale as locale_module
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "crosscheck"))

GRADE_NAMES = ("C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60")


@contextlib.contextmanager
def written_samples(write_samples, locale=None):
    """The folder with the files and the manifest's list of {file, case, ...} entries;
    written in the given locale (LC_ALL) or the test's own."""
    environment = dict(os.environ)
    if locale:
        environment["LC_ALL"] = locale
    with tempfile.TemporaryDirectory(prefix="kelmora-output-") as folder:
        subprocess.run([write_samples, folder], check=True, env=environment)
        with open(os.path.join(folder, "manifest.json"), encoding="utf-8") as manifest:
            yield folder, json.load(manifest)


def installed_locale(name):
    """True when the C library knows the locale, e.g. "de_DE.UTF-8"."""
    previous = locale_module.setlocale(locale_module.LC_NUMERIC)
    try:
        locale_module.setlocale(locale_module.LC_NUMERIC, name)
    except locale_module.Error:
        return False
    locale_module.setlocale(locale_module.LC_NUMERIC, previous)
    return True


def g(value):
    """printf's %g, as the plan writes its numbers."""
    return "%g" % value


# The letters of the bar grades in plain ASCII, A HPB300, B HRB335, C HRB400, D HRB500, and the
# legacy formulas' grade II bars (of HRB335's class).
GRADE_LETTERS = {"HPB300": "A", "HRB335": "B", "HRB400": "C", "HRB500": "D"}


def plan_texts(case, bars=()):
    """The plan's three texts: pile label, column label, legend; a plan with bars says in its
    legend what the letter of their marks stands for."""
    d, D_ratio, c_ratio = case["d"], case["spacingRatio"], case["edgeRatio"]
    if case.get("code") == "JGJ 94-2008":
        load = "柱底竖向力设计值为%skN, Mx=%skN·m, My=%skN·m" % (g(case["F"]), g(case["Mx"]), g(case["My"]))
    else:
        load = "单桩承载力设计值为%skN" % g(case["R"])
    size = "桩边长" if case["kind"] == "square" else "桩径"
    legend = ("%s, 混凝土为%s,%sd=%sm, 桩距D为%sd=%sm, 桩心至承台边c为%sd=%sm"
              % (load, GRADE_NAMES[case["grade"]], size, g(d), g(D_ratio), g(D_ratio * d),
                 g(c_ratio), g(c_ratio * d)))
    if any(group["chosen"] for group in bars):
        if case.get("code") == "JGJ 94-2008":
            legend += ", 钢筋%s为%s" % (GRADE_LETTERS[case["steel"]], case["steel"])
        else:
            legend += ", 钢筋B为II级"
    return ["d=%sm" % g(d), "bxh=%smx%sm" % (g(case["b"]), g(case["h"])), legend]


class Failures:
    """Collects failed checks so that one run reports all of them."""

    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        if not condition:
            self.messages.append(message)

    def close(self, checked):
        for message in self.messages:
            print("FAIL:", message)
        if checked == 0:
            print("FAIL: nothing was checked")
            return 1
        print("%d files checked, %d failures" % (checked, len(self.messages)))
        return 1 if self.messages else 0
