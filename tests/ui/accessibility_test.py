#!/usr/bin/python3
"""The real window driven through the desktop's accessibility interface, as a screen reader
user drives it: the cap form dialog opened from the menu, a cap form button pressed by its
accessible action, OK, and the cap added to the project names the form pressed.

The program runs on its own X server (Xvfb) with its own session bus, on which the
accessibility bus starts; nothing of the user's desktop is used.
Usage: accessibility_test.py PATH-TO-KELMORA
"""
import os
import signal
import subprocess
import sys
import tempfile
import time


def start_x_server(folder):
    """Xvfb on the first free display; returns the process and the display's name."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True, cwd=folder)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise SystemExit("accessibility_test: Xvfb did not start")
    return server, ":" + number


def start_session_bus(folder):
    """A private session bus; the accessibility bus is started on it when first asked for.
    Returns the process, in a process group of its own with what it starts."""
    address = "unix:path=" + os.path.join(folder, "session-bus")
    bus = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--address=" + address, "--print-address"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
    bus.stdout.readline()  # the bus is listening once it prints its address
    return bus, address


def stop(process):
    """Ends process and everything in its process group."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise AssertionError("accessibility_test: no " + what + " appeared")


def run(pyatspi, atspi):
    def named(node, roles, text):
        """The first node below node (or node itself) of one of roles whose name contains
        text."""
        try:
            if node.getRoleName() in roles.split("|") and text in node.name:
                return node
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:  # a node that went away while it was read
            return None
        for child in children:
            found = child is not None and named(child, roles, text)
            if found:
                return found
        return None

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and named(app, "frame", "承台计算"):
                return app
        return None

    def do_action(node, name, reply_waits_for_modal=False):
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        assert name in names, f"{node.name!r} offers {names}, not {name!r}"
        if reply_waits_for_modal:
            # The program answers once the modal dialog the action opens is closed: go on.
            atspi.set_timeout(1000, 1000)
        try:
            actions.doAction(names.index(name))
        except Exception:
            if not reply_waits_for_modal:
                raise
        finally:
            atspi.set_timeout(25000, 25000)

    app = wait_for("main window", application)
    menu = named(app, "menu item", "承台形式及尺寸")
    do_action(menu, "Press", reply_waits_for_modal=True)
    dialog = wait_for("cap form dialog", lambda: named(app, "dialog", "选择承台形式及尺寸"))
    button = named(dialog, "radio button|check box|push button", "十桩承台")
    role = button.getRoleName()
    do_action(button, "Toggle")
    assert button.getState().contains(pyatspi.STATE_CHECKED), "十桩承台 does not show pressed"
    do_action(named(dialog, "push button", "确定"), "Press")
    wait_for("closing of the dialog",
             lambda: None if named(app, "dialog", "选择承台形式及尺寸") else True)
    do_action(named(app, "push button", "添加"), "Press")
    caps = named(app, "list", "")
    item = wait_for("cap in the cap list", lambda: named(caps, "list item", "CT-1"))
    assert item.name.endswith("十桩承台"), f"the cap added reads {item.name!r}"
    # One of thirteen, as a screen reader should say it.
    assert role == "radio button", f"a cap form reads as a {role}"


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        # Everything started from here, the buses among them, keeps to the folder.
        os.environ.update(XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder,
                          XDG_CACHE_HOME=folder, HOME=folder, LC_ALL="C.UTF-8")
        os.environ.pop("QT_QPA_PLATFORM", None)
        server, display = start_x_server(folder)
        bus, address = start_session_bus(folder)
        os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address)
        window = None
        try:
            # The accessibility bus up before the program starts, so that it registers.
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi
            import pyatspi
            pyatspi.Registry.getDesktop(0)
            window = subprocess.Popen(
                [program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                    QT_QPA_PLATFORM="xcb"),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            run(pyatspi, Atspi)
        finally:
            if window is not None:
                stop(window)
            stop(bus)
            stop(server)
    print("accessibility_test: the cap form chosen through the accessible action")


if __name__ == "__main__":
    main()
