#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keyboard alone, on a real X server: from the menu the arrows and Enter open How many,
# the arrows put the ring on the numbers (seen in a screenshot, yellow where it is drawn),
# the digits play the round to its reward, Escape goes back to the menu; at scale 1 and 2. With scanning, a key opens the game the
# ring stepped to. Screenshots are left in the folder given second.
#   tests/e2e-keyboard.sh <vellorin> <screenshot folder>
set -euo pipefail
. "$(dirname "$0")/x11-session.sh"
case=setup
for tool in xdotool import compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
keys() { # window key...: typed as a keyboard would, into that window
    local w=$1
    shift
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.15
    done
}
start() {
    env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_CACHE_HOME="$home/cache" "$exe" --voice=off "$@" &
    pid=$!
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""; }
# The yellow of the ring, counted on the whole screen or in a window's rectangle.
yellow() { # [window WxH+X+Y]
    local from=(-window root)
    [ $# -eq 2 ] && from=(-window "$1" -crop "$2" +repage)
    import "${from[@]}" -depth 8 rgb:- 2>/dev/null |
        od -An -v -tu1 -w3 | awk '$1 >= 240 && $2 >= 190 && $2 <= 210 && $3 <= 20 {n++} END {print n+0}'
}

for scale in 1 2; do
    case="keys at scale $scale"
    start --scale=$scale
    menu=$(window '^Vellorin 1\.0$') || fail "no menu"
    sleep 1
    keys "$menu" Right Right Left Return # the first key shows the ring, on How many
    game=$(window '^How many game$') || fail "Enter did not open How many"
    sleep 0.5
    keys "$game" Right Right Right
    n=$(yellow)
    # The ring is 6 px thick round a 50x63 number, times the scale.
    [ "$n" -gt $((300 * scale)) ] || fail "the ring is not seen ($n yellow pixels)"
    [ -n "$shots" ] && import -window root "$shots/ring-scale$scale.png"
    if [ "$scale" = 1 ]; then
        # The digits alone play the round: the wrong numbers go, the right one rewards,
        # and the again button appears where it belongs (656,176, 107x70).
        region() { import -window "$game" -crop 107x70+656+176 +repage "$1" 2>/dev/null; }
        region "$home/before.png"
        keys "$game" 1 2 3 4 5 6 7 8 9 0
        sleep 0.5
        region "$home/after.png"
        changed=$(compare -metric AE "$home/before.png" "$home/after.png" null: 2>&1 || true)
        [ "${changed%%.*}" -gt 3000 ] || fail "no again button after the digits ($changed pixels changed)"
        [ -n "$shots" ] && import -window root "$shots/solved-by-digits.png"
    fi
    keys "$game" Escape
    gone '^How many game$' || fail "Escape did not leave the game"
    stop
    echo "PASS ($case)"
done

case="scanning"
start --scale=1 --scan=on --scan_seconds=1
menu=$(window '^Vellorin 1\.0$') || fail "no menu"
sleep 0.5
# The ring starts on How many: the switch at once opens it.
keys "$menu" space
game=$(window '^How many game$') || fail "the switch did not open How many"
sleep 0.5
# The switch pressed again and again: each press chooses what the ring is on, a wrong
# number goes and the ring moves to the next, until the right one rewards.
region() { import -window "$game" -crop 107x70+656+176 +repage "$1" 2>/dev/null; }
region "$home/before.png"
keys "$game" space space space space space space space space space space
sleep 0.5
[ -n "$shots" ] && import -window root "$shots/solved-by-switch.png"
region "$home/after.png"
changed=$(compare -metric AE "$home/before.png" "$home/after.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 3000 ] || fail "no reward by the switch alone ($changed pixels changed)"
keys "$game" Escape
gone '^How many game$' || fail "Escape did not leave the game"
# Back in the menu, the ring steps from How many to What is this (65x65 at 256,72) in
# about a second, later on a loaded machine: the switch is pressed once it is seen there.
seen=""
for _ in $(seq 100); do
    [ "$(yellow "$menu" 65x65+256+72)" -gt 300 ] && { seen=yes; break; }
    sleep 0.1
done
[ -n "$seen" ] || fail "the ring never stepped to What is this"
keys "$menu" space
window '^What is this$' >/dev/null || fail "a key did not open the game the ring was on"
stop
echo "PASS ($case)"
