#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings window in the real window under Xvfb: F6 opens it over the
# game, a key is chosen for "move left" by pressing it (saved at once), Esc
# closes it, and the game then plays with that key: the saved game at close
# has the pair moved left. A second copy started with --settings opens them
# in the running one.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
DIR="$T/config"

demarrer_icewm
"$BIN" --config-dir "$DIR" > "$T/out" 2>&1 & GAME=$!
attendre bash -c 'xwininfo -name Bouncelot3 2> /dev/null | grep -q IsViewable' || fail "window not mapped"
WIN=$(xwininfo -name Bouncelot3 | awk '/Window id:/ { print $4 }')
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key a
xdotool key F6
attendre titre_present "^Bouncelot3 .* Settings\$" || fail "F6 opened no settings window"
# The first key of the first action has the focus: Space starts the capture.
xdotool key space q
attendre grep -qx 'key.left="Q,Num4"' "$DIR/Bouncelot3.ini" ||
    fail "Q was not saved for move left: $(cat "$DIR/Bouncelot3.ini")"
xdotool key Escape
attendre titre_absent "^Bouncelot3 .* Settings\$" || fail "Esc did not close the settings"
# Paused with the menu behind the window: Enter resumes, then Q moves left
# until the wall (the presses that come while the menu rolls up are ignored).
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key Return
xdotool key --delay 150 q q q q q q q q q q q q
# A second copy started with --settings opens them in the running one.
"$BIN" --config-dir "$DIR" --settings || fail "the second copy failed"
attendre titre_present "^Bouncelot3 .* Settings\$" || fail "the second copy's --settings opened nothing"
xdotool windowactivate --sync "$(fenetre_titree "^Bouncelot3 .* Settings\$")" > /dev/null 2>&1 || true
xdotool key Escape
attendre titre_absent "^Bouncelot3 .* Settings\$" || fail "Esc did not close the settings"
arreter_jeu "$DIR" TERM "$T/out"
x=$(printf 'dump\n' | "$BIN" --headless --config-dir "$DIR" | awk -F= '/^PieceCouranteX=/ { print $2 }')
[ -n "$x" ] && [ "$x" -lt 4 ] || fail "the pair did not move left with Q (column $x)"
echo OK
