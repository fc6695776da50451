#!/usr/bin/env python3
"""The project's outputs (the calculation book, the drawing, the schedule) written by the
built calculator while the disk fails under it. Every run that exits 0 has written the whole
file; every other exits 1 with the file's name and the system's reason, and leaves the old
file as it was and no temporary file beside it.

Usage: output_faults_test.py KELMORA_CALC inject      every write(2) of the file failing in
                                                     turn (ENOSPC, EIO), and its fsync
       output_faults_test.py KELMORA_CALC full-disk   the outputs onto a small full tmpfs
The first needs strace, the second root and a private mount namespace (CI runs as root);
without them the test reports itself skipped (exit status 77)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from small_disk import SKIPPED, on_small_disk

OLD = b"yesterday's output\n"
# The outputs of `project P OPTION FILE`, each small enough to be written many times.
OUTPUTS = [("book", "--book", "book.pdf"), ("drawing", "--dxf", "plan.dxf"),
           ("schedule", "--schedule", "caps.csv")]
CSV_HEADER = "name,pile,form,grade,d,D_ratio,c_ratio,b,h,R\n"


def make_project(calc, folder, caps):
    rows = "".join(f"CT-{i + 1},{'round' if i % 2 else 'square'},{(4, 5, 9, 16)[i % 4]},C30,"
                   f"0.5,3.5,1,0.6,0.7,{1500 + 97 * i}\n" for i in range(caps))
    source = os.path.join(folder, "rows.csv")
    with open(source, "w") as out:
        out.write(CSV_HEADER + rows)
    project = os.path.join(folder, "site.kelmora")
    subprocess.run([calc, "project", "--from-batch", source, "-o", project], check=True)
    os.remove(source)
    return project


def untraced_leaks():
    """The sanitizers' options with the leak check off: it cannot run under ptrace."""
    options = os.environ.get("ASAN_OPTIONS", "")
    return (options + ":" if options else "") + "detect_leaks=0"


def comparable(data):
    """A file's bytes without what changes from run to run: the PDF's time of creation."""
    return re.sub(rb"/CreationDate \(D:[0-9]+Z\)", b"", data)


def leftovers(folder, names):
    return sorted(set(os.listdir(folder)) - set(names))


def file_writes(calc, project, option, path):
    """Which of one run's write(2) calls in its main thread (counted as strace counts them for
    "when=") go to files (the output and the temporary files it is made with): all of them,
    but for the sanitizers' own writes to pipes in an instrumented build."""
    trace = path + ".trace"
    subprocess.run(["strace", "-qq", "-f", "-y", "-o", trace, "-e", "trace=write", calc,
                    "project", project, option, path], check=True,
                   env=dict(os.environ, ASAN_OPTIONS=untraced_leaks()))
    with open(trace) as lines:
        calls = [line.split(None, 1) for line in lines if " write(" in line]
    os.remove(trace)
    main = calls[0][0]
    ours = [call for pid, call in calls if pid == main]
    return [n + 1 for n, call in enumerate(ours) if "<pipe:" not in call.split(",")[0]]


def injected(calc, project, option, path, fault):
    with open(path, "wb") as out:
        out.write(OLD)
    return subprocess.run(["strace", "-qq", "-f", "-o", os.devnull, "-e", "trace=write,fsync",
                           "-e", f"inject={fault}", calc, "project", project, option, path],
                          capture_output=True, env=dict(os.environ, ASAN_OPTIONS=untraced_leaks()))


def check_refused(run, path, reason, what):
    assert run.returncode == 1, (what, run.returncode, run.stderr)
    message = run.stderr.decode()
    assert os.path.basename(path) in message and reason in message, (what, message)
    with open(path, "rb") as kept:
        assert kept.read() == OLD, what


def inject(calc, folder):
    if shutil.which("strace") is None:
        print("inject: skipped, needs strace")
        return SKIPPED
    project = make_project(calc, folder, 12)
    probe = subprocess.run(["strace", "-qq", "-o", os.devnull, "true"], capture_output=True)
    if probe.returncode != 0:
        print("inject: skipped, strace cannot trace here")
        return SKIPPED
    names = ["site.kelmora"]
    for name, option, file in OUTPUTS:
        path = os.path.join(folder, file)
        names.append(file)
        subprocess.run([calc, "project", project, option, path], check=True)
        with open(path, "rb") as whole:
            expected = comparable(whole.read())
        writes = file_writes(calc, project, option, path)
        assert writes, name
        # Each write failing in turn, then the file's flush to the disk.
        faults = [(f"write:error=ENOSPC:when={n}", "No space left on device") for n in writes]
        faults += [(f"write:error=EIO:when={writes[-1]}", "Input/output error"),
                   ("fsync:error=EIO:when=1", "Input/output error")]
        for fault, reason in faults:
            run = injected(calc, project, option, path, fault)
            check_refused(run, path, reason, (name, fault))
            assert leftovers(folder, names) == [], (name, fault, leftovers(folder, names))
        # Without a fault the same run writes the whole file again.
        run = injected(calc, project, option, path, "fsync:error=EIO:when=1000")
        assert run.returncode == 0, (name, run.stderr)
        with open(path, "rb") as whole:
            assert comparable(whole.read()) == expected, name
        print(f"inject: the {name} refused whole at each of its {len(writes)} writes and its fsync")
    return 0


def full_disk_inside(calc, disk):
    """Inside the mount namespace: each output onto the tmpfs at disk, nearly full."""
    project = make_project(calc, disk, 60)
    filler = os.path.join(disk, "filler")
    for name, option, file in OUTPUTS:
        path = os.path.join(disk, file)
        if os.path.exists(filler):
            os.remove(filler)
        with open(path, "wb") as out:
            out.write(OLD)
        # A page left: less than any of the new files takes.
        disk_status = os.statvfs(disk)
        with open(filler, "wb") as out:
            out.write(b"x" * max(0, disk_status.f_bavail * disk_status.f_frsize - 4096))
        run = subprocess.run([calc, "project", project, option, path], capture_output=True)
        check_refused(run, path, "No space left on device", name)
        assert leftovers(disk, ["site.kelmora", "filler", file]) == [], (name, os.listdir(disk))
        os.remove(path)
        print(f"full disk: the {name} that did not fit was refused, the old file kept")


def full_disk(calc, folder):
    return on_small_disk(__file__, calc, folder, "2m")


def main():
    calc, test, *rest = sys.argv[1:]
    calc = os.path.abspath(calc)
    if test == "full-disk-inside":
        full_disk_inside(calc, rest[0])
        return 0
    folder = tempfile.mkdtemp(prefix="kelmora-faults-")
    try:
        if test == "inject":
            return inject(calc, folder)
        if test == "full-disk":
            return full_disk(calc, folder)
        raise SystemExit(f"unknown test {test}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
