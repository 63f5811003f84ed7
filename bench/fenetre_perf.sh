#!/usr/bin/env bash
# The real program under Xvfb: CPU in its resting and playing states, start-up
# times and peak memory. Peers (quadrapassel, kblocks, amoebax) are measured the
# same way when they are installed.
#
#   bench/fenetre_perf.sh BUILD_DIR
set -euo pipefail
BUILD="$(realpath "${1:?build folder with bouncelot3 and bench/preparer_partie}")"
BIN="$BUILD/bouncelot3"
if [ "${IN_XVFB:-}" != 1 ]; then
    exec env IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
T=$(mktemp -d)
export XDG_RUNTIME_DIR="$T/run" HOME="$T"
mkdir -m 700 "$T/run"
unset QT_QPA_PLATFORM
icewm > /dev/null 2>&1 & WM=$!
trap 'kill $WM 2>/dev/null; rm -rf "$T"' EXIT
sleep 1

# CPU time of every thread of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ s += $1 } END { print s + 0 }'; }
peak_kb() { awk '/VmHWM/ { print $2 }' /proc/"$1"/status; }
window_of() {
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.05
    done
}
# mediane LABEL: median, least and most of the milliseconds read one a line.
mediane() {
    sort -n | awk -v l="$1" '{ v[NR] = $1 }
        END { printf "%-34s median %5.1f ms   (min %.1f, max %.1f, %d runs)\n", l, v[int((NR + 1) / 2)], v[1], v[NR], NR }'
}
keys() { xdotool windowactivate --sync "$1" > /dev/null 2>&1 || true; shift; [ $# -eq 0 ] || xdotool key --delay 50 "$@"; }

# measure LABEL SETTLE SECONDS CONFIG_DIR KEYS...: CPU % of one core while in that state.
measure() {
    local label=$1 settle=$2 secs=$3 cfg=$4; shift 4
    "$BIN" --config-dir "$cfg" > /dev/null 2>&1 & local pid=$!
    local win; win=$(window_of Bouncelot3)
    sleep 2  # past the splash
    keys "$win" "$@"
    sleep "$settle"
    local a; a=$(cpu_ns $pid); sleep "$secs"; local b; b=$(cpu_ns $pid)
    local kb; kb=$(peak_kb $pid)
    kill -TERM $pid; wait $pid || true
    awk -v l="$label" -v a="$a" -v b="$b" -v s="$secs" -v kb="$kb" \
        'BEGIN { printf "%-34s %7.3f %% of a core   peak %6.1f MB\n", l, (b - a) / (s * 1e7), kb / 1024 }'
}

echo "== bouncelot3"
# Start-up: exec to the splash on screen, and the window's creation work (from
# the splash on screen to the window ready), over nine starts, first, on a fresh X server.
: > "$T/demarrages"
for i in $(seq 9); do
    # The time is taken in the process that then becomes the game (exec), and
    # nothing polls the X server while it starts.
    ( export BOUNCELOT3_MESURES=1; echo "${EPOCHREALTIME/./}" > "$T/t0"
      exec "$BIN" --config-dir "$T/c5" 2> "$T/mes" > /dev/null ) & pid=$!
    for _ in $(seq 400); do grep -q '^fenetre' "$T/mes" 2> /dev/null && break; sleep 0.05; done
    window_of Bouncelot3 > /dev/null
    kill -TERM $pid; wait $pid || true
    awk -v s="$(cat "$T/t0")000" '/^splash/ { sp = $2 } /^fenetre/ { fe = $2 }
        END { printf "%.1f %.1f\n", (sp - s) / 1e6, (fe - sp) / 1e6 }' "$T/mes" >> "$T/demarrages"
done
# The yardstick: a bare program linked with the toolkit, exec to main (the
# same machine is up to half again slower when its host is busy).
: > "$T/reference"
for i in $(seq 9); do
    ( echo "${EPOCHREALTIME/./}" > "$T/t0"; exec "$BUILD/bench/reference_qt" 2> "$T/mes" )
    awk -v s="$(cat "$T/t0")000" '/^main/ { printf "%.1f\n", ($2 - s) / 1e6 }' "$T/mes" >> "$T/reference"
done
mediane "yardstick: bare Qt program to main" < "$T/reference"
awk '{ print $1 }' "$T/demarrages" | mediane "exec to splash on screen"
awk '{ print $2 }' "$T/demarrages" | mediane "window creation work"

measure "paused at the level banner" 1 10 "$T/c1"
measure "paused with the menu open" 1 10 "$T/c2" Return
measure "playing level 1" 1 10 "$T/c3" a
# Level 45 is lost within a second or two: measured from the first tick.
"$BUILD/bench/preparer_partie" "$T/c4" 45
measure "playing level 45 (1 ms tick)" 0 0.5 "$T/c4" Return

for peer in quadrapassel kblocks amoebax; do
    command -v "$peer" > /dev/null || { echo "== $peer: not installed"; continue; }
    echo "== $peer"
    "$peer" > /dev/null 2>&1 & pid=$!
    sleep 4
    a=$(cpu_ns $pid); sleep 10; b=$(cpu_ns $pid)
    awk -v a="$a" -v b="$b" -v kb="$(peak_kb $pid)" 'BEGIN { printf "at rest %7.3f %% of a core   peak %6.1f MB\n", (b - a) / 1e8, kb / 1024 }'
    kill $pid 2> /dev/null; wait $pid 2> /dev/null || true
done
