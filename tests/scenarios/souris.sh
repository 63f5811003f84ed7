#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The mouse in headless play: a drag by the face moves the window, the menu
# lights the line under the pointer with the hand cursor and acts on a press,
# the face's buttons click, minimise and close (the saved game is written),
# and bad mouse commands are refused with the script going on.
set -euo pipefail
BIN="$1"
source "$(dirname "$0")/../support/scenario_programme.sh"
DIR="$T"
joue() { lance --headless --seed 7 --config-dir "$DIR"; }

# A drag by the well; then the menu button opens the menu, a hover lights
# "Menu1" with one click and the hand; a press on "Menu2" switches the sound.
sortie=$(printf '%s\n' 'wait 100' 'events' \
    'mouse down 250 300' 'mouse move 270 310' 'mouse up 270 310' 'events' \
    'click PbxIconMenu' 'wait 800' 'status' 'events' \
    'mouse move 200 210' 'events' 'mouse down 200 225' 'mouse up 200 225' 'status' 'events' \
    'mouse move 400 400 left' 'mouse jump 1 2' 'mouse down x 2' 'mouse up 1 2 thumb' 'click PbxIconPanic' 'events' \
    'wait 1000' 'status' | lance_avec_erreurs --headless --seed 7 --config-dir "$DIR")
grep -qx "window move 412 293" <<<"$sortie" || echoue "no drag: $sortie"
grep -q "Pause=1 MenuAffiche=1" <<<"$sortie" || echoue "the menu button did not open the menu: $sortie"
grep -q "Son=0" <<<"$sortie" || echoue "Menu2 did not switch the sound: $sortie"
[ "$(grep -c '^sound 90$' <<<"$sortie")" = 2 ] || echoue "one click for the button, one for the line, none once the sound is off: $sortie"
grep -qx "cursor hand" <<<"$sortie" || echoue "no hand cursor: $sortie"
grep -qx "window minimise" <<<"$sortie" || echoue "no minimise: $sortie"
[ "$(grep -c '^error: mouse' "$ERREURS")" = 3 ] && [ "$(wc -l < "$ERREURS")" = 3 ] || echoue "bad mouse commands: $(cat "$ERREURS")"

# The close button closes the program normally: the saved game is written.
printf '%s\n' 'key Space' 'wait 3000' 'click PbxIconQuit' 'status' | joue >"$DIR/out"
grep -q "Niveau=" "$DIR/out" && echoue "the program went on after the close button: $(cat "$DIR/out")"
stocke=$(printf 'status\n' | joue)
grep -q "NiveauCommence=1" <<<"$stocke" || echoue "the saved game was not written: $stocke"

# 150 ms after Enter, the menu is half unrolled: shots at 150 ms and at the end differ.
printf '%s\n' 'key Enter' 'wait 150' "shot $DIR/moitie.png" 'wait 800' "shot $DIR/ouvert.png" | joue >/dev/null
[ -s "$DIR/moitie.png" ] && [ -s "$DIR/ouvert.png" ] || echoue "no shots"
cmp -s "$DIR/moitie.png" "$DIR/ouvert.png" && echoue "the menu did not unroll over time"
exit 0
