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

# The lock under a window manager, its keys as it ships them, and the keys repeating; one
# key more runs a command, which only the keyboard held by the game keeps from it.
sed 's|<keyboard>|<keyboard><keybind key="W-t"><action name="Execute"><command>touch '"$home"'/wm-key</command></action></keybind>|' \
    /etc/xdg/openbox/rc.xml >"$home/rc.xml"
HOME=$home openbox --config-file "$home/rc.xml" >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
sleep 1
xset r on
xset q | grep -q 'auto repeat:  on' || fail "key repeat is not on"
case="the window manager's own key"
xdotool key super+t
for _ in $(seq 20); do [ -e "$home/wm-key" ] && break; sleep 0.1; done
[ -e "$home/wm-key" ] || fail "Super+T ran nothing: the window manager did not take its keys"
rm "$home/wm-key"
wm_key_held() { # the window manager's key, pressed now, runs nothing
    xdotool key super+t
    sleep 0.5
    [ ! -e "$home/wm-key" ]
}
start_locked() { # flags
    HOME="$home" "$copy/vellorin" --lock=on "$@" >"$home/out" 2>&1 </dev/null &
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
case="locked, the window manager's own key"
wm_key_held || fail "Super+T reached the window manager: the game does not hold the keyboard"
echo "ok: $case"
# label | what is done to the locked game (xdotool's words)
escapes=(
    "the desktop shown (Super+D)|key super+d"
    "another desktop (Ctrl+Alt+Right)|key ctrl+alt+Right"
    "the window menu (Alt+Space), then Iconify|key alt+space sleep 0.3 key i"
    "the close key (Alt+F4)|key alt+F4"
    "a pager's move to another desktop|set_desktop 1"
    "a pager's move of the window|set_desktop_for_window MENU 2"
    "minimised by another program|windowminimize MENU"
    "taken off the screen by another program|windowunmap MENU"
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
case="locked, a game and the window manager's own key"
wm_key_held || fail "Super+T reached the window manager over a game"
xdotool windowunmap "$game"
sleep 1
in_front "$game" || fail "How many stayed off the screen once another program unmapped it"
echo "ok: locked, a game holds the keyboard and comes back on the screen"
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

# The way out: the three keys held two seconds through key repeat, and only them. A fourth
# key cancels the hold, let go long before the two seconds are up.
case="locked, a fourth key"
corner() { colours "$menu" 40x40+$((sw - 44))+$((sh - 44)) | cut -d' ' -f1; } # its colours
[ "$(corner)" = 1 ] || fail "the corner is not plain before the keys"
xdotool keydown ctrl shift q
sleep 0.3
[ "$(corner)" -gt 1 ] || { xdotool keyup q shift ctrl; fail "no ring in the corner while the keys are held"; }
xdotool keydown a
sleep 0.3
[ "$(corner)" = 1 ] || { xdotool keyup a q shift ctrl; fail "the ring stayed with a fourth key"; }
xdotool keyup a
sleep 2.2
alive || { xdotool keyup q shift ctrl; fail "the chord, a fourth key pressed and let go in it, ended the game"; }
xdotool keyup q shift ctrl
sleep 0.3
echo "ok: locked, the three keys and a fourth do nothing"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""

ends_while_held() { # the three keys held: the game ends after two seconds, while they are
    xdotool keydown ctrl shift q
    sleep 1.5
    alive || { xdotool keyup q shift ctrl; fail "the game ended before the two seconds"; }
    sleep 1.2
    for _ in $(seq 10); do alive || break; sleep 0.1; done
    xdotool keyup q shift ctrl
    alive && fail "Ctrl+Shift+Q held 3.7 s did not end the game"
    wait "$pid" 2>/dev/null || true
    pid=""
}
# The way out from the menu and from each game, however it was opened, with the keys
# repeating and not. A key tapped is let go before the game has the keyboard; a key held
# (its last) is let go over the game.
# label | flags | key repeat | how the game is opened (click X Y in the menu, keys or held) | its title
ways=(
    "the menu||on||"
    "the menu||off||"
    "How many, clicked||on|click 48 104|^How many game$"
    "What sound, clicked||off|click 288 184|^What sound$"
    "What is this, by Enter||on|keys Return Right Return|^What is this$"
    "What is this, by Enter held down||on|held Return Right Return|^What is this$"
    "Shape and Color, by Enter||off|keys Return Right Right Return|^Shape and Color$"
    "Shape and Color, by Space||on|keys space Right Right space|^Shape and Color$"
    "What sound, by Space||off|keys space Right Right Right space|^What sound$"
    "How many, by the switch|--scan=on --scan_seconds=5|on|keys Return|^How many game$"
    "How many, by the switch|--scan=on --scan_seconds=5|off|keys Return|^How many game$"
)
for row in "${ways[@]}"; do
    IFS='|' read -r case flags repeat how title <<<"$row"
    case="the way out from $case, key repeat $repeat"
    xset r "$repeat"
    # shellcheck disable=SC2086 # the row's flags are words
    start_locked $flags
    read -r verb a b c d e <<<"$how"
    case $verb in
    click)
        click_at "$menu" "$(echo "($sw - 468 * $fit) / 2 + $a * $fit" | bc | cut -d. -f1)" \
            "$(echo "($sh - 339 * $fit) / 2 + $b * $fit" | bc | cut -d. -f1)" ;;
    keys | held)
        keys=($a $b $c $d $e)
        last=$((${#keys[@]} - 1))
        [ "$last" -gt 0 ] && xdotool key --delay 300 "${keys[@]:0:$last}"
        sleep 0.3
        if [ "$verb" = keys ]; then
            xdotool key "${keys[$last]}" # let go 12 ms after it went down
        else
            xdotool keydown "${keys[$last]}"
            sleep 0.8
            xdotool keyup "${keys[$last]}"
        fi ;;
    esac
    if [ -n "$title" ]; then
        game=$(window "$title") || fail "the game did not open"
        sleep 0.5
        in_front "$game" || fail "the game is not in front"
    fi
    ends_while_held
    echo "ok: $case"
done
xset r on

# Unlocked, the chord is only keys: the game goes on.
case="unlocked, Ctrl+Shift+Q held"
HOME="$home" "$copy/vellorin" >"$home/out" 2>&1 </dev/null &
pid=$!
window '^Vellorin 1\.0$' >/dev/null || fail "no menu"
sleep 1
xdotool keydown ctrl shift q
sleep 2.7
xdotool keyup q shift ctrl
sleep 0.5
alive || fail "the chord ended a game that is not locked"
echo "ok: $case"
echo "PASS: ${#rows[@]} starts, ${#escapes[@]} ways out of the lock held, ${#ways[@]} ways out work"
