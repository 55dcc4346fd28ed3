#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game from another folder, as a family's desktop would, and checks that the
# menu appears alone (no error report), stays up, and ends on SIGTERM. First, with no
# display or one that does not answer, it says so plainly and ends with code 1.
set -euo pipefail
exe=$(realpath "$1")
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT

cd /
for display in "" ":4242"; do
    set +e
    said=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" HOME="$home" "$exe" 2>&1 </dev/null)
    code=$?
    set -e
    [ "$code" -eq 1 ] || { echo "FAIL: with DISPLAY='$display' the game ended with code $code: $said"; exit 1; }
    echo "$said" | grep -q 'needs a graphical desktop' || { echo "FAIL: with DISPLAY='$display' it said: $said"; exit 1; }
done

HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache "$exe" &
pid=$!

win=""
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Vellorin 1\.0$' 2>/dev/null | head -n1) || true
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "FAIL: no window \"Vellorin 1.0\""; exit 1; }
sizes=$(for w in $(xdotool search --onlyvisible --name '^Vellorin 1\.0$'); do
    xwininfo -id "$w" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
done)
echo "$sizes" | grep -qx 468x339 || { echo "FAIL: no 468x339 menu among: $sizes"; exit 1; }

sleep 3
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the game ended by itself"; exit 1; }
# An error report would be a second visible window with the same title.
count=$(xdotool search --onlyvisible --name '^Vellorin 1\.0$' | wc -l)
[ "$count" -eq 1 ] || { echo "FAIL: $count windows titled \"Vellorin 1.0\": an error report is showing"; exit 1; }

kill -TERM "$pid"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { echo "PASS: menu shown, alive after 3 s, ended by SIGTERM"; exit 0; }
    sleep 0.1
done
echo "FAIL: SIGTERM did not end the game"
exit 1
