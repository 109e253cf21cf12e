#!/usr/bin/env python3
"""The Sun's times, the lengths and each day's own column of the week grid,
read from veltrano-almanac's text report, one line per day:

    date <TAB> sunrise <TAB> culmination <TAB> sunset <TAB> day length <TAB>
    night length <TAB> day hour <TAB> night hour <TAB> the 24 cells of the day

Usage: rome_sun_and_hours.py extract REPORT > TABLE
       rome_sun_and_hours.py compare ALMANAC KEPT_TABLE
The second form runs ALMANAC over the kept table's year at Rome and checks
that every ordinary day is as kept: only a night in which the clocks change
may differ (its length, and the night hours of that day).
"""
import os
import re
import subprocess
import sys

SUN = ["Alba", "Culmine", "Tramonto", "Durata giorno", "Durata notte",
       "Ora magica diurna", "Ora magica notturna"]


def days(report):
    for block in report.split("Almanacco del ")[1:]:
        lines = block.splitlines()
        sun = {}
        in_sun = False
        for line in lines:
            if line.strip() == "Sole":
                in_sun = True
                continue
            if in_sun:
                m = re.match(r"\s{4}([^:]+):\s+(.*)$", line)
                if not m:
                    break
                sun[m.group(1)] = m.group(2)
        grid = lines[lines.index("Pianeti") + 1:]
        heading = grid[0].split()
        # The selected day is the one whose name is in capitals.
        names = heading[0::2]
        column = next(i for i, n in enumerate(names) if n.isupper())
        cells = []
        for row in grid[1:25]:
            parts = row.split()
            cells.append(" ".join(parts[1 + 2 * column:3 + 2 * column]))
        yield lines[0], [sun.get(k, "") for k in SUN], cells


def extract(report):
    out = []
    for date, sun, cells in days(report):
        out.append("\t".join([date] + sun + cells))
    return "\n".join(out) + "\n"


def compare(almanac, kept_path):
    kept = open(kept_path, encoding="utf-8").read().splitlines()
    env = dict(os.environ, TZ="CET-1CEST,M3.5.0,M10.5.0/3", LANG="it_IT.UTF-8",
               LC_ALL="it_IT.UTF-8")
    # The clocks change in the nights after these days' sunsets.
    change_nights = {"30 marzo 2024", "26 ottobre 2024"}
    report = subprocess.run([almanac, "--date", "2024-01-01", "--days", str(len(kept)),
                             "--week", "--lat", "+41:48:00", "--lon", "+12:36:00"],
                            env=env, capture_output=True, text=True, check=True).stdout
    now = extract(report).splitlines()
    assert len(now) == len(kept), (len(now), len(kept))
    differences = 0
    for old, new in zip(kept, now):
        o, n = old.split("\t"), new.split("\t")
        if o[0] in change_nights:
            # Sunrise to sunset and the day hours are ordinary; the night is not.
            o, n = o[:5] + [o[6]] + o[8:20], n[:5] + [n[6]] + n[8:20]
        if o != n:
            differences += 1
            print("differs on", o[0])
            print("  kept:", o)
            print("  now: ", n)
    print(f"{len(kept)} days compared, {differences} differ")
    return 1 if differences else 0


if __name__ == "__main__":
    if sys.argv[1] == "extract":
        sys.stdout.write(extract(open(sys.argv[2], encoding="utf-8").read()))
    else:
        sys.exit(compare(sys.argv[2], sys.argv[3]))
