#!/usr/bin/env bash
# The real program and the desktop's sound server: with none, the game runs
# silent without ever mapping the server's client library; with a PulseAudio
# null sink up, the sound of the menu's door is heard on the sink's monitor.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
trap 'kill "${PAREC:-}" "${PA:-}" 2> /dev/null || true; cleanup' EXIT

icewm > /dev/null 2>&1 & WM=$!

# The game's window id, waited for with a generous limit.
fenetre() {
    local id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name Bouncelot3 2> /dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.05
    done
    fail "no window"
}

# No server anywhere: the library is not even loaded.
"$BIN" --config-dir "$T/c1" > /dev/null 2>&1 & GAME=$!
fenetre > /dev/null
! grep -q libpulse "/proc/$GAME/maps" || fail "the sound library is mapped with no server"
kill -TERM "$GAME"
wait "$GAME" || fail "exit status without a server"

# A server in the runtime folder: the game finds it and is heard.
mkdir -m 700 "$T/pa"
export PULSE_RUNTIME_PATH="$T/pa"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --load="module-null-sink sink_name=essai rate=44100" --load="module-native-protocol-unix" \
    --log-target=stderr 2> "$T/pa.log" &
PA=$!
for _ in $(seq 200); do pactl info > /dev/null 2>&1 && break; sleep 0.05; done
pactl info > /dev/null || { cat "$T/pa.log"; fail "no server"; }
pactl set-default-sink essai
parec -d essai.monitor --format=s16le --rate=44100 --channels=1 --raw > "$T/rec.raw" &
PAREC=$!
"$BIN" --config-dir "$T/c2" > /dev/null 2>&1 & GAME=$!
id=$(fenetre)
grep -q libpulse "/proc/$GAME/maps" || fail "no sound library with a server up"
xdotool windowactivate --sync "$id" > /dev/null 2>&1 || true
# Enter opens or closes the menu, each with the door's sound; until the game's
# stream is ready nothing plays, so the menu is moved until a sound comes.
entendu=0
for _ in $(seq 20); do
    xdotool key Return
    for _ in $(seq 20); do
        # The last two seconds or so of the recording (it grows 88 KB a second).
        if tail -c 200000 "$T/rec.raw" | od -An -td2 -w2 -v |
            awk '$1 > 1000 || $1 < -1000 { trouve = 1; exit } END { exit !trouve }'; then
            entendu=1
            break 2
        fi
        sleep 0.05
    done
done
[ $entendu = 1 ] || fail "no sound heard from the game"
kill -TERM "$GAME"
wait "$GAME" || fail "exit status with a server"
echo "sound: silent and unloaded without a server, heard with one"
