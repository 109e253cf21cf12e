"""The perihelion the real program reports against an independent ephemeris
(Debian's python3-ephem): the instant at which the Sun's distance from the
Earth is least."""
import datetime
import json
import os
import subprocess
import sys
import unittest

import ephem

PROGRAM = sys.argv[1]
ENV = dict(os.environ, TZ="UTC0", LANG="C.UTF-8", LC_ALL="C.UTF-8")
SITE = ["--lat", "+41:48:00", "--lon", "+12:36:00"]

# The distance moves by only some 600 m in the hour either side of the
# perihelion, so two independent theories place it tens of minutes apart.
TOLERANCE = datetime.timedelta(minutes=25)


def sun_distance(day):
    sun = ephem.Sun()
    sun.compute(ephem.Date(day))
    return sun.earth_distance


def least_distance(near):
    """The ephem.Date of the least distance near the given one. ephem keeps the
    distance in single precision, too coarse to locate so flat a minimum by
    comparing values: a least-squares quartic through ten-minute samples over
    two days either side is, and the search is repeated about its result."""
    for _ in range(3):
        xs = [i / 144 for i in range(-288, 289)]
        ys = [sun_distance(near + x) for x in xs]
        # Normal equations of the quartic fit, solved by Gaussian elimination.
        rows = [[sum(x ** (i + j) for x in xs) for j in range(5)] + [sum(y * x ** i for x, y in zip(xs, ys))]
                for i in range(5)]
        for i in range(5):
            pivot = max(range(i, 5), key=lambda r: abs(rows[r][i]))
            rows[i], rows[pivot] = rows[pivot], rows[i]
            for r in range(5):
                if r != i:
                    f = rows[r][i] / rows[i][i]
                    rows[r] = [a - f * b for a, b in zip(rows[r], rows[i])]
        c = [rows[i][5] / rows[i][i] for i in range(5)]
        x = 0.0
        for _ in range(50):  # Newton's method on the fitted slope
            slope = sum(i * c[i] * x ** (i - 1) for i in range(1, 5))
            curvature = sum(i * (i - 1) * c[i] * x ** (i - 2) for i in range(2, 5))
            x -= slope / curvature
        near = near + x
    return near


def reported_perihelion(date):
    out = subprocess.run([PROGRAM, *SITE, "--date", date, "--json"], env=ENV, capture_output=True, check=True)
    utc = json.loads(out.stdout)["perihelion"]["utc"]
    return datetime.datetime.fromisoformat(utc.replace("Z", "+00:00"))


class PerihelionAgainstEphem(unittest.TestCase):
    def test_the_next_perihelion_from_new_years_day(self):
        for year in range(2020, 2027):
            with self.subTest(year=year):
                least = ephem.Date(least_distance(float(ephem.Date(f"{year}/1/3"))))
                expected = least.datetime().replace(tzinfo=datetime.timezone.utc)
                reported = reported_perihelion(f"{year}-01-01")
                self.assertLess(abs(reported - expected), TOLERANCE, f"{reported} against {expected}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
