#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the built tree, unpacks it and starts the game
# from the unpacked files: what a family installs must open its menu.
#
#   package-smoke.sh CPACK CPACK-CONFIG
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }

# Runs inside the virtual display: start the game, look at its windows, end it.
session() {
    local exe=$1 work=$2
    "$exe" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    # A failed check must not leave the game behind.
    trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT
    # The menu: the window of that title and the menu's fixed size.
    local main="" w
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --name '^Vellorin 1\.0$' 2>/dev/null || true); do
            [ "$(size_of "$w")" = 468x339 ] && main=$w
        done
        [ -n "$main" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    [ -n "$main" ] || { cat "$work/stderr" >&2; fail "no 468x339 window titled \"Vellorin 1.0\" appeared"; }

    sleep 3
    kill -0 "$pid" 2>/dev/null || { cat "$work/stderr" >&2; fail "the game ended on its own"; }

    # An error report is a second window, of the game and captioned with its title.
    local by_pid by_name
    by_pid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)
    by_name=$(xdotool search --onlyvisible --name '^Vellorin' 2>/dev/null || true)
    [ "$by_pid" = "$main" ] && [ "$by_name" = "$main" ] \
        || fail "expected the menu alone, saw windows: $(for w in $by_pid $by_name; do
               printf '%s (%s) ' "$(xdotool getwindowname "$w")" "$(size_of "$w")"; done)"

    kill -TERM "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        fail "SIGTERM did not end the game"
    fi
    wait "$pid" || true

    [ ! -s "$work/stderr" ] || { cat "$work/stderr" >&2; fail "the game wrote to stderr"; }
}

if [ "${1:-}" = --session ]; then
    session "$2" "$3"
    exit 0
fi

cpack=$1
config=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cpack" -G DEB --config "$config" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
debs=("$tmp"/out/vellorin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single vellorin_*.deb"
deb=${debs[0]}

dpkg-deb -x "$deb" "$tmp/root"
lib=$tmp/root/usr/lib/vellorin

# The content root travels whole with the program, and nothing else goes in it.
for f in vellorin vellorin-settings vellorin.ini data.mdb about/index.html sound/1.mid \
    sound/howmany/dog_yes.wav sound/whatsound/1.wav images/wit/1.gif voice/en/number-1.wav \
    speech/en.dict; do
    [ -f "$lib/$f" ] || fail "the package lacks usr/lib/vellorin/$f"
done
extra=$(ls "$lib" | grep -vxE 'vellorin|vellorin-settings|vellorin\.ini|data\.mdb|about|images|sound|voice|lang|speech' || true)
[ -z "$extra" ] || fail "unexpected files in usr/lib/vellorin: $extra"
# Answering by voice is off by default: its library and model are recommended, not required.
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
case "$depends" in *sphinx*) fail "the package depends on the speech library: $depends" ;; esac
for p in libpocketsphinx3 libsphinxbase3 pocketsphinx-en-us; do
    case ", $recommends," in *", $p"[\ ,]*) ;; *) fail "the package does not recommend $p: $recommends" ;; esac
done

# The sample pack, for every user, as the parents' program made it.
sample=$tmp/root/usr/share/vellorin/packs/sample
for f in pack.ini data.mdb images/wit/1.gif images/wit/1@2x.gif sound/whatsound/1.wav voice/en/whatisthis-question-own-1.wav; do
    [ -f "$sample/$f" ] || fail "the package lacks the sample pack's $f"
done

# The game and the parents' program are the programs shipped: no tests, tools or benchmarks.
programs=$(cd "$tmp/root" && find . -type f -perm -u+x | sort | tr '\n' ' ')
[ "$programs" = "./usr/games/vellorin ./usr/games/vellorin-settings ./usr/lib/vellorin/vellorin ./usr/lib/vellorin/vellorin-settings " ] \
    || fail "unexpected programs in the package: $programs"

# Each program has its menu entry, icon and manual page, and the entries and the
# metainfo pass their validators.
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
share=$tmp/root/usr/share
for entry in org.vellorin.Vellorin org.vellorin.Vellorin.Settings; do
    f=$share/applications/$entry.desktop
    [ -f "$f" ] || fail "the package lacks $entry.desktop"
    said=$(desktop-file-validate "$f" 2>&1 | grep -v ': hint: ' || true)
    [ -z "$said" ] || fail "desktop-file-validate: $said"
done
grep -qx 'Exec=vellorin-settings' "$share/applications/org.vellorin.Vellorin.Settings.desktop" \
    || fail "the parents' entry does not start vellorin-settings"
grep -qx 'Categories=Settings;' "$share/applications/org.vellorin.Vellorin.Settings.desktop" \
    || fail "the parents' entry is not under Settings"
for icon in vellorin vellorin-settings; do
    for size in 48 128 256; do
        [ -f "$share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}px $icon icon"
    done
    [ -f "$share/man/man6/$icon.6.gz" ] || fail "no manual page for $icon"
done
appstreamcli validate --no-net "$share/metainfo/org.vellorin.Vellorin.metainfo.xml" >"$tmp/appstream" 2>&1 \
    || { cat "$tmp/appstream" >&2; fail "appstreamcli does not pass the metainfo"; }

# Owned by root and writable by nobody else.
bad_modes=$(dpkg-deb -c "$deb" | awk '$2 != "root/root" || $1 ~ /^.....w|^........w/')
[ -z "$bad_modes" ] || fail "wrong owner or mode: $bad_modes"

for program in vellorin vellorin-settings; do
    launcher=$tmp/root/usr/games/$program
    grep -qx "exec \"/usr/lib/vellorin/$program\" \"\\\$@\"" "$launcher" \
        || fail "the launcher does not start /usr/lib/vellorin/$program"
    sh -n "$launcher" || fail "the $program launcher is not a valid shell script"
done

# Qt comes from the dependency scan; the sound and database libraries, which the
# program loads itself, from their packages' shlibs; the soundfont, the platform
# plugins, the font and Qt's private ABI are named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfluidsynth3 libsqlcipher0 \
    'timgm6mb-soundfont | fluid-soundfont-gm' qt6-qpa-plugins \
    'fonts-liberation2 | fonts-liberation' "qt6-base-abi (= $(dpkg-query -W -f '${Version}' libqt6core6 | sed 's/[+-].*//'))"; do
    grep -qF "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
# Each package once: the scan and the hand-named list must not both name one.
twice=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort | uniq -d | tr '\n' ' ')
[ -z "$twice" ] || fail "Depends names $twice more than once: $depends"

# Start the unpacked game with an empty home; it must leave that home empty.
mkdir -m 700 "$tmp/home" "$tmp/run"
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/run SDL_AUDIODRIVER=dummy
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
touch "$tmp/started"
xvfb-run -a -s '-screen 0 1024x768x24' bash "$0" --session "$lib/vellorin" "$tmp"
written=$(find "$tmp/home" "$tmp/root" -newer "$tmp/started" -print | grep -vx "$tmp/home" || true)
[ -z "$written" ] || fail "the game wrote files: $written"
echo "package-smoke: $(basename "$deb") unpacks and starts"
