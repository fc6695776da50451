#!/usr/bin/env python3
"""The desktop program started with its standard streams closed puts /dev/null on them
before Qt opens anything, so that no file it opens later (the results file above all) gets
one of their numbers and Qt's messages written into it.
Usage: closed_streams_test.py KELMORA"""
import os
import subprocess
import sys
import time

# Long enough for the window to come up on a loaded machine under the sanitizers [s].
START_UP = 20


def descriptors(pid):
    """The program's open descriptors and what each names."""
    folder = f"/proc/{pid}/fd"
    names = {}
    for entry in os.listdir(folder):
        try:
            names[int(entry)] = os.readlink(os.path.join(folder, entry))
        except OSError:
            pass
    return names


def is_program(pid, program):
    """Whether the process runs program (the shell that starts it has exec'd)."""
    try:
        return os.path.realpath(f"/proc/{pid}/exe") == os.path.realpath(program)
    except OSError:
        return False


def main():
    program = os.path.abspath(sys.argv[1])
    # The shell closes the three streams and then becomes the program.
    child = subprocess.Popen(["sh", "-c", 'exec "$0" <&- >&- 2>&-', program])
    try:
        # Up once Qt has opened files of its own beyond the three streams.
        deadline = time.monotonic() + START_UP
        names = {}
        while time.monotonic() < deadline and child.poll() is None:
            # Until the shell has become the program, its descriptors are the shell's own.
            if is_program(child.pid, program):
                names = descriptors(child.pid)
                if len(names) > 3:
                    break
            time.sleep(0.05)
        assert child.poll() is None, f"the program ended with status {child.returncode}"
        streams = {fd: names.get(fd) for fd in (0, 1, 2)}
        assert all(name == "/dev/null" for name in streams.values()), streams
        print(f"closed streams: 0, 1 and 2 on /dev/null among {len(names)} descriptors")
    finally:
        child.kill()
        child.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
