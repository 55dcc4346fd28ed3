#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game from another folder, as a family's desktop would, and checks that the
# menu appears alone (no error report), stays up, and ends on SIGTERM. First, with no
# display or one that does not answer, it says so plainly and ends with code 1.
set -euo pipefail
exe=$(realpath "$1")
home=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT

cd /
for display in "" ":4242"; do
    set +e
    said=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" HOME="$home" "$exe" 2>&1 </dev/null)
    code=$?
    set -e
    [ "$code" -eq 1 ] || { echo "FAIL: with DISPLAY='$display' the game ended with code $code: $said"; exit 1; }
    echo "$said" | grep -q 'needs a graphical desktop' || { echo "FAIL: with DISPLAY='$display' it said: $said"; exit 1; }
done

# The menu of the game at $1 appears alone, stays up, and ends on SIGTERM.
menu_alone() {
    local exe=$1 where=$2 win="" sizes count
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache "$exe" &
    pid=$!
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --name '^Vellorin 1\.0$' 2>/dev/null | head -n1) || true
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || { echo "FAIL ($where): no window \"Vellorin 1.0\""; exit 1; }
    sizes=$(for w in $(xdotool search --onlyvisible --name '^Vellorin 1\.0$'); do
        xwininfo -id "$w" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
    done)
    echo "$sizes" | grep -qx 468x339 || { echo "FAIL ($where): no 468x339 menu among: $sizes"; exit 1; }

    sleep 3
    kill -0 "$pid" 2>/dev/null || { echo "FAIL ($where): the game ended by itself"; exit 1; }
    # An error report would be a second visible window with the same title (a folder
    # not entered, a settings file not read).
    count=$(xdotool search --onlyvisible --name '^Vellorin 1\.0$' | wc -l)
    [ "$count" -eq 1 ] || { echo "FAIL ($where): $count windows titled \"Vellorin 1.0\": an error report is showing"; exit 1; }

    kill -TERM "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || { echo "PASS ($where): menu shown, alive after 3 s, ended by SIGTERM"; return; }
        sleep 0.1
    done
    echo "FAIL ($where): SIGTERM did not end the game"
    exit 1
}

menu_alone "$exe" "installed"
# A game folder whose name is not UTF-8 (copied from an old disk) is entered by its bytes.
odd="$home/$(printf 'caf\xe9 game')"
cp -al "$(dirname "$exe")" "$odd" 2>/dev/null || cp -a "$(dirname "$exe")" "$odd"
menu_alone "$odd/$(basename "$exe")" "a folder named in Latin-1"
