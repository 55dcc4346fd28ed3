#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game under strace and checks that it creates, writes, renames and deletes
# nothing in its own folder, the home folder, the temporary folder or the runtime folder
# (the platform's font cache aside), and starts no other program: a D-Bus client could
# start a bus daemon through dbus-launch, and a sound server's client makes the folders
# a missing server would have made. One row a session: how it is started, and whether it
# plays every game or only starts. Run inside an X server (xvfb-run).
set -euo pipefail
exe=$(realpath "$1")
root=$(dirname "$exe")
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
command -v dbus-launch >/dev/null || { echo "FAIL: dbus-launch is not installed, so the bus check proves nothing"; exit 1; }
command -v sqlcipher >/dev/null || { echo "FAIL: sqlcipher is not installed, so no pack can be left in WAL mode"; exit 1; }
before=$(cd "$root" && find . -type f -printf '%p %s %T@\n' | sort)

click() { # window-relative click on the window with this title
    local win
    win=$(xdotool search --onlyvisible --name "^$1\$" | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
    sleep 0.4
}
# Each game: open it, click its choices and the again button, leave by exit.
play() {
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
}

status=0
# label | what it does | the environment (env's own arguments) | settings a parent saved |
# a family's pack made for it | a sound server running in the runtime folder (nocookie: one
# that asks for no cookie, as PipeWire's does, with no cookie in the home folder)
rows=(
    "every game, no bus address|play|-u DBUS_SESSION_BUS_ADDRESS SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=RUN"
    "every game, with a user's settings file|play|SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=RUN|[play]\nvoice=off\nhint_seconds=5\ndwell_seconds=2\nlevel=auto"
    "every game from a family's pack alone, left in WAL mode|play|SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=RUN|[play]\npack=ours\npack_with_builtin=off|pack"
    "the real sound driver, no runtime folder and no sound server|start|-u SDL_AUDIODRIVER -u XDG_RUNTIME_DIR -u PULSE_SERVER"
    "the real sound driver, a runtime folder and no sound server|start|-u SDL_AUDIODRIVER -u PULSE_SERVER XDG_RUNTIME_DIR=RUN"
    "a runtime folder that is not there|start|-u SDL_AUDIODRIVER XDG_RUNTIME_DIR=RUN/gone"
    "an autolaunch bus address|start|-u XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS=autolaunch:"
    "every game under a running sound server that has no cookie|play|-u PULSE_SERVER -u PULSE_COOKIE SDL_AUDIODRIVER=pulseaudio XDG_RUNTIME_DIR=RUN|||nocookie"
)
# A sound server of the row's own, its home outside the folders watched; the game finds it
# in the runtime folder, as a desktop session's.
start_server() {
    command -v pulseaudio >/dev/null || { echo "FAIL: pulseaudio is not installed"; exit 1; }
    command -v pactl >/dev/null || { echo "FAIL: pactl (pulseaudio-utils) is not installed"; exit 1; }
    mkdir -p "$work/server"
    # No bus for it either: with a display and no bus it would start one.
    env -u DISPLAY DBUS_SESSION_BUS_ADDRESS=disabled: HOME="$work/server" \
        XDG_CONFIG_HOME="$work/server" XDG_RUNTIME_DIR="$work/s/run" \
        PULSE_RUNTIME_PATH="$work/s/run/pulse" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        --disable-shm=yes --log-target=stderr --log-level=error \
        --load="module-null-sink sink_name=card" \
        --load="module-native-protocol-unix auth-cookie-enabled=0" 2>"$work/server.log" &
    server=$!
    for _ in $(seq 100); do
        ask_server info >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "FAIL: the sound server did not start"; cat "$work/server.log"; exit 1
}
ask_server() {
    HOME=$work/server XDG_CONFIG_HOME=$work/server PULSE_SERVER=unix:$work/s/run/pulse/native \
        pactl "$@"
}
server=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for row in "${rows[@]}"; do
    IFS='|' read -r label what environment saved pack sound <<<"$row"
    rm -rf "$work/s"
    mkdir -p "$work/s/home" "$work/s/tmp" "$work/s/run"
    chmod 700 "$work/s/run"
    home=$work/s/home
    ini=$home/.config/vellorin/vellorin.ini
    if [ -n "$saved" ]; then
        mkdir -p "$(dirname "$ini")"
        printf '%b\n' "$saved" >"$ini"
        saved_sum=$(sha256sum "$ini")
    fi
    packs=$home/.local/share/vellorin/packs
    if [ -n "$pack" ]; then
        # The game's own words, pictures and sounds serve as a family's: the same tables and
        # password, under another folder.
        mkdir -p "$packs/ours/images/wit" "$packs/ours/sound/whatsound" "$packs/ours/voice/en"
        printf '[pack]\nname=Ours\nlanguage=en\n' >"$packs/ours/pack.ini"
        cp "$root/data.mdb" "$packs/ours/"
        cp "$root"/images/wit/*.gif "$packs/ours/images/wit/"
        cp "$root"/sound/whatsound/*.wav "$packs/ours/sound/whatsound/"
        cp "$root/voice/en/praise-1.wav" "$packs/ours/voice/en/whatisthis-question-own-1.wav"
        # As any SQLite tool may leave it: the header says WAL, and a reader that is not
        # immutable makes data.mdb-wal and data.mdb-shm beside it.
        password=$(sed -n 's/^password=//p' "$root/vellorin.ini")
        mode=$(printf "PRAGMA key='%s';\nPRAGMA journal_mode=WAL;\n" "${password//\'/\'\'}" |
            sqlcipher "$packs/ours/data.mdb")
        [ "$mode" = wal ] || { echo "FAIL ($label): the pack's data.mdb is not in WAL mode: $mode"; exit 1; }
        pack_sum=$(cd "$packs" && find . -printf '%p %s %T@\n' | sort | sha256sum)
    fi
    if [ -n "$sound" ]; then start_server; fi
    cd "$work/s"
    # shellcheck disable=SC2086 # the row's words are env's arguments
    env ${environment//=RUN/=$work/s/run} HOME=$home TMPDIR=$work/s/tmp XDG_CONFIG_HOME=$home/.config \
        XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
        strace -f -qq -o "$work/trace" \
        -e trace=execve,open,openat,creat,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,rmdir,truncate,link,linkat,symlink,symlinkat,bind \
        "$exe" >"$work/stderr" 2>&1 &
    pid=$!
    menu=""
    for _ in $(seq 150); do
        menu=$(xdotool search --onlyvisible --name '^Vellorin 1\.0$' 2>/dev/null | head -n1) || true
        [ -n "$menu" ] && break
        sleep 0.1
    done
    [ -n "$menu" ] || { echo "FAIL ($label): the menu did not appear"; cat "$work/stderr"; exit 1; }
    sleep 2 # the music, and with it the sound output, starts
    if [ -n "$sound" ] && ! ask_server list short sink-inputs | grep -q .; then
        echo "FAIL ($label): nothing reached the sound server"
        status=1
    fi
    if [ "$what" = play ]; then play; fi
    # End the game itself (strace's child), as a logout would.
    kill -TERM "$(pgrep -P "$pid" | head -n1)"
    wait "$pid" || true
    pid=""
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    fi
    cd "$work"

    # Every call that could change a file, on a path in one of the folders watched.
    bad=$(awk -v root="$root" -v s="$work/s" '
        function inside(p) {
            if (p !~ /^\//) return 1                      # relative: the game works in its own folder
            return index(p, root "/") == 1 || p == root || index(p, s "/") == 1 || p ~ /^\/[^\/]*$/ || p ~ /^\/tmp\//
        }
        {
            if ($0 ~ /execve\(/) next
            if (match($0, /"[^"]*"/) == 0) next
            path = substr($0, RSTART + 1, RLENGTH - 2)
            if (path ~ /\/\.cache\/fontconfig(\/|$)/) next
            changes = 0
            if ($0 ~ /open(at)?\(/) changes = ($0 ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/)
            else if ($0 ~ /bind\(/) changes = 1
            else if ($0 ~ /(creat|rename|unlink|mkdir|rmdir|truncate|link|symlink)/) changes = 1
            if (changes && $0 !~ /= -1 E/ && inside(path)) print
        }' "$work/trace")
    left=$(cd "$work/s" && find . -mindepth 1 -not -path './home/.cache/fontconfig*' -not -path './home/.cache' \
        -not -path ./home -not -path ./tmp -not -path ./run -not -path './home/.local*' \
        ${sound:+-not -path './run/pulse*'} |
        grep -vxE "${saved:+./home/.config|./home/.config/vellorin|./home/.config/vellorin/vellorin.ini}" | head || true)
    if [ -n "$pack" ]; then
        grep -q "packs/ours/data\.mdb.*O_RDONLY" "$work/trace" || { echo "FAIL ($label): the session never read the pack"; status=1; }
        for f in "$packs"/ours/data.mdb-*; do
            if [ -e "$f" ]; then echo "FAIL ($label): left in the pack: $f"; status=1; fi
        done
        [ "$(cd "$packs" && find . -printf '%p %s %T@\n' | sort | sha256sum)" = "$pack_sum" ] ||
            { echo "FAIL ($label): the pack changed"; status=1; }
    fi
    if [ -z "$pack" ] && [ -e "$home/.local" ]; then
        echo "FAIL ($label): left behind: ./home/.local"
        status=1
    fi
    if [ -n "$saved" ] && ! grep -qF "\"$ini\", O_RDONLY" "$work/trace"; then
        echo "FAIL ($label): the session never read the user's settings file"
        status=1
    fi
    if [ -n "$saved" ] && [ "$(sha256sum "$ini" 2>/dev/null)" != "$saved_sum" ]; then
        echo "FAIL ($label): the user's settings file changed"
        status=1
    fi
    # Programs the game started (the first execve is the game itself).
    started=$(grep -E 'execve\(' "$work/trace" | grep -v ' = -1 E' | sed 1d | grep -oE 'execve\("[^"]*"' | sort -u || true)
    [ -z "$started" ] || { echo "FAIL ($label): the game started other programs:"; echo "$started"; status=1; }
    [ -z "$bad" ] || { echo "FAIL ($label): the game changed files:"; echo "$bad"; status=1; }
    [ -z "$left" ] || { echo "FAIL ($label): left behind: $left"; status=1; }
    if [ "$what" = play ]; then
        grep -q 'data\.mdb.*O_RDONLY' "$work/trace" || { echo "FAIL ($label): the session never read data.mdb"; status=1; }
    fi
    echo "$label: $(wc -l <"$work/trace") file calls traced"
done
after=$(cd "$root" && find . -type f -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || { echo "FAIL: the content root changed"; diff <(echo "$before") <(echo "$after") || true; status=1; }
[ "$status" -eq 0 ] && echo "PASS: nothing written or started in ${#rows[@]} sessions"
exit $status
