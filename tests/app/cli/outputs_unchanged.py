#!/usr/bin/env python3
"""A year of the command line's outputs at five places in five zones, kept.

    outputs_unchanged.py keep    PROGRAM FOLDER [KIND...]  writes them into FOLDER
    outputs_unchanged.py compare PROGRAM FOLDER [KIND...]  compares, byte for byte

The text report, the JSON with the week's hours and the calendar file with
the twilights (its stamps aside), for 2026 at Rome, Sydney, Tromsø, New York and Quito: a change
meant to change nothing a user reads must leave every byte where it was. The
kept files are compressed; a difference is shown as the first lines that
differ.
"""
import difflib
import lzma
import os
import re
import subprocess
import sys

PLACES = ["Roma", "Sydney", "Tromsø", "New York", "Quito"]
RANGE = ["--date", "2026-01-01", "--days", "365"]
OUTPUTS = {
    "txt": [*RANGE, "--week"],
    "json": [*RANGE, "--json", "--week"],
    "ics": [*RANGE, "--ics", "--ics-twilight"],
    "hours.ics": ["--date", "2026-06-15", "--days", "14", "--ics", "--ics-sun", "--ics-hours"],
    # The hour now by day and by night, in text and in JSON.
    "now.txt": ["--now", "--at", "2026-06-21T10:30"],
    "night.txt": ["--now", "--at", "2026-12-21T23:30"],
    "now.json": ["--now", "--at", "2026-03-20T06:10", "--json"],
}


def run(program, place, options):
    env = dict(os.environ, LC_ALL="C.UTF-8", TZ="Europe/Rome")
    done = subprocess.run([program, "--place", place, *options],
                          env=env, capture_output=True, check=True)
    # The calendar file's stamp is the hour of the run.
    return re.sub(rb"DTSTAMP:\d{8}T\d{6}Z", b"DTSTAMP:(the run's)", done.stdout)


def name(place, kind):
    return f"{place.replace(' ', '_')}.{kind}.xz"


def main():
    mode, program, folder = sys.argv[1:4]
    kinds = sys.argv[4:] or list(OUTPUTS)
    different = 0
    for place in PLACES:
        for kind in kinds:
            options = OUTPUTS[kind]
            output = run(program, place, options)
            path = os.path.join(folder, name(place, kind))
            if mode == "keep":
                with lzma.open(path, "wb", preset=9) as kept:
                    kept.write(output)
                continue
            with lzma.open(path, "rb") as kept:
                expected = kept.read()
            if output != expected:
                different += 1
                print(f"{place} {kind}: differs")
                diff = difflib.unified_diff(expected.decode().splitlines(), output.decode().splitlines(),
                                            "kept", "now", lineterm="", n=1)
                for line in list(diff)[:20]:
                    print("  " + line)
            else:
                print(f"{place} {kind}: {len(output)} bytes, unchanged")
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())
