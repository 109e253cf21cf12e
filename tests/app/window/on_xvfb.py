#!/usr/bin/env python3
"""Runs a command on an X server of its own, as the real window runs on a
desktop: Qt's X11 platform, optionally with a tray host (trayer) on the
screen.

Usage: on_xvfb.py [--screen WIDTHxHEIGHT] [--tray] -- COMMAND [ARGUMENTS...]
Exits with the command's status; 77 (skipped) when Xvfb, or trayer when asked
for, is not installed."""

import argparse
import os
import shutil
import subprocess
import sys
import time

from xvfb_display import start_xvfb

SKIPPED = 77


def tray_host_running(display):
    """A tray host owns the screen's tray selection once it can take icons."""
    found = subprocess.run(["xwininfo", "-display", display, "-root", "-tree"], capture_output=True, text=True)
    return found.returncode == 0 and "trayer" in found.stdout.lower()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--screen", default="1024x768")
    parser.add_argument("--tray", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    for needed in ["Xvfb", "xdpyinfo"] + (["trayer", "xwininfo"] if args.tray else []):
        if shutil.which(needed) is None:
            print("SKIPPED: %s is not installed" % needed)
            return SKIPPED

    server, display = start_xvfb(args.screen)
    helpers = [server]
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        if args.tray:
            helpers.append(subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--widthtype",
                                             "pixel", "--width", "64", "--height", "24"], env=env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            deadline = time.monotonic() + 20
            while not tray_host_running(display):
                if time.monotonic() > deadline:
                    print("SKIPPED: trayer did not start")
                    return SKIPPED
                time.sleep(0.2)
        return subprocess.call(command, env=env)
    finally:
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait()


if __name__ == "__main__":
    sys.exit(main())
