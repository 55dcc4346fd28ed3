#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under a sound server of its own, as a family's desktop has: PulseAudio with
# one null card, in a private runtime folder, and SDL told to use it. The card runs at
# SOUND_SERVER_RATE (default 44100, as most cards do).
set -euo pipefail
command -v pulseaudio >/dev/null || { echo "FAIL: pulseaudio is not installed"; exit 1; }
command -v pactl >/dev/null || { echo "FAIL: pactl (pulseaudio-utils) is not installed"; exit 1; }
run=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$run"' EXIT
export XDG_RUNTIME_DIR=$run HOME=$run PULSE_RUNTIME_PATH=$run/pulse
unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --log-target=stderr \
    --log-level=error --load="module-null-sink sink_name=card rate=${SOUND_SERVER_RATE:-44100}" \
    --load="module-native-protocol-unix" 2>"$run/server.log" &
server=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "FAIL: the sound server did not start"; cat "$run/server.log"; exit 1; }
SDL_AUDIODRIVER=pulseaudio "$@"
