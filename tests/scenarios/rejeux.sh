#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Replays: every game of a table (the golden games: options forced, a restore
# from a saved game, a restart, a loss and the record panel; and a game of
# every sort of input) is played headless and recorded; its newest recording
# (the first of the recent games `games` lists),
# watched at every speed, ends with the same status line as the game it
# recorded (Replay=1 aside). The golden replays in tests/rejeux/ end with
# their expected line. Bad files are refused with one line and status 1.
set -euo pipefail
BIN="$1"
HERE="$(dirname "$0")"
source "$HERE/../support/scenario_programme.sh"

for script in "$HERE"/../dorees/*.script "$HERE"/../rejeux/*.script; do
    partie=$(basename "$script" .script)
    graine=$(grep -m1 -o -- '--seed [0-9]*' "$script" | cut -d' ' -f2)
    dossier="$T/$partie"
    attendu=$( (cat "$script"; echo status) | lance --headless --seed "$graine" --config-dir "$dossier" |
        grep '^Niveau=' | tail -1)
    fichier=$(echo games | lance --headless --config-dir "$dossier" | grep -m1 '^- ' | awk '{print $NF}')
    [ -f "$fichier" ] || echoue "$partie: no recording found"
    for vitesse in 1 2 4 8; do
        obtenu=$(lance --replay "$fichier" --speed "$vitesse")
        [ "$obtenu" = "${attendu/Replay=0/Replay=1}" ] ||
            echoue "$partie at speed $vitesse: expected ${attendu} got ${obtenu}"
    done
    # Watched from a running game: the game's own state stays as it was.
    avant=$(printf 'wait 500\nstatus\n' | lance --headless --seed 5 --config-dir "$T/autre" | tail -1)
    apres=$(printf 'wait 500\nreplay %s 4\nstatus\n' "$fichier" |
        lance --headless --seed 5 --config-dir "$T/autre2" | tail -1)
    [ "$avant" = "$apres" ] || echoue "$partie: the replay changed the running game"
done
echo "replays: the same end at every speed"

for rejeu in "$HERE"/../rejeux/*.replay; do
    obtenu=$(lance --replay "$rejeu")
    [ "$obtenu" = "$(cat "${rejeu%.replay}.attendu")" ] || echoue "golden replay $rejeu: got $obtenu"
done
echo "golden replays: as expected"

# Bad files: one line on standard error, status 1, never a hang.
refuse() {  # FILE WORDS
    local statut=0
    "$BIN" --replay "$1" > "$T/sortie" 2> "$T/erreur" || statut=$?
    [ "$statut" = 1 ] || echoue "$1: exit status $statut, expected 1"
    [ "$(wc -l < "$T/erreur")" = 1 ] || echoue "$1: not one line: $(cat "$T/erreur")"
    grep -q -- "$2" "$T/erreur" || echoue "$1: '$2' not in: $(cat "$T/erreur")"
}
bon=$(ls "$HERE"/../rejeux/*.replay | head -1)
head -c 300 "$bon" > "$T/coupe.replay"
refuse "$T/coupe.replay" "cut short"
sed 's/^version .*/version v 2.9 (Linux)/' "$bon" > "$T/autre.replay"
refuse "$T/autre.replay" "recorded by Bouncelot3 v 2.9 (Linux)"
head -c 5000 /dev/urandom > "$T/binaire.replay"
refuse "$T/binaire.replay" "not a recorded game"
truncate -s 100M "$T/enorme.replay"
refuse "$T/enorme.replay" "larger than 1 MB"
refuse "$T/absent.replay" "cannot read"
echo "bad files: refused"
