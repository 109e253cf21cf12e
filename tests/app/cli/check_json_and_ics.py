"""The real program's JSON against its schema, and its calendar file read by
an independent parser against its JSON."""
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import icalendar
import jsonschema

PROGRAM, SCHEMA = sys.argv[1], sys.argv[2]
ENV = dict(os.environ, TZ="CET-1CEST,M3.5.0,M10.5.0/3", LANG="C.UTF-8", LC_ALL="C.UTF-8")
SITE = ["--lat", "+41:48:00", "--lon", "+12:36:00"]


def run(*arguments):
    return subprocess.run([PROGRAM, *SITE, *arguments], env=ENV, capture_output=True, check=True).stdout


def instant(text):
    """An ISO text of the output as an aware datetime, to the second."""
    moment = datetime.datetime.fromisoformat(text.replace("Z", "+00:00"))
    return (moment + datetime.timedelta(milliseconds=500)).replace(microsecond=0)


class JsonFollowsItsSchema(unittest.TestCase):
    def setUp(self):
        with open(SCHEMA, encoding="utf-8") as f:
            self.validator = jsonschema.Draft202012Validator(json.load(f))

    def test_every_form_validates(self):
        for arguments in (["--date", "2024-01-11", "--json"],
                          ["--date", "2024-10-26", "--days", "3", "--week", "--json"],
                          ["--now", "--at", "2024-01-11T10:00", "--json"],
                          ["--date", "9999-03-19", "--days", "2", "--json"],
                          ["--date", "2024-12-21", "--lat", "+69:39:00", "--lon", "+18:57:00",
                           "--week", "--json"],
                          # No night: every twilight missing.
                          ["--date", "2024-06-21", "--lat", "+69:39:00", "--lon", "+18:57:00", "--json"]):
            with self.subTest(arguments=arguments):
                completed = subprocess.run([PROGRAM, *SITE, *arguments], env=ENV, capture_output=True)
                self.validator.validate(json.loads(completed.stdout))

    def test_the_schema_rejects_what_it_does_not_describe(self):
        day = json.loads(run("--date", "2024-01-11", "--json"))
        day["sun"]["sunrise"] = day["sun"].pop("rise")
        self.assertFalse(self.validator.is_valid(day))
        day = json.loads(run("--date", "2024-01-11", "--json"))
        day["moon"]["illumination"]["percent"] = "0.5"
        self.assertFalse(self.validator.is_valid(day))
        day = json.loads(run("--date", "2024-01-11", "--json"))
        del day["sun"]["twilight"]["nautical"]["missing"]
        self.assertFalse(self.validator.is_valid(day))

    def test_twilights_are_given_as_the_other_events(self):
        day = json.loads(run("--date", "2024-06-21", "--lat", "+59:55:00", "--lon", "+10:45:00", "--json"))
        twilight = day["sun"]["twilight"]
        # Oslo at midsummer: the Sun goes below -6° but not -12°.
        self.assertEqual(twilight["nautical"], {"dawn": None, "dusk": None,
                                                "missing": {"dawn": "always_above", "dusk": "always_above"}})
        self.assertEqual(twilight["astronomical"]["missing"], {"dawn": "always_above", "dusk": "always_above"})
        civil = twilight["civil"]
        self.assertEqual(civil["missing"], {})
        dawn, dusk = instant(civil["dawn"]["utc"]), instant(civil["dusk"]["utc"])
        self.assertEqual(instant(civil["dawn"]["local"]), dawn)
        self.assertEqual(civil["dawn"]["local"][11:19], civil["dawn"]["text"])
        self.assertLess(dawn, instant(day["sun"]["rise"]["utc"]))
        # The day's dusk is the evening before's, after midnight: chosen within the local day.
        self.assertLess(dusk, dawn)
        self.assertEqual(civil["dusk"]["local"][:10], "2024-06-21")


class CalendarFileMatchesTheJson(unittest.TestCase):
    RANGE = ["--date", "2024-03-25", "--days", "10"]

    def setUp(self):
        self.raw = run(*self.RANGE, "--ics", "--ics-sun", "--ics-hours")
        self.calendar = icalendar.Calendar.from_ical(self.raw)
        self.events = self.calendar.walk("VEVENT")

    def test_is_well_formed(self):
        lines = self.raw.split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        for line in lines:
            self.assertNotIn(b"\n", line)
            self.assertLessEqual(len(line), 75)
        uids = [str(e["UID"]) for e in self.events]
        self.assertEqual(len(uids), len(set(uids)))
        for event in self.events:
            self.assertIn("DTSTAMP", event)

    def test_events_and_times_equal_the_json(self):
        days = json.loads(run(*self.RANGE, "--week", "--json"))
        expected = set()
        for day in days:
            for group in (day["next_phases"], day["seasons"]):
                expected |= {instant(v["utc"]) for v in group.values()}
            expected |= {instant(day["perihelion"]["utc"]), instant(day["apogee"]["utc"])}
            expected |= {instant(day["sun"]["rise"]["utc"]), instant(day["sun"]["set"]["utc"])}
            own = next(d for d in day["week"] if d["date"] == day["date"])
            expected |= {(instant(h["start"]["utc"]), instant(h["end"]["utc"])) for h in own["hours"]}
        found = set()
        for event in self.events:
            start = event.decoded("DTSTART")
            found.add((start, event.decoded("DTEND")) if "DTEND" in event else start)
        self.assertEqual(found, expected)
        self.assertEqual(len(self.events), len(expected))

    def test_the_same_range_gives_the_same_uids(self):
        again = icalendar.Calendar.from_ical(run(*self.RANGE, "--ics", "--ics-sun", "--ics-hours"))
        self.assertEqual({str(e["UID"]) for e in again.walk("VEVENT")},
                         {str(e["UID"]) for e in self.events})
        # A range that overlaps names the shared events alike.
        later = icalendar.Calendar.from_ical(run("--date", "2024-03-30", "--days", "10", "--ics"))
        shared = {str(e["UID"]) for e in later.walk("VEVENT")} & {str(e["UID"]) for e in self.events}
        self.assertTrue(any(uid.startswith("full-moon-") for uid in shared))


class TwilightsInTheCalendar(unittest.TestCase):
    """--ics-twilight: each dawn and dusk that happens, named in Italian, at the JSON's instant."""
    NAMES = {("civil", "dawn"): "Alba civile", ("nautical", "dawn"): "Alba nautica",
             ("astronomical", "dawn"): "Alba astronomica", ("civil", "dusk"): "Tramonto civile",
             ("nautical", "dusk"): "Tramonto nautico", ("astronomical", "dusk"): "Tramonto astronomico"}
    # Oslo in May: the nautical twilight stops happening; the astronomical has already.
    RANGE = ["--date", "2024-05-10", "--days", "10", "--lat", "+59:55:00", "--lon", "+10:45:00"]

    def test_events_equal_the_json(self):
        raw = run(*self.RANGE, "--ics", "--ics-twilight")
        events = icalendar.Calendar.from_ical(raw).walk("VEVENT")
        found = {(str(e["SUMMARY"]), e.decoded("DTSTART")) for e in events
                 if str(e["SUMMARY"]) in self.NAMES.values()}
        expected = set()
        missing = 0
        for day in json.loads(run(*self.RANGE, "--json")):
            for depth, twilight in day["sun"]["twilight"].items():
                for side in ("dawn", "dusk"):
                    if twilight[side] is None:
                        missing += 1
                    else:
                        expected.add((self.NAMES[depth, side], instant(twilight[side]["utc"])))
        self.assertGreater(missing, 0)
        self.assertEqual(found, expected)
        self.assertEqual(len([e for e in events if str(e["SUMMARY"]) in self.NAMES.values()]), len(expected))
        # Without the option, none; the same range again, the same UIDs.
        plain = icalendar.Calendar.from_ical(run(*self.RANGE, "--ics")).walk("VEVENT")
        self.assertFalse([e for e in plain if str(e["SUMMARY"]) in self.NAMES.values()])
        again = icalendar.Calendar.from_ical(run(*self.RANGE, "--ics-twilight")).walk("VEVENT")
        self.assertEqual({str(e["UID"]) for e in again}, {str(e["UID"]) for e in events})
        for event in events:
            self.assertNotIn("DTEND", event)


class CalendarProgramsImportTheFile(unittest.TestCase):
    """Debian's khal and calcurse import every event, each a temporary home of its own."""
    RANGE = ["--date", "2024-03-25", "--days", "10", "--ics", "--ics-sun", "--ics-hours"]

    def setUp(self):
        self.home = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.home)
        self.file = os.path.join(self.home, "almanac.ics")
        with open(self.file, "wb") as f:
            f.write(run(*self.RANGE))
        with open(self.file, "rb") as f:
            self.events = icalendar.Calendar.from_ical(f.read()).walk("VEVENT")
        self.env = dict(ENV, HOME=self.home, TZ="UTC", XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_DATA_HOME=os.path.join(self.home, "data"))

    def test_hours_are_named_in_italian(self):
        hour = re.compile(r"^Ora (della Luna|del Sole|di (Saturno|Giove|Marte|Venere|Mercurio)) "
                          r"\((1[0-2]|[1-9])ª (diurna|notturna)\)$")
        names = {str(e["SUMMARY"]) for e in self.events if str(e["UID"]).startswith("hour-")}
        self.assertTrue(names)
        for name in names:
            self.assertRegex(name, hour)
        self.assertEqual(len({hour.match(n).group(1) for n in names}), 7)

    def test_calcurse_imports_every_event_and_an_instant_as_an_instant(self):
        data = os.path.join(self.home, "calcurse")
        os.mkdir(data)
        report = subprocess.run(["calcurse", "-D", data, "-i", self.file], env=self.env,
                                capture_output=True, text=True)
        self.assertEqual(report.returncode, 0, report.stdout + report.stderr)
        self.assertIn(f"{len(self.events)} apps / 0 events / 0 todos / 0 skipped", report.stdout)
        with open(os.path.join(data, "apts"), encoding="utf-8") as f:
            spans = {line.split("|", 1)[1].rstrip("\n"): line.split("|", 1)[0] for line in f}
        start, end = spans["Luna piena"].split(" -> ")
        self.assertEqual(start, end)
        start, end = spans["Alba"].split(" -> ")
        self.assertEqual(start, end)

    def test_khal_imports_every_event(self):
        vdir = os.path.join(self.home, "calendar")
        os.makedirs(vdir)
        os.makedirs(os.path.join(self.home, "config", "khal"))
        with open(os.path.join(self.home, "config", "khal", "config"), "w", encoding="utf-8") as f:
            f.write(f"[calendars]\n[[almanac]]\npath = {vdir}\ntype = calendar\n"
                    "[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n")
        imported = subprocess.run(["khal", "import", "--batch", "-a", "almanac", self.file], env=self.env,
                                  capture_output=True, text=True)
        self.assertEqual(imported.returncode, 0, imported.stdout + imported.stderr)
        self.assertEqual(len(os.listdir(vdir)), len(self.events))


class WeeksIntoTheMidnightSunImportWhole(CalendarProgramsImportTheFile):
    """At Tromso, the days the midnight sun begins (and a full moon): no hour ends before it starts."""
    RANGE = ["--lat", "+69:38:56", "--lon", "+18:57:18", "--date", "2024-05-13", "--days", "12",
             "--ics", "--ics-sun", "--ics-hours"]


class WeeksIntoThePolarNightImportWhole(CalendarProgramsImportTheFile):
    """At Tromso, the days the polar night begins."""
    RANGE = ["--lat", "+69:38:56", "--lon", "+18:57:18", "--date", "2024-11-15", "--days", "16",
             "--ics", "--ics-sun", "--ics-hours"]


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
