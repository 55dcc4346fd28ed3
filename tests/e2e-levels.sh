#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The levels played with the mouse on a real X server at 1024x768. How many up to three:
# only the numbers 1 to 3 are shown, a wrong one vanishes when clicked, the right one is
# the count of things shown and brings the again button. What sound with pictures: a
# click on a picture chooses its word, and a wrong picture goes with its word. Then, in
# English and in French, the voice after a wrong number: heard through SDL's disk
# driver, the first sound after the click is the phrase naming that number in that
# language, sample for sample over its whole length, and the question follows. The
# screenshots and the captured sound are left in the folder given second.
#   tests/e2e-levels.sh <vellorin> <screenshot folder>
set -euo pipefail
. "$(dirname "$0")/x11-session.sh"
case=setup
for tool in xdotool import compare convert sox od; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
root=$(dirname "$exe")

start() { # [VAR=value...] -- flag...: the game, in English unless a flag says otherwise
    local vars=()
    while [ "$1" != -- ]; do
        vars+=("$1")
        shift
    done
    shift
    env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_CACHE_HOME="$home/cache" SDL_AUDIODRIVER=dummy "${vars[@]}" "$exe" "$@" </dev/null &
    pid=$!
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""; }
click() { # window x y: a click at that point of the window
    local x y
    read -r x y < <(again xdotool getwindowgeometry --shell "$1" |
        awk -F= '$1 == "X" {x = $2} $1 == "Y" {y = $2} END {print x, y}')
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
# Waits until the command holds, 10 s at most.
until_true() { for _ in $(seq 50); do "$@" && return 0; sleep 0.2; done; return 1; }

# After a click on a choice (its regions given): "vanished" once they show background,
# "rewarded" once the again button appears instead, empty when nothing happened.
outcome() { # game again-before region...
    local game=$1 before=$2 r
    shift 2
    for _ in $(seq 50); do
        local gone=yes
        for r in "$@"; do plain "$game" "$r" || gone=""; done
        [ -n "$gone" ] && { echo vanished; return; }
        if grab "$game" 107x70+656+176 "$home/again-now.png" &&
            [ "$(changed "$before" "$home/again-now.png")" -gt 3000 ]; then
            echo rewarded
            return
        fi
        sleep 0.2
    done
}

# How many's number k: its place (50x63, odd numbers 8 px higher) and its centre.
number() { echo "50x63+$((208 + (k - 1) * 56))+$((k % 2 ? 352 : 360))"; }
number_centre() { echo "$((233 + (k - 1) * 56)) $((k % 2 ? 383 : 391))"; }
# The things counted, in their row: runs of columns that are not background.
things() {
    local bg
    bg=$(import -window "$1" -crop 1x1+200+140 +repage -depth 8 rgb:- 2>/dev/null | od -An -tu1)
    import -window "$1" -crop 460x72+180+202 +repage -depth 8 rgb:- 2>/dev/null |
        od -An -v -tu1 -w3 | awk -v w=460 -v bg="$bg" '
            BEGIN { split(bg, b, " ") }
            $1 != b[1] || $2 != b[2] || $3 != b[3] { ink[(NR - 1) % w] = 1 }
            END {
                last = -100
                for (c = 0; c < w; c++) if (ink[c]) { if (c - last > 8) n++; last = c }
                print n + 0
            }'
}

case="How many up to three, by the mouse"
start -- --voice=off --howmany_up_to=3
menu=$(window '^Vellorin 1\.0$') || fail "no menu"
sleep 1
click "$menu" 48 104
game=$(window '^How many game$') || fail "a click on How many did not open it"
k=1
until_true shown "$game" "$(number)" || fail "number 1 is not shown"
for k in 2 3; do shown "$game" "$(number)" || fail "number $k is not shown"; done
for k in 4 5 6 7 8 9 10; do plain "$game" "$(number)" || fail "number $k is shown at up to three"; done
count=$(things "$game")
{ [ "$count" -ge 1 ] && [ "$count" -le 3 ]; } || fail "$count things to count at up to three"
grab "$game" 107x70+656+176 "$home/again-before.png" || fail "no picture of the game"
right=""
for k in 1 2 3; do
    read -r x y < <(number_centre)
    click "$game" "$x" "$y"
    what=$(outcome "$game" "$home/again-before.png" "$(number)")
    case $what in
    vanished) ;;
    rewarded)
        [ -z "$right" ] || fail "numbers $right and $k both rewarded"
        right=$k
        ;;
    *) fail "a click on number $k did nothing" ;;
    esac
done
[ -n "$right" ] || fail "no number rewarded"
[ "$right" = "$count" ] || fail "number $right rewarded, with $count things shown"
k=$right
shown "$game" "$(number)" || fail "the right number vanished"
[ -n "$shots" ] && import -window root "$shots/howmany-up-to-3.png"
stop
echo "PASS ($case): number $right rewarded, the others vanished, 4 to 10 never shown"

case="What sound with pictures, by the mouse"
start -- --voice=off --whatsound_pictures=on
menu=$(window '^Vellorin 1\.0$') || fail "no menu"
sleep 1
click "$menu" 288 184
game=$(window '^What sound$') || fail "a click on What sound did not open it"
# The pictures, 80x80, stand above their words (169x37), centred on the first two.
pictures=(80x80+236+276 80x80+428+292 80x80+604+276)
words=(169x37+192+360 169x37+384+376 169x37+560+360)
until_true shown "$game" "${pictures[0]}" || fail "picture 1 is not shown"
for i in 0 1 2; do
    shown "$game" "${pictures[i]}" || fail "picture $((i + 1)) is not shown"
    shown "$game" "${words[i]}" || fail "word $((i + 1)) is not shown"
done
[ -n "$shots" ] && import -window root "$shots/whatsound-pictures.png"
grab "$game" 107x70+656+176 "$home/again-before.png" || fail "no picture of the game"
right=""
for i in 0 1 2; do
    IFS=x+ read -r _ _ x y <<<"${pictures[i]}"
    click "$game" $((x + 40)) $((y + 40))
    what=$(outcome "$game" "$home/again-before.png" "${pictures[i]}" "${words[i]}")
    case $what in
    vanished) ;;
    rewarded)
        [ -z "$right" ] || fail "pictures $right and $((i + 1)) both rewarded"
        right=$((i + 1))
        shown "$game" "${words[i]}" || fail "the right picture's word vanished"
        ;;
    *) fail "a click on picture $((i + 1)) did nothing" ;;
    esac
done
[ -n "$right" ] || fail "no picture rewarded"
[ -n "$shots" ] && import -window root "$shots/whatsound-solved.png"
stop
echo "PASS ($case): picture $right rewarded, the others vanished with their words"

# The captured output: raw 16-bit stereo at 22050 Hz, as the game opens the device.
second=$((22050 * 4)) # bytes
level() { # the peak of the last second captured, 0 to 1
    tail -c "$second" "$audio" | sox -t raw -r 22050 -e signed -b 16 -c 2 - -n stat 2>&1 |
        awk '/^Maximum amplitude/ {print $3}'
}
quiet() { # whether the last second captured is silent
    [ -s "$audio" ] && [ "$(stat -c %s "$audio")" -ge "$second" ] &&
        awk -v l="$(level)" 'BEGIN {exit !(l < 0.02)}'
}
heard_since() { # byte offset: whether a sound was captured after it
    tail -c +$(($1 + 1)) "$audio" | sox -t raw -r 22050 -e signed -b 16 -c 2 - -n stat 2>&1 |
        awk '/^Maximum amplitude/ {exit !($3 >= 0.05)}'
}
grown() { [ "$(stat -c %s "$audio")" -ge "$1" ]; } # bytes: whether that much was captured
# Waits for the state, a minute at most: a loaded machine writes the sound late.
until_long() { for _ in $(seq 300); do "$@" && return 0; sleep 0.2; done; return 1; }
# How a phrase's file is heard in the capture from a sample on: the file's samples from
# its first loud one to its last against the capture's from the first loud one there (its
# left channel; the voice is mono), at the best of a few samples' shift. Prints how much
# they differ, in per cent of the phrase, and the sample of the capture where it ends.
heard_as() { # capture sample file
    awk -v from="$2" '
        function abs(x) { return x < 0 ? -x : x }
        NR == FNR { p[n++] = $1; next }
        { c[m++] = $1 }
        END {
            for (i0 = 0; i0 < n && abs(p[i0]) <= 1000; i0++) ;
            for (e = n - 1; e > i0 && abs(p[e]) <= 1000; e--) ;
            for (j0 = from; j0 < m && abs(c[j0]) <= 1000; j0++) ;
            if (i0 >= n || j0 >= m) { print 100, m; exit }
            best = -1
            for (d = -8; d <= 8; d++) {
                s = 0
                for (i = i0; i <= e; i++) s += abs(c[j0 + d + i - i0] - p[i])
                if (best < 0 || s < best) { best = s; shift = d }
            }
            for (i = i0; i <= e; i++) size += abs(p[i])
            print int(100 * best / size), j0 + shift + e - i0 + 1
        }' <(sox "$3" -t raw - | od -An -v -td2 -w2) <(od -An -v -td2 -w4 "$1" | awk '{print $1}')
}

while IFS='|' read -r language title; do
    case="the voice after a wrong number, $language"
    audio=$home/output-$language.raw
    rm -f "$audio"
    start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" -- --voice=on --language="$language" --howmany_up_to=3
    menu=$(window '^Vellorin 1\.0$') || fail "no menu"
    # The output opens as the music starts; "No music" stops it, for the voice alone.
    until_long test -s "$audio" || fail "no sound captured"
    click "$menu" 380 256
    until_long quiet || fail "the music did not stop"
    before=$(stat -c %s "$audio")
    click "$menu" 48 104
    game=$(window "$title") || fail "a click on How many did not open it"
    until_long heard_since "$before" || fail "no question when the game opened"
    until_long quiet || fail "the question never ended"
    # A wrong number, by the things counted (as checked above): 1, or 2 when one is shown.
    count=$(things "$game")
    { [ "$count" -ge 1 ] && [ "$count" -le 3 ]; } || fail "$count things to count at up to three"
    wrong=$((count == 1 ? 2 : 1))
    k=$wrong
    read -r x y < <(number_centre)
    grab "$game" 107x70+656+176 "$home/again-before.png" || fail "no picture of the game"
    at=$(stat -c %s "$audio")
    click "$game" "$x" "$y"
    [ "$(outcome "$game" "$home/again-before.png" "$(number)")" = vanished ] ||
        fail "number $wrong, with $count things shown, did not vanish"
    # Five seconds after the click hold the phrase and the question.
    until_long grown $((at + 5 * second)) || fail "the sound output stalled"
    stop
    [ -n "$shots" ] && cp "$audio" "$shots/voice-after-wrong-$language.raw"
    tail -c +$((at + 1)) "$audio" >"$home/after.raw"
    # The first sound after the click is the phrase naming the number, in the language.
    phrase=$root/voice/$language/feedback-howmany-$wrong.wav
    read -r off end < <(heard_as "$home/after.raw" 0 "$phrase")
    [ "$off" -le 5 ] || fail "the first sound after number $wrong is not its phrase ($off % off)"
    # Then the question again, one of How many's four.
    asked=""
    for f in 0 1 2 3; do
        read -r off _ < <(heard_as "$home/after.raw" "$end" "$root/voice/$language/howmany-question-$f.wav")
        [ "$off" -le 5 ] && asked=$f
    done
    [ -n "$asked" ] || fail "no question of How many after the phrase"
    echo "PASS ($case): number $wrong named by its phrase, then question $asked"
done <<'CASES'
en|^How many game$
fr|^Combien
CASES
