#!/usr/bin/env bash
# The real sound output against a PulseAudio null sink: a new sound cuts the
# playing one off at once, and plays whole itself. Recorded from the sink's monitor.
set -euo pipefail
ESSAI="$(dirname "$1")/tests/son_essai"
T=$(mktemp -d)
export XDG_RUNTIME_DIR="$T" PULSE_RUNTIME_PATH="$T/pulse" HOME="$T"
cleanup() { kill "${PAREC:-}" "${PA:-}" 2>/dev/null || true; rm -rf "$T"; }
trap cleanup EXIT
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --load="module-null-sink sink_name=essai rate=44100" --load="module-native-protocol-unix" \
    --log-target=stderr 2> "$T/pa.log" &
PA=$!
# Wait for the server to answer, with a generous limit.
for _ in $(seq 200); do pactl info > /dev/null 2>&1 && break; sleep 0.05; done
pactl info > /dev/null || { cat "$T/pa.log"; echo "FAIL: no server"; exit 1; }
pactl set-default-sink essai
parec -d essai.monitor --format=s16le --rate=44100 --channels=1 --raw --latency-msec=10 > "$T/rec.raw" &
PAREC=$!
# The monitor streams silence from the moment parec records: wait for it.
for _ in $(seq 200); do [ -s "$T/rec.raw" ] && break; sleep 0.05; done
"$ESSAI" play
kill "$PAREC"; wait "$PAREC" 2>/dev/null || true
"$ESSAI" check "$T/rec.raw"
