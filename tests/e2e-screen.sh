#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On the X server's screen, whatever its size: the menu and a game drawn at the automatic
# scale, answering clicks at their scaled places; then full screen, covering the screen,
# with a game that opens and closes in it. Run inside an X server (xvfb-run).
set -euo pipefail
. "$(dirname "$0")/x11-session.sh"
read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

fail() { echo "FAIL ($sw x $sh, QT_SCALE_FACTOR ${user:-1}): $*"; exit 1; }

geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
# Clicks the window at a place given in the game's own coordinates, scaled and offset.
click() { # window scale offset-x offset-y x y
    local x y w h
    read -r x y w h < <(geometry "$1")
    xdotool mousemove "$(echo "$x + $3 + $5 * $2" | bc | cut -d. -f1)" \
        "$(echo "$y + $4 + $6 * $2" | bc | cut -d. -f1)" click 1
}
start() {
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache "$exe" "$@" &
    pid=$!
}
user=1 # a QT_SCALE_FACTOR of the user's own, which the game's scale goes on top of
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""; }
near() { # a size in device pixels against logical * scale, give or take the rounding
    local want d
    want=$(echo "$2 * $3" | bc | cut -d. -f1)
    d=$(($1 - want))
    [ "$d" -ge -1 ] && [ "$d" -le 1 ]
}

for user in 1 2; do
# The automatic scale: the largest step of 0.25 at which a game window takes at most 85 %
# of the screen, as measured at the user's factor; 1 where that is smaller but a game fits whole.
scale=$(echo "s=4; while (s > 0.5 && (782 * s * $user > $sw * 0.85 || 460 * s * $user > $sh * 0.85)) s -= 0.25
    if (s < 1 && 782 * $user <= $sw && 460 * $user <= $sh) s = 1; s * $user" | bc)
if [ "$user" = 1 ]; then start; else QT_SCALE_FACTOR=$user start; fi
menu=$(window '^Vellorin 1\.0$') || fail "no menu"
read -r _ _ w h < <(geometry "$menu")
near "$w" 468 "$scale" && near "$h" 339 "$scale" ||
    fail "menu ${w}x$h at scale $scale"
sleep 0.5
click "$menu" "$scale" 0 0 48 104 # How many
game=$(window '^How many game$') || fail "How many did not open at its scaled place"
read -r gx gy gw gh < <(geometry "$game")
near "$gw" 782 "$scale" && near "$gh" 460 "$scale" || fail "game ${gw}x$gh at scale $scale"
[ "$gx" -ge 0 ] && [ "$gy" -ge 0 ] && [ $((gx + gw)) -le "$sw" ] && [ $((gy + gh)) -le "$sh" ] ||
    fail "the game window at $gx,$gy ${gw}x$gh leaves the screen"
sleep 0.5
click "$game" "$scale" 0 0 709 123 # exit
gone '^How many game$' || fail "exit did not answer at its scaled place"
stop
done

# Full screen: the window covers the screen; the content, scaled to fit the games,
# sits in its middle.
start --fullscreen=on
menu=$(window '^Vellorin 1\.0$') || fail "no menu in full screen"
sleep 0.5
read -r x y w h < <(geometry "$menu")
[ "$x" -le 0 ] && [ "$y" -le 0 ] && [ "$w" -ge "$sw" ] && [ "$h" -ge "$sh" ] ||
    fail "the full-screen menu is at $x,$y ${w}x$h"
fit=$(echo "scale=4; a=$sw / 782; b=$sh / 460; if (a < b) a else b" | bc)
ox=$(echo "($w - 468 * $fit) / 2" | bc)
oy=$(echo "($h - 339 * $fit) / 2" | bc)
click "$menu" "$fit" "$ox" "$oy" 288 104 # What is this
game=$(window '^What is this$') || fail "What is this did not open from the full-screen menu"
sleep 0.5
read -r x y w h < <(geometry "$game")
[ "$w" -ge "$sw" ] && [ "$h" -ge "$sh" ] || fail "the game is ${w}x$h, not full screen"
# Its exit, at its place in the middle of the screen.
click "$game" "$fit" "$(echo "($w - 782 * $fit) / 2" | bc)" "$(echo "($h - 460 * $fit) / 2" | bc)" 709 123
gone '^What is this$' || fail "the full-screen game's exit did not answer"
xdotool search --onlyvisible --name '^Vellorin 1\.0$' >/dev/null || fail "no menu after the game"
stop
echo "PASS ($sw x $sh): scale $scale with QT_SCALE_FACTOR=2, scaled clicks, full screen at $fit"
