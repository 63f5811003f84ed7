#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: start-up times, and for each state (paused at
# the level banner, the menu open, playing; with a sound server as a player
# has one, when PulseAudio is installed, then without) the CPU, the wake-ups a
# second, the private memory (RssAnon), the resident memory (VmRSS) and its
# peak. The peers (ltris, flobopuyo, amoebax: SDL; quadrapassel: GTK) are
# measured the same way on their first screen, installed from Debian when
# missing and allowed (root or password-less sudo; BENCH_PEERS=0 leaves them
# out). BENCH_STARTS=0 leaves out the start-up times and BENCH_NO_SERVER=0 the
# states without a sound server (for quick repeated runs). When SDL2 is
# installed each state is measured again with a gamepad connected and
# untouched (one of SDL's virtual pads, through the game's
# BOUNCELOT3_VIRTUAL_PAD hook), its row under the row without; BENCH_PAD=0
# leaves these out.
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
# The window manager is up once it names its check window on the root.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.05
done

# CPU time of every thread of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2> /dev/null | awk '{ s += $1 } END { print s + 0 }'; }
# Wake-ups: the times a thread went to sleep of its own accord (each sleep
# ends in one wake-up). Being put aside for another program while running
# (nonvoluntary switches) is the machine's load, not a wake-up: left out.
switches() { cat /proc/"$1"/task/*/status 2> /dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
status_kb() { awk -v k="$2:" '$1 == k { print $2 }' /proc/"$1"/status; }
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

# sample LABEL PID SECONDS: one line for the state a process is in: CPU % of
# one core and wake-ups a second over SECONDS, then its memory at the end.
sample() {
    local label=$1 pid=$2 secs=$3
    local a w; a=$(cpu_ns "$pid"); w=$(switches "$pid"); sleep "$secs"
    local b x; b=$(cpu_ns "$pid"); x=$(switches "$pid")
    awk -v l="$label" -v a="$a" -v b="$b" -v w="$w" -v x="$x" -v s="$secs" \
        -v anon="$(status_kb "$pid" RssAnon)" -v rss="$(status_kb "$pid" VmRSS)" -v hwm="$(status_kb "$pid" VmHWM)" \
        'BEGIN { printf "%-56s %7.3f %%  %6.1f /s   private %5.1f MB   VmRSS %5.1f MB   peak %5.1f MB\n",
                 l, (b - a) / (s * 1e7), (x - w) / s, anon / 1024, rss / 1024, hwm / 1024 }'
}

# measure LABEL SETTLE SECONDS CONFIG_DIR KEYS...: the game brought to a state by keys.
measure() {
    local label=$1 settle=$2 secs=$3 cfg=$4; shift 4
    "$BIN" --config-dir "$cfg" > /dev/null 2>&1 & local pid=$!
    local win; win=$(window_of Bouncelot3)
    sleep 2  # past the splash
    keys "$win" "$@"
    sleep "$settle"
    sample "$label" $pid "$secs"
    kill -TERM $pid; wait $pid || true
}

echo "== bouncelot3"
if [ "${BENCH_STARTS:-1}" != 0 ]; then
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
fi

echo "(aims: private memory <= 5 MB and resident peak <= 32 MB in each state with a sound server; with"
echo " the menu open only the game's own timers wake it, the one-second clock and the 450 ms blink: about"
echo " 3.2 a second.)"
echo "state                                                    CPU        wake-ups   private memory        resident          resident peak"
# state LABEL SETTLE SECONDS LEVEL KEYS...: one state from fresh settings
# (a game set up at LEVEL unless 0), then again with a pad connected.
if [ -z "${BENCH_PAD:-}" ]; then
    BENCH_PAD=0; /sbin/ldconfig -p | grep -q 'libSDL2-2\.0\.so\.0' && BENCH_PAD=1
fi
state() {
    local label=$1 settle=$2 secs=$3 level=$4 pad c; shift 4
    local pads=("")
    [ "$BENCH_PAD" = 0 ] || pads+=("Bench pad")
    for pad in "${pads[@]}"; do
        c=$(mktemp -d -p "$T")
        [ "$level" = 0 ] || "$BUILD/bench/preparer_partie" "$c" "$level"
        BOUNCELOT3_VIRTUAL_PAD="$pad" measure "$label${pad:+, with a pad}" "$settle" "$secs" "$c" "$@"
    done
}
# states SUFFIX: the game in each state.
states() {
    state "paused at the level banner$1" 1 10 0
    state "paused with the menu open$1" 1 10 0 Return
    state "playing level 1$1" 1 10 0 a
    # Level 45 is lost within a second or two: measured from the first tick.
    state "playing level 45 (1 ms tick)$1" 0 0.5 45 Return
}

# With a sound server (a PulseAudio null sink, when installed): the sound
# library connects and the sounds play, as on a player's desktop.
if command -v pulseaudio > /dev/null; then
    mkdir -m 700 "$T/pa"
    PULSE_RUNTIME_PATH="$T/pa" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --load="module-null-sink sink_name=banc" --load="module-native-protocol-unix" > /dev/null 2>&1 & PA=$!
    for _ in $(seq 200); do [ -S "$T/pa/native" ] && break; sleep 0.05; done
    PULSE_RUNTIME_PATH="$T/pa" states ", sound server"
    kill $PA 2> /dev/null; wait $PA 2> /dev/null || true
    # And how soon a sound is heard once played.
    [ "${BENCH_STARTS:-1}" = 0 ] || "$(dirname "$(realpath "$0")")/son_latence.sh" "$BUILD" || echo "(no sound figures)"
else
    echo "(pulseaudio not installed: no figures with a sound server)"
fi
# Without one the game is silent.
[ "${BENCH_NO_SERVER:-1}" = 0 ] || states ", no server"

# The toolkit's floor: a bare program showing one window of the face's size
# with one picture in it, as the game's toolkit draws it.
"$BUILD/bench/reference_qt" fenetre > /dev/null 2>&1 & pid=$!
window_of Reference > /dev/null; sleep 2
sample "floor: bare Qt window" $pid 10
kill $pid 2> /dev/null; wait $pid 2> /dev/null || true

# The peers, each on its first screen. Debian installs games in /usr/games.
PEERS="ltris flobopuyo amoebax quadrapassel"
export PATH="$PATH:/usr/games"
manquants=$(for p in $PEERS; do command -v "$p" > /dev/null || echo "$p"; done)
if [ -n "$manquants" ] && [ "${BENCH_PEERS:-1}" != 0 ]; then
    sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo -n"
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $manquants > /dev/null 2>&1 ||
        echo "(could not install:" $manquants")"
fi
[ "${BENCH_PEERS:-1}" = 0 ] || for peer in $PEERS; do
    command -v "$peer" > /dev/null || { echo "$peer: not installed"; continue; }
    "$peer" > /dev/null 2>&1 & pid=$!
    sleep 4
    sample "$peer (first screen)" $pid 10
    kill $pid 2> /dev/null; wait $pid 2> /dev/null || true
done
