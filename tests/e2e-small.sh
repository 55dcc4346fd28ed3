#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Small screens: on X servers of 1024x768, 800x600 and 640x480 the menu and How many are
# drawn whole, on the screen, at the automatic scale (1, 1 and 0.75: the largest that
# fits whole); scaled back, each region holding controls matches the 1024x768 picture.
# The regions are the controls that do not change between starts (the banner, the sun,
# the logo and the counted things do). Needs Xvfb and ImageMagick.
#
#   e2e-small.sh PROGRAM SCREENSHOT-FOLDER
set -euo pipefail
if [ "${1:-}" = --inner ]; then # inside one X server: the two pictures, and their sizes
    shift
    case=${SESSION_CASE:-session}
    . "$(dirname "$0")/x11-session.sh"
    # A window caught while the game maps or places it can refuse one look; ask again.
    again() { for _ in 1 2 3 4 5; do "$@" && return 0; sleep 0.2; done; "$@"; }
    HOME=$home "$exe" &
    pid=$!
    menu=$(window '^Vellorin 1\.0$') || fail "no menu"
    sleep 1.5
    eval "$(again xdotool getwindowgeometry --shell "$menu")"
    again import -window "$menu" "$shots/menu.png"
    f=$(echo "scale=4; $WIDTH / 468" | bc)
    xdotool mousemove "$(echo "$X + 48 * $f" | bc | cut -d. -f1)" "$(echo "$Y + 104 * $f" | bc | cut -d. -f1)" click 1
    game=$(window '^How many game$') || fail "How many did not open at its scaled place"
    sleep 1.5
    again import -window "$game" "$shots/game.png"
    read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    for w in "$menu" "$game"; do
        eval "$(again xdotool getwindowgeometry --shell "$w")"
        [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] ||
            fail "a window at $X,$Y ${WIDTH}x$HEIGHT leaves the ${sw}x$sh screen"
        # In the middle of the screen, at the size it is drawn at.
        dx=$((2 * X + WIDTH - sw)) dy=$((2 * Y + HEIGHT - sh))
        [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
            fail "a window at $X,$Y ${WIDTH}x$HEIGHT is not in the middle of the ${sw}x$sh screen"
    done
    kill "$pid"
    exit 0
fi
exe=$(realpath "$1")
shots=$2
case=setup
fail() { echo "FAIL ($case): $*"; exit 1; }
for tool in Xvfb import compare convert identify bc xdotool xwininfo; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
xserver=""
trap '[ -n "$xserver" ] && kill "$xserver" 2>/dev/null || true' EXIT
for size in 1024x768 800x600 640x480; do
    case=$size
    mkdir -p "$shots/$size"
    # The server picks a free display itself and tells which (xvfb-run -a guesses, and
    # can race a server that is going away).
    rm -f "$shots/display"
    Xvfb -displayfd 1 -screen 0 "${size}x24" -noreset -nolisten tcp >"$shots/display" 2>/dev/null &
    xserver=$!
    for _ in $(seq 100); do [ -s "$shots/display" ] && break; sleep 0.1; done
    [ -s "$shots/display" ] || fail "no X server started"
    SESSION_CASE=$size DISPLAY=:$(head -n1 "$shots/display") "$0" --inner "$exe" "$shots/$size" || fail "the session failed"
    kill "$xserver"
    wait "$xserver" 2>/dev/null || true
    xserver=""
done

# Regions in the window's own coordinates: x,y,w,h.
menu_regions="16,72,65,65 88,72,129,65 256,72,65,65 328,72,129,65 16,152,65,65 88,152,129,65 256,152,65,65 328,152,129,65 16,232,441,41 16,300,200,35 408,280,41,41"
game_regions="128,8,400,100 656,88,107,70 0,160,180,300 208,352,560,71 560,430,210,20"
# How far a region is from the 1024x768 shot brought to the same size, as a share of
# how far that region is from the bare background: 0 the same, 1 as if its control were
# missing. The largest share of the regions.
mae() { compare -metric MAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\))$/\1/p'; }
worst() { # picture reference logical-width regions background-x,y
    local w h f worst=0 d b r x y rw rh bg
    read -r w h < <(identify -format '%w %h\n' "$1")
    f=$(echo "scale=6; $w / $3" | bc)
    # Both a little blurred: at a factor between halves a control's place rounds a pixel
    # either way, which moves thin text a pixel and is no fault.
    convert "$2" -resize "${w}x${h}!" -blur 0x1 "$shots/reference.png"
    convert "$1" -blur 0x1 "$shots/shot.png"
    IFS=, read -r x y <<<"$5"
    bg=$(convert "$shots/reference.png" -format "%[pixel:p{$(echo "$x * $f" | bc | cut -d. -f1),$(echo "$y * $f" | bc | cut -d. -f1)}]" info:)
    convert "$shots/reference.png" -fill "$bg" -colorize 100 "$shots/bare.png"
    for r in $4; do
        IFS=, read -r x y rw rh <<<"$r"
        geometry="$(echo "$rw * $f" | bc | cut -d. -f1)x$(echo "$rh * $f" | bc | cut -d. -f1)+$(echo "$x * $f" | bc | cut -d. -f1)+$(echo "$y * $f" | bc | cut -d. -f1)"
        d=$(mae "$shots/shot.png[$geometry]" "$shots/reference.png[$geometry]")
        b=$(mae "$shots/bare.png[$geometry]" "$shots/reference.png[$geometry]")
        [ -n "$d" ] && [ -n "$b" ] || { echo "the $r region could not be compared"; return; }
        worst=$(echo "scale=4; s = $d / $b; if (s > $worst) s else $worst" | bc -l)
    done
    echo "$worst"
}
for size in 800x600 640x480; do
    case=$size
    for name in menu game; do
        if [ $name = menu ]; then width=468 regions=$menu_regions bare=8,68; else width=782 regions=$game_regions bare=2,2; fi
        d=$(worst "$shots/$size/$name.png" "$shots/1024x768/$name.png" "$width" "$regions" "$bare")
        # Drawn at another size the edges and small text blur; a missing control is 1.
        [ "$(echo "$d < 0.6" | bc -l)" = 1 ] || fail "the $name differs from 1024x768 in a region: $d"
        echo "ok: $size $name, worst region $d"
    done
done
read -r w h < <(identify -format '%w %h\n' "$shots/640x480/game.png")
[ "$w" -le 640 ] && [ "$h" -le 480 ] || fail "How many is ${w}x$h on 640x480"
# 0.75, the largest that fits whole, and not smaller.
[ "$w" -ge 586 ] && [ "$w" -le 587 ] && [ "$h" -eq 345 ] || fail "How many is ${w}x$h on 640x480, not at 0.75"
echo "PASS: the menu and How many drawn whole at 1024x768, 800x600 and 640x480 (at 0.75)"
