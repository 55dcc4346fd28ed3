#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A parent's way through vellorin-settings on a real X server, under a window manager:
# French and the lock chosen with the mouse, saved; the user's file holds them; then the
# game beside it starts in French, locked in full screen: Escape and Alt+F4 keep it up,
# and holding Ctrl+Shift+Q two seconds ends it, as the window says. Screenshots of the
# settings are left in the folder given second. Run inside an X server (xvfb-run) at
# 1024x768, in an English desktop.
#   tests/e2e-parents.sh <vellorin-settings> <screenshot folder>
set -euo pipefail
. "$(dirname "$0")/x11-session.sh"
case=settings
for tool in openbox xdotool xwininfo import bc; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
game=$(dirname "$exe")/vellorin
[ -x "$game" ] || fail "no game beside $exe"
read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
# No family's settings from this machine: the user's and the system's folders are ours.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CONFIG_DIRS=$home/system XDG_CACHE_HOME=$home/cache
user_file=$XDG_CONFIG_HOME/vellorin/vellorin.ini

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
sleep 1

tops() { xwininfo -root -children | awk '/^ +0x/ {print $1}' | sort; }

"$exe" >"$home/out" 2>&1 </dev/null &
pid=$!
win=$(window '^Vellorin settings$') || fail "no settings window: $(cat "$home/out")"
sleep 1
[ -n "$shots" ] && import -window "$win" "$shots/before.png"
# The places of the controls, at the test fonts (DejaVu Sans, as scripts/install-deps
# installs): the language list in the first group, the lock's box in the second, Save at
# the bottom right.
before=$(tops)
click "$win" 270 130
popup=""
for _ in $(seq 50); do
    popup=$(comm -13 <(echo "$before") <(tops) | head -n1)
    [ -n "$popup" ] && break
    sleep 0.1
done
[ -n "$popup" ] || fail "the list of languages did not open"
sleep 0.3
# Five rows: Automatic, English, Français, Deutsch, Español; French is the middle one.
read -r pw ph < <(size "$popup" | tr x ' ')
click "$popup" $((pw / 2)) $((ph / 2))
click "$win" 29 316
[ -n "$shots" ] && import -window "$win" "$shots/chosen.png"
click "$win" -138 -23
for _ in $(seq 100); do [ -f "$user_file" ] && break; sleep 0.1; done
[ -f "$user_file" ] || fail "Save wrote no $user_file"
grep -qx 'language=fr' "$user_file" || fail "the file holds no language=fr: $(cat "$user_file")"
grep -qx 'lock=on' "$user_file" || fail "the file holds no lock=on: $(cat "$user_file")"
grep -q '^; ' "$user_file" || fail "the file has no comments"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
echo "ok: French and the lock chosen and saved in $user_file"

# The game reads them: French, full screen, and locked.
case=game
"$game" >"$home/out" 2>&1 </dev/null &
pid=$!
menu=$(window '^Vellorin 1\.0$') || fail "no menu: $(cat "$home/out")"
sleep 1.5
[ "$(size "$menu")" = "${sw}x$sh" ] || fail "the menu is $(size "$menu"), not the screen"
alive() { kill -0 "$pid" 2>/dev/null; }
for key in Escape alt+F4; do
    xdotool key "$key"
    sleep 0.8
    alive || fail "$key ended the locked game"
    [ "$(xwininfo -id "$menu" | awk '/Map State/ {print $3}')" = IsViewable ] &&
        [ "$(size "$menu")" = "${sw}x$sh" ] || fail "$key took the locked menu away"
    echo "ok: locked, $key does nothing"
done
# How many, at its place in the menu drawn to fit the screen, opens under its French title.
fit=$(echo "scale=4; a=$sw / 782; b=$sh / 460; if (a < b) a else b" | bc)
read -r mx my < <(origin "$menu")
xdotool mousemove "$(echo "$mx + ($sw - 468 * $fit) / 2 + 48 * $fit" | bc | cut -d. -f1)" \
    "$(echo "$my + ($sh - 339 * $fit) / 2 + 104 * $fit" | bc | cut -d. -f1)" click 1
window '^Combien' >/dev/null || fail "no French game: How many is not titled Combien"
echo "ok: the game is in French"
xdotool keydown ctrl shift q
sleep 2.7
xdotool keyup q shift ctrl
for _ in $(seq 30); do alive || break; sleep 0.1; done
alive && fail "holding Ctrl+Shift+Q did not end the locked game"
pid=""
echo "PASS: the settings saved by clicks are the game's: French, locked in full screen"
