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
