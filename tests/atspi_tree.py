# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the AT-SPI tests share: waiting for the bus, and walking a program's objects as a
# screen reader sees them.
import time

import pyatspi
from gi.repository import GLib


def spin(ms):
    """Lets the bus's events reach the listeners for a while."""
    loop = GLib.MainLoop()
    GLib.timeout_add(ms, loop.quit)
    loop.run()


def until(what, seconds=10, events=False):
    """Waits for what() to be true (or an object), returning it; None when it never is.
    With `events`, the listeners hear the bus meanwhile."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = what()
        except GLib.Error:
            found = None
        if found:
            return found
        if events:
            spin(50)
        else:
            time.sleep(0.05)
    return None


def walk(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def application(pid):
    """The program of this process on the bus, once it shows something."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(where, role, name):
    """The showing object of that role and name below `where`."""
    for acc in walk(where):
        if acc.getRoleName() == role and acc.name == name and showing(acc):
            return acc
    return None


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height
