#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A family's pack made by clicks in vellorin-settings on a real X server, then played in
# the game. Three photos are chosen in the file dialog, each given its word and the word
# recorded from the microphone (SDL's disk driver reading a tone of its own pitch), and
# one sound is imported with its word; the pack's files are checked. Then What is this,
# with only the pack's things: the three squares show the three photos, the question
# heard is one parent's recording sample for sample, the other two photos vanish when
# clicked, the photo of the question is rewarded and the reward says its word in the
# parent's voice. Screenshots and the question heard are left in the folder given second. Run inside an X server (xvfb-run) at 1024x768, in an English desktop.
#   tests/e2e-packs.sh <vellorin-settings> <screenshot folder>
set -euo pipefail
. "$(dirname "$0")/x11-session.sh"
case=setup
for tool in openbox xdotool xwininfo import convert identify compare sox soxi od; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
game=$(dirname "$exe")/vellorin
[ -x "$game" ] || fail "no game beside $exe"
# No family's settings or packs from this machine.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CONFIG_DIRS=$home/system \
    XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
pack=$XDG_DATA_HOME/vellorin/packs/family
# The microphone reads this file at the pace of real time, from its start each time it
# opens; what is played is written to the other.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN=$home/microphone.raw \
    SDL_DISKAUDIOFILE=$home/played.raw

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT

# The family's things: three photos, each mostly of one colour with a shape on it, so
# each square is told by its colour; a sound as a family may have one, stereo at 44.1 kHz
# with a tone of its own in each channel, which the pack keeps as 22,050 Hz mono.
words=(grandma rex teddy)
colours=(red green blue)
gradients=('#ff5040-#900000' '#40e040-#005000' '#5060ff-#0000a0')
pitches=(440 660 880) # of each word's recording
for i in 0 1 2; do
    convert -size 800x600 "gradient:${gradients[i]}" -fill white \
        -draw "circle 400,300 400,$((200 + 40 * i))" "$home/${words[i]}.jpg"
done
sox -n -r 44100 -c 2 "$home/bell.flac" synth 0.8 sine 700 sine 1100 fade 0.01 0.8 0.3
# What the microphone hears: a spoken-length tone between silences, as the device opens
# (16-bit mono at 22,050 Hz).
hear() { sox -n -r 22050 -c 1 -e signed -b 16 -t raw "$home/microphone.raw" synth 1.0 sine "$1" vol 0.3 pad 0.3 0.6; }
hear 440
sleep 1

type_in() { # window x y text: the text typed into the field at that place
    click "$1" "$2" "$3"
    xdotool key ctrl+a BackSpace
    xdotool type --delay 30 "$4"
}
# Waits until the command holds, 20 s at most.
until_true() { for _ in $(seq 100); do "$@" && return 0; sleep 0.2; done; return 1; }
# A file chosen in the dialog titled so: its name typed where the dialog puts the
# keyboard, then Enter.
choose() { # title file
    window "$1" >/dev/null || fail "no dialog \"$1\""
    sleep 0.5
    xdotool type --delay 30 "$2"
    xdotool key Return
    gone "$1" || fail "the dialog \"$1\" stayed open with $2"
    sleep 0.5
}
# A recording from the microphone: the button pressed, the tone heard, pressed again.
record() { # window x y pitch
    hear "$4"
    click "$1" "$2" "$3"
    sleep 1.6
    click "$1" "$2" "$3"
    sleep 0.5
}

case="pictures, by clicks"
"$exe" >"$home/out" 2>&1 </dev/null &
pid=$!
win=$(window '^Vellorin settings$') || fail "no settings window: $(cat "$home/out")"
sleep 1
[ "$(size "$win")" = 824x708 ] || fail "the settings window is $(size "$win"), not 824x708"
# The places of the controls, at the test fonts (DejaVu Sans, as scripts/install-deps
# installs), at the window's size: the page list at the right; the new picture's form at
# the bottom of the page, below the list of pictures, and the page's buttons above it or,
# without it, at the bottom, over the note of what was added last.
click "$win" 755 32
# No pack yet: the chooser offers only a new one, its name and language below.
type_in "$win" 430 60 family
click "$win" 211 115 # Make the pack, English as the desktop is
for i in 0 1 2; do
    click "$win" 60 $((i ? -71 : -51)) # Add a picture…
    choose '^Open a picture$' "${words[i]}.jpg"
    [ "$i" = 0 ] && [ -n "$shots" ] && import -window "$win" "$shots/pictures-square.png"
    type_in "$win" 380 -185 "${words[i]}"
    record "$win" 60 -137 "${pitches[i]}"
    click "$win" 658 -61 # Add
    k=$((i + 1))
    until_true test -f "$pack/images/wit/$k.gif" || fail "no picture $k after Add: $(cat "$home/out")"
done
sleep 0.5
[ -n "$shots" ] && import -window "$win" "$shots/pictures-added.png"
grep -qx 'language=en' "$pack/pack.ini" || fail "the pack is not English: $(cat "$pack/pack.ini")"
for k in 1 2 3; do
    while read -r f size; do
        [ "$(identify -format '%wx%h' "$pack/images/wit/${f}[0]" 2>&1)" = "$size" ] ||
            fail "images/wit/$f is not $size: $(identify "$pack/images/wit/$f" 2>&1)"
    done <<<"$k.gif 100x100
$k@2x.gif 200x200"
    [ -f "$pack/voice/en/whatisthis-question-own-$k.wav" ] || fail "no question for picture $k"
done
[ -f "$pack/images/wit/4.gif" ] && fail "a fourth picture"
echo "ok ($case): three pictures with their words and recordings"

case="a sound, by clicks"
click "$win" 752 46
click "$win" 58 -51 # Add a sound…
click "$win" 249 -165 # the sound's Import a file…
choose '^Open a recording$' bell.flac
type_in "$win" 380 -137 bark
record "$win" 60 -89 550
click "$win" 658 -61 # Add
until_true test -f "$pack/sound/whatsound/1.wav" || fail "no sound after Add: $(cat "$home/out")"
sleep 0.5
[ -n "$shots" ] && import -window "$win" "$shots/sounds-added.png"
[ "$(soxi -r "$pack/sound/whatsound/1.wav")" = 22050 ] || fail "the sound is not at 22,050 Hz"
[ "$(soxi -c "$pack/sound/whatsound/1.wav")" = 1 ] || fail "the sound is not mono"
[ -f "$pack/voice/en/whatsound-own-1.wav" ] || fail "no word recorded for the sound"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
echo "ok ($case): the sound at 22,050 Hz mono with its recorded word"

case="the pack played in What is this"
audio=$home/output.raw
SDL_DISKAUDIOFILE=$audio "$game" --pack=family --pack_with_builtin=off --scale=1 --voice=on \
    --whatisthis_choices=3 >"$home/out" 2>&1 </dev/null &
pid=$!
# After a click on a square: "vanished" once it shows background, "rewarded" once the
# again button appears instead, empty when nothing happened.
outcome() { # game again-before region
    for _ in $(seq 50); do
        plain "$1" "$3" && { echo vanished; return; }
        if grab "$1" 107x70+656+176 "$home/again-now.png" &&
            [ "$(changed "$2" "$home/again-now.png")" -gt 3000 ]; then
            echo rewarded
            return
        fi
        sleep 0.2
    done
}
# Which photo a square shows, by its strongest colour: red, green or blue, or nothing.
photo() { # game region
    grab "$1" "$2" "$home/square.png" || { echo none; return; }
    convert "$home/square.png" -scale '1x1!' -depth 8 rgb:- | od -An -tu1 | awk '{
            m = $1 >= $2 && $1 >= $3 ? 1 : $2 >= $3 ? 2 : 3
            for (c = 1; c <= 3; c++) if (c != m && $m - $c < 50) { print "none"; exit }
            print m == 1 ? "red" : m == 2 ? "green" : "blue"
        }'
}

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
# Where each sound in a capture begins: its first loud sample after a tenth of a second
# of quiet (the left channel).
sounds_in() { # capture
    od -An -v -td2 -w4 "$1" | awk '
        function abs(x) { return x < 0 ? -x : x }
        abs($1) > 1000 { if (NR - last > 2205) print NR - 1; last = NR }'
}
# How a phrase's file is heard in the capture from a sample on: the file's samples from
# its first loud one to its last against the capture's from the first loud one there (its
# left channel; the voice is mono), at the best of a few samples' shift. Prints how much
# they differ, in per cent of the phrase.
heard_as() { # capture sample file
    awk -v from="$2" '
        function abs(x) { return x < 0 ? -x : x }
        NR == FNR { p[n++] = $1; next }
        { c[m++] = $1 }
        END {
            for (i0 = 0; i0 < n && abs(p[i0]) <= 1000; i0++) ;
            for (e = n - 1; e > i0 && abs(p[e]) <= 1000; e--) ;
            for (j0 = from; j0 < m && abs(c[j0]) <= 1000; j0++) ;
            if (i0 >= n || j0 >= m) { print 100; exit }
            best = -1
            for (d = -8; d <= 8; d++) {
                s = 0
                for (i = i0; i <= e; i++) s += abs(c[j0 + d + i - i0] - p[i])
                if (best < 0 || s < best) best = s
            }
            for (i = i0; i <= e; i++) size += abs(p[i])
            print int(100 * best / size)
        }' <(sox "$3" -t raw - | od -An -v -td2 -w2) <(od -An -v -td2 -w4 "$1" | awk '{print $1}')
}
# Which of the pack's recordings of a kind is heard as a sound of the capture: its key,
# or nothing.
which_heard() { # capture phrase-prefix
    local at k off
    for at in $(sounds_in "$1"); do
        for k in 1 2 3; do
            off=$(heard_as "$1" "$at" "$pack/voice/en/$2-own-$k.wav")
            [ "$off" -le 5 ] && { echo "$k"; return; }
        done
    done
    return 0
}

menu=$(window '^Vellorin 1\.0$') || fail "no menu: $(cat "$home/out")"
# The output opens as the music starts; "No music" stops it, for the voice alone.
until_long test -s "$audio" || fail "no sound captured"
click "$menu" 380 256
until_long quiet || fail "the music did not stop"
before=$(stat -c %s "$audio")
# Then at once away from the game opening under the mouse: its word says the question
# again when the mouse rests on it.
read -r x y < <(origin "$menu")
xdotool mousemove $((x + 288)) $((y + 104)) click 1 mousemove 0 0
wit=$(window '^What is this$') || fail "a click on What is this did not open it: $(cat "$home/out")"
until_long heard_since "$before" || fail "no question when the game opened"
until_long quiet || fail "the question never ended"
[ -n "$shots" ] && import -window "$wit" "$shots/whatisthis.png"
tail -c +$((before + 1)) "$audio" >"$home/asked.raw"
[ -n "$shots" ] && cp "$home/asked.raw" "$shots/question-heard.raw"
asked=$(which_heard "$home/asked.raw" whatisthis-question)
[ -n "$asked" ] || fail "no parent's recording heard as the question"
squares=(100x100+248+280 100x100+376+280 100x100+504+280)
shown "$wit" 200x40+376+184 || fail "no word shown"
seen=()
for s in 0 1 2; do
    seen[s]=$(photo "$wit" "${squares[s]}")
    [ "${seen[s]}" != none ] || fail "square $((s + 1)) shows none of the photos"
done
[ "$(printf '%s\n' "${seen[@]}" | sort -u | wc -l)" = 3 ] ||
    fail "the squares show ${seen[*]}, not the three photos"
echo "ok ($case): the squares show the ${seen[*]} photos; asked for ${words[asked - 1]}"
# The two other photos vanish, the one asked for is rewarded.
right=""
for s in 0 1 2; do [ "${seen[s]}" = "${colours[asked - 1]}" ] && right=$s; done
grab "$wit" 107x70+656+176 "$home/again-before.png" || fail "no picture of the game"
for s in 0 1 2; do
    [ "$s" = "$right" ] && continue
    IFS=x+ read -r _ _ x y <<<"${squares[s]}"
    click "$wit" $((x + 50)) $((y + 50))
    [ "$(outcome "$wit" "$home/again-before.png" "${squares[s]}")" = vanished ] ||
        fail "the ${seen[s]} photo, not ${words[asked - 1]}, did not vanish"
done
IFS=x+ read -r _ _ x y <<<"${squares[right]}"
at=$(stat -c %s "$audio")
click "$wit" $((x + 50)) $((y + 50))
[ "$(outcome "$wit" "$home/again-before.png" "${squares[right]}")" = rewarded ] ||
    fail "the ${seen[right]} photo of ${words[asked - 1]} was not rewarded"
[ -n "$shots" ] && import -window "$wit" "$shots/whatisthis-rewarded.png"
# The reward says the word in the parent's voice.
until_long grown $((at + 4 * second)) || fail "the sound output stalled"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
tail -c +$((at + 1)) "$audio" >"$home/yes.raw"
[ "$(which_heard "$home/yes.raw" whatisthis-yes)" = "$asked" ] ||
    fail "the reward did not say ${words[asked - 1]} in the parent's voice"
echo "PASS ($case): ${words[asked - 1]} asked in the parent's voice, the others vanished, the ${seen[right]} photo rewarded"
