#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every word the game shows or says, in every language, passes that language's hunspell
# dictionary: the words of the things and sounds, the spoken phrases, and the screen
# texts (English from the sources, the others from their translations).
#   tests/spelling.sh <source folder>
set -euo pipefail
src=${1:-$(dirname "$0")/..}
command -v hunspell >/dev/null || { echo "FAIL: hunspell is not installed"; exit 1; }

# Words the dictionaries lack, each for a reason.
allowed() {
    case $1 in
    en) # the game's name, the footer's spelling of a game, the shape's name as the
        # game has always shown it, and the technical "soundfont"
        echo "Vellorin HowMany elliptoid soundfont" ;;
    # Beside names, the values a setting takes, which are typed as they are in every
    # language (on, off, auto, fixed, color, shape, both, none), and the library Qt.
    fr) echo "Vellorin MCI WAV General on off auto fixed color shape both none Qt" ;; # "General MIDI" is a standard's name
    # "das Pink" and "pink" (das ist pink) are standard German (Duden) but missing from
    # the dictionary.
    de) echo "Vellorin MCI-Gerät WAV-Datei OK Pink pink on off auto fixed color shape both none Qt-Bibliothek" ;;
    # The microphone's key, M, is named as it is written on the keyboard.
    es) echo "Vellorin MCI MIDI WAV Hz KB MB on off auto fixed color shape both none Qt M" ;;
    esac
}

status=0
dictionaries=$(hunspell -D </dev/null 2>&1 || true)
for code in en fr de es; do
    case $code in
    en) dict=en_US sql=$src/assets/content.sql ts=$src/translations/vellorin_fr.ts tag=source ;;
    fr) dict=fr_FR ;;
    de) dict=de_DE ;;
    es) dict=es_ES ;;
    esac
    if [ "$code" != en ]; then
        sql=$src/assets/lang/$code/content.sql ts=$src/translations/vellorin_$code.ts tag=translation
    fi
    if ! grep -q "/$dict\$" <<<"$dictionaries"; then
        echo "FAIL: no $dict dictionary (scripts/install-deps installs it)"
        status=1
        continue
    fi
    for f in "$sql" "$ts" "$src/tools/voices/$code.txt"; do
        [ -f "$f" ] || { echo "FAIL: $f is missing"; status=1; }
    done
    text=$(
        grep -oP "^\s*\(\d+, '\K(?:[^']|'')*" "$sql"
        grep -v '^#' "$src/tools/voices/$code.txt" | cut -s -f2
        grep -oP "<$tag>\K[^<]*" "$ts" | sed 's/%[0-9]//g; s/&[a-z0-9#]*;/ /g'
    )
    # What a family types rather than reads (flags, the settings file and its sections,
    # environment variables, locale names) is not a word of the language.
    text=$(sed -E 's/--[A-Za-z_-]*//g; s/\[[a-z]+\]//g; s/\bvellorin(\.ini)?\b//g;
        s/\b[A-Z]+(_[A-Z]+)+\b//g; s/\b[a-z]{2}_[A-Z]{2}\b//g' <<<"$text")
    [ "$(wc -w <<<"$text")" -gt 300 ] || { echo "FAIL: too few words found for $code"; status=1; }
    for w in $(hunspell -d "$dict" -i utf-8 -l <<<"$text" | sort -u); do
        # Each allowed word as a whole; hunspell may keep a full stop on a word it lacks.
        if ! tr ' ' '\n' <<<"$(allowed "$code")" | grep -qxF -e "$w" -e "${w%.}"; then
            echo "FAIL: $code: \"$w\" is not in the $dict dictionary"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "every word passes its dictionary"
exit $status
