#!/usr/bin/env bash
# The real program under Xvfb with a window manager that has a tray: the splash
# shows first and is gone when the window comes; the window is mapped with its
# size and shape, a second copy exits at once without a word, and a closing
# signal ends the first normally, writing the saved game.
set -euo pipefail
# A command that stops the test says which it was.
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
# Under the sanitizers the leak checker reports its suppressions at exit:
# only a real report counts as printing.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# Waits for the game's window, with a generous limit, and checks that the
# 224 x 154 splash was on screen before it and is gone once it is there. The
# splash drawn through the X server is an unmanaged (override-redirect) window;
# the toolkit's is managed: $2 says which is expected.
splash_puis_fenetre() {
    local vu=0 id etat=""
    for _ in $(seq 600); do
        # awk reads to the end: leaving early would fail the pipe under pipefail.
        id=$(xwininfo -root -tree 2> /dev/null | awk '!vu && /\("bouncelot3" / && / 224x154\+/ { print $1; vu = 1 }')
        if [ -n "$id" ] && [ -z "$etat" ]; then
            vu=1
            etat=$(xwininfo -id "$id" 2> /dev/null | sed -n 's/.*Override Redirect State: *//p')
        fi
        xwininfo -name Bouncelot3 2> /dev/null | grep -q "Map State: IsViewable" && break
        sleep 0.02
    done
    [ $vu = 1 ] || fail "no splash before the window ($1)"
    [ "$etat" = "$2" ] || fail "splash override-redirect state '$etat', expected '$2' ($1)"
    xwininfo -name Bouncelot3 2> /dev/null | grep -q "IsViewable" || fail "window not mapped ($1)"
    local arbre
    arbre=$(xwininfo -root -tree)
    ! grep -q " 224x154+" <<< "$arbre" || fail "splash left on screen ($1)"
}

icewm > /dev/null 2>&1 & WM=$!
sleep 0.5
"$BIN" --config-dir "$T/cfg" > "$T/out1" 2>&1 & GAME=$!
splash_puis_fenetre "through the X server" yes
info=$(xwininfo -name Bouncelot3) || fail "window not found"
echo "$info" | grep -q "Map State: IsViewable" || fail "window not mapped"
echo "$info" | grep -q "Width: 496" || fail "width 496"
echo "$info" | grep -q "Height: 458" || fail "height 458"
# A shaped window: its bounding shape is not its rectangle.
extents=$(xwininfo -shape -name Bouncelot3 | sed -n 's/.*Window shape extents: *//p')
[ -n "$extents" ] && [ "$extents" != "496x458+0+0" ] || fail "no window shape ($extents)"
# Task bars find the desktop entry by the window's class, and show its icons.
classe=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../data/io.github.bouncelot3.Bouncelot3.desktop")
[ "$(xprop -name Bouncelot3 WM_CLASS)" = "WM_CLASS(STRING) = \"bouncelot3\", \"$classe\"" ] ||
    fail "window class $(xprop -name Bouncelot3 WM_CLASS), desktop entry $classe"
icones=$(xprop -name Bouncelot3 _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for t in 16 32 48; do grep -q "Icon ($t x $t)" <<< "$icones" || fail "no $t pixel icon: $icones"; done

# A second copy ends at once, with status 0 and no output.
start=$(date +%s%N)
timeout 20 "$BIN" --config-dir "$T/cfg" > "$T/out2" 2>&1 || fail "second copy exit status"
end=$(date +%s%N)
[ ! -s "$T/out2" ] || { cat "$T/out2"; fail "second copy printed something"; }
[ $(( (end - start) / 1000000 )) -lt 5000 ] || fail "second copy did not exit at once"
kill -0 "$GAME" || fail "the first copy is still running"

# SIGTERM closes the program the normal way: the saved game is written.
kill -TERM "$GAME"
for _ in $(seq 400); do kill -0 "$GAME" 2> /dev/null || break; sleep 0.05; done
wait "$GAME" || fail "exit status after SIGTERM"
GAME=
grep -q "Sauvegarde=" "$T/cfg/Bouncelot3.ini" || { ls -la "$T/cfg" || true; fail "saved game written at close"; }
# A normal start and close print nothing.
[ ! -s "$T/out1" ] || { cat "$T/out1"; fail "the game printed something"; }

# So do SIGINT (a terminal's Ctrl+C) and SIGHUP (a terminal closing). The first
# run claims a Wayland session that has no compositor (as under ssh or su): the
# game takes the X server quietly, splash included.
for sig in INT HUP; do
    session=x11; [ $sig = INT ] && session=wayland
    # The second one has no runtime folder from the session: it makes its own, quietly.
    sans=(); [ $sig = HUP ] && sans=(-u XDG_RUNTIME_DIR TMPDIR="$T/tmp") && mkdir -p "$T/tmp"
    env "${sans[@]}" XDG_SESSION_TYPE=$session "$BIN" --config-dir "$T/cfg-$sig" > "$T/out-$sig" 2>&1 & GAME=$!
    splash_puis_fenetre "$session session" yes
    kill -s "$sig" "$GAME"
    for _ in $(seq 400); do kill -0 "$GAME" 2> /dev/null || break; sleep 0.05; done
    wait "$GAME" || fail "exit status after SIG$sig"
    GAME=
    grep -q "Sauvegarde=" "$T/cfg-$sig/Bouncelot3.ini" || fail "saved game written after SIG$sig"
    [ ! -s "$T/out-$sig" ] || { cat "$T/out-$sig"; fail "the game printed something (SIG$sig)"; }
done
[ "$(stat -c %a "$T/tmp/runtime-$(id -un)")" = 700 ] || fail "no private runtime folder made"
echo OK
