#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start brings the running game back: hidden in the notification
# area (Esc) or minimised to the task bar, the game shows itself again,
# mapped, viewable and still paused, and the second copy ends
# with status 0 and no output. A copy killed outright leaves its socket
# behind: the next one takes its place and answers all the same.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

visible() { xwininfo -id "$WIN" 2> /dev/null | grep -q "Map State: IsViewable"; }
cache() { xwininfo -id "$WIN" 2> /dev/null | grep -q "Map State: IsUnMapped"; }
premier_plan() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$((WIN))" ]; }
demarrer() {
    "$BIN" --config-dir "$T/cfg" > "$T/out1" 2>&1 & GAME=$!
    attendre fenetre_jeu > /dev/null || fail "window not mapped ($1)"
    WIN=$(fenetre_jeu)
    attendre visible || fail "window not viewable ($1)"
}
# The window's picture (the pointer kept off it, so no menu line lights up).
image() { xwd -silent -id "$WIN" 2> /dev/null; }
# The same picture twice in a row: whatever was moving has settled.
pose() { image > "$T/a.xwd" && image > "$T/b.xwd" && cmp -s "$T/a.xwd" "$T/b.xwd"; }
# The game's icon in the notification area (icewm's "SystemTray"), shown: its window id.
# The message band at the top of the face ("Paused") as in the reference; the
# smilies below change their faces now and then, paused or not.
comme_en_pause() {
    image > "$T/c.xwd" && python3 - "$T/pause.xwd" "$T/c.xwd" "$SUPPORT" << 'FIN'
import sys
sys.path.insert(0, sys.argv[3])
import pixel
a, b = pixel.lire(sys.argv[1]), pixel.lire(sys.argv[2])
sys.exit(any(a.pixel(x, y) != b.pixel(x, y) for y in range(0, 32) for x in range(160, 340)))
FIN
}
# A second copy, given a launch's X11 startup id: it ends at once, status 0, silent.
seconde_copie() {
    DESKTOP_STARTUP_ID="essai-$1_TIME$2" timeout 60 "$BIN" --config-dir "$T/cfg" > "$T/out2" 2>&1 ||
        fail "second copy exit status ($1)"
    [ ! -s "$T/out2" ] || { cat "$T/out2"; fail "second copy printed something ($1)"; }
}

demarrer_icewm
xdotool mousemove 0 0
demarrer "first start"
# Esc hides the game in the notification area, paused; a click
# on its icon brings it back so: the picture to find again.
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key Escape
attendre cache || fail "Esc did not hide the window"
attendre icone_tray > /dev/null || fail "no icon in the notification area after Esc"
icone=$(icone_tray)
read -r l h < <(xwininfo -id "$icone" | awk '/Width:/ { l = $2 } /Height:/ { print l, $2 }')
xdotool mousemove --window "$icone" $((l / 2)) $((h / 2)) click 1 mousemove 0 0
attendre visible || fail "a click on the tray icon did not bring the window back"
attendre pose || fail "the window never settled"
cp "$T/a.xwd" "$T/pause.xwd"

# Hidden again: the second copy brings it back the same way, with the focus
# and the launch's startup id on the window.
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key Escape
attendre cache || fail "Esc did not hide the window again"
seconde_copie tray 4242
attendre visible || fail "a second copy did not bring the hidden window back"
attendre premier_plan || fail "the window came back without the focus"
attendre comme_en_pause || fail "the window came back but not paused"
attendre pas_d_icone || fail "the tray icon stayed with the window back"
xprop -id "$WIN" _NET_STARTUP_ID | grep -q '"essai-tray_TIME4242"' ||
    fail "the launch's startup id is not on the window: $(xprop -id "$WIN" _NET_STARTUP_ID)"

# Minimised to the task bar: the same.
xdotool windowminimize --sync "$WIN" 2> /dev/null || xdotool windowminimize "$WIN"
attendre cache || fail "the window was not minimised"
seconde_copie barre 4343
attendre visible || fail "a second copy did not bring the minimised window back"
attendre premier_plan || fail "the window came back from the task bar without the focus"
attendre comme_en_pause || fail "the window came back from the task bar but not paused"

# Killed outright, the copy leaves its lock and its socket; the next start
# takes both over, and answers a second copy.
kill -KILL "$GAME"; wait "$GAME" 2> /dev/null || true; GAME=
[ -S "$XDG_RUNTIME_DIR/bouncelot3.socket" ] || fail "no socket left by the killed copy"
[ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ] || fail "the runtime folder is not private"
demarrer "after a crash"
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key Escape
attendre cache || fail "Esc did not hide the window (after a crash)"
seconde_copie crash 4444
attendre visible || fail "a second copy did not reach the copy started after a crash"
arreter_jeu "$T/cfg" TERM "$T/out1"
[ ! -e "$XDG_RUNTIME_DIR/bouncelot3.socket" ] || fail "the socket stayed after a normal close"
echo OK
