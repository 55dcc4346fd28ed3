# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the X server tests share, sourced with the program and a screenshot folder as
# $1 and $2: a home of their own, the game's pid ended on exit, and finding windows.
exe=$(realpath "$1")
shots=${2:-}
home=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
if [ -n "$shots" ]; then mkdir -p "$shots"; fi

fail() { echo "FAIL ($case): $*"; exit 1; }
window() { # the id of the visible window whose title matches, waiting for it
    local w=""
    for _ in $(seq 100); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}
gone() { # waits until no visible window's title matches
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
# Where a window is on the screen, and its size.
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'; }
size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
# Clicks at a place in the window's own coordinates; from its right and bottom edges when
# they are negative.
click() {
    local x y w h
    read -r x y < <(origin "$1")
    read -r w h < <(size "$1" | tr x ' ')
    [ "$2" -lt 0 ] && set -- "$1" $((w + $2)) "$3"
    [ "$3" -lt 0 ] && set -- "$1" "$2" $((h + $3))
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
    sleep 0.5
}
# A window caught while the game maps it can refuse one look; ask again.
again() { for _ in 1 2 3 4 5; do "$@" && return 0; sleep 0.2; done; "$@"; }
grab() { again import -window "$1" -crop "$2" +repage "$3" 2>/dev/null; } # window WxH+X+Y file
# The colours of a region of a window: how many, and the first.
colours() { import -window "$1" -crop "$2" +repage -format '%k %[pixel:p{0,0}]' info: 2>/dev/null; }
# Whether the region shows nothing but the window's background (read where nothing
# is), or shows something; neither when the window could not be read.
plain() {
    local a b
    a=$(colours "$1" "$2") && b=$(colours "$1" 1x1+200+140) && [ -n "$a" ] && [ "$a" = "$b" ]
}
shown() {
    local a b
    a=$(colours "$1" "$2") && b=$(colours "$1" 1x1+200+140) && [ -n "$a" ] && [ -n "$b" ] &&
        [ "$a" != "$b" ]
}
changed() { # file file: how many pixels differ
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    echo "${n%%.*}"
}
