#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A recorded game watched in the game's window: `--replay FILE --speed 8`
# opens the window, shows the replay with its banner over the message strip,
# and ends at the recording's end with status 0 and the recorded final status
# line. Esc ends a watch early, status 0 and no line. From the games window
# (F7) of a game in play, "Watch" plays the game in the same window, with
# its banner, until Esc brings the game back, paused. With BL_CAPTURES set
# to a folder, the screen of a replay in play is left there (replay-8x.png).
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
REJEUX="$(dirname "$(realpath "$0")")/../rejeux"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

visible() { xwininfo -id "$WIN" 2> /dev/null | grep -q "Map State: IsViewable"; }
fini() { ! kill -0 "$GAME" 2> /dev/null; }
premier_plan() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$((WIN))" ]; }
# The window's top left corner on the screen.
coin() { xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'; }
# The banner over the message strip, on the screen as shown: its ground
# along most of the strip's last row, white text over it.
banniere() {
    local x y
    read -r x y < <(coin) || return 1
    capturer_ecran "$T/ecran.pnm"
    pnmcut -left $((x + 193)) -top $((y + 6)) -width 110 -height 13 "$T/ecran.pnm" > "$T/bande.pnm"
    PYTHONPATH="$SUPPORT" python3 - "$T/bande.pnm" << 'FIN'
import sys
from pixel import lire
image = lire(sys.argv[1])
def pixel(x, y):
    return image.pixel(x, y)[:3]
fond = sum(pixel(x, 12) == (53, 62, 72) for x in range(110)) >= 90  # a descender may reach it
texte = any(pixel(x, y) == (255, 255, 255) for x in range(110) for y in range(13))
sys.exit(not (fond and texte))
FIN
}

demarrer_icewm
xdotool mousemove 0 0
regarde="$REJEUX/perdue.replay"

"$BIN" --replay "$regarde" --speed 8 > "$T/out" 2> "$T/err" & GAME=$!
attendre fenetre_jeu > /dev/null || fail "no window for the replay"
WIN=$(fenetre_jeu)
attendre visible || fail "the replay's window is not viewable"
attendre banniere || fail "no banner over the message strip: $(cat "$T/err")"
if [ -n "${BL_CAPTURES:-}" ]; then
    read -r x y < <(coin)
    pnmcut -left "$x" -top "$y" -width 496 -height 458 "$T/ecran.pnm" | pnmtopng > "$BL_CAPTURES/replay-8x.png"
fi
ATTENTE=180 attendre fini || fail "the replay at 8x did not end"
statut=0
wait "$GAME" || statut=$?
GAME=""
[ "$statut" = 0 ] || fail "exit status $statut: $(cat "$T/err")"
[ "$(cat "$T/out")" = "$(cat "${regarde%.replay}.attendu")" ] || fail "final line: $(cat "$T/out")"
echo "watched at 8x to the recorded end"

# Esc ends the watch at once: status 0, no status line. The first window
# is gone first: the second is then the only window of that name.
attendre titre_absent '^Bouncelot3$' || fail "the first replay's window stayed"
"$BIN" --replay "$regarde" > "$T/out" 2> "$T/err" & GAME=$!
attendre fenetre_jeu > /dev/null || fail "no window for the second replay"
WIN=$(fenetre_jeu)
attendre visible || fail "the second replay's window is not viewable"
attendre banniere || fail "no banner in the second replay"
xdotool windowactivate "$WIN" 2> /dev/null || true
attendre premier_plan || fail "the replay's window is not the active one"
xdotool key Escape
attendre fini || fail "Esc did not end the watch"
statut=0
wait "$GAME" || statut=$?
GAME=""
[ "$statut" = 0 ] || fail "after Esc, exit status $statut: $(cat "$T/err")"
[ ! -s "$T/out" ] || fail "after Esc, a status line: $(cat "$T/out")"
echo "Esc ends the watch"

# From the games window of a game in play: the replay takes the window, Esc
# gives it back to the game, paused with the menu, still running.
attendre titre_absent '^Bouncelot3$' || fail "the second replay's window stayed"
DIR="$T/jeu"
mkdir -p "$DIR/games"
cp "$regarde" "$DIR/games/"
"$BIN" --config-dir "$DIR" > "$T/out" 2>&1 & GAME=$!
attendre fenetre_jeu > /dev/null || fail "no window for the game"
WIN=$(fenetre_jeu)
attendre visible || fail "the game's window is not viewable"
xdotool windowactivate "$WIN" 2> /dev/null || true
attendre premier_plan || fail "the game's window is not the active one"
xdotool key a  # the level starts
sans_banniere() { ! banniere; }
attendre sans_banniere || fail "a banner over the game's own strip"
xdotool key F7
TITRE='^Bouncelot3 .* My games$'
attendre titre_present "$TITRE" || fail "F7 opened no games window"
xdotool windowactivate "$(fenetre_titree "$TITRE")" 2> /dev/null || true
# The close button has the focus; the first "Watch" comes next.
xdotool key Tab space
attendre titre_absent "$TITRE" || fail "Watch did not close the games window"
attendre banniere || fail "no banner while watching from the game"
xdotool windowactivate "$WIN" 2> /dev/null || true
attendre premier_plan || fail "the game's window is not active for Esc"
xdotool key Escape
attendre sans_banniere || fail "Esc did not give the window back to the game"
kill -0 "$GAME" || fail "the game ended with the watch"
[ -z "${BL_CAPTURES:-}" ] || pnmtopng < "$T/ecran.pnm" > "$BL_CAPTURES/replay-ended.png"
arreter_jeu "$DIR" TERM "$T/out"
echo "watched from the games window, the game given back"
