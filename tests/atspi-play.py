# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader reaches it over AT-SPI; started by e2e-atspi.sh inside a
# D-Bus session and an X server of the test's own.
#   python3 tests/atspi-play.py <vellorin>
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

import atspi_tree
from atspi_tree import extents, showing, until, walk

exe = sys.argv[1]
case = "setup"
game = None


def fail(message):
    print(f"FAIL ({case}): {message}")
    if game:
        game.kill()
    sys.exit(1)


def start(*flags):
    global game
    home = tempfile.mkdtemp()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
               LANGUAGE="", LC_ALL="", LC_MESSAGES="", LANG="C.UTF-8", HOME=home,
               XDG_CONFIG_HOME=home + "/config", XDG_CACHE_HOME=home + "/cache")
    game = subprocess.Popen([exe, "--voice=off", *flags], env=env)


def stop():
    global game
    game.terminate()
    game.wait(10)
    game = None


def application():
    return atspi_tree.application(game.pid)


def find(role, name, where=None):
    """The showing object of that role and name, in the game's application."""
    return atspi_tree.find(where or application(), role, name)


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{acc.getRoleName()} '{acc.name}' has no Press, only {names}")
    began = time.monotonic()
    action.doAction(names.index("Press"))
    took = time.monotonic() - began
    if took > 2:
        fail(f"Press on '{acc.name}' was answered after {took:.1f} s")


def x_window(title):
    """The place and size of the X window with this title, as the X server has it."""
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                         capture_output=True, text=True).stdout.split()
    if not wid:
        return None
    info = subprocess.run(["xwininfo", "-id", wid[0]], capture_output=True, text=True).stdout
    field = {k: int(re.search(rf"{k}:\s+(-?\d+)", info).group(1))
             for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (field["Absolute upper-left X"], field["Absolute upper-left Y"], field["Width"],
            field["Height"])


things = {"How many apples?": "apple", "How many mugs?": "mug", "How many fish?": "fish",
          "How many flowers?": "flower"}


def open_how_many():
    if not until(application, 20):
        fail("the game never showed on the accessibility bus")
    menu_button = until(lambda: find("push button", "How many"))
    if not menu_button:
        fail("no push button 'How many' in the menu")
    press(menu_button)
    dialog = until(lambda: find("dialog", "How many game"))
    if not dialog:
        fail("Press on 'How many' did not open the game")
    return dialog


def count_things(dialog):
    question = dialog.description
    if question not in things:
        fail(f"the window's description is '{question}', not the round's question")
    return question, sum(1 for a in walk(dialog)
                         if a.getRoleName() == "image" and a.name == things[question]
                         and showing(a))


def play():
    dialog = open_how_many()
    question, n = count_things(dialog)
    if not 1 <= n <= 10:
        fail(f"{n} things named '{things[question]}' are shown")
    wrong = find("push button", str(n % 10 + 1), dialog)
    if not wrong:
        fail(f"no number {n % 10 + 1} to press")
    press(wrong)
    if not until(lambda: not find("push button", str(n % 10 + 1), dialog)):
        fail("the wrong number did not vanish")
    if find("push button", "again", dialog):
        fail("a wrong number rewarded")
    press(find("push button", str(n), dialog))
    again = until(lambda: find("push button", "again", dialog))
    if not again:
        fail(f"the right number {n} did not reward")
    press(again)
    if not until(lambda: not find("push button", "again", dialog)):
        fail("again did not deal a new round")
    if not until(lambda: find("push button", str(n % 10 + 1), dialog)):
        fail("the new round does not show every number")
    count_things(dialog)
    press(find("push button", "exit", dialog))
    if not until(lambda: not find("dialog", "How many game")):
        fail("exit did not leave the game")
    stop()
    print(f"PASS ({case}): {question} {n}")


# How many played by Press actions alone: a wrong number vanishes, the right one rewards,
# again deals a new round with its own question, exit goes back to the menu; drawn smaller
# too (a 800x600 screen), where the game's controls are in a view.
for scale in ("1", "0.75"):
    case = f"played by actions at {scale}"
    start(f"--scale={scale}")
    play()

# The switch ring stepping by itself: each control it is on is the focus, in ring order.
case = "focus follows the ring"
start("--scan=on", "--scan_seconds=1")
focused = []


def on_focus(event):
    if event.detail1 == 1:
        focused.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")


def menu_ring_focused():
    app = application()
    return app and any(a.getRoleName() == "push button" and
                       a.getState().contains(pyatspi.STATE_FOCUSED) for a in walk(app))


# The menu's first focus may come before the bridge has heard of the listener: its state
# says it as well.
if not until(menu_ring_focused, 20):
    fail(f"the menu's ring was not the focus: {focused}")
dialog = open_how_many()
loop = GLib.MainLoop()
GLib.timeout_add(4500, loop.quit)
loop.run()
names = [name for role, name in focused if role == "push button"]
if "1" not in names:
    fail(f"the focus never came to the game's ring: {focused}")
after = names[names.index("1"):]
if after[:3] != ["1", "2", "3"]:
    fail(f"the focus did not follow the ring over 1, 2, 3: {after}")
now = find("push button", after[-1], dialog)
if not now or not now.getState().contains(pyatspi.STATE_FOCUSED):
    fail(f"'{after[-1]}' does not say it is focused")
# Back in the menu, the focus is its ring's again.
focused.clear()
press(find("push button", "exit", dialog))
loop = GLib.MainLoop()
GLib.timeout_add(800, loop.quit)
loop.run()
pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
menu_names = ("How many", "What is this", "Color&Shape", "What sound")
if not any(role == "push button" and name in menu_names for role, name in focused):
    fail(f"the focus did not come back to the menu's ring: {focused}")
stop()
print(f"PASS ({case}): {' '.join(after)}")

# Places in screen pixels: the window where the X server has it, a number where it is
# drawn in it.
for scale in ("1", "1.25", "0.75"):
    case = f"places at {scale}"
    start(f"--scale={scale}")
    dialog = open_how_many()
    f = float(scale)
    seen = until(lambda: x_window("^How many game$"))
    if not seen:
        fail("no X window for the game")
    told = extents(dialog)
    if any(abs(a - b) > 1 for a, b in zip(told, seen)):
        fail(f"the window is told at {told}, the X server has it at {seen}")
    one = extents(find("push button", "1", dialog))
    expected = (seen[0] + 208 * f, seen[1] + 352 * f, 50 * f, 63 * f)
    if any(abs(a - b) > 1 for a, b in zip(one, expected)):
        fail(f"number 1 is told at {one}, drawn at {expected}")
    stop()
    print(f"PASS ({case}): window {told}, 1 at {one}")
