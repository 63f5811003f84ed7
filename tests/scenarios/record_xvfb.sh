#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The record panel in the real window under Xvfb: a game lost with more
# points than the record shows the panel, a name typed with the keyboard and
# a click on OK make it the record, and after a restart the menu shows it,
# pixel for pixel as the headless driver draws the same saved game.
set -euo pipefail
BIN="$(realpath "$1")"
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/../support/xvfb.sh" "$@"

# A rectangle of the window as plain pixels (face pixels: the window is not scaled on this screen).
# The screen is read, so what shows is what the player sees.
capture() {
    local x y
    read -r x y < <(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x, $NF }')
    xwd -silent -root | xwdtopnm 2> /dev/null | pamdepth 255 2> /dev/null |
        pnmcut -left $((x + $1)) -top $((y + $2)) -width "$3" -height "$4" | pnmtoplainpnm | tail -n +4
}
# Whether the 4 x 2 pixels at (x, y) are all white.
blanc() { [ "$(capture "$1" "$2" 4 2 | tr -s ' \n' '\n\n' | grep -c '^255$')" = 24 ]; }
demarrer() {
    "$BIN" --config-dir "$T/cfg" > "$T/out" 2>&1 & GAME=$!
    attendre bash -c 'xwininfo -name Bouncelot3 2> /dev/null | grep -q IsViewable' || fail "window not mapped"
    WIN=$(xwininfo -name Bouncelot3 | awk '/Window id:/ { print $4 }')
    xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
}

demarrer_icewm
# A saved game that the next landing loses with 123 points, in English.
printf 'setstore %s\n' "$(bash "$HERE/../support/partie_presque_perdue.sh" 123 0 "" 2)" |
    QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$T/cfg" > /dev/null 2>&1

demarrer
# The right end of the name box, clear of its text: white only while the panel shows.
blanc 300 177 && fail "the panel shows before the game is lost"
xdotool key a
attendre blanc 300 177 || fail "no record panel after the lost game"
xdotool type --delay 30 'Ann Lee'
# The middle of "• OK •", at (0, 298) of the panel at (172, 34).
xdotool mousemove --window "$WIN" 248 338 click 1
cache() { ! blanc 300 177; }
attendre cache || fail "the panel stayed after OK"
arreter_jeu "$T/cfg" TERM "$T/out"

# What the headless driver draws for the same saved game with its menu open.
cp -r "$T/cfg" "$T/copie"
attendu=$(printf 'status\nkey Enter\nwait 2000\nshot %s\n' "$T/attendu.png" |
    QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$T/copie" 2> /dev/null)
grep -q "RecordScore=615 .* RecordNom=Ann Lee$" <<<"$attendu" || fail "record not kept: $attendu"
# The menu's record block: its title, the name and the level and points.
pngtopnm "$T/attendu.png" | pnmcut -left 167 -top 322 -width 162 -height 42 | pnmtoplainpnm | tail -n +4 > "$T/attendu.txt"

demarrer
xdotool key Return
record_affiche() { capture 167 322 162 42 > "$T/vu.txt" && cmp -s "$T/vu.txt" "$T/attendu.txt"; }
attendre record_affiche || fail "the menu does not show the record as drawn headless"
arreter_jeu "$T/cfg" TERM "$T/out"
echo OK
