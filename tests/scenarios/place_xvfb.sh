#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window keeps its place between runs on X11: moved, closed and started
# again, it opens where it was left. A place off every screen now (a screen
# gone) is not taken: the window opens centred, as at the first start.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# The window's top-left on the screen, as "X Y".
place() { xwininfo -id "$WIN" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { print x, $4 }'; }
a_la_place() { [ "$(place)" = "$1" ]; }
demarrer() {
    "$BIN" --config-dir "$T/cfg" > "$T/out" 2>&1 & GAME=$!
    attendre fenetre_jeu > /dev/null || fail "window not mapped ($1)"
    WIN=$(fenetre_jeu)
}

demarrer_icewm
demarrer "first start"
centre=$(place)
xdotool windowmove --sync "$WIN" 100 150 2> /dev/null || xdotool windowmove "$WIN" 100 150
attendre a_la_place "100 150" || fail "the window did not move: $(place)"
arreter_jeu "$T/cfg" TERM "$T/out"

demarrer "after a move"
attendre a_la_place "100 150" || fail "the window did not open where it was left: $(place)"
arreter_jeu "$T/cfg" TERM "$T/out"

# A place on a screen that is gone: the window opens centred.
sed -i 's/^Position=.*/Position=3000 2000/' "$T/cfg/Bouncelot3.ini"
grep -q "^Position=3000 2000" "$T/cfg/Bouncelot3.ini" || fail "no place kept in the settings file"
demarrer "off every screen"
attendre a_la_place "$centre" || fail "a place off the screen was taken: $(place), centred is $centre"
arreter_jeu "$T/cfg" TERM "$T/out"
echo OK
