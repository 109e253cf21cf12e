"""The perihelion the real program reports against an independent ephemeris
(Debian's python3-erfa, the IAU's standards library): the instant at which
the Earth's distance from the Sun is least."""
import datetime
import json
import math
import os
import subprocess
import sys
import unittest
import warnings

import erfa

PROGRAM = sys.argv[1]
ENV = dict(os.environ, TZ="UTC0", LANG="C.UTF-8", LC_ALL="C.UTF-8")
SITE = ["--lat", "+41:48:00", "--lon", "+12:36:00"]

# The distance moves by only some 600 m in the hour either side of the
# perihelion: the instant is a matter of the theory's smallest terms, and two
# theories good to a few kilometres still place it tens of seconds apart.
TOLERANCE = datetime.timedelta(minutes=2)

MJD_ZERO = 2400000.5
MINUTE = 1 / 1440


def distance(tt):
    """The Earth's heliocentric distance (au) at a Julian Date of dynamical time."""
    heliocentric, _ = erfa.epv00(MJD_ZERO, tt - MJD_ZERO)
    return math.hypot(*(float(x) for x in heliocentric["p"]))


def rising(tt):
    return distance(tt + MINUTE) > distance(tt - MINUTE)


def least_distance(near):
    """The Julian Date (TT) of the least distance within four days of the one
    given: the nearest hour by sampling, then bisection on the sign of the
    distance's change over a minute either side, to a hundredth of a second."""
    hours = [near + h / 24 for h in range(-96, 97)]
    best = min(hours, key=distance)
    low, high = best - 1 / 24, best + 1 / 24
    assert not rising(low) and rising(high)
    while high - low > 1e-7:
        middle = (low + high) / 2
        if rising(middle):
            high = middle
        else:
            low = middle
    return (low + high) / 2


def utc_of(tt):
    """The UTC instant of a Julian Date of dynamical time."""
    with warnings.catch_warnings():
        # Past the leap seconds announced the library warns that its count
        # may yet change; it is the best count there is.
        warnings.simplefilter("ignore", erfa.ErfaWarning)
        utc1, utc2 = erfa.taiutc(*erfa.tttai(tt, 0))
    year, month, day, fraction = erfa.jd2cal(utc1, utc2)
    return datetime.datetime(year, month, day, tzinfo=datetime.timezone.utc) + datetime.timedelta(days=fraction)


def reported_perihelion(date):
    out = subprocess.run([PROGRAM, *SITE, "--date", date, "--json"], env=ENV, capture_output=True, check=True)
    utc = json.loads(out.stdout)["perihelion"]["utc"]
    return datetime.datetime.fromisoformat(utc.replace("Z", "+00:00"))


class PerihelionAgainstEphemeris(unittest.TestCase):
    def test_the_next_perihelion_from_new_years_day(self):
        for year in range(2020, 2031):
            with self.subTest(year=year):
                january_third = sum(erfa.cal2jd(year, 1, 3))
                expected = utc_of(least_distance(january_third))
                reported = reported_perihelion(f"{year}-01-01")
                self.assertLess(abs(reported - expected), TOLERANCE, f"{reported} against {expected}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
