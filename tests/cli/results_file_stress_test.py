#!/usr/bin/env python3
"""The results file under attack from outside, through the built calculator: many appenders
at once on one new file, appenders killed at random moments, and a disk that fills up. After
each, the file must hold the header once at its start and then whole rows only, each saved
row exactly once; no run may report a row as saved that is not there.

Usage: results_file_stress_test.py KELMORA_CALC concurrent [WORKERS APPENDS BATCH_ROWS]
       results_file_stress_test.py KELMORA_CALC race
       results_file_stress_test.py KELMORA_CALC kill [TRIALS]
       results_file_stress_test.py KELMORA_CALC interrupt [TRIALS]
       results_file_stress_test.py KELMORA_CALC full-disk
The race test holds one appender back before it locks the file it has just created, with
strace's fault injection; without strace it reports itself skipped (exit status 77). The
full-disk test mounts a small tmpfs in a mount namespace of its own, which needs root (CI
runs as root); elsewhere it is skipped too."""
import os
import random
import re
import signal
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from small_disk import SKIPPED, on_small_disk

# The default round-pile case with R [kN] from these ranges prints rows of one width: the
# singles' R in [1000, 5000), the batches' in [5000, 9000).
SINGLE_R, BATCH_R = 1000, 5000
CSV_HEADER = "pile,form,grade,d,D_ratio,c_ratio,b,h,R\n"


def calc_run(calc, *arguments, stdin=None):
    return subprocess.run([calc, *arguments], input=stdin, capture_output=True)


class Layout:
    """The header and the row shape, from a reference run in a folder of their own."""

    def __init__(self, calc, folder):
        path = os.path.join(folder, "reference.rst")
        run = calc_run(calc, "--append", path, "--R", str(SINGLE_R))
        assert run.returncode == 0, run.stderr
        data = open(path, "rb").read()
        os.remove(path)
        lines = data.split(b"\r\n")
        assert len(lines) == 14 and lines[-1] == b"", data
        self.header = b"\r\n".join(lines[:12]) + b"\r\n"
        row = lines[12]
        # 圆桩 and a space, " 3", 桩 (9 bytes), then R in %9.0f.
        assert int(row[9:18]) == SINGLE_R, row
        self.prefix, self.width = row[:9], len(row)
        self.number = re.compile(rb"^( +-?[0-9]+(\.[0-9]+)?)+$")

    def row_force(self, line):
        """R of a whole row, or None for anything else."""
        if len(line) != self.width or not line.startswith(self.prefix):
            return None
        numbers = line[9:].replace(b"C30", b" 30")
        return int(line[9:18]) if self.number.match(numbers) else None

    def check(self, data, allow_empty=False):
        """The forces of the rows of a results file; raises on a file without its header at
        the start or with anything but whole rows after it."""
        if allow_empty and data == b"":
            return []
        assert data.startswith(self.header), f"no header at the start: {data[:80]!r}"
        body = data[len(self.header):]
        assert body == b"" or body.endswith(b"\r\n"), f"torn last row: {body[-120:]!r}"
        forces = []
        for line in body.split(b"\r\n")[:-1]:
            force = self.row_force(line)
            assert force is not None, f"not a whole row: {line!r}"
            forces.append(force)
        return forces


def batch_input(first_r, rows):
    return (CSV_HEADER + "".join(f"round,3,C30,0.5,3.5,1,0.6,0.6,{first_r + i}\n"
                                 for i in range(rows))).encode()


# The attack is about rows kept, not about how long a busy file is waited for: a slow disk
# (each row is synced) or a sanitizer build on two cores can hold the queue past the default.
PATIENT = ("--wait", "300")


def concurrent(calc, folder, workers, appends, batch_rows):
    """workers processes append appends rows one by one and workers batches append
    batch_rows rows each, all at once on one new file."""
    layout = Layout(calc, folder)
    path = os.path.join(folder, "results.rst")
    start = threading.Barrier(2 * workers)
    failures = []

    def singles(worker):
        start.wait()
        for i in range(appends):
            force = SINGLE_R + worker * appends + i
            run = calc_run(calc, "--append", path, "--R", str(force), *PATIENT)
            if run.returncode != 0:
                failures.append(f"R {force}: {run.stderr.decode(errors='replace')}")

    def batch(worker):
        first = BATCH_R + worker * batch_rows
        data = batch_input(first, batch_rows)
        start.wait()
        run = calc_run(calc, "batch", "--append", path, "-o", os.devnull, *PATIENT, stdin=data)
        if run.returncode != 0:
            failures.append(f"batch from R {first}: {run.stderr.decode(errors='replace')}")

    threads = [threading.Thread(target=singles, args=(w,)) for w in range(workers)]
    threads += [threading.Thread(target=batch, args=(w,)) for w in range(workers)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert not failures, f"{len(failures)} runs failed, the first: {failures[0]}"
    forces = layout.check(open(path, "rb").read())
    expected = sorted([SINGLE_R + i for i in range(workers * appends)]
                      + [BATCH_R + i for i in range(workers * batch_rows)])
    assert sorted(forces) == expected, (
        f"{len(forces)} rows for {len(expected)} saved; missing "
        f"{sorted(set(expected) - set(forces))[:10]}, twice "
        f"{sorted(f for f in set(forces) if forces.count(f) > 1)[:10]}")
    # A batch holds the file while it appends: its rows stay together and in order.
    for worker in range(workers):
        first = BATCH_R + worker * batch_rows
        at = forces.index(first)
        assert forces[at:at + batch_rows] == list(range(first, first + batch_rows)), first
    print(f"concurrent: {len(forces)} rows from {workers * appends} appends and {workers} "
          f"batches of {batch_rows}, each once, whole, under one header")


def untraced_leaks():
    """The sanitizers' options with the leak check off: it cannot run under ptrace."""
    options = os.environ.get("ASAN_OPTIONS", "")
    return (options + ":" if options else "") + "detect_leaks=0"


def race(calc, folder):
    """Two appends on a new file, the first held back for a second between creating the file
    and taking its lock, the second run meanwhile: neither may empty the other's row."""
    if shutil.which("strace") is None:
        print("race: skipped, needs strace")
        return SKIPPED
    layout = Layout(calc, folder)
    path = os.path.join(folder, "results.rst")
    first = subprocess.Popen(["strace", "-qq", "-f", "-o", os.devnull, "-e", "trace=flock",
                              "-e", "inject=flock:delay_enter=1000000", calc, "--append", path,
                              "--R", "1111"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             env=dict(os.environ, ASAN_OPTIONS=untraced_leaks()))
    time.sleep(0.3)
    second = calc_run(calc, "--append", path, "--R", "2222")
    first_err = first.communicate()[1]
    if first.returncode != 0 and b"ptrace" in first_err:
        print("race: skipped, strace cannot trace here")
        return SKIPPED
    assert first.returncode == 0 and second.returncode == 0, (first_err, second.stderr)
    forces = layout.check(open(path, "rb").read())
    assert sorted(forces) == [1111, 2222], forces
    print(f"race: both rows saved under one header, in the order {forces}")
    return 0


def append_lifetime(calc, folder):
    """The median time of one append to a new file [s], to spread the kills over."""
    path = os.path.join(folder, "timing.rst")
    times = []
    for _ in range(7):
        if os.path.exists(path):
            os.remove(path)
        begin = time.monotonic()
        calc_run(calc, "--append", path)
        times.append(time.monotonic() - begin)
    os.remove(path)
    return sorted(times)[len(times) // 2]


def kill(calc, folder, trials):
    """Appends killed with SIGKILL at random moments, mostly on a new file; after each, the
    file is missing, empty or whole, and the next append saves its row under the header."""
    layout = Layout(calc, folder)
    lifetime = append_lifetime(calc, folder)
    path = os.path.join(folder, "results.rst")
    rng = random.Random(20261218)
    saved = set()
    killed_early = 0
    for trial in range(trials):
        if trial % 4 != 3 and os.path.exists(path):
            os.remove(path)
            saved.clear()
        victim_r = SINGLE_R + 2 * trial
        if trial % 8 == 5:
            victim = subprocess.Popen([calc, "batch", "--append", path, "-o", os.devnull],
                                      stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
            victim.stdin.write(batch_input(BATCH_R, 400))
            victim.stdin.close()
        else:
            victim = subprocess.Popen([calc, "--append", path, "--R", str(victim_r)],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, 1.5 * lifetime))
        victim.kill()
        killed_early += victim.wait() == -9
        if os.path.exists(path):
            layout.check(open(path, "rb").read(), allow_empty=True)
        follower_r = victim_r + 1
        run = calc_run(calc, "--append", path, "--R", str(follower_r))
        assert run.returncode == 0, run.stderr
        forces = layout.check(open(path, "rb").read())
        assert forces[-1] == follower_r, f"trial {trial}: the last row is R {forces[-1]}"
        assert saved.issubset(forces), f"trial {trial}: saved rows lost"
        saved.update([follower_r])
    print(f"kill: {trials} appends killed at random within {1.5 * lifetime * 1000:.0f} ms "
          f"({killed_early} of them still running); no file without its header, no torn row")


def interrupt(calc, folder, trials):
    """Batches with -o stopped by SIGINT (Ctrl+C) or SIGTERM at random moments: the output
    file is the old one or the whole new one, never a part, and no temporary file stays."""
    source = os.path.join(folder, "in.csv")
    with open(source, "wb") as out:
        out.write(batch_input(BATCH_R, 50000))
    reference = os.path.join(folder, "reference.csv")
    begin = time.monotonic()
    assert calc_run(calc, "batch", source, "-o", reference).returncode == 0
    lifetime = time.monotonic() - begin
    complete = open(reference, "rb").read()
    os.remove(reference)
    path = os.path.join(folder, "out.csv")
    rng = random.Random(20261219)
    stopped = 0
    for trial in range(trials):
        with open(path, "wb") as out:
            out.write(b"yesterday's output\n")
        victim = subprocess.Popen([calc, "batch", source, "-o", path],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, 1.2 * lifetime))
        victim.send_signal(signal.SIGINT if trial % 2 == 0 else signal.SIGTERM)
        stopped += victim.wait() < 0
        data = open(path, "rb").read()
        assert data in (b"yesterday's output\n", complete), (
            f"trial {trial}: {len(data)} bytes of {len(complete)}")
        left = sorted(set(os.listdir(folder)) - {"in.csv", "out.csv"})
        assert not left, f"trial {trial}: left behind: {left}"
    print(f"interrupt: {trials} batches stopped within {1.2 * lifetime * 1000:.0f} ms "
          f"({stopped} before they ended); the output was always the old file or the whole new one")


def fill(folder, leave):
    """Fills the disk of folder, then frees leave bytes (whole pages on a tmpfs)."""
    filler = os.path.join(folder, "filler")
    fd = os.open(filler, os.O_WRONLY | os.O_CREAT | os.O_APPEND)
    try:
        while os.write(fd, b"x" * 4096) > 0:
            pass
    except OSError:
        pass
    os.close(fd)
    size = os.path.getsize(filler)
    os.truncate(filler, max(0, size - leave))


def full_disk_inside(calc, disk):
    layout_folder = tempfile.mkdtemp()
    layout = Layout(calc, layout_folder)
    path = os.path.join(disk, "results.rst")
    # Full before the file exists: nothing is saved and no row can come without the header.
    fill(disk, 0)
    run = calc_run(calc, "--append", path)
    assert run.returncode == 1 and b"No space left on device" in run.stderr, run
    assert not os.path.exists(path) or os.path.getsize(path) == 0
    os.remove(os.path.join(disk, "filler"))
    assert calc_run(calc, "--append", path, "--R", "1234").returncode == 0
    assert layout.check(open(path, "rb").read()) == [1234]
    # Full during rows, one by one and in a batch: the rows saved are whole, the rest
    # reported.
    os.remove(path)
    fill(disk, 4096)
    forces = []
    for force in range(SINGLE_R, SINGLE_R + 200):
        run = calc_run(calc, "--append", path, "--R", str(force))
        if run.returncode != 0:
            assert b"No space left on device" in run.stderr, run.stderr
            break
        forces.append(force)
    assert forces and layout.check(open(path, "rb").read()) == forces
    os.remove(os.path.join(disk, "filler"))
    os.remove(path)
    fill(disk, 8192)
    run = calc_run(calc, "batch", "--append", path, "-o", os.devnull,
                   stdin=batch_input(BATCH_R, 400))
    assert run.returncode == 1, run
    saved = layout.check(open(path, "rb").read())
    line = int(re.search(rb"<stdin>:([0-9]+): ", run.stderr).group(1))
    assert saved == list(range(BATCH_R, BATCH_R + line - 2)), (line, saved[-3:])
    # The CSV output of a batch that fills the disk: the old file stays, nothing beside it.
    os.remove(os.path.join(disk, "filler"))
    os.remove(path)
    output = os.path.join(disk, "out.csv")
    with open(output, "wb") as out:
        out.write(b"yesterday's output\n")
    # Room for the first 4096 rows the batch writes at once, not for the next.
    fill(disk, 400 * 1024)
    run = calc_run(calc, "batch", "-o", output, stdin=batch_input(BATCH_R, 10000))
    assert run.returncode == 1, run
    written = int(re.search(rb"writing failed after line ([0-9]+)", run.stderr).group(1))
    assert b"No space left on device; the file is left as it was" in run.stderr, run.stderr
    assert open(output, "rb").read() == b"yesterday's output\n"
    assert sorted(os.listdir(disk)) == ["filler", "out.csv"], os.listdir(disk)
    # A project's schedule and summary printed into a file on a disk that fills up: cut
    # short, so the run fails and says why.
    project = os.path.join(layout_folder, "caps.kelmora")
    run = calc_run(calc, "project", "--from-batch", "-", "-o", project,
                   stdin=batch_input(BATCH_R, 400))
    assert run.returncode == 0, run.stderr
    os.remove(os.path.join(disk, "filler"))
    os.remove(output)
    fill(disk, 8192)
    printed = os.path.join(disk, "printed.csv")
    for arguments in (["--schedule", "-"], []):
        with open(printed, "wb") as out:
            run = subprocess.run([calc, "project", project, *arguments], stdout=out,
                                 stderr=subprocess.PIPE)
        assert run.returncode == 1, (arguments, run)
        assert b"<stdout>: writing failed: No space left on device" in run.stderr, run.stderr
        assert 0 < os.path.getsize(printed) < 40000, os.path.getsize(printed)
        os.remove(printed)
    print(f"full disk: no header-less file; {len(forces)} single rows and {len(saved)} batch "
          f"rows saved whole before the disk was full, the next reported at line {line}; "
          f"a CSV output that filled it after line {written} left the old file as it was; "
          f"a schedule and a summary cut short by it reported")


def full_disk(calc, folder):
    return on_small_disk(__file__, calc, folder, "1m")


def synced_before_rename(calc, folder):
    """A batch's -o output reaches the disk before it takes the old file's name; otherwise a
    power cut just after the rename can leave an empty file where yesterday's output was."""
    if shutil.which("strace") is None:
        print("sync: skipped, needs strace")
        return SKIPPED
    source = os.path.join(folder, "in.csv")
    with open(source, "wb") as out:
        out.write(batch_input(BATCH_R, 20))
    path = os.path.join(folder, "out.csv")
    with open(path, "wb") as out:
        out.write(b"yesterday's output\n")
    trace = os.path.join(folder, "trace.txt")
    run = subprocess.run(["strace", "-qq", "-f", "-o", trace, "-e",
                          "trace=fsync,fdatasync,rename,renameat,renameat2",
                          calc, "batch", source, "-o", path], stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, env=dict(os.environ, ASAN_OPTIONS=untraced_leaks()))
    if run.returncode != 0 and b"ptrace" in run.stderr:
        print("sync: skipped, strace cannot trace here")
        return SKIPPED
    assert run.returncode == 0, run.stderr
    calls = [line for line in open(trace) if "resumed" not in line]
    renames = [i for i, line in enumerate(calls) if "rename" in line and path in line]
    assert len(renames) == 1, calls
    assert any("sync(" in line and "= 0" in line for line in calls[:renames[0]]), calls
    print("sync: the output was synced to disk before it replaced the old file")
    return 0


def main():
    calc, test, *sizes = sys.argv[1:]
    calc = os.path.abspath(calc)
    if test == "full-disk-inside":
        full_disk_inside(calc, sizes[0])
        return 0
    folder = tempfile.mkdtemp(prefix="kelmora-stress-")
    try:
        if test == "concurrent":
            workers, appends, batch_rows = (int(s) for s in (sizes or [20, 10, 50]))
            concurrent(calc, folder, workers, appends, batch_rows)
        elif test == "race":
            return race(calc, folder)
        elif test == "kill":
            kill(calc, folder, int(sizes[0]) if sizes else 60)
        elif test == "interrupt":
            interrupt(calc, folder, int(sizes[0]) if sizes else 20)
        elif test == "full-disk":
            return full_disk(calc, folder)
        elif test == "sync":
            return synced_before_rename(calc, folder)
        else:
            raise SystemExit(f"unknown test {test}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
