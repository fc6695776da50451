"""A small disk for the tests of files under faults: a tmpfs mounted in a private mount
namespace, where the script runs again as "SCRIPT CALC full-disk-inside DISK". It needs root
(CI runs as root); elsewhere, or where a container refuses the namespace, the test is
skipped (exit status 77)."""
import os
import shutil
import subprocess
import sys

SKIPPED = 77


def on_small_disk(script, calc, folder, size):
    """Runs script's full-disk-inside part on a tmpfs of size ("1m") at folder/disk; its exit
    status, or SKIPPED with the reason printed."""
    if os.geteuid() != 0 or shutil.which("unshare") is None:
        print("full disk: skipped, needs root and unshare to mount a small tmpfs")
        return SKIPPED
    # A chroot or a container may refuse a private mount namespace; that is no fault of ours.
    probe = subprocess.run(["unshare", "--mount", "--propagation", "private", "true"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if probe.returncode != 0:
        print("full disk: skipped, cannot make a private mount namespace here")
        return SKIPPED
    disk = os.path.join(folder, "disk")
    os.mkdir(disk)
    command = (f'mount -t tmpfs -o size={size} tmpfs "$1" || exit {SKIPPED}; '
               f'exec "$2" "$3" "$4" full-disk-inside "$1"')
    run = subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-c", command,
                          "sh", disk, sys.executable, os.path.abspath(script), calc])
    if run.returncode == SKIPPED:
        print("full disk: skipped, cannot mount a tmpfs here")
    return run.returncode
