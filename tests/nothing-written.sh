#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a session through every game under strace and checks that the game creates,
# writes, renames and deletes nothing in its own folder or the home folder (the
# platform's font cache aside), and starts no other program: with no session bus and
# dbus-launch at hand, a D-Bus client would start a bus daemon that outlives it. Run
# inside an X server (xvfb-run).
set -euo pipefail
exe=$(realpath "$1")
root=$(dirname "$exe")
work=$(mktemp -d)
home=$work/home
mkdir -p "$home"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
before=$(cd "$root" && find . -type f -printf '%p %s %T@\n' | sort)

cd "$work"
env -u DBUS_SESSION_BUS_ADDRESS HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
    strace -f -qq -o "$work/trace" \
    -e trace=execve,open,openat,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,link,linkat,symlink,symlinkat \
    "$exe" &
pid=$!

menu=""
for _ in $(seq 150); do
    menu=$(xdotool search --onlyvisible --name '^Vellorin 1\.0$' 2>/dev/null | head -n1) || true
    [ -n "$menu" ] && break
    sleep 0.1
done
[ -n "$menu" ] || { echo "FAIL: the menu did not appear"; exit 1; }
sleep 0.5
click() { # window-relative click on the window with this title
    local win
    win=$(xdotool search --onlyvisible --name "^$1\$" | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
    sleep 0.4
}
# Each game: open it, click its choices and the again button, leave by exit.
for g in "How many game:48:104" "What is this:288:104" "Shape and Color:48:184" "What sound:288:184"; do
    IFS=: read -r title x y <<<"$g"
    click "Vellorin 1.0" "$x" "$y"
    sleep 0.5
    for px in 230 290 400 550 620 700 770; do click "$title" "$px" 395; done
    for px in 300 420 550; do click "$title" "$px" 330; done
    click "$title" 709 211 # again
    click "$title" 709 123 # exit
done
click "Vellorin 1.0" 60 256  # Music 2
click "Vellorin 1.0" 380 256 # No music
# End the game itself (strace's child), as a logout would.
kill -TERM "$(pgrep -P "$pid" | head -n1)"
wait "$pid" || true

# Every call that could change a file, on a path in the content root or the home folder.
bad=$(awk -v root="$root" -v home="$home" '
    function inside(p) {
        if (p !~ /^\//) return 1                      # relative: the game works in its own folder
        return index(p, root "/") == 1 || p == root || index(p, home "/") == 1
    }
    {
        if ($0 ~ /execve\(/) next
        if (match($0, /"[^"]*"/) == 0) next
        path = substr($0, RSTART + 1, RLENGTH - 2)
        if (path ~ /\/\.cache\/fontconfig(\/|$)/) next
        changes = 0
        if ($0 ~ /open(at)?\(/) changes = ($0 ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/)
        else if ($0 ~ /(creat|rename|unlink|mkdir|rmdir|truncate|link|symlink)/) changes = 1
        if (changes && $0 !~ /= -1 E/ && inside(path)) print
    }' "$work/trace")
after=$(cd "$root" && find . -type f -printf '%p %s %T@\n' | sort)
left=$(cd "$home" && find . -mindepth 1 -not -path './.cache/fontconfig*' -not -path './.cache' | head)

# Programs the game started (the first execve is the game itself).
started=$(grep -E 'execve\(' "$work/trace" | grep -v ' = -1 E' | sed 1d | grep -oE 'execve\("[^"]*"' | sort -u || true)

status=0
command -v dbus-launch >/dev/null || { echo "FAIL: dbus-launch is not installed, so the bus check proves nothing"; status=1; }
[ -z "$started" ] || { echo "FAIL: the game started other programs:"; echo "$started"; status=1; }
[ -z "$bad" ] || { echo "FAIL: the game changed files:"; echo "$bad"; status=1; }
[ "$before" = "$after" ] || { echo "FAIL: the content root changed"; diff <(echo "$before") <(echo "$after") || true; status=1; }
[ -z "$left" ] || { echo "FAIL: the home folder holds: $left"; status=1; }
grep -q 'data\.mdb.*O_RDONLY' "$work/trace" || { echo "FAIL: the session never read data.mdb"; status=1; }
[ "$status" -eq 0 ] && echo "PASS: nothing written in a session through every game ($(wc -l <"$work/trace") file calls traced)"
exit $status
