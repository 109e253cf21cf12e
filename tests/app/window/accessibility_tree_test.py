#!/usr/bin/env python3
"""The window as a screen reader meets it: the real program runs under Xvfb
with its accessibility bridge on, on a private session bus with its own
accessibility bus, and its tree is read through AT-SPI, page by page. Every
control a user reaches gets an Italian name; each value is read with its
caption, each Sun and Moon value with its body, each day of the calendar with
its month and year; decorations are hidden; at a polar day the twilights and
the empty hours are read too.

Usage: accessibility_tree_test.py <path of the veltrano program>
Exit 77 (skipped) only when the accessibility bus cannot be started."""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from zoneinfo import ZoneInfo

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


def program_folder(binary, settings=None):
    """A copy of the program in a folder of its own, so that its files are the test's."""
    folder = tempfile.mkdtemp(prefix="veltrano-a11y-")
    shutil.copy(binary, os.path.join(folder, "veltrano"))
    with open(os.path.join(folder, "note.txt"), "w", encoding="utf-8") as notes:
        notes.write("")
    with open(os.path.join(folder, "luoghi.ini"), "w", encoding="utf-8") as places:
        places.write("Roma +41:54:00,+12:29:00\r\n")
    if settings is not None:
        with open(os.path.join(folder, "veltrano.ini"), "w", encoding="utf-8", newline="") as saved:
            saved.write(settings)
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


PHASES = ("Luna nuova", "Primo quarto", "Luna piena", "Ultimo quarto")
SEASONS = ("Equinozio di Primavera", "Solstizio d'Estate", "Equinozio d'Autunno", "Solstizio d'Inverno")
NO_HOURS = "Nessuna ora planetaria: il Sole non sorge o non tramonta in questo giorno"
CALENDAR = "Calendario: il giorno dell'almanacco"
MONTHS = ("gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
          "ottobre", "novembre", "dicembre")
PHASE_VALUE = re.compile(r"^(%s): \d\d/\d\d/\d\d +\d\d:\d\d$" % "|".join(PHASES))


class Program:
    """The real program in a folder of its own, on the test's display, read
    through AT-SPI. A date may be given: the clock then starts on it."""

    def __init__(self, pyatspi, announcements, binary, settings=None, date=None):
        self.pyatspi = pyatspi
        self.announcements = announcements
        self.folder = program_folder(binary, settings)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   HOME=self.folder, XDG_CONFIG_HOME=self.folder, XDG_DATA_HOME=self.folder,
                   TZ="Europe/Rome", LC_ALL="C.UTF-8", LANG="C.UTF-8")
        command = [os.path.join(self.folder, "veltrano")]
        if date is not None:
            command = ["faketime", "-f", "@" + date] + command
            env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
            # faketime preloads its library before a sanitised build's runtime,
            # which that runtime would otherwise refuse.
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
        self.process = subprocess.Popen(command, env=env, cwd=self.folder)

    def window(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == "veltrano" and app.childCount > 0:
                return app
        return None

    def nodes(self):
        app = self.window()
        return list(tree(app)) if app is not None else []

    def wait_until_computed(self):
        """The pages are filled once the window shows: a computed sunrise or its reason."""
        wait_for(lambda: any(n.name.startswith("Sole, Alba: ") and n.name != "Sole, Alba: Alba"
                             for n in self.nodes()), 30, "the computed sunrise")

    def show_page(self, caption):
        """The page's tab chosen, as a reader's user chooses it."""
        for node in self.nodes():
            if node.getRoleName() == "page tab list":
                for i in range(node.childCount):
                    tab = node.getChildAtIndex(i)
                    if tab.name == caption:
                        tab.queryAction().doAction(0)  # the tab's press
                        # Its controls are read once the page is in front:
                        # Qt's tab bar then reports its tab as the focused one.
                        wait_for(lambda: tab.getState().contains(self.pyatspi.STATE_FOCUSED), 10,
                                 "the page " + caption)
                        return
        raise AssertionError("no tab " + caption)

    def showing(self, name):
        return [n for n in self.nodes() if n.name == name
                and n.getState().contains(self.pyatspi.STATE_SHOWING)]

    def stop(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def italian(day):
    return "%d %s %d" % (day.day, MONTHS[day.month - 1], day.year)


def calendar_page(day):
    """The six weeks the calendar shows for day's month, from Monday: the
    first row holds at least one day of the month before."""
    first = day.replace(day=1)
    start = first - datetime.timedelta(days=first.weekday() or 7)
    return [start + datetime.timedelta(days=n) for n in range(42)]


def check_calendar_days(program, today, failures):
    """The page of today's month, each day read with its month and year, the
    days of the month before and after included; today is the day selected."""
    pyatspi = program.pyatspi
    calendars = program.showing(CALENDAR)
    tables = [n for n in tree(calendars[0]) if n.getRoleName() == "table"] if calendars else []
    if not tables:
        failures.append("Calendario: no table of days shown to readers")
        return
    cells = [n for n in tree(tables[0]) if n.getRoleName() == "table cell"
             and n.getState().contains(pyatspi.STATE_SHOWING)]
    weekdays, days = [n.name for n in cells[:7]], [n.name for n in cells[7:]]
    expected = [italian(day) for day in calendar_page(today)]
    first = today.replace(day=1)
    before, after = first - datetime.timedelta(days=1), (first + datetime.timedelta(days=31)).replace(day=1)
    if days != expected or italian(before) not in days or italian(after) not in days:
        failures.append("Calendario: the days are read as %s, not %s" % (days, expected))
    if any(re.search(r"\d", n) for n in weekdays):
        failures.append("Calendario: the weekdays' names are read as %s" % weekdays)
    selected = [n.name for n in cells if n.getState().contains(pyatspi.STATE_SELECTED)]
    if selected != [italian(today)]:
        failures.append("Calendario: the day selected is read as %s, not %r" % (selected, italian(today)))
    print("Calendario, the days read:", weekdays, days, "selected:", selected)


# The keys' symbols, as the X server knows them.
RIGHT, END, PAGE_UP = 0xFF53, 0xFF57, 0xFF55


class FocusAnnouncements:
    """The days of a calendar announced as they take the focus. Listened to
    from before the program starts: a program asks at its start which events
    are listened to and tells only those; a listener registered later reaches
    it when it gets round to it, and a key sent before that is not told."""

    def __init__(self, pyatspi):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.focused, "object:state-changed:focused")

    def focused(self, event):
        try:
            if event.detail1 == 1 and event.source.getRoleName() == "table cell":
                self.heard.append(event.source.name)
        except Exception:  # a program already stopped
            pass

    def delivered(self):
        """The events that arrived, delivered by pyatspi's own main loop."""
        from gi.repository import GLib
        while GLib.MainContext.default().iteration(False):
            pass
        return self.heard

    def forget(self):
        self.delivered().clear()


def check_calendar_keys(program, today, failures):
    """The days given the focus, as a reader's user does, then moved with the
    keys: each day reached is announced with its month and year, also across
    a change of page."""
    pyatspi = program.pyatspi
    announcements = program.announcements
    heard = announcements.heard

    def announced(name):
        return announcements.delivered()[-1:] == [name]

    after = today + datetime.timedelta(days=1)
    month_end = (after.replace(day=1) + datetime.timedelta(days=31)).replace(day=1) - datetime.timedelta(days=1)
    next_month = month_end + datetime.timedelta(days=1)
    steps = ((RIGHT, after), (END, month_end), (RIGHT, next_month), (PAGE_UP, month_end.replace(day=1)))
    tables = [n for n in tree(program.showing(CALENDAR)[0]) if n.getRoleName() == "table"]
    announcements.forget()
    # The call returns once the days have the focus: the keys go to them.
    if not tables or not tables[0].queryComponent().grabFocus():
        failures.append("Calendario: the days cannot take the focus")
        return
    for key, day in steps:
        pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
        try:
            wait_for(lambda: announced(italian(day)), 10, italian(day))
        except AssertionError:
            failures.append("Calendario: after key %#x, %r is not announced (heard %s)" % (key, italian(day), heard))
            return
    print("Calendario, the days announced as the keys move:", heard)


def check_pages(program, failures):
    """Every page, in front in its turn, as a reader reads it."""
    pyatspi = program.pyatspi
    program.show_page("Calendario")
    shown = [n for n in program.nodes() if n.getState().contains(pyatspi.STATE_SHOWING)]
    names = [n.name for n in shown]
    for phase in PHASES:
        if not any(PHASE_VALUE.match(n) and n.startswith(phase + ": ") for n in names):
            failures.append("Calendario: the %s's date is not read with its caption" % phase)
    moon = [n for n in shown if n.name.startswith("Luna, ") and "illuminata al " in n.name]
    if not moon or moon[0].getRoleName() != "image":
        failures.append("Calendario: the moon picture is not an image (%s)"
                        % (moon[0].getRoleName() if moon else "missing"))
    for name in ("Mese precedente", "Mese successivo"):
        if name not in names:
            failures.append("Calendario: no calendar control named %r" % name)
    for start in ("Mese: ", "Anno: "):
        if not any(n.startswith(start) for n in names):
            failures.append("Calendario: no calendar control named %r..." % start)
    today = datetime.datetime.now(ZoneInfo("Europe/Rome")).date()
    check_calendar_days(program, today, failures)
    check_calendar_keys(program, today, failures)

    program.show_page("Stagioni")
    shown = [n for n in program.nodes() if n.getState().contains(pyatspi.STATE_SHOWING)]
    for season in SEASONS:
        captions = [n for n in shown if n.name == season]
        values = [n for n in shown if n.name.startswith(season + ": ")]
        if len(captions) != 1 or len(values) != 1:
            failures.append("Stagioni: %r read %d times, its date %d times (%s)" % (
                season, len(captions), len(values), [(n.getRoleName(), n.queryComponent().getExtents(0)) for n in captions]))
    nameless = [n for n in shown if n.getRoleName() == "label" and not n.name]
    if nameless:
        failures.append("Stagioni: %d labels shown to readers without a name" % len(nameless))

    program.show_page("Pianeti")
    if not program.showing("Ore planetarie della settimana"):
        failures.append("Pianeti: the week's hours are not shown to readers")
    program.show_page("Note")
    if not program.showing("Note"):
        failures.append("Note: the notes are not shown to readers")
    program.show_page("Settaggio coordinate")
    for name in ("Latitudine (GRADI:PRIMI:SECONDI, nord positiva)",
                 "Longitudine (GRADI:PRIMI:SECONDI, est positiva)", "Luoghi", "Guida all'uso"):
        if not program.showing(name):
            failures.append("Settaggio coordinate: no %r shown to readers" % name)


def check_polar_day(program, failures):
    """Longyearbyen at the June solstice: the Sun never sets."""
    program.show_page("Calendario")
    check_calendar_days(program, datetime.date(2027, 6, 21), failures)
    for node in program.nodes():
        if node.name.startswith("Sole, Alba: "):
            if "civile" not in node.description:
                failures.append("polar day: the sunrise's twilight lines are not given (%r)" % node.description)
            break
    program.show_page("Pianeti")
    cells = [n for n in program.nodes() if n.getRoleName() == "table cell"]
    if not any(n.name == NO_HOURS for n in cells):
        failures.append("polar day: the empty hour cells have no name (%s)" % sorted({n.name for n in cells})[:5])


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
    try:
        if not os.path.exists(LAUNCHER):
            skip(LAUNCHER + " is missing, the accessibility bus cannot start")
        helpers.append(subprocess.Popen([LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL))
        try:
            wait_for(accessibility_bus_address, 20, "the accessibility bus")
        except AssertionError:
            skip("the accessibility bus did not start")
        announcements = FocusAnnouncements(pyatspi)

        program = Program(pyatspi, announcements, binary)
        try:
            program.process.wait(3)
            # It ended at once: it could not reach the display. Once more on another server.
            program.stop()
            xvfb, display = start_xvfb()
            helpers.append(xvfb)
            os.environ["DISPLAY"] = display
            program = Program(pyatspi, announcements, binary)
        except subprocess.TimeoutExpired:
            pass  # it runs

        wait_for(program.window, 30, "the window in the accessibility tree")
        program.wait_until_computed()
        found = {}
        for node in program.nodes():
            found.setdefault(node.name, node)

        failures = []
        expected = ["Latitudine (GRADI:PRIMI:SECONDI, nord positiva)",
                    "Longitudine (GRADI:PRIMI:SECONDI, est positiva)",
                    "Luoghi", "Note", CALENDAR,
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
        check_pages(program, failures)
        program.stop()
        program = None

        if shutil.which("faketime") is None:
            print("the polar day is not checked: faketime is not installed")
        else:
            program = Program(pyatspi, announcements, binary, settings="+78:13:00\r\n+15:38:00\r\n", date="2027-06-21 12:00:00")
            wait_for(program.window, 30, "the window at the polar day")
            program.wait_until_computed()
            check_polar_day(program, failures)

        if failures:
            print("Names seen:", sorted(n for n in found if n))
            for failure in failures:
                print("FAIL: " + failure)
            return 1
        print("every expected name is in the tree, on every page")
        return 0
    finally:
        if program is not None:
            program.stop()
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait()


if __name__ == "__main__":
    sys.exit(main())
