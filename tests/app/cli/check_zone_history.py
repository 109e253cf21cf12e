#!/usr/bin/env python3
"""veltrano-almanac's clock times against Python's zoneinfo (the same tz
database), in the zones and years where a yearly rule of today goes wrong,
and the zone of each place, of --zone and of a TZ that names none.

Every "local" time the JSON gives must be its "utc" instant on the zone's
clock as zoneinfo reads it, offset included; --now --at reads its instant
on that clock; a day the clock skipped is refused in every output.

Usage: check_zone_history.py ALMANAC
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile
import zoneinfo

ALMANAC = sys.argv[1]
FAILURES = []

# A home of its own: no saved coordinates or zone of the user's.
HOME = tempfile.mkdtemp()
ENV = dict(os.environ, TZ="Europe/Rome", LC_ALL="C.UTF-8", LANG="C.UTF-8", HOME=HOME,
           XDG_DATA_HOME=HOME)


def run(*args, env=None, expect=0):
    result = subprocess.run([ALMANAC, *args], capture_output=True, text=True, env=env or ENV)
    if result.returncode != expect:
        FAILURES.append(f"{' '.join(args)}: exit {result.returncode}, expected {expect}: {result.stderr}")
    return result


def iso_offset(moment):
    text = moment.isoformat(timespec="milliseconds")
    return text


def check_locals(node, zone, where):
    """Every utc/local pair of the JSON against zoneinfo."""
    if isinstance(node, dict):
        if "utc" in node and "local" in node:
            utc = datetime.datetime.fromisoformat(node["utc"].replace("Z", "+00:00"))
            expected = iso_offset(utc.astimezone(zoneinfo.ZoneInfo(zone)))
            if node["local"] != expected:
                FAILURES.append(f"{where}: {node['utc']} shown {node['local']}, zoneinfo {expected}")
        for key, value in node.items():
            check_locals(value, zone, f"{where}.{key}")
    elif isinstance(node, list):
        for i, value in enumerate(node):
            check_locals(value, zone, f"{where}[{i}]")


# Zone, coordinates and first day of three, where today's yearly rule fails.
CASES = [
    ("America/Santiago", "-33:27", "-70:39", "2024-04-06"),
    ("America/Santiago", "-33:27", "-70:39", "2024-09-07"),
    ("Asia/Jerusalem", "+31:47", "+35:13", "2025-03-27"),
    ("Asia/Gaza", "+31:30", "+34:28", "2025-04-11"),
    ("Africa/Cairo", "+30:03", "+31:14", "2025-04-24"),
    ("Africa/Cairo", "+30:03", "+31:14", "2025-10-29"),
    ("America/Nuuk", "+64:11", "-51:44", "2024-03-29"),
    ("Pacific/Easter", "-27:07", "-109:21", "2024-04-05"),
    ("America/New_York", "+40:42:46", "-74:00:21", "2006-03-19"),
    ("Asia/Kathmandu", "+27:43", "+85:19", "1950-06-01"),
    ("Pacific/Kiritimati", "+01:52", "-157:24", "1950-06-01"),
    ("America/Anchorage", "+61:13:05", "-149:54:01", "1950-06-01"),
    ("Pacific/Apia", "-13:50", "-171:45", "2011-12-27"),
]

for zone, lat, lon, first in CASES:
    out = run("--json", "--week", "--days", "3", "--date", first, "--lat", lat, "--lon", lon,
              "--zone", zone)
    days = json.loads(out.stdout)
    for day in days:
        if day["time_zone"]["name"] != zone or day["time_zone"]["source"] != "option":
            FAILURES.append(f"{zone}: time_zone {day['time_zone']}")
        check_locals(day, zone, f"{zone} {day['date']}")
    # The hour now, asked on the zone's clock at noon of the middle day.
    middle = (datetime.date.fromisoformat(first) + datetime.timedelta(days=1)).isoformat()
    now = json.loads(run("--now", "--at", middle + "T12:00", "--json", "--lat", lat, "--lon", lon,
                         "--zone", zone).stdout)
    expected = datetime.datetime.fromisoformat(middle + "T12:00").replace(
        tzinfo=zoneinfo.ZoneInfo(zone)).astimezone(datetime.timezone.utc)
    if now["instant"]["utc"] != expected.strftime("%Y-%m-%dT%H:%M:%S.000Z"):
        FAILURES.append(f"{zone} --at {middle}T12:00: {now['instant']['utc']}, zoneinfo {expected}")
    check_locals(now, zone, f"{zone} now")

# Santiago, read as the issue measured it: 12:00 on 4 September 2024 is 16:00Z.
now = json.loads(run("--now", "--at", "2024-09-04T12:00", "--json", "--place", "Santiago del Cile").stdout)
if now["instant"]["utc"] != "2024-09-04T16:00:00.000Z" or now["time_zone"]["source"] != "place":
    FAILURES.append(f"Santiago --at: {now['instant']} {now['time_zone']}")

# The day Apia skipped: refused in the text, the JSON and the calendar file.
SKIPPED = "Il giorno 30 December 2011 non esiste nell'ora di Pacific/Apia"
apia = ["--date", "2011-12-30", "--lat", "-13:50", "--lon", "-171:45", "--zone", "Pacific/Apia"]
for form in ([], ["--json"], ["--ics"]):
    result = run(*apia, *form, expect=1)
    if SKIPPED not in result.stderr:
        FAILURES.append(f"Apia {form}: stderr {result.stderr!r}")
    if form == ["--json"] and SKIPPED not in json.loads(result.stdout)["error"]["message"]:
        FAILURES.append(f"Apia JSON: {result.stdout}")
    if form == ["--ics"] and "BEGIN:VEVENT" in result.stdout:
        FAILURES.append("Apia: a calendar file of a day that does not exist")

# The week around it: the night of the 29th runs into the 31st, and the 30th
# has no hours, for no sunrise of its own.
week = json.loads(run("--date", "2011-12-29", "--lat", "-13:50", "--lon", "-171:45", "--zone",
                      "Pacific/Apia", "--week", "--json").stdout)["week"]
hours = {day["date"]: (len(day["hours"] or []), day["missing"]) for day in week}
if hours["2011-12-29"] != (24, None) or hours["2011-12-30"] != (0, "none_this_day"):
    FAILURES.append(f"Apia's week: {hours}")

# The hours start on whole minutes of the zone's clock, also where its offset
# has seconds (Monrovia in 1970, -00:44:30; Rome's local mean time in the year
# 1000, +00:49:56): the date's first hour at its sunrise with the seconds
# dropped, as the table shows it, to the second.
for tz, date, lat, lon in (("Africa/Monrovia", "1970-06-17", "+06:18:00", "-10:48:00"),
                           ("Europe/Rome", "1000-06-17", "+41:54:00", "+12:29:00")):
    out = run("--json", "--week", "--date", date, "--lat", lat, "--lon", lon, env=dict(ENV, TZ=tz))
    day = json.loads(out.stdout)
    check_locals(day, tz, f"{tz} {date}")
    sunrise = day["sun"]["rise"]["local"]
    for weekday in day["week"]:
        first = weekday["hours"][0]["start"]["local"]
        if first[16:23] != ":00.000":
            FAILURES.append(f"{tz} {weekday['date']}: hour 1 starts at {first}")
        if weekday["date"] == date and (first[:16] != sunrise[:16] or first[23:] != sunrise[23:]):
            FAILURES.append(f"{tz} {date}: hour 1 starts at {first}, sunrise {sunrise}")

# The week's table reads the clock: on the day before the one Apia skipped,
# the night hours past midnight are those of 31 December's clock (00:34, not
# 24:34), each its JSON instant on zoneinfo's clock, to the minute.
apia_env = dict(ENV, TZ="Pacific/Apia")
apia_week = ["--week", "--date", "2011-12-29", "--lat", "-13.8333", "--lon", "-171.75"]
table = run(*apia_week, env=apia_env).stdout.split("\nPianeti\n")[1].split("\n\n")[0].splitlines()
column = table[0].index("GIOVEDI 29")
shown = [line[column:column + 5] for line in table[1:25]]
hours = json.loads(run(*apia_week, "--json", env=apia_env).stdout)["week"][3]["hours"]
apia_zone = zoneinfo.ZoneInfo("Pacific/Apia")
for row, (text, hour) in enumerate(zip(shown, hours), 1):
    utc = datetime.datetime.fromisoformat(hour["start"]["utc"].replace("Z", "+00:00"))
    local = utc.astimezone(apia_zone)
    # To the nearest minute; a start on the half minute may go either way.
    nearest = {(local + datetime.timedelta(seconds=s)).strftime("%H:%M") for s in (29.999, 30)}
    if text not in nearest:
        FAILURES.append(f"Apia's table on the 29th, hour {row}: {text}, zoneinfo {local.isoformat()}")
if len(shown) != len(hours):
    FAILURES.append(f"Apia's table on the 29th: {shown}")

# A place of the list in its own zone; coordinates typed by hand in the computer's.
tokyo = json.loads(run("--json", "--place", "Tokyo", "--date", "2024-06-21").stdout)
if tokyo["time_zone"] != {"name": "Asia/Tokyo", "source": "place", "tz": "Europe/Rome", "rule_found": True} \
        or not tokyo["sun"]["rise"]["local"].startswith("2024-06-21T04:25"):
    FAILURES.append(f"Tokyo: {tokyo['time_zone']} {tokyo['sun']['rise']}")
text = run("--place", "Tokyo", "--date", "2024-06-21").stdout
if "ora di Tokyo (Asia/Tokyo)" not in text:
    FAILURES.append(f"Tokyo text: {text[:200]}")
typed = json.loads(run("--json", "--lat", "+35:41:22", "--lon", "+139:41:30", "--date", "2024-06-21").stdout)
if typed["time_zone"]["source"] != "system" or typed["time_zone"]["name"] != "Europe/Rome":
    FAILURES.append(f"typed coordinates: {typed['time_zone']}")
system = json.loads(run("--json", "--place", "Tokyo", "--zone", "system", "--date", "2024-06-21").stdout)
if system["time_zone"]["source"] != "system" or not system["sun"]["rise"]["local"].endswith("+02:00"):
    FAILURES.append(f"--zone system: {system['time_zone']} {system['sun']['rise']}")
# In Rome with an Italian place, nothing is said of the zone.
rome = run("--place", "Roma", "--date", "2024-06-21").stdout
if "ora di" in rome or "fuso" in rome:
    FAILURES.append(f"Roma text: {rome[:200]}")
run("--zone", "Europe/Roma", expect=2)

# A TZ that names no zone: universal time, said in the text and the JSON.
# A rule whose offset passes 24 hours is none either: the rule's form stops
# there, and the C library reads this one as another offset than it says.
c_library = subprocess.run([sys.executable, "-c", "import time; print(time.localtime(0).tm_gmtoff)"],
                           capture_output=True, text=True, env=dict(ENV, TZ="<+25>-25")).stdout.strip()
if c_library == str(25 * 3600):
    FAILURES.append("the C library reads <+25>-25 as 25 hours east")
universal = run("--lat", "+41:48:00", "--lon", "+12:36:00", "--date", "2024-06-21",
                env=dict(ENV, TZ="UTC0")).stdout
for tz in ("Europe/Roma", "<+25>-25"):
    unknown = dict(ENV, TZ=tz)
    text = run("--lat", "+41:48:00", "--lon", "+12:36:00", "--date", "2024-06-21", env=unknown).stdout
    said = f"fuso orario {tz} sconosciuto: ore in tempo universale"
    # Apart from saying so, the day is the one of universal time.
    if said not in text or text.replace(", " + said, "") != universal:
        FAILURES.append(f"unknown TZ {tz} text: {text[:300]}")
    day = json.loads(run("--json", "--lat", "+41:48:00", "--lon", "+12:36:00", "--date", "2024-06-21",
                         env=unknown).stdout)
    if day["time_zone"]["rule_found"] or not day["sun"]["rise"]["local"].endswith("+00:00"):
        FAILURES.append(f"unknown TZ {tz} JSON: {day['time_zone']} {day['sun']['rise']}")

for failure in FAILURES[:40]:
    print(failure)
print(f"{len(FAILURES)} failures")
sys.exit(1 if FAILURES else 0)
