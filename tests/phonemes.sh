#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every word a language's phrases say sounds as tools/voices/<code>.phonemes writes it: the
# phonemes espeak-ng gives for the word as the voice is given it (its table's [spoken] for
# the words it says wrongly), checked once, word by word. A word that sounds otherwise,
# from a new table word or another espeak-ng, fails until it is checked again.
#   tests/phonemes.sh <makephrases> <source folder> <code>
set -euo pipefail
tool=$1 src=$2 code=$3
table=$src/tools/voices/$code.table
list=$src/tools/voices/$code.phonemes
command -v espeak-ng >/dev/null || {
    echo "FAIL: espeak-ng is not installed (scripts/install-deps installs it)"
    exit 1
}
[ -f "$list" ] || { echo "FAIL: $list is missing"; exit 1; }

declare -A expected=()
while IFS=$'\t' read -r word ipa; do
    case $word in '' | '#'*) continue ;; esac
    [ -n "$ipa" ] || { echo "FAIL: $list: no phonemes for $word"; exit 1; }
    expected[$word]=$ipa
done <"$list"

words=$("$tool" --words "$table")
[ "$(wc -l <<<"$words")" -gt 50 ] || { echo "FAIL: too few words from $table"; exit 1; }
status=0
declare -A said=()
while IFS=$'\t' read -r word spoken; do
    said[$word]=1
    # One line a clause, spaces between words; the word alone is one clause.
    ipa=$(espeak-ng -v "$code" -q --ipa "$spoken" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')
    if [ -z "${expected[$word]+set}" ]; then
        echo "FAIL: $code: \"$word\" is not in $code.phonemes; espeak-ng says it:"
        printf '  %s\t%s\n' "$word" "$ipa"
        status=1
    elif [ "$ipa" != "${expected[$word]}" ]; then
        echo "FAIL: $code: \"$word\" sounds [$ipa], not [${expected[$word]}]"
        status=1
    fi
done <<<"$words"
for word in "${!expected[@]}"; do
    if [ -z "${said[$word]:-}" ]; then
        echo "FAIL: $code: $code.phonemes lists \"$word\", which no phrase says"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every $code word sounds as listed"
exit $status
