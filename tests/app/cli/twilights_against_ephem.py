"""The twilights of veltrano-almanac against Debian's python3-ephem over a
year at four places: the same days with and without each dawn and dusk, and
the same instant where it happens.

Usage: twilights_against_ephem.py ALMANAC [--report]
With --report it prints the differences found instead of only checking them.

ephem is asked as the almanac computes: no refraction (pressure 0), the
Sun's centre at the depth, and each event searched within the local day
(00:00 to the next 00:00 on the place's clock, the zone pinned to a POSIX
rule so that the C library and the almanac read the same one).
"""
import datetime
import json
import math
import os
import subprocess
import sys
import time

import ephem

YEAR = 2024
PLACES = [
    # name, latitude and longitude texts, the zone's POSIX rule
    ("Roma", "+41:48:00", "+12:36:00", "CET-1CEST,M3.5.0,M10.5.0/3"),
    ("Oslo", "+59:55:00", "+10:45:00", "CET-1CEST,M3.5.0,M10.5.0/3"),
    ("Quito", "-00:13:00", "-78:31:00", "<-05>5"),
    ("Tromsø", "+69:39:00", "+18:57:00", "CET-1CEST,M3.5.0,M10.5.0/3"),
]
DEPTHS = {"civil": "-6", "nautical": "-12", "astronomical": "-18"}

# The almanac finds each event with one correction of a first estimate from
# the Sun's places at whole days. Where the Sun crosses the depth steeply
# that lands within seconds of the exact instant; where it grazes the depth
# (near the first and last nights that reach it at high latitude) the small
# error left in its altitude moves the instant a long way. Measured over
# this year (7526 events): within 4.8 s at Rome and 1.2 s at Quito; at Oslo
# and Tromsø within 7.5 s where the altitude changes by 7°/h or more, up to
# 35 s between 3 and 7°/h, and up to 18 min below 3°/h (Oslo's last
# astronomical dusk before its white nights, 22 August, at 1.3°/h). The bounds,
# by the Sun's rate at the event (degrees of altitude an hour):
BOUNDS = [(7.0, 10.0), (3.0, 40.0), (0.0, 1200.0)]


def bound(rate):
    return next(seconds for least, seconds in BOUNDS if rate >= least)


def dms(text):
    sign = -1 if text.startswith("-") else 1
    d, m, s = (float(p) for p in text.lstrip("+-").split(":"))
    return sign * (d + m / 60 + s / 3600)


def local_midnights(zone, year):
    """The universal instants (as aware datetimes) of each local 00:00 of the year and the next."""
    os.environ["TZ"] = zone
    time.tzset()
    day = datetime.date(year, 1, 1)
    out = []
    while day <= datetime.date(year + 1, 1, 1):
        stamp = time.mktime((day.year, day.month, day.day, 0, 0, 0, 0, 0, -1))
        out.append((day, datetime.datetime.fromtimestamp(stamp, datetime.timezone.utc)))
        day += datetime.timedelta(days=1)
    return out


def ephem_events(observer, sun, rising, start, end):
    """The Sun's dawns (rising) or dusks at the observer's horizon within [start, end), in order."""
    found = []
    moment = start
    while True:
        observer.date = ephem.Date(moment.replace(tzinfo=None))
        try:
            when = (observer.next_rising if rising else observer.next_setting)(sun, use_center=True)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return found
        moment = when.datetime().replace(tzinfo=datetime.timezone.utc)
        if moment >= end:
            return found
        found.append(moment)
        moment += datetime.timedelta(minutes=1)


def altitude_rate(observer, sun, moment):
    """How fast the Sun's altitude changes at the instant, degrees per hour."""
    alts = []
    for dt in (-300, 300):
        observer.date = ephem.Date((moment + datetime.timedelta(seconds=dt)).replace(tzinfo=None))
        sun.compute(observer)
        alts.append(math.degrees(sun.alt))
    return abs(alts[1] - alts[0]) * 6


def almanac_days(program, lat, lon, zone):
    env = dict(os.environ, TZ=zone, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    out = subprocess.run([program, "--lat", lat, "--lon", lon, "--date", f"{YEAR}-01-01",
                          "--days", str((datetime.date(YEAR + 1, 1, 1) - datetime.date(YEAR, 1, 1)).days),
                          "--json"], env=env, capture_output=True, check=True).stdout
    return json.loads(out)


def compare(program):
    """Yields (place, date, depth, side, almanac, ephem, rate, reason) for each day's first event
    of each kind, where either finds one.

    Near a high summer's white nights a dusk can fall a few minutes either
    side of midnight, and a local day then has two: one just after its
    00:00 and the next just before its end. Where the almanac's error puts the
    first on the day before, this day's first is the second: it is compared
    with ephem's second, and the first is checked to lie within its bound of
    the midnight it was put across."""
    for name, lat, lon, zone in PLACES:
        days = almanac_days(program, lat, lon, zone)
        midnights = local_midnights(zone, YEAR)
        observer = ephem.Observer()
        observer.lat, observer.lon = str(dms(lat)), str(dms(lon))
        observer.elevation = 0
        observer.pressure = 0
        sun = ephem.Sun()
        for day, (date, start), (_, end) in zip(days, midnights, midnights[1:]):
            assert day["date"] == date.isoformat(), (day["date"], date)
            for depth, horizon in DEPTHS.items():
                observer.horizon = horizon
                ours = day["sun"]["twilight"][depth]
                for side in ("dawn", "dusk"):
                    events = ephem_events(observer, sun, side == "dawn", start, end)
                    theirs = events[0] if events else None
                    mine = ours[side]
                    mine = datetime.datetime.fromisoformat(mine["utc"].replace("Z", "+00:00")) if mine else None
                    if mine and len(events) == 2 and abs((mine - events[1]).total_seconds()) < abs(
                            (mine - events[0]).total_seconds()):
                        first_rate = altitude_rate(observer, sun, events[0])
                        assert (events[0] - start).total_seconds() <= bound(first_rate), (name, date, events)
                        theirs = events[1]
                    rate = altitude_rate(observer, sun, theirs) if theirs else None
                    yield name, date, depth, side, mine, theirs, rate, ours["missing"].get(side)


def main():
    program = sys.argv[1]
    report = "--report" in sys.argv
    failures = []
    worst = {}
    for name, date, depth, side, mine, theirs, rate, reason in compare(program):
        what = f"{name} {date} {depth} {side}"
        if (mine is None) != (theirs is None):
            failures.append(f"{what}: almanac {mine or reason}, ephem {theirs}")
            continue
        if mine is None:
            continue
        error = abs((mine - theirs).total_seconds())
        key = (name, bound(rate))
        if error > worst.get(key, (0,))[0]:
            worst[key] = (error, what, rate)
        if error > bound(rate) and not report:
            failures.append(f"{what}: {error:.1f} s apart (almanac {mine}, ephem {theirs}, {rate:.2f}°/h)")
    if report:
        for (name, limit), (error, what, rate) in sorted(worst.items()):
            print(f"{name:8} bound {limit:6.0f} s: worst {error:7.1f} s at {what} ({rate:.2f}°/h)")
    for failure in failures:
        print(failure)
    print(f"{len(failures)} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
