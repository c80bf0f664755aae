#!/usr/bin/python3
"""Prints as JSON what AT-SPI tells of one program's windows.

    atspi-tree.py PID SECONDS
    atspi-tree.py --bus SECONDS

For each window of the program with that process id: its role and name,
and under it every object with its role, name and text (tables' cells left
out). Waits at most SECONDS for the program to appear on the accessibility
bus with at least three windows; exits with status 2 when it does not.
With --bus, prints the accessibility bus's address once the session bus
gives it, or exits with status 3 when it does not within SECONDS.
"""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

LEAVES = {"table", "tree table", "list", "tree"}
MOST = 5000


def text_of(obj):
    try:
        if "Text" not in obj.get_interfaces():
            return None
        return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))
    except GLib.Error:
        return None


def walk(obj, nodes, depth=0):
    if obj is None or depth > 40 or len(nodes) >= MOST:
        return
    role = obj.get_role_name()
    nodes.append({"role": role, "name": obj.get_name() or "", "text": text_of(obj)})
    if role in LEAVES:
        return
    for i in range(obj.get_child_count()):
        walk(obj.get_child_at_index(i), nodes, depth + 1)


def find_program(pid):
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass
    return None


def accessibility_bus(seconds):
    deadline = time.monotonic() + seconds
    error = "no answer"
    while time.monotonic() < deadline:
        try:
            bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                  "GetAddress", None, GLib.VariantType("(s)"),
                                  Gio.DBusCallFlags.NONE, 2000, None)
            address = reply.unpack()[0]
            if address:
                print(address)
                return
        except GLib.Error as e:
            error = e.message
        time.sleep(0.2)
    print("the accessibility bus gave no address: " + error, file=sys.stderr)
    sys.exit(3)


def main():
    if sys.argv[1] == "--bus":
        accessibility_bus(float(sys.argv[2]))
        return
    pid = int(sys.argv[1])
    deadline = time.monotonic() + float(sys.argv[2])
    # Each call gives up after 3 s, the first ones after 10.
    Atspi.set_timeout(3000, 10000)
    app = None
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        app = find_program(pid)
        if app is not None:
            app.clear_cache()
            if app.get_child_count() >= 3:
                break
        time.sleep(0.2)
    if app is None or app.get_child_count() < 3:
        print("the program did not appear on the accessibility bus with its windows",
              file=sys.stderr)
        sys.exit(2)
    windows = []
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        nodes = []
        for j in range(window.get_child_count()):
            walk(window.get_child_at_index(j), nodes)
        windows.append({"role": window.get_role_name(), "name": window.get_name() or "",
                        "nodes": nodes})
    json.dump(windows, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
