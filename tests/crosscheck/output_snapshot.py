#!/usr/bin/env python3
"""The output snapshot: what kelmora-calc writes for a fixed table of cases, compared by
SHA-256 with the digests recorded in output_snapshot.sha256. A change that should leave every
output as it was (a refactoring) must leave every digest as it was; the first run that differs
names each case and output that changed.

Each case of snapshot_cases.csv is run for its summary (in Chinese and in English), --json,
--append (the results file), --plan as SVG, DXF and PNG (the PNG's decoded pixels, not its
bytes) and --sheet (the sheet's text as pdftotext reads it, the date masked). The cases
together are run as batches (the legacy nine columns, with --bars, every row with the current
code's columns, --append) and made into a project (--from-batch, then the chosen depths of the
cases that have one) whose summary, schedule, drawing and book text are compared too.

Every output is kept as a text file in the outputs folder (one per case and output), so that
two runs can be compared with diff -r.

Usage: output_snapshot.py KELMORA_CALC PNG_PIXELS [--outputs DIR] [--update] [--jobs N]
--update rewrites output_snapshot.sha256 from this run and lists what changed."""
import argparse
import concurrent.futures
import csv
import datetime
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "snapshot_cases.csv")
DIGESTS = os.path.join(HERE, "output_snapshot.sha256")

# The case table's columns and the option of each.
OPTIONS = {"code": "--code", "pile": "--pile", "form": "--form", "grade": "--grade", "d": "--d",
           "D_ratio": "--D-ratio", "c_ratio": "--c-ratio", "b": "--b", "h": "--h", "R": "--R",
           "F": "--F", "Mx": "--Mx", "My": "--My", "steel": "--steel", "as": "--as",
           "h0": "--h0"}
LEGACY_COLUMNS = ["pile", "form", "grade", "d", "D_ratio", "c_ratio", "b", "h", "R"]
BATCH_COLUMNS = LEGACY_COLUMNS + ["code", "F", "Mx", "My", "steel", "as"]

# One case's outputs: name, the options that ask for it, the file it writes (None: standard
# output only) and whether it runs in English.
CASE_OUTPUTS = [
    ("summary", [], None, False),
    ("summary_en", [], None, True),
    ("json", ["--json"], None, False),
    ("append", ["--append", "results.txt"], "results.txt", False),
    ("svg", ["--plan", "plan.svg"], "plan.svg", False),
    ("dxf", ["--plan", "plan.dxf"], "plan.dxf", False),
    ("png", ["--plan", "plan.png"], "plan.png", False),
    ("sheet", ["--sheet", "sheet.pdf"], "sheet.pdf", False),
]


def environment(english):
    """The same language, time zone and platform on every machine; the rest (sanitizer
    options, library paths) as the test was given it."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "TZ", "QT_QPA_PLATFORM")}
    env.update({"LC_ALL": "C.UTF-8", "TZ": "UTC", "QT_QPA_PLATFORM": "offscreen"})
    if english:
        env["LANGUAGE"] = "en"
    return env


def today_texts():
    """The sheet's and the book's date as they may print it, for today and yesterday (a run
    across midnight): the date is the only thing in them that changes from day to day."""
    now = datetime.datetime.now(datetime.timezone.utc).date()
    texts = []
    for day in (now, now - datetime.timedelta(days=1)):
        texts += [day.isoformat(), f"{day.year}年{day.month}月{day.day}日"]
    return texts


DATES = today_texts()


def mask_dates(text):
    for date in DATES:
        text = text.replace(date.encode(), b"<date>")
    return text


def file_bytes(path):
    """The file's bytes; None when the run wrote none."""
    if not os.path.exists(path):
        return None
    with open(path, "rb") as file:
        return file.read()


def pdf_text(path):
    if not os.path.exists(path):
        return None
    run = subprocess.run(["pdftotext", "-enc", "UTF-8", path, "-"], capture_output=True,
                         check=True)
    return mask_dates(run.stdout)


def record(run, label=None, content=None):
    """What one run gave: its exit status, standard output and error, and the file's bytes
    (or its text, or its pixels' digest) when it writes one."""
    parts = [b"exit %d\n--- stdout\n" % run.returncode, run.stdout, b"\n--- stderr\n", run.stderr]
    if label is not None:
        parts += [b"\n--- " + label.encode() + b"\n",
                  b"(not written)\n" if content is None else content]
    return b"".join(parts)


def case_arguments(case):
    return [f"{OPTIONS[column]}={value}" for column, value in case.items()
            if column != "name" and value != ""]


class Runner:
    def __init__(self, calc, folder):
        self.calc = os.path.abspath(calc)
        self.folder = folder

    def run(self, arguments, cwd, english=False, stdin=None):
        return subprocess.run([self.calc, *arguments], cwd=cwd, env=environment(english),
                              input=stdin, capture_output=True, timeout=600)

    def case(self, case):
        """The outputs of one case, the PNG's pixels still to be decoded (the path in place
        of its record's content)."""
        results = {}
        for name, options, written, english in CASE_OUTPUTS:
            cwd = os.path.join(self.folder, case["name"], name)
            os.makedirs(cwd)
            run = self.run(case_arguments(case) + options, cwd, english)
            path = os.path.join(cwd, written) if written else None
            if path is None:
                results[name] = record(run)
            elif name == "png" and os.path.exists(path):
                results[name] = (run, path)
            elif name == "sheet":
                results[name] = record(run, written + " as text", pdf_text(path))
            else:
                results[name] = record(run, written, file_bytes(path))
        return case["name"], results


def batch_text(cases, columns, name_column=False):
    lines = [",".join((["name"] if name_column else []) + columns)]
    for case in cases:
        lines.append(",".join(([case["name"]] if name_column else [])
                              + [case[column] for column in columns]))
    return ("\n".join(lines) + "\n").encode()


def batch_outputs(runner, cases):
    """The batches of every case without a chosen depth (a batch has no such column): the
    legacy cases in the nine columns alone, with --bars, and with --append; every case with
    the current code's columns."""
    cwd = os.path.join(runner.folder, "batch")
    os.makedirs(cwd)
    rows = [case for case in cases if case["h0"] == ""]
    legacy = batch_text([case for case in rows if case["code"] == ""], LEGACY_COLUMNS)
    every = batch_text(rows, BATCH_COLUMNS)
    results = {
        "legacy": record(runner.run(["batch"], cwd, stdin=legacy)),
        "legacy_bars": record(runner.run(["batch", "--bars"], cwd, stdin=legacy)),
        "all": record(runner.run(["batch"], cwd, stdin=every)),
    }
    run = runner.run(["batch", "-o", "out.csv", "--append", "results.txt"], cwd, stdin=legacy)
    files = [file_bytes(os.path.join(cwd, name)) for name in ("out.csv", "results.txt")]
    results["append"] = record(run, "out.csv, results.txt",
                               b"".join(content or b"(not written)\n" for content in files))
    return results


def project_outputs(runner, cases, accepted):
    """A project of every case the calculator accepts, made from a batch file, each cap named
    after its case, the chosen depths then written into the project file as the desktop
    program saves them."""
    cwd = os.path.join(runner.folder, "project")
    os.makedirs(cwd)
    caps = [case for case in cases if case["name"] in accepted]
    with open(os.path.join(cwd, "caps.csv"), "wb") as file:
        file.write(batch_text(caps, BATCH_COLUMNS, name_column=True))
    made = runner.run(["project", "--from-batch", "caps.csv", "-o", "made.kelmora"], cwd)
    text = file_bytes(os.path.join(cwd, "made.kelmora"))
    results = {"from_batch": record(made, "made.kelmora", text)}
    if text is not None:
        project = json.loads(text)
        depths = {case["name"]: float(case["h0"]) for case in caps if case["h0"] != ""}
        for cap in project["caps"]:
            if cap["name"] in depths:
                cap["h0"] = depths[cap["name"]]
        with open(os.path.join(cwd, "caps.kelmora"), "w", encoding="utf-8") as file:
            json.dump(project, file, ensure_ascii=False, indent=2)

    results["summary"] = record(runner.run(["project", "caps.kelmora"], cwd))
    results["summary_en"] = record(runner.run(["project", "caps.kelmora"], cwd, english=True))
    results["schedule"] = record(runner.run(["project", "caps.kelmora", "--schedule", "-"], cwd))
    run = runner.run(["project", "caps.kelmora", "--dxf", "caps.dxf"], cwd)
    results["dxf"] = record(run, "caps.dxf", file_bytes(os.path.join(cwd, "caps.dxf")))
    run = runner.run(["project", "caps.kelmora", "--book", "caps.pdf"], cwd)
    results["book"] = record(run, "caps.pdf as text", pdf_text(os.path.join(cwd, "caps.pdf")))
    return results


def decode_pngs(png_pixels, pending, pool, jobs):
    """Replaces each PNG's path by its pixels' digest, the files shared among a few
    programs."""
    def decode(part):
        paths = [path for _, _, (_, path) in part]
        if not paths:
            return []
        decoded = subprocess.run([png_pixels, *paths], capture_output=True, text=True,
                                 check=True)
        lines = decoded.stdout.splitlines()
        assert len(lines) == len(paths), decoded.stdout
        return lines

    parts = [pending[i::jobs] for i in range(jobs)]
    for part, lines in zip(parts, pool.map(decode, parts)):
        for (results, name, (run, _)), line in zip(part, lines):
            digest, size, _ = line.split(" ", 2)
            results[name] = record(run, "plan.png pixels", f"{size} {digest}\n".encode())


def read_cases():
    with open(CASES, newline="", encoding="utf-8") as file:
        cases = list(csv.DictReader(file))
    names = [case["name"] for case in cases]
    duplicates = sorted({name for name in names if names.count(name) > 1})
    if duplicates:
        sys.exit(f"{CASES}: cases named twice: {', '.join(duplicates)}")
    return cases


def run_all(calc, png_pixels, folder, jobs):
    """Every output of every case, as {"case/output": record}, in the table's order."""
    cases = read_cases()
    runner = Runner(calc, folder)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        per_case = dict(pool.map(runner.case, cases))
        pending = [(results, name, value) for results in per_case.values()
                   for name, value in results.items() if isinstance(value, tuple)]
        decode_pngs(png_pixels, pending, pool, jobs)
    # A project holds the caps a single run accepts.
    accepted = {name for name, results in per_case.items()
                if results["summary"].startswith(b"exit 0\n")}
    per_case["batch"] = batch_outputs(runner, cases)
    per_case["project"] = project_outputs(runner, cases, accepted)
    return {f"{case}/{name}": content for case, results in per_case.items()
            for name, content in results.items()}


def read_digests():
    digests = {}
    if os.path.exists(DIGESTS):
        with open(DIGESTS, encoding="utf-8") as file:
            for line in file:
                if line.strip() and not line.startswith("#"):
                    digest, key = line.rstrip("\n").split("  ", 1)
                    digests[key] = digest
    return digests


def write_digests(digests):
    with open(DIGESTS, "w", encoding="utf-8") as file:
        file.write("# SHA-256 of each output of tests/crosscheck/output_snapshot.py; rewritten by\n"
                   "# scripts/update-output-snapshot.sh, only for a change meant to alter them.\n")
        for key, digest in digests.items():
            file.write(f"{digest}  {key}\n")


def keep_outputs(outputs, folder):
    shutil.rmtree(folder, ignore_errors=True)
    for key, content in outputs.items():
        path = os.path.join(folder, key + ".txt")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(content)


def compare(recorded, digests):
    """The differences: {(what, output): [case, ...]}, what being "differ", "new" (no digest
    recorded) or "gone" (recorded, no longer written); the batch's and the project's outputs
    each under its own name."""
    groups = {}

    def note(what, key):
        case, output = key.split("/", 1)
        if case in ("batch", "project"):
            case, output = "", key
        groups.setdefault((what, output), []).append(case)

    for key, digest in digests.items():
        if key not in recorded:
            note("new", key)
        elif recorded[key] != digest:
            note("differ", key)
    for key in recorded:
        if key not in digests:
            note("gone", key)
    return groups


def describe(groups, limit=6):
    """One line per output and kind of difference, naming the first cases."""
    words = {"differ": "differs", "new": "new, no digest recorded",
             "gone": "recorded, no longer written"}
    lines = []
    for (what, output), cases in groups.items():
        named = [case for case in cases if case]
        line = f"  {output}: {words[what]}"
        if named:
            more = f" and {len(named) - limit} more" if len(named) > limit else ""
            line += f" for {len(named)} case(s): {', '.join(named[:limit])}{more}"
        lines.append(line)
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("calc")
    parser.add_argument("png_pixels")
    parser.add_argument("--outputs", help="folder to keep every output in (replaced)")
    parser.add_argument("--update", action="store_true")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("KELMORA_JOBS", "4")))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        outputs = run_all(args.calc, args.png_pixels, folder, max(1, args.jobs))
    digests = {key: hashlib.sha256(content).hexdigest() for key, content in outputs.items()}
    if args.outputs:
        keep_outputs(outputs, args.outputs)
    groups = compare(read_digests(), digests)
    changed = sum(len(cases) for cases in groups.values())
    kept = f" (every output is in {args.outputs})" if args.outputs else ""
    if args.update:
        write_digests(digests)
        print(f"{len(digests)} digests written to {DIGESTS}; {changed} changed{kept}")
        print("\n".join(describe(groups)))
        return 0
    if groups:
        print(f"{changed} of {len(digests)} outputs differ from the snapshot{kept}:")
        print("\n".join(describe(groups)))
        print("Compare with a run of the last good build (--outputs DIR on both, diff -r); "
              "when the change is meant, run scripts/update-output-snapshot.sh and say in the "
              "commit message which outputs changed and why.")
        return 1
    print(f"all {len(digests)} outputs as recorded")
    return 0


if __name__ == "__main__":
    sys.exit(main())
