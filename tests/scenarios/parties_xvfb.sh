#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The games in the real window under Xvfb: F7 opens the games window over
# the game, titled in the game's language (German here), listing the games
# recorded so far; Esc closes it. A game played and lost in the window is
# recorded and listed. A second copy started with --games opens the window in
# the running one. With BL_CAPTURES set to a folder, the screen with the
# window is left there as games-window.png.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
HERE="$(dirname "$(realpath "$0")")"
source "$HERE/../support/xvfb.sh" "$@"
DIR="$T/config"
TITRE="^Bouncelot3 .* Meine Spiele\$"
nb_parties() { find "$DIR/games" -name '*.replay' 2> /dev/null | wc -l; }

# Two games lost headless first, in the same folder (the language is the
# saved game's from then on).
env -u LC_ALL LC_CTYPE=C.UTF-8 LC_MESSAGES=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen "$BIN" --headless --seed 55 --config-dir "$DIR" < "$HERE/../dorees/perdue.script" > /dev/null
[ "$(nb_parties)" = 2 ] || fail "the headless games left $(nb_parties) files"

demarrer_icewm
env -u LC_ALL LC_CTYPE=C.UTF-8 LC_MESSAGES=de_DE.UTF-8 "$BIN" --config-dir "$DIR" > "$T/out" 2>&1 & GAME=$!
attendre bash -c 'xwininfo -name Bouncelot3 2> /dev/null | grep -q IsViewable' || fail "window not mapped"
WIN=$(xwininfo -name Bouncelot3 | awk '/Window id:/ { print $4 }')
activer() { xdotool windowactivate --sync "$1" > /dev/null 2>&1 || xdotool windowfocus --sync "$1"; }
activer "$WIN"

# The level starts; the games window, its two lists filled: it is taller
# than an empty one would be.
xdotool key a
xdotool key F7
attendre titre_present "$TITRE" || fail "F7 opened no games window"
FEN=$(fenetre_titree "$TITRE")
hauteur=$(xwininfo -id "$FEN" | awk '/Height:/ { print $NF }')
[ "$hauteur" -ge 250 ] || fail "the games window is $hauteur pixels high: no rows?"
capturer_fenetre "$FEN" "$T/fenetre.pnm"
capturer_ecran "$T/ecran.pnm"
[ -z "${BL_CAPTURES:-}" ] || pnmtopng < "$T/ecran.pnm" > "$BL_CAPTURES/games-window.png"
activer "$FEN"
xdotool key Escape
attendre titre_absent "$TITRE" || fail "Esc did not close the games window"

# A new game (the saved one is lost already: F2 asks nothing, and the one
# left is written), played until it is lost: its file is written then.
activer "$WIN"
xdotool key F2
trois_parties() { [ "$(nb_parties)" = 3 ]; }
attendre trois_parties || fail "the game left for a new one was not written"
xdotool key a
perdue() { [ "$(nb_parties)" -gt 3 ]; }
fin=$((SECONDS + 120))
until perdue || [ $SECONDS -gt $fin ]; do
    xdotool key space
    sleep 0.2  # a player's pace: one pair after another
done
perdue || fail "no game recorded after a loss in the window"

# From a second copy: the window opens in the running one.
"$BIN" --config-dir "$DIR" --games || fail "the second copy failed"
attendre titre_present "$TITRE" || fail "the second copy's --games opened nothing"
activer "$(fenetre_titree "$TITRE")"
xdotool key Escape
attendre titre_absent "$TITRE" || fail "Esc did not close the games window"
arreter_jeu "$DIR" TERM "$T/out"

# The window's game is listed among the recent ones, newest, over.
liste=$(echo games | QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$DIR")
premiere=$(grep -m1 '^- ' <<<"$liste")
fichier=$(awk '{print $NF}' <<<"$premiere")
grep -q '^end .* finished 1$' "$fichier" || fail "the window's game is not over in its file: $(tail -1 "$fichier")"
grep -q "^[0-9].*$fichier\$" <<<"$liste" || fail "the window's game is not in the hall of fame: $liste"
# Watched again in a window at 8x, it ends as it ended in the window,
# however late the window's timers came.
# A replay that goes astray leaves its file in the log, to be traced.
garder() { echo "--- $fichier"; cat "$fichier"; echo "---"; }
"$BIN" --replay "$fichier" --speed 8 > "$T/rejeu" 2>&1 ||
    { garder; fail "the window's game did not replay: $(cat "$T/rejeu")"; }
read -r score niveau < <(awk '/^end / { for (i = 1; i < NF; i++) { if ($i == "score") s = $(i + 1); if ($i == "level") n = $(i + 1) } print s, n }' "$fichier")
grep -q "Score=$score\b" "$T/rejeu" && grep -q "Niveau=$niveau\b" "$T/rejeu" ||
    { garder; fail "the replay of the window's game ended elsewhere: $(cat "$T/rejeu"), recorded $(tail -1 "$fichier")"; }

# SIGTERM while a message box stands over the games window ends the program
# at once, the game saved. The files are taken away under the open window, so
# that "Watch" is refused in a message box.
sed -i '/Sauvegarde=/d' "$DIR/Bouncelot3.ini"
env -u LC_ALL LC_CTYPE=C.UTF-8 LC_MESSAGES=de_DE.UTF-8 "$BIN" --config-dir "$DIR" > "$T/out" 2>&1 & GAME=$!
attendre bash -c 'xwininfo -name Bouncelot3 2> /dev/null | grep -q IsViewable' || fail "window not mapped (again)"
activer "$(xwininfo -name Bouncelot3 | awk '/Window id:/ { print $4 }')"
xdotool key F7
attendre titre_present "$TITRE" || fail "F7 opened no games window (again)"
mkdir "$T/ailleurs"
mv "$DIR"/games/*.replay "$T/ailleurs"/
activer "$(fenetre_titree "$TITRE")"
xdotool key shift+Tab space
deux_fenetres() { [ "$(xdotool search --onlyvisible --name '^Bouncelot3$' 2> /dev/null | wc -l)" -ge 2 ]; }
attendre deux_fenetres || fail "no message box over the games window"
arreter_jeu "$DIR" TERM "$T/out"
echo OK
