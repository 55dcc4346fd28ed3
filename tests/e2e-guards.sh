#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The ways a game can be started wrongly or left by a child, on a real X server: one
# table of starts (environment, flags, the settings file; what must be seen), then the
# lock under a window manager with its default keys and the X server's key repeat on.
# Run inside an X server (xvfb-run).
set -euo pipefail
. "$(dirname "$0")/x11-session.sh"
for tool in openbox xset xdotool xwininfo bc; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
read -r sw sh < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

# A copy of the game's folder whose settings file a row may replace: the program itself
# copied (it finds its folder through its own file), the rest linked.
copy=$home/game
mkdir -p "$copy"
for f in "$(dirname "$exe")"/*; do
    [ "$(basename "$f")" = vellorin.ini ] && continue
    ln -s "$f" "$copy/"
done
rm "$copy/vellorin"
cp "$exe" "$copy/vellorin"
settings() { # none | big | folder | fifo | text:...
    rm -rf "$copy/vellorin.ini"
    case $1 in
    none) cp "$(dirname "$exe")/vellorin.ini" "$copy/" ;;
    big) { cat "$(dirname "$exe")/vellorin.ini"; head -c 70000 /dev/zero | tr '\0' ';'; } >"$copy/vellorin.ini" ;;
    folder) mkdir "$copy/vellorin.ini" ;;
    fifo) mkfifo "$copy/vellorin.ini" ;;
    text:*) { cat "$(dirname "$exe")/vellorin.ini"; printf '%b\n' "${1#text:}"; } >"$copy/vellorin.ini" ;;
    esac
}
menus() { xdotool search --onlyvisible --name '^Vellorin 1\.0$' 2>/dev/null || true; }
size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
place() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x "," y}'; }
the_menu() { # the menu: the largest window of the title (a report is smaller)
    local best="" area=0 w s
    for w in $(menus); do
        s=$(size "$w")
        [ $((${s%x*} * ${s#*x})) -gt "$area" ] && { best=$w; area=$((${s%x*} * ${s#*x})); }
    done
    echo "$best"
}

# label | environment (env's arguments) | flags | settings file | what must be seen
#   code=N: it ends by itself with code N; says=TEXT: its output holds TEXT; menu=WxH: the
#   menu's size; full: the menu covers the screen; centred: the menu lies on the screen;
#   report: an error report is up beside the menu; alone: no report.
rows=(
    "a mistyped flag beside the lock||--lock=on --fullscren=on|none|full report"
    "a bare on-off flag means on||--lock|none|full alone"
    "a settings file over 64 KB||--scale=1|big|menu=468x339 report"
    "a settings file that is a folder||--scale=1|folder|menu=468x339 report"
    "a settings file that is a pipe||--scale=1|fifo|menu=468x339 report"
    "a setting misspelt||--scale=1|text:[play]\\nlokc=on|menu=468x339 report"
    "names in another case are the same names|||text:[Play]\\nLock=on|full alone"
    "on and off as classic INI files write them|||text:[play]\\nlock=TRUE|full alone"
    "a line that is not name=value is said, and locks nothing||--scale=1|text:[play]\\nlock on|menu=468x339 report"
    "scale 0.5||--scale=0.5|none|menu=234x170 alone"
    "scale 0.75||--scale=0.75|none|menu=351x255 alone"
    "QT_SCALE_FACTOR=16|QT_SCALE_FACTOR=16||none|menu=468x339 report"
    "QT_SCALE_FACTOR=100|QT_SCALE_FACTOR=100||none|menu=468x339 report"
    "QT_SCALE_FACTOR=nan|QT_SCALE_FACTOR=nan||none|menu=468x339 report"
    "QT_SCALE_FACTOR=inf|QT_SCALE_FACTOR=inf||none|menu=468x339 report"
    "QT_QPA_PLATFORM=vnc|QT_QPA_PLATFORM=vnc||none|code=1 says=needs.a.graphical.desktop"
    "QT_QPA_PLATFORM=linuxfb|QT_QPA_PLATFORM=linuxfb||none|code=1 says=needs.a.graphical.desktop"
    "QT_QPA_PLATFORM=minimal|QT_QPA_PLATFORM=minimal||none|code=1 says=needs.a.graphical.desktop"
    "QT_QPA_PLATFORM=offscreen|QT_QPA_PLATFORM=offscreen||none|code=1 says=needs.a.graphical.desktop"
    "QT_QPA_PLATFORM=nonsense|QT_QPA_PLATFORM=nonsense||none|code=1 says=asks.for..nonsense"
    "Qt's -stylesheet on /dev/zero||-stylesheet /dev/zero|none|menu=468x339 report"
    "Qt's -stylesheet on a pipe||-stylesheet $home/pipe|none|menu=468x339 report"
    "Qt's -qwindowgeometry off the screen||-qwindowgeometry 600x400+5000+5000|none|menu=468x339 centred report"
    "Qt's -reverse||-reverse|none|menu=468x339 report"
    "--help-all without a display|-u DISPLAY|--help-all|none|code=0 says=--scan_seconds"
    "--help without a display|-u DISPLAY|--help|none|code=0 says=Usage:"
    "--version without a display|-u DISPLAY|--version|none|code=0 says=1.0"
)
mkfifo "$home/pipe"
for row in "${rows[@]}"; do
    IFS='|' read -r case environment flags file expect <<<"$row"
    settings "$file"
    # shellcheck disable=SC2086 # the row's words are env's arguments and the flags
    env $environment HOME="$home" "$copy/vellorin" $flags >"$home/out" 2>&1 </dev/null &
    pid=$!
    if [[ $expect == *code=* ]]; then
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$pid" 2>/dev/null && fail "still running"
        set +e; wait "$pid"; code=$?; set -e; pid=""
        [[ " $expect " == *" code=$code "* ]] || fail "ended with $code: $(cat "$home/out")"
        said=$(sed -n 's/.*says=\([^ ]*\).*/\1/p' <<<"$expect")
        grep -q -- "$said" "$home/out" || fail "said: $(cat "$home/out")"
        [ -z "$(menus)" ] || fail "a window opened"
        echo "ok: $case"
        continue
    fi
    window '^Vellorin 1\.0$' >/dev/null || fail "no menu: $(cat "$home/out")"
    sleep 1.5 # a report comes once the menu is drawn
    menu=$(the_menu)
    count=$(menus | wc -l)
    for e in $expect; do
        case $e in
        menu=*) [ "$(size "$menu")" = "${e#menu=}" ] || fail "the menu is $(size "$menu"), not ${e#menu=}" ;;
        full) [ "$(size "$menu")" = "${sw}x$sh" ] || fail "the menu is $(size "$menu"), not the screen" ;;
        centred)
            IFS=, read -r x y < <(place "$menu")
            read -r w h < <(size "$menu" | tr x ' ')
            [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
                fail "the menu is at $x,$y" ;;
        report) [ "$count" -eq 2 ] || fail "$count windows, no report" ;;
        alone) [ "$count" -eq 1 ] || fail "$count windows: a report is up" ;;
        esac
    done
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
    echo "ok: $case"
done
settings none

# The lock under a window manager, its keys as it ships them, and the keys repeating.
HOME=$home openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
sleep 1
xset r on
xset q | grep -q 'auto repeat:  on' || fail "key repeat is not on"
start_locked() {
    HOME="$home" "$copy/vellorin" --lock=on >"$home/out" 2>&1 </dev/null &
    pid=$!
    window '^Vellorin 1\.0$' >/dev/null || fail "no locked menu"
    sleep 1
    menu=$(the_menu)
}
in_front() { # the window is mapped on the desktop shown, the active one, full screen
    local w=${1:-$menu}
    [ "$(xwininfo -id "$w" | awk '/Map State/ {print $3}')" = IsViewable ] &&
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && [ "$(size "$w")" = "${sw}x$sh" ]
}
alive() { kill -0 "$pid" 2>/dev/null; }

start_locked
in_front || fail "the locked menu is not in front"
# label | what is done to the locked game (xdotool's words)
escapes=(
    "the desktop shown (Super+D)|key super+d"
    "another desktop (Ctrl+Alt+Right)|key ctrl+alt+Right"
    "the window menu (Alt+Space), then Iconify|key alt+space sleep 0.3 key i"
    "the close key (Alt+F4)|key alt+F4"
    "a pager's move to another desktop|set_desktop 1"
    "a pager's move of the window|set_desktop_for_window MENU 2"
    "minimised by another program|windowminimize MENU"
)
for row in "${escapes[@]}"; do
    IFS='|' read -r case action <<<"$row"
    # shellcheck disable=SC2086
    xdotool ${action//MENU/$menu}
    sleep 0.8
    alive || fail "the game ended"
    in_front || fail "the game is not in front: $(xwininfo -id "$menu" | awk '/Map State/ {print $3}'), desktop $(xdotool get_desktop)"
    echo "ok: locked, $case"
done
# A game over the menu holds the keyboard too.
click_at() { eval "$(xdotool getwindowgeometry --shell "$1")"; xdotool mousemove $((X + $2)) $((Y + $3)) click 1; }
fit=$(echo "scale=4; a=$sw / 782; b=$sh / 460; if (a < b) a else b" | bc)
click_at "$menu" "$(echo "($sw - 468 * $fit) / 2 + 48 * $fit" | bc | cut -d. -f1)" \
    "$(echo "($sh - 339 * $fit) / 2 + 104 * $fit" | bc | cut -d. -f1)"
game=$(window '^How many game$') || fail "How many did not open under the lock"
sleep 0.5
xdotool key super+d
sleep 0.8
in_front "$game" || fail "How many left the front under Super+D"
echo "ok: locked, a game in front under Super+D"
# The banner opens nothing over the lock (a browser would be the way out).
kill "$pid"; wait "$pid" 2>/dev/null || true
start_locked
before=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
click_at "$menu" "$(echo "($sw - 468 * $fit) / 2 + 234 * $fit" | bc | cut -d. -f1)" \
    "$(echo "($sh - 339 * $fit) / 2 + 30 * $fit" | bc | cut -d. -f1)"
sleep 1.5
after=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
[ "$after" -eq "$before" ] && in_front || fail "a window opened over the lock from the banner"
echo "ok: locked, the banner opens nothing"

# The way out: the three keys held two seconds through key repeat, and only them.
xdotool keydown ctrl shift q
sleep 1.5
alive || fail "the game ended before the two seconds"
xdotool keydown a
sleep 2
alive || { xdotool keyup a q shift ctrl; fail "the chord with a fourth key ended the game"; }
xdotool keyup a q shift ctrl
sleep 0.3
echo "ok: locked, the three keys and a fourth do nothing"
xdotool keydown ctrl shift q
sleep 1.5
alive || fail "the game ended before the two seconds"
sleep 1.2
xdotool keyup q shift ctrl
alive && fail "Ctrl+Shift+Q held 2.7 s with key repeat did not end the game"
pid=""
echo "ok: locked, Ctrl+Shift+Q held through key repeat ends it after two seconds"
echo "PASS: ${#rows[@]} starts, ${#escapes[@]} ways out of the lock held, the way out works"
