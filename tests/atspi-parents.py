# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The parents' program as a screen reader reaches it over AT-SPI; started by
# e2e-atspi.sh inside a D-Bus session and an X server of the test's own.
#   python3 tests/atspi-parents.py <vellorin-settings>
import os
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

import atspi_tree
from atspi_tree import extents, showing, spin, walk

exe = sys.argv[1]
case = "setup"
program = None


def fail(message):
    print(f"FAIL ({case}): {message}")
    if program:
        program.kill()
    sys.exit(1)


def start():
    global program
    home = tempfile.mkdtemp()
    # The school locks the lock; the parent's window says why it cannot change it.
    os.makedirs(home + "/system/vellorin")
    with open(home + "/system/vellorin/vellorin.ini", "w") as f:
        f.write("[play]\nlock=off\n[locked]\nkeys=lock\n")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
               LANGUAGE="", LC_ALL="", LC_MESSAGES="", LANG="C.UTF-8", HOME=home,
               XDG_CONFIG_HOME=home + "/config", XDG_CONFIG_DIRS=home + "/system",
               XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache")
    program = subprocess.Popen([exe], env=env)


def until(what, seconds=10):
    """As atspi_tree's, the events heard meanwhile."""
    return atspi_tree.until(what, seconds, events=True)


def application():
    return atspi_tree.application(program.pid)


def find(role, name, where=None):
    """The showing object of that role and name in the program."""
    return atspi_tree.find(where or application(), role, name)


def labelled(title, where=None):
    """The showing object the label with this title is for (a drop-down is named by its
    value on this bus, and by its label through the relation)."""
    for label in all_showing("label", where):
        if label.name != title:
            continue
        for relation in label.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                return relation.getTarget(0)
    return None


def all_showing(role, where=None):
    return [a for a in walk(where or application()) if a.getRoleName() == role and showing(a)]


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{acc.getRoleName()} '{acc.name}' has no Press, only {names}")
    action.doAction(names.index("Press"))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def choose_page(name):
    """The list's item selected as a screen reader selects it: by the item's own action."""
    item = next((c for c in pages if c is not None and c.name == name), None)
    if not item:
        fail(f"no '{name}' in the list of pages")
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names:
        fail(f"the list's '{item.name}' has no action")
    action.doAction(0)


def tab_to(acc, presses=40):
    """Tab pressed until the focus comes to the object (or an item of it); False when it
    never does."""
    for _ in range(presses):
        key("Tab")
        spin(100)
        if focused and (focused[-1] == acc or focused[-1].parent == acc):
            return True
    return False


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


focused = []


def on_focus(event):
    if event.detail1 == 1:
        focused.append(event.source)


notices = []


def on_showing(event):
    if event.detail1 == 1 and event.source.getRoleName() == "notification":
        notices.append(event.source.name)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

start()
window = until(lambda: application() and find("frame", "Vellorin settings"), 20)
if not window:
    fail("the settings window never showed on the accessibility bus")
subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vellorin settings$",
                "windowfocus", "--sync"], check=True, timeout=20)
pages = until(lambda: next((a for a in all_showing("list", window)
                            if any(c.name == "Our pictures" for c in a)), None))
if not pages:
    fail("no list of pages with 'Our pictures'")

# Every drop-down says its value, first in its description, and tells the new one when
# it changes under the keyboard; a number box says what it shows; a locked setting says
# why.
case = "values spoken"
combos = all_showing("combo box", window)
if len(combos) < 7:
    fail(f"only {len(combos)} drop-downs in the settings")
for combo in combos:
    items = {a.name for a in walk(combo) if a.getRoleName() in ("list item", "menu item")}
    if not any(combo.description.startswith(item + ".") for item in items if item):
        fail(f"'{combo.name}' says '{combo.description}', none of {sorted(items)} first")
counts = labelled("How many counts up to", window)
if not counts:
    fail("no drop-down 'How many counts up to'")
before = counts.description
if not tab_to(counts):
    fail("Tab never came to 'How many counts up to'")
notices.clear()
key("Up" if before.startswith("10.") else "Down")
if not until(lambda: counts.description != before):
    fail(f"the value changed, the description stays '{before}'")
# A screen reader hears no change of a description: the new value is a notification too.
if not until(lambda: any(counts.description.startswith(n + ".") for n in notices)):
    fail(f"the new value '{counts.description}' was not told: {notices}")
items = {a.name for a in walk(counts) if a.getRoleName() in ("list item", "menu item")}
if not any(counts.description.startswith(item + ".") for item in items if item):
    fail(f"after a change '{counts.description}' names no value first")
spins = all_showing("spin button", window)
if not spins:
    fail("no number boxes in the settings")
for box in spins:
    shown = text_of(box)
    if not shown or not box.description.startswith(shown):
        fail(f"'{box.name}' shows '{shown}' and says '{box.description}'")
if not any(text_of(box) == "Off" for box in spins):
    fail(f"no number box shows 'Off': {[text_of(b) for b in spins]}")
lock = find("check box", "Lock the game", window)
if not lock or "Locked for every user" not in lock.description:
    fail(f"the locked setting says '{lock and lock.description}'")
print(f"PASS ({case}): {len(combos)} drop-downs, {len(spins)} number boxes")

# Tab goes through the settings as they are drawn: group after group, and in each from
# top to bottom, then the buttons below, from left to right.
case = "tab order of the settings"
groups = sorted((a for a in all_showing("panel", window) if a.name and any(
    c.getRoleName() in ("combo box", "check box", "spin button") for c in a)),
    key=lambda g: extents(g)[1])
if len(groups) < 3:
    fail(f"only {len(groups)} groups of settings")
if not tab_to(pages):
    fail("Tab never came to the list of pages")
spin(300)
focused.clear()
for _ in range(40):
    key("Tab")
    spin(120)
    if focused and focused[-1].name == "Close":
        break
path = []
for acc in focused:
    try:
        if not acc.getState().contains(pyatspi.STATE_SHOWING):
            continue
        group = next((i for i, g in enumerate(groups) if acc.parent == g), None)
        x, y, _, _ = extents(acc)
        if group is not None:
            gx, gy, _, _ = extents(groups[group])
            path.append((acc.name, group, y - gy, x - gx))
        else:
            path.append((acc.name, None, y, x))
    except GLib.Error:
        continue
names = [p[0] for p in path]
if names[-4:] != ["Try the game", "For every user of this computer", "Save", "Close"]:
    fail(f"the buttons come as {names[-4:]}: {names}")
settings = [p for p in path if p[1] is not None]
if len({p[1] for p in settings}) != len(groups):
    fail(f"Tab reached {len({p[1] for p in settings})} of {len(groups)} groups: {names}")
for a, b in zip(settings, settings[1:]):
    if (a[1], a[2], a[3]) > (b[1], b[2], b[3]):
        fail(f"Tab goes from '{a[0]}' to '{b[0]}', above it: {names}")
print(f"PASS ({case}): {len(settings)} settings in {len(groups)} groups, then the buttons")

# Our pictures chosen by selecting it, as a screen reader does, shows the pack's page and
# its New pack form, read as a part of the window, not a window of its own.
case = "the pack's form"
choose_page("Our pictures")
name = until(lambda: find("text", "Name of the new pack", window))
if not name:
    fail("selecting Our pictures did not show the New pack form")
frames = [a for a in walk(window) if a.getRoleName() == "frame"][1:]
if frames:
    fail(f"{len(frames)} parts of the window are told as frames: {[f.name for f in frames]}")
if name.parent.getRoleName() in ("frame", "window", "dialog"):
    fail(f"the form is a {name.parent.getRoleName()}")
# With no pack yet, the form's name is where the keyboard is.
if not until(lambda: name.getState().contains(pyatspi.STATE_FOCUSED)):
    fail("the new pack's name does not have the focus")
spin(300)
focused.clear()
for _ in range(2):
    key("Tab")
    spin(150)
key("shift+Tab")
spin(150)
key("shift+Tab")
spin(150)
key("shift+Tab")
spin(150)
names = [f"{a.getRoleName()} '{a.name}'" for a in focused]
expected = [labelled("Its language", window), find("push button", "Make the pack", window),
            labelled("Its language", window), name, labelled("The family's pack", window)]
if None in expected or focused[:5] != expected:
    fail(f"Tab and Shift+Tab go {names}")
print(f"PASS ({case}): {' → '.join(names[:5])}")

# A status line is told when it says something new, shown or already there.
case = "status lines told"
key("Tab")
if not until(lambda: name.getState().contains(pyatspi.STATE_FOCUSED)):
    fail("Tab did not come back to the new pack's name")
notices.clear()
typed("not a name")
key("Return")
if not until(lambda: any(n.startswith("A pack's name is one word") for n in notices)):
    fail(f"the refused name was not told: {notices}")
notices.clear()
key("ctrl+a")
typed("family")
key("Return")
if not until(lambda: any("family" in n for n in notices)):
    fail(f"the new pack was not told: {notices}")
# The form goes with the pack made; the keyboard stays on the page, at the pack's list.
chooser = labelled("The family's pack", window)
if not until(lambda: focused and focused[-1] == chooser):
    fail(f"after the pack was made the focus is on {focused[-1:]}")
choose_page("Settings")
counts = until(lambda: labelled("How many counts up to", window))
if not tab_to(counts):
    fail("Tab never came back to 'How many counts up to'")
key("Down")
notices.clear()
press(find("push button", "Save", window))
if not until(lambda: any(n.startswith("Saved in ") for n in notices)):
    fail(f"Save was not told: {notices}")
print(f"PASS ({case}): {notices[-1]}")

program.terminate()
try:
    program.wait(10)
except subprocess.TimeoutExpired:
    fail("the program did not end")
