"""An X server of a test's own, for the tests that drive the real window."""

import os
import subprocess


def start_xvfb(screen="1024x768"):
    """An X server on a display of its own: Xvfb picks a free number itself and
    writes it down once it accepts connections. A number that another server
    on the machine still answers for in part (seen here: a client could not
    connect to the display announced) is passed over: that server is kept
    until one that answers is found, so that the next takes another number.
    Returns the server's process and its display (":N")."""
    passed_over = []
    try:
        for _ in range(5):
            read_end, write_end = os.pipe()
            server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                       screen + "x24", "-nolisten", "tcp"],
                                      pass_fds=(write_end,), stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as announced:
                number = announced.readline().strip()
            answers = number.isdigit() and subprocess.run(
                ["xdpyinfo", "-display", ":" + number], capture_output=True).returncode == 0
            if server.poll() is None and answers:
                return server, ":" + number
            passed_over.append(server)
    finally:
        for server in passed_over:
            server.kill()
            server.wait()
    raise RuntimeError("Xvfb did not start")
