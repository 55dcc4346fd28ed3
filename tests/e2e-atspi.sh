#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Through the desktop's accessibility bus, as a screen reader sees the game: How many played
# to its reward by Press actions alone, the focus following the switch ring, and places
# in screen pixels at 1.25. Runs in a D-Bus session of its own, in a real X server. With a
# script named second, that script drives the program instead (atspi-parents.py: the
# parents' program).
#   xvfb-run -a tests/e2e-atspi.sh <vellorin> [script]
set -euo pipefail
here=$(dirname "$0")
fail() { echo "FAIL (setup): $*"; exit 1; }
command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed"
command -v xwininfo >/dev/null || fail "xwininfo is not installed"
command -v xdotool >/dev/null || fail "xdotool is not installed"
# Debian's own Python, where python3-pyatspi puts the module.
py=/usr/bin/python3
[ -x "$py" ] || fail "$py is not installed"
"$py" -c 'import pyatspi' 2>/dev/null || fail "pyatspi (python3-pyatspi) is not installed"
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && launcher=$l
done
[ -n "$launcher" ] || fail "the accessibility bus (at-spi2-core) is not installed"
# -B: nothing written beside the scripts.
exec dbus-run-session -- "$py" -B "$here/${2:-atspi-play.py}" "$(realpath "$1")"
