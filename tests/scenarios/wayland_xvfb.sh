#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a native Wayland client of weston, without an X server
# to fall back on. On the headless backend: the window maps at 496 x 458 under
# the desktop entry's id, in a buffer with transparency (the outside of the
# face) and with an input region (the face's shape); nothing is printed, and
# SIGTERM closes it normally, writing the saved game. Weston's headless
# backend has no keyboard, so a key is sent through weston's X11 backend on a
# private Xvfb: F3 reaches the game, whose saved game then has the sound off;
# and a drag by the face moves the window through the compositor.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
ID=io.github.bouncelot3.Bouncelot3
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
unset WAYLAND_DISPLAY
# Under the sanitizers the leak checker reports its suppressions at exit:
# only a real report counts as printing.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# Starts weston with backend $1 on its own socket and waits for the socket.
weston_demarre() {
    weston --backend="$1" --use-pixman --socket=wl-b3 --width=1024 --height=768 --idle-time=0 \
        --no-config --log="$T/weston-$1.log" & WESTON=$!
    attendre test -S "$T/run/wl-b3" && return 0
    cat "$T/weston-$1.log"
    fail "weston ($1) did not start"
}
weston_arrete() { kill "$WESTON"; wait "$WESTON" || true; WESTON=; }

# Starts the game on weston, its protocol traffic logged, and waits until
# event $2 (a surface shown on an output, the keyboard's focus) follows the
# window's first 496 x 458 buffer.
jeu_demarre() {
    env -u DISPLAY WAYLAND_DISPLAY=wl-b3 XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client \
        "$BIN" --config-dir "$1" > "$T/out" 2> "$T/trace" & GAME=$!
    for _ in $(seq 800); do
        awk -v quoi="$2" '/create_buffer\(.*, 496, 458, / { b = 1 } b && $0 ~ quoi { ok = 1 }
             END { exit !ok }' "$T/trace" && return 0
        kill -0 "$GAME" 2> /dev/null || break
        sleep 0.025
    done
    grep -v '^\[' "$T/trace" | head -20 || true
    fail "the window did not come up on weston"
}
jeu_termine() {
    arreter_jeu "$1" TERM "$T/trace"
    # Nothing but the protocol log on standard error, nothing on standard output.
    ! grep -v '^\[' "$T/trace" | grep -q . || { grep -v '^\[' "$T/trace"; fail "the game printed something"; }
    [ ! -s "$T/out" ] || fail "the game printed on standard output"
}

weston_demarre headless-backend.so
jeu_demarre "$T/cfg1" "wl_surface@[0-9]+\\.enter\\("
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$ID\")" "$T/trace" || fail "no app id $ID"
grep -q 'xdg_toplevel@[0-9]*\.set_title("Bouncelot3")' "$T/trace" || fail "no window title"
# Format 0 is ARGB8888: the window's pixels carry transparency.
grep -q "create_buffer(.*, 0, 496, 458, 1984, 0)" "$T/trace" || fail "no 496 x 458 ARGB buffer"
grep -q "wl_surface@[0-9]*\.set_input_region(wl_region@" "$T/trace" || fail "no input region"
# The splash came first, as a window of its own.
awk '/create_buffer\(.*, 224, 154, / { s = 1 } /create_buffer\(.*, 496, 458, / { exit !s }' "$T/trace" ||
    fail "no splash before the window"
jeu_termine "$T/cfg1"
weston_arrete

weston_demarre x11-backend.so
jeu_demarre "$T/cfg2" "wl_keyboard@[0-9]+\\.enter\\("
# The pointer over weston's window, F3 pressed there: weston hands it to the game.
xdotool mousemove 100 100 key F3
attendre grep -q "wl_keyboard@[0-9]*\.key(.*, 61, 0)" "$T/trace" || fail "no F3 released in the game"
grep -q "wl_keyboard@[0-9]*\.key(.*, 61, 1)" "$T/trace" || fail "weston did not hand F3 to the game"

# A drag by the face is the compositor's move: the pointer found on the face,
# taken to the title, pressed and moved 40 pixels (the game asks for the move
# once the pointer has gone the drag distance); the window follows it, so
# the pointer is at the same place of the face afterwards: the compositor
# gives the pointer back to the game there when the move ends, and the next
# motion is seen from there.
xdotool mousemove 512 384
attendre grep -q "wl_pointer@[0-9]*\.enter(" "$T/trace" || fail "the pointer never entered the window"
read -r lx ly < <(sed -n 's/.*wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@[0-9]*, \([0-9]*\)\.[0-9]*, \([0-9]*\)\..*/\1 \2/p' "$T/trace" | tail -1)
gx=$((512 - lx + 120)) gy=$((384 - ly + 50))
xdotool mousemove $gx $gy
attendre grep -q "wl_pointer@[0-9]*\.motion([0-9]*, 120\.0*, 50\.0*)" "$T/trace" ||
    fail "the pointer never reached the face"
xdotool mousedown 1 mousemove $((gx + 20)) $((gy + 20))
attendre grep -q "xdg_toplevel@[0-9]*\.move(" "$T/trace" || fail "a press on the face did not ask for the compositor's move"
xdotool mousemove $((gx + 40)) $((gy + 40)) mouseup 1
# Where the pointer came back: "X Y" in the window, from the first entry that follows the move.
retour() {
    sed -n '/xdg_toplevel@[0-9]*\.move(/,$ s/.*wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@[0-9]*, \([0-9]*\)\.[0-9]*, \([0-9]*\)\..*/\1 \2/p' \
        "$T/trace" | awk 'NR == 1'
}
revenu() { [ -n "$(retour)" ]; }
attendre revenu || fail "the pointer never came back to the window after the move"
[ "$(retour)" = "120 50" ] || fail "the window did not follow the drag: the pointer came back at $(retour)"
xdotool mousemove $((gx + 41)) $((gy + 41))
motion() { grep -q "wl_pointer@[0-9]*\.motion([0-9]*, 121\.0*, 51\.0*)" "$T/trace"; }
attendre motion || { grep "wl_pointer" "$T/trace" | tail -5; fail "the window did not follow the drag"; }
jeu_termine "$T/cfg2"
weston_arrete
son=$(printf 'status\n' | QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$T/cfg2" | grep -o ' Son=[01]')
[ "$son" = " Son=0" ] || fail "F3 did not switch the sound off ($son)"
echo OK
