#!/usr/bin/env python3
"""The Sun's and the Moon's risings, culminations and settings that
veltrano-almanac shows for a year of local days, at places from the equator
to beyond the polar circles, checked against python3-ephem.

The reference is found afresh here from ephem's topocentric places, not from
its own rising and setting search: the Moon's upper limb at 34' below the
horizon, the Sun's centre at 50' below it, no other refraction (the
almanac's standard altitudes); the culmination where the hour angle passes 0.

- A day shows an event of a kind exactly when the reference has one within
  that local day; an event within three minutes of local midnight, or one of
  a pass that clears the altitude by less than 0.01 degree, may fall either
  way.
- The Moon's events within 30 s, the Sun's within 5 s up to 60 degrees of
  latitude and within 60 s beyond; 60 s more where the body's altitude
  changes by less than a degree an hour at the event. The Sun's culmination
  within 10 s everywhere.
- A body is said to stay above or below the horizon only when it does so the
  whole local day.

Usage: check_sky_against_ephem.py ALMANAC
"""
import datetime
import json
import math
import os
import subprocess
import sys
from zoneinfo import ZoneInfo

import ephem

ALMANAC = sys.argv[1]
FAILURES = []
UTC = datetime.timezone.utc

# Name, zone, latitude, longitude (east), year.
PLACES = [
    ("Quito", "America/Guayaquil", -0.1807, -78.4678, 2024),
    ("Fiji", "Pacific/Fiji", -18.1416, 178.4419, 2024),
    ("Kathmandu", "Asia/Kathmandu", 27.7172, 85.3240, 2025),
    ("Cape Town", "Africa/Johannesburg", -33.9249, 18.4241, 2025),
    ("Roma", "Europe/Rome", 41.9028, 12.4964, 2024),
    ("Ushuaia", "America/Argentina/Ushuaia", -54.8019, -68.3030, 2024),
    ("Anchorage", "America/Anchorage", 61.2181, -149.9003, 2025),
    ("Reykjavik", "Atlantic/Reykjavik", 64.1466, -21.9426, 2024),
    ("Tromso", "Europe/Oslo", 69.6492, 18.9553, 2024),
    ("Longyearbyen", "Arctic/Longyearbyen", 78.2232, 15.6267, 2024),
    ("McMurdo", "Antarctica/McMurdo", -77.8463, 166.6681, 2025),
]

STEP = 15 * ephem.minute
NEAR_MIDNIGHT = 180  # seconds
GRAZE = math.radians(0.01)


def fail(message):
    FAILURES.append(message)
    if len(FAILURES) <= 60:
        print("FAIL", message)


class Reference:
    """A body's altitude over its standard altitude, and its hour angle, from
    ephem's topocentric place."""

    def __init__(self, body, lat, lon):
        self.body = body
        self.moon = isinstance(body, ephem.Moon)
        self.observer = ephem.Observer()
        self.observer.lat, self.observer.lon = str(lat), str(lon)
        self.observer.pressure = 0
        self.observer.elevation = 0

    def at(self, t):
        self.observer.date = t
        self.body.compute(self.observer)
        if self.moon:
            over = self.body.alt + self.body.radius + math.radians(34 / 60)
        else:
            over = self.body.alt + math.radians(50 / 60)
        ha = (float(self.body.ha) + math.pi) % (2 * math.pi) - math.pi
        return over, ha

    def over(self, t):
        return self.at(t)[0]

    def hour_angle(self, t):
        return self.at(t)[1]


def root(f, a, b, fa):
    for _ in range(40):
        c = (a + b) / 2
        fc = f(c)
        if (fc < 0) == (fa < 0):
            a, fa = c, fc
        else:
            b = c
        if b - a < 0.05 * ephem.second:
            break
    return (a + b) / 2


def highest(g, a, b):
    r = (math.sqrt(5) - 1) / 2
    x1, x2 = b - r * (b - a), a + r * (b - a)
    g1, g2 = g(x1), g(x2)
    while b - a > ephem.second:
        if g1 < g2:
            a, x1, g1 = x1, x2, g2
            x2 = a + r * (b - a)
            g2 = g(x2)
        else:
            b, x2, g2 = x2, x1, g1
            x1 = b - r * (b - a)
            g1 = g(x1)
    return (a + b) / 2


def reference_events(ref, start, end):
    """Risings, settings and transits within [start, end) (ephem dates),
    each with its altitude rate in degrees an hour, and the grazes: the
    turns of the altitude that stay within 0.01 degree of the horizon."""
    n = int(math.ceil((end - start) / STEP)) + 2
    ts = [start - STEP + i * STEP for i in range(n + 1)]
    states = [ref.at(t) for t in ts]
    events = {"rise": [], "set": [], "transit": []}
    grazes = []

    def rate(t):
        return abs(ref.over(t + 30 * ephem.second) - ref.over(t - 30 * ephem.second)) * 60 * 180 / math.pi

    def add(kind, t):
        if start <= t < end and all(abs(t - k) > ephem.second for k, _ in events[kind]):
            events[kind].append((t, rate(t)))

    for i in range(1, n + 1):
        (a, ha_a), (b, ha_b) = states[i - 1], states[i]
        if (a < 0) != (b < 0):
            add("rise" if a < 0 else "set", root(ref.over, ts[i - 1], ts[i], a))
        if ha_a < 0 <= ha_b and ha_b - ha_a < math.pi:
            t = root(ref.hour_angle, ts[i - 1], ts[i], ha_a)
            if start <= t < end:
                events["transit"].append((t, None))
        if i < n:
            c = states[i + 1][0]
            below = b < 0
            if (a < 0) == below and (c < 0) == below and (b >= max(a, c) if below else b <= min(a, c)):
                sign = 1 if below else -1
                turn = highest(lambda t: sign * ref.over(t), ts[i - 1], ts[i + 1])
                value = ref.over(turn)
                if abs(value) < GRAZE:
                    grazes.append(turn)
                elif (value < 0) != below:
                    add("rise" if below else "set", root(ref.over, ts[i - 1], turn, a))
                    add("set" if below else "rise", root(ref.over, turn, ts[i + 1], value))
    for kind in events:
        events[kind].sort()
    side = [s[0] >= 0 for s, t in zip(states, ts) if start <= t < end]
    return events, grazes, side


def almanac(tz, *args):
    env = dict(os.environ, TZ=tz, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return subprocess.run([ALMANAC, *args], env=env, capture_output=True, text=True,
                          check=True).stdout


def to_ephem(instant):
    return ephem.Date(instant.astimezone(UTC).replace(tzinfo=None))


def utc(text):
    return datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%S.%fZ").replace(tzinfo=UTC)


def check_place(name, zone, lat, lon, year):
    tz = ZoneInfo(zone)
    first = datetime.date(year, 1, 1)
    days = json.loads(almanac(zone, "--date", first.isoformat(), "--days", "365",
                              "--lat", str(lat), "--lon", str(lon), "--json"))
    references = {"sun": Reference(ephem.Sun(), lat, lon), "moon": Reference(ephem.Moon(), lat, lon)}
    worst = {"sun": 0, "moon": 0}
    for day in days:
        date = datetime.date.fromisoformat(day["date"])
        start_local = datetime.datetime.combine(date, datetime.time(), tz)
        end_local = datetime.datetime.combine(date + datetime.timedelta(days=1), datetime.time(), tz)
        start, end = to_ephem(start_local), to_ephem(end_local)
        for body, ref in references.items():
            events, grazes, side = reference_events(ref, start, end)
            near_edge = lambda t: min(t - start, end - t) < NEAR_MIDNIGHT * ephem.second
            excused = lambda t: near_edge(t) or any(abs(t - g) < 2 * ephem.hour for g in grazes)
            for kind in ("rise", "transit", "set"):
                shown = day[body][kind]
                expected = events[kind]
                if shown is None:
                    missing = day[body]["missing"].get(kind)
                    late = [t for t, _ in expected if not excused(t)]
                    if late:
                        fail(f"{name} {date} {body} {kind}: none shown ({missing}), "
                             f"ephem has {ephem.Date(late[0])}")
                    if missing == "always_above" and not all(side):
                        fail(f"{name} {date} {body} {kind}: 'always above', but it is below part of the day")
                    if missing == "always_below" and any(side):
                        fail(f"{name} {date} {body} {kind}: 'always below', but it is above part of the day")
                    continue
                t = to_ephem(utc(shown["utc"]))
                if not expected:
                    if not excused(t):
                        fail(f"{name} {date} {body} {kind}: {shown['utc']} shown, ephem has none")
                    continue
                nearest, speed = min(expected, key=lambda e: abs(e[0] - t))
                error = abs(nearest - t) / ephem.second
                if kind == "transit":
                    tolerance = 10 if body == "sun" else 30
                else:
                    tolerance = 30 if body == "moon" else (5 if abs(lat) <= 60 else 60)
                    if speed is not None and speed < 1:
                        tolerance += 60
                if error > tolerance and not excused(nearest):
                    fail(f"{name} {date} {body} {kind}: {shown['utc']} is {error:.0f} s from "
                         f"ephem's {ephem.Date(nearest)}")
                if not excused(nearest):
                    worst[body] = max(worst[body], error)
    print(f"{name} {year}: 365 local days; largest difference "
          f"Sun {worst['sun']:.1f} s, Moon {worst['moon']:.1f} s")


ONLY = os.environ.get("ONLY")
for place in PLACES:
    if ONLY and place[0] != ONLY:
        continue
    check_place(*place)
print(f"{len(FAILURES)} failed")
sys.exit(1 if FAILURES else 0)
