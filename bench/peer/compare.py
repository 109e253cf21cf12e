#!/usr/bin/env python3
"""The engine beside astronomy-engine (npm) on the same work: the rows of
peer_rows.cpp and astronomy_engine_rows.js, each over 365 days in Rome and in
Tromsø, in CPU time. Each batch runs the engine's rounds and then the peer's;
the ratio shown is the median over rounds of engine time / peer time, so that
a round slowed by the machine's other work weighs no more than one.

Usage: compare.py BUILD_DIR [ROUNDS_PER_BATCH] [BATCHES]
astronomy-engine is installed with npm under BUILD_DIR/bench-peer when missing.
"""
import os
import statistics
import subprocess
import sys

PEER_PACKAGE = "astronomy-engine@2.1.19"
HERE = os.path.dirname(os.path.abspath(__file__))

# The most each row's ratio may be.
REQUIRED = {
    "day_cold": 0.20,
    "day_warm": 0.10,
    "week_refresh": 0.06,
    "sun_events": 0.40,
    "moon_events": 0.28,
    "seasons_cold": 1.0,
    "perihelion": 1.0,
    "lit_fraction": 0.7,
    "phases": 1.0,
    "apogee": 1.0,
}


def install_peer(build):
    prefix = os.path.join(build, "bench-peer")
    modules = os.path.join(prefix, "node_modules")
    if not os.path.isdir(os.path.join(modules, "astronomy-engine")):
        os.makedirs(prefix, exist_ok=True)
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--no-save", "--prefix", prefix,
                        PEER_PACKAGE], check=True, stdout=subprocess.DEVNULL)
    return modules


def rounds_of(command, env=None):
    """{row: [seconds per round]} from lines "<row> <round> <seconds>"."""
    out = subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout
    times = {}
    for line in out.splitlines():
        row, _, seconds = line.split()
        times.setdefault(row, []).append(float(seconds))
    return times


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    batches = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    modules = install_peer(build)
    env = dict(os.environ, TZ="Europe/Rome", NODE_PATH=modules)
    ours_bin = os.path.join(build, "bin", "peer_rows")

    ours, peer = {}, {}
    for _ in range(batches):
        for row, seconds in rounds_of([ours_bin, str(rounds)], env).items():
            ours.setdefault(row, []).extend(seconds)
        for row, seconds in rounds_of(["node", os.path.join(HERE, "astronomy_engine_rows.js"), str(rounds)],
                                      env).items():
            peer.setdefault(row, []).extend(seconds)

    days = 2 * 365
    print(f"{'row':<14}{'engine us/day':>15}{'peer us/day':>13}{'ratio':>8}{'required':>10}")
    failed = False
    for row, limit in REQUIRED.items():
        ratio = statistics.median(o / p for o, p in zip(ours[row], peer[row]))
        mark = "" if ratio <= limit else "  over"
        failed |= ratio > limit
        print(f"{row:<14}{statistics.median(ours[row]) / days * 1e6:>15.1f}"
              f"{statistics.median(peer[row]) / days * 1e6:>13.1f}{ratio:>8.3f}{limit:>10.2f}{mark}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
