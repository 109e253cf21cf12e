#!/usr/bin/env python3
"""veltrano-almanac's local days, checked against independent references:
python3-ephem for the events and the C library for the zones' clocks.

- Every rising, culmination and setting of the Sun and the Moon shown for a
  date falls on that date's local clock, and the Sun's are those that
  python3-ephem finds within the same local day (the same days without one).
- The nights the clocks change are measured in real time, and every hour of
  the week reads the C library's local clock at its own universal instant.
- An instant at an hour's end belongs to the next hour, written in universal
  or in local time.

Usage: check_local_days.py ALMANAC
"""
import datetime
import json
import os
import subprocess
import sys
import time

import ephem

ALMANAC = sys.argv[1]
FAILURES = []

# Name, POSIX zone, latitude and east longitude texts, the Sun's tolerance in
# seconds: wide at Tromso, where ephem's own search of the rising and setting
# is least sure in the weeks the Sun only dips under the horizon around
# midnight (check_sky_against_ephem.py holds every place to the minute).
PLACES = [
    ("Roma", "CET-1CEST,M3.5.0,M10.5.0/3", "+41:48:00", "+12:36:00", 5),
    ("Sydney", "AEST-10AEDT,M10.1.0,M4.1.0/3", "-33:52:04", "+151:12:26", 5),
    ("Tokyo", "JST-9", "+35:41:22", "+139:41:30", 5),
    ("New York", "EST5EDT,M3.2.0,M11.1.0", "+40:42:46", "-74:00:21", 5),
    ("Los Angeles", "PST8PDT,M3.2.0,M11.1.0", "+34:03:08", "-118:14:37", 5),
    ("Delhi", "IST-5:30", "+28:36:50", "+77:12:32", 5),
    ("Tromso", "CET-1CEST,M3.5.0,M10.5.0/3", "+69:38:56", "+18:57:18", 300),
]


def fail(message):
    FAILURES.append(message)
    if len(FAILURES) <= 40:
        print("FAIL", message)


def degrees(text):
    sign = -1 if "-" in text else 1
    fields = [abs(int(f)) for f in text.replace("+", "").replace("-", "").split(":")]
    return sign * (fields[0] + fields[1] / 60 + fields[2] / 3600)


def almanac(tz, *args):
    env = dict(os.environ, TZ=tz, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return subprocess.run([ALMANAC, *args], env=env, capture_output=True, text=True,
                          check=True).stdout


def utc(text):
    return datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%S.%fZ").replace(
        tzinfo=datetime.timezone.utc)


def with_tz(tz, fn):
    """Runs fn with the C library's zone set to tz."""
    old = os.environ.get("TZ")
    os.environ["TZ"] = tz
    time.tzset()
    try:
        return fn()
    finally:
        if old is None:
            del os.environ["TZ"]
        else:
            os.environ["TZ"] = old
        time.tzset()


def local_midnight_utc(tz, date):
    """The universal instant of the date's 00:00 on the zone's clock."""
    def convert():
        seconds = time.mktime((date.year, date.month, date.day, 0, 0, 0, 0, 0, -1))
        return datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc)
    return with_tz(tz, convert)


def ephem_sun_events(lat, lon, start, end):
    """The Sun's risings, settings and transits within [start, end)."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure = 0
    observer.horizon = "-0:50"  # the standard altitude of the Sun's centre
    sun = ephem.Sun()
    found = {"rise": [], "set": [], "transit": []}
    finders = {"rise": lambda: observer.next_rising(sun, use_center=True),
               "set": lambda: observer.next_setting(sun, use_center=True),
               "transit": lambda: observer.next_transit(sun)}
    for kind, finder in finders.items():
        observer.date = ephem.Date(start)
        while True:
            try:
                t = finder().datetime().replace(tzinfo=datetime.timezone.utc)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if t >= end:
                break
            found[kind].append(t)
            observer.date = ephem.Date(t + datetime.timedelta(seconds=60))
    return found


def check_events():
    first = datetime.date(2024, 1, 1)
    for name, tz, lat_text, lon_text, tolerance in PLACES:
        days = json.loads(almanac(tz, "--date", first.isoformat(), "--days", "366",
                                  "--lat", lat_text, "--lon", lon_text, "--json"))
        lat, lon = degrees(lat_text), degrees(lon_text)
        for day in days:
            date = datetime.date.fromisoformat(day["date"])
            start = local_midnight_utc(tz, date)
            end = local_midnight_utc(tz, date + datetime.timedelta(days=1))
            for body in ("sun", "moon"):
                for kind in ("rise", "transit", "set"):
                    event = day[body][kind]
                    if event and not event["local"].startswith(day["date"]):
                        fail(f"{name} {date} {body} {kind} shown on {event['local']}")
                    if event and not start <= utc(event["utc"]) < end:
                        fail(f"{name} {date} {body} {kind} outside the local day")
            reference = ephem_sun_events(lat, lon, start, end)
            for kind in ("rise", "transit", "set"):
                event = day["sun"][kind]
                expected = reference[kind]
                if not event:
                    # The program's method may miss by its tolerance an
                    # event that comes that close to midnight.
                    near = [t for t in expected
                            if min(t - start, end - t).total_seconds() > tolerance]
                    if near:
                        fail(f"{name} {date} sun {kind}: none shown, ephem has {near[0]}")
                    continue
                if not expected:
                    shown = utc(event["utc"])
                    if min(shown - start, end - shown).total_seconds() > tolerance:
                        fail(f"{name} {date} sun {kind}: {event['utc']} shown, ephem has none")
                    continue
                error = min(abs((utc(event["utc"]) - t).total_seconds()) for t in expected)
                if error > tolerance:
                    fail(f"{name} {date} sun {kind}: {event['utc']} is {error:.0f} s from ephem")
        print(f"{name}: 366 local days checked")


# The nights the clocks change at each place, and on which day's sunset.
CHANGES = [
    ("Roma", "CET-1CEST,M3.5.0,M10.5.0/3", "+41:48:00", "+12:36:00",
     ["2024-03-30", "2024-10-26"]),
    ("New York", "EST5EDT,M3.2.0,M11.1.0", "+40:42:46", "-74:00:21",
     ["2024-03-09", "2024-11-02"]),
    ("Sydney", "AEST-10AEDT,M10.1.0,M4.1.0/3", "-33:52:04", "+151:12:26",
     ["2024-04-06", "2024-10-05"]),
]


def c_library_local(tz, instant):
    """The zone's clock at a universal instant, as the C library reads it."""
    def convert():
        seconds = instant.timestamp()
        t = time.localtime(int(seconds // 1))
        return datetime.datetime(*t[:6]) + datetime.timedelta(seconds=seconds % 1)
    return with_tz(tz, convert)


def c_library_universal(tz, local):
    def convert():
        seconds = time.mktime(local.timetuple()[:8] + (-1,))
        return datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc)
    return with_tz(tz, convert)


def check_change_nights():
    for name, tz, lat, lon, dates in CHANGES:
        for date in dates:
            days = json.loads(almanac(tz, "--date", date, "--days", "2", "--lat", lat,
                                      "--lon", lon, "--json", "--week"))
            today, tomorrow = days
            set_utc, rise_utc = utc(today["sun"]["set"]["utc"]), utc(tomorrow["sun"]["rise"]["utc"])
            # The clock's minutes (seconds dropped) back to universal time.
            minutes = [c_library_universal(tz, c_library_local(tz, t).replace(second=0, microsecond=0))
                       for t in (set_utc, rise_utc)]
            real = round((minutes[1] - minutes[0]).total_seconds() / 60)
            if today["sun"]["night_length"]["minutes"] != real:
                fail(f"{name} {date}: night of {today['sun']['night_length']['minutes']} min, "
                     f"real {real}")
            week = {d["date"]: d for d in today["week"]}
            hours = week[date]["hours"]
            lengths = set()
            for hour in hours:
                for bound in ("start", "end"):
                    shown = hour[bound]
                    expected = c_library_local(tz, utc(shown["utc"]))
                    if shown["local"][:23] != expected.isoformat(timespec="milliseconds"):
                        fail(f"{name} {date} hour {hour['number']} {bound}: {shown['local']} "
                             f"where the C library reads {expected}")
                if not hour["daytime"]:
                    lengths.add(round((utc(hour["end"]["utc"]) - utc(hour["start"]["utc"]))
                                      .total_seconds(), 1))
            if len(lengths) != 1:
                fail(f"{name} {date}: night hours of unequal real length {sorted(lengths)}")
            if abs(sum(lengths) * 12 / 60 - real) > 0.01:
                fail(f"{name} {date}: twelve night hours are not the night")
        print(f"{name}: the nights the clocks change checked")


def check_hour_ends():
    tz = "CET-1CEST,M3.5.0,M10.5.0/3"
    day = json.loads(almanac(tz, "--date", "2024-03-20", "--json", "--week"))
    hours = {d["date"]: d for d in day["week"]}["2024-03-20"]["hours"]
    for hour in (hours[0], hours[11], hours[23]):
        end = hour["end"]
        for written in (end["utc"], end["local"][:23]):
            now = json.loads(almanac(tz, "--now", "--at", written, "--json"))
            if now["current"] is None or now["current"]["start"]["utc"] != end["utc"]:
                fail(f"--now --at {written}: the hour after {hour['number']} expected, "
                     f"got {now['current']}")
    print("hour ends checked")


def check_polar_now():
    """At Tromso's noon in the midnight sun there is no night hour."""
    tz, site = "CET-1CEST,M3.5.0,M10.5.0/3", ["--lat", "+69:38:56", "--lon", "+18:57:18"]
    # 26 July 2024: the Sun has set at 00:23 and risen at 01:19; noon is a day hour.
    now = json.loads(almanac(tz, *site, "--now", "--at", "2024-07-26T12:00", "--json"))
    if not now["current"] or not now["current"]["daytime"]:
        fail(f"Tromso 2024-07-26 12:00: a day hour expected, got {now['current']}")
    # 21 June: the Sun never sets, there are no hours at all.
    now = json.loads(almanac(tz, *site, "--now", "--at", "2024-06-21T12:00", "--json"))
    if now["current"] is not None or now["missing"] != "always_above":
        fail(f"Tromso 2024-06-21 12:00: no hour, always above expected, got {now}")
    print("polar noons checked")


check_events()
check_change_nights()
check_hour_ends()
check_polar_now()
print(f"{len(FAILURES)} failed")
sys.exit(1 if FAILURES else 0)
