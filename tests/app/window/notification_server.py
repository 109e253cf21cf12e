#!/usr/bin/python3
"""A desktop notification service of the test's own on a private session bus.

Usage: notification_server.py RECORD_FILE COMMAND...
Takes the service's name, writes the summary of every notice it receives as
one line of RECORD_FILE, runs COMMAND with NOTICES_FILE set to that file, and
exits with the command's status.
"""
import os
import subprocess
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"


class Notices(dbus.service.Object):
    def __init__(self, bus, record):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.record = record
        self.last_id = 0

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        with open(self.record, "a", encoding="utf-8") as f:
            f.write(f"{app}\t{summary}\t{body}\n")
        self.last_id += 1
        return self.last_id

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ["test-notices", "veltrano-tests", "1", "1.2"]


def main():
    record, command = sys.argv[1], sys.argv[2:]
    open(record, "w").close()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(NAME, bus)  # kept: the name lives with it
    Notices(bus, record)
    loop = GLib.MainLoop()
    child = subprocess.Popen(command, env=dict(os.environ, NOTICES_FILE=record))
    status = []

    def ended(pid, code):
        status.append(os.waitstatus_to_exitcode(code))
        loop.quit()

    GLib.child_watch_add(GLib.PRIORITY_DEFAULT, child.pid, ended)
    loop.run()
    del name
    sys.exit(status[0] if status else 1)


if __name__ == "__main__":
    main()
