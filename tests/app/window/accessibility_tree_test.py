#!/usr/bin/env python3
"""The window as a screen reader meets it: the real program runs under Xvfb
with its accessibility bridge on, on a private session bus with its own
accessibility bus, and its tree is read through AT-SPI. Every control a user
reaches gets an Italian name; each Sun and Moon value says its body.

Usage: accessibility_tree_test.py <path of the veltrano program>
Exit 77 (skipped) only when the accessibility bus cannot be started."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from xvfb_display import start_xvfb

SKIPPED = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ON_PRIVATE_BUS = "VELTRANO_TEST_PRIVATE_BUS"


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIPPED)


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def accessibility_bus_address():
    found = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           capture_output=True, text=True, check=False)
    return found.stdout.strip() if found.returncode == 0 else ""


def program_folder(binary):
    """A copy of the program in a folder of its own, so that its files are the test's."""
    folder = tempfile.mkdtemp(prefix="veltrano-a11y-")
    shutil.copy(binary, os.path.join(folder, "veltrano"))
    with open(os.path.join(folder, "note.txt"), "w", encoding="utf-8") as notes:
        notes.write("")
    with open(os.path.join(folder, "luoghi.ini"), "w", encoding="utf-8") as places:
        places.write("Roma +41:54:00,+12:29:00\r\n")
    return folder


def tree(node, depth=0):
    """Every accessible below node, with its role and name."""
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from tree(child, depth + 1)


def main():
    binary = os.path.abspath(sys.argv[1])
    if os.environ.get(ON_PRIVATE_BUS) != "1":
        if shutil.which("dbus-run-session") is None:
            skip("dbus-run-session is missing, no private session bus can start")
        env = dict(os.environ, **{ON_PRIVATE_BUS: "1"})
        sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), binary],
                                 env=env))

    import pyatspi  # after the bus exists: it connects on import

    xvfb, display = start_xvfb()
    os.environ["DISPLAY"] = display
    helpers = [xvfb]
    program = None
    folder = program_folder(binary)
    try:
        if not os.path.exists(LAUNCHER):
            skip(LAUNCHER + " is missing, the accessibility bus cannot start")
        helpers.append(subprocess.Popen([LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL))
        try:
            wait_for(accessibility_bus_address, 20, "the accessibility bus")
        except AssertionError:
            skip("the accessibility bus did not start")

        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   HOME=folder, XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder, TZ="Europe/Rome",
                   LC_ALL="C.UTF-8", LANG="C.UTF-8")
        program = subprocess.Popen([os.path.join(folder, "veltrano")], env=env, cwd=folder)
        try:
            program.wait(3)
            # It ended at once: it could not reach the display. Once more on another server.
            xvfb, display = start_xvfb()
            helpers.append(xvfb)
            env["DISPLAY"] = os.environ["DISPLAY"] = display
            program = subprocess.Popen([os.path.join(folder, "veltrano")], env=env, cwd=folder)
        except subprocess.TimeoutExpired:
            pass  # it runs

        def window():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name.lower() == "veltrano" and app.childCount > 0:
                    return app
            return None

        app = wait_for(window, 30, "the window in the accessibility tree")
        # The pages are filled once the window shows: wait for a computed sunrise.
        def names():
            found = {}
            for node in tree(app):
                found.setdefault(node.name, node)
            return found
        found = wait_for(lambda: (lambda n: n if any(k.startswith("Sole, Alba: ") and k[-1].isdigit()
                                                      for k in n) else None)(names()),
                         30, "the computed sunrise")

        failures = []
        expected = ["Latitudine (GRADI:PRIMI:SECONDI, nord positiva)",
                    "Longitudine (GRADI:PRIMI:SECONDI, est positiva)",
                    "Luoghi", "Note", "Calendario: il giorno dell'almanacco",
                    "Sole, Alba", "Sole, Culmine", "Sole, Tramonto",
                    "Luna, Alba", "Luna, Culmine", "Luna, Tramonto",
                    "Guida all'uso", "Schede precedenti", "Schede successive",
                    "Ore planetarie della settimana"]
        for name in expected:
            if name not in found:
                failures.append("no accessible named %r" % name)
        moon = [n for n in found if n.startswith("Luna, ") and "illuminata al " in n and n.endswith("%")]
        if not moon:
            failures.append("the moon picture does not say its phase and lit percentage")
        for body in ("Sole", "Luna"):
            if not any(n.startswith(body + ", Alba: ") for n in found):
                failures.append("the %s's rising value does not say its body" % body)
        english = [n for n in found if n in ("Scroll Left", "Scroll Right")]
        if english:
            failures.append("English names left: %s" % english)
        if failures:
            print("Names seen:", sorted(n for n in found if n))
            for failure in failures:
                print("FAIL: " + failure)
            return 1
        print("every expected name is in the tree")
        return 0
    finally:
        if program is not None:
            program.kill()
            program.wait()
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
