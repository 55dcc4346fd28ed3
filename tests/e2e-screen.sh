#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On the X server's screen, whatever its size: the menu and a game drawn at the automatic
# scale, answering clicks at their scaled places; then full screen, covering the screen,
# with a game that opens and closes in it; on screens up to 1024x768, the environment's
# scaling made too large for them (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI):
# every window still on the screen, and one report. Run inside an X server (xvfb-run).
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
# of the screen, as measured at the user's factor; where that is below 1, the largest up to
# 1 at which a game fits whole.
scale=$(echo "s=4; while (s > 0.5 && (782 * s * $user > $sw * 0.85 || 460 * s * $user > $sh * 0.85)) s -= 0.25
    if (s < 1) { s = 1; while (s > 0.5 && (782 * s * $user > $sw || 460 * s * $user > $sh)) s -= 0.25; }
    s * $user" | bc)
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

# The environment's scaling, too large for a screen up to 1024x768. "fit": each factor is
# used, and the game is drawn at the largest step of 0.25 that fits the screen whole;
# "unused": a factor outside what the game is drawn at is not used, the game is drawn as
# with none. Either way every window lies on the screen, and one report says so.
inside() { # window: it lies on the screen
    local x y w h
    read -r x y w h < <(geometry "$1")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]
}
titled() { xdotool search --onlyvisible --name '^Vellorin 1\.0$' 2>/dev/null || true; }
largest=$(echo "s=4; while (s > 0.5 && (782 * s > $sw || 460 * s > $sh)) s -= 0.25; s" | bc)
environments=(
    "QT_SCALE_FACTOR=4|fit"
    "QT_SCREEN_SCALE_FACTORS=4|fit"
    "QT_FONT_DPI=384|fit"
    "QT_SCALE_FACTOR=4 QT_SCREEN_SCALE_FACTORS=4|fit"
    "QT_SCALE_FACTOR=100|unused"
    "QT_SCREEN_SCALE_FACTORS=16|unused"
    "QT_SCREEN_SCALE_FACTORS=100|unused"
    "QT_FONT_DPI=960|unused"
    "QT_FONT_DPI=9600|unused"
)
checked=0
if [ "$sw" -le 1024 ] && [ "$sh" -le 768 ]; then
    for row in "${environments[@]}"; do
        IFS='|' read -r environment kind <<<"$row"
        user=$environment
        if [ "$kind" = fit ]; then want=$largest; else want=$(echo "s=4; while (s > 0.5 && (782 * s > $sw * 0.85 || 460 * s > $sh * 0.85)) s -= 0.25
            if (s < 1) { s = 1; while (s > 0.5 && (782 * s > $sw || 460 * s > $sh)) s -= 0.25; }; s" | bc); fi
        # shellcheck disable=SC2086 # the row's words are env's arguments
        HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache env $environment "$exe" &
        pid=$!
        window '^Vellorin 1\.0$' >/dev/null || fail "no menu"
        sleep 1.5 # a report comes once the menu is drawn
        menu="" report="" count=0
        for w in $(titled); do
            count=$((count + 1))
            inside "$w" || fail "a window at $(geometry "$w") leaves the screen"
            read -r _ _ w1 h1 < <(geometry "$w")
            if [ -z "$menu" ] || [ $((w1 * h1)) -gt "$area" ]; then report=$menu; menu=$w; area=$((w1 * h1)); else report=$w; fi
        done
        [ "$count" -eq 2 ] || fail "$count windows: not the menu and one report"
        read -r _ _ w h < <(geometry "$menu")
        near "$w" 468 "$want" && near "$h" 339 "$want" || fail "menu ${w}x$h, not at $want"
        xdotool windowactivate --sync "$report" key Return 2>/dev/null || xdotool key Return
        sleep 0.8
        [ "$(titled | wc -l)" -eq 1 ] || fail "the report did not close, or another came"
        click "$menu" "$want" 0 0 48 104 # How many
        game=$(window '^How many game$') || fail "How many did not open at its scaled place"
        sleep 0.3
        inside "$game" || fail "How many at $(geometry "$game") leaves the screen"
        read -r _ _ gw gh < <(geometry "$game")
        near "$gw" 782 "$want" && near "$gh" 460 "$want" || fail "How many ${gw}x$gh, not at $want"
        stop
        checked=$((checked + 1))
        echo "ok: $environment, drawn at $want"
    done
fi

# A report of many problems, or of one very long one, lies on the screen, and its OK
# answers. Before, a damaged settings file gave a report 512x7403.
user=1
reports=0
for kind in many long; do
    mkdir -p "$home/config/vellorin"
    if [ $kind = many ]; then
        { echo "[play]"; for i in $(seq 200); do echo "lokc$i=on"; done; } >"$home/config/vellorin/vellorin.ini"
    else
        { echo "[play]"; printf 'scale=%s\n' "$(head -c 30000 /dev/zero | tr '\0' 'x')"; } >"$home/config/vellorin/vellorin.ini"
    fi
    start
    window '^Vellorin 1\.0$' >/dev/null || fail "no menu"
    sleep 1.5
    [ "$(titled | wc -l)" -eq 2 ] || fail "$kind problems: no report"
    for w in $(titled); do inside "$w" || fail "$kind problems: a window at $(geometry "$w") leaves the screen"; done
    xdotool key Return
    sleep 0.8
    [ "$(titled | wc -l)" -eq 1 ] || fail "$kind problems: the report's OK did not answer"
    stop
    reports=$((reports + 1))
done
rm -r "$home/config/vellorin"
user=2
echo "PASS ($sw x $sh): scale $scale with QT_SCALE_FACTOR=2, scaled clicks, full screen at $fit, $checked environments too large for the screen, $reports long reports"
