#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The language as a family chooses it: from the desktop's locale, a list in LANGUAGE, or
# the --language flag. Each run opens one game from the menu and finds its window under
# that language's title, with no error report; a screenshot of each is left in the
# folder given second, to look at. Run inside an X server (xvfb-run) at 1024x768.
#   tests/e2e-language.sh <vellorin> <screenshot folder>
set -euo pipefail
. "$(dirname "$0")/x11-session.sh"
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    END {print x, y}'; }

# case | environment | flag | the menu button (its centre in the menu) | the game's title
while IFS='|' read -r case environment flag x y title; do
    [ -n "$case" ] || continue
    # shellcheck disable=SC2086 # the environment is a list of assignments
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment HOME="$home" \
        XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" "$exe" $flag &
    pid=$!
    menu=$(window '^Vellorin 1\.0$') || fail "no menu"
    sleep 1
    read -r mx my < <(origin "$menu")
    xdotool mousemove $((mx + x)) $((my + y)) click 1
    game=$(window "$title") || fail "no game window titled $title"
    sleep 1
    [ -n "$shots" ] && import -window root "$shots/$case.png" 2>/dev/null || true
    count=$(xdotool search --onlyvisible --name '^Vellorin 1\.0$' | wc -l)
    [ "$count" -eq 1 ] || fail "an error report is showing"
    [ -n "$game" ] || fail "no game"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    echo "PASS ($case): $title"
done <<'CASES'
french-from-LANG|LANG=fr_FR.UTF-8||48|104|^Combien
german-from-the-flag|LANG=C.UTF-8|--language=de|288|104|^Was ist das\?$
spanish-from-LANGUAGE|LANGUAGE=es:fr LANG=fr_FR.UTF-8||48|184|^Formas y colores$
english-flag-over-LANG|LANG=de_DE.UTF-8|--language=en|288|184|^What sound$
english-otherwise|LANG=ja_JP.UTF-8||48|104|^How many game$
CASES
