#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game with the gamepad alone: started from its banner, played to a lost
# game, the record taken with A, a new game with Back (its level chosen with
# A) and started with Start; pulling the pad out pauses with the menu. Bad
# pad commands make one error line each.
set -euo pipefail
BIN="$1"
HERE="$(dirname "$0")"
source "$HERE/../support/scenario_programme.sh"
joue() { lance --headless --seed 5 --config-dir "$T/config" "$@"; }
champ() { grep -o " $1=[^ ]*" <<<"$2" | tr '\n' ' '; }

# Drops held down from a fresh game until it is lost, then the next game.
out=$(printf '%s\n' 'pad connect' 'pad press start' 'pad release start' 'pad press x' 'wait 60000' \
    'status' 'pad release x' 'pad press back' 'pad release back' 'wait 1000' 'status' \
    'pad press start' 'wait 1000' 'status' 'events' | joue)
etats=$(grep '^Niveau=' <<<"$out")
[ "$(champ 'Perdu' "$etats")" = " Perdu=1  Perdu=0  Perdu=0 " ] || echoue "lost, then new: $etats"
[ "$(champ 'NiveauCommence' "$etats")" = " NiveauCommence=1  NiveauCommence=0  NiveauCommence=1 " ] ||
    echoue "started: $etats"
grep -qx "pad connected Gamepad" <<<"$out" || echoue "events: $out"

# A lost game that beats the record: A takes it; Back then asks for the
# starting level, and A chooses the first.
partie=$(bash "$HERE/../support/partie_presque_perdue.sh" 700 0 "" 2)
out=$(printf '%s\n' "setstore $partie" 'pad connect Sofa pad' 'pad press start' 'pad release start' \
    'wait 5000' 'status' 'pad press a' 'pad release a' 'status' 'events' 'pad press back' \
    'pad release back' 'wait 1000' 'events' 'pad press a' 'pad release a' 'wait 1000' 'status' \
    'pad press start' 'pad release start' 'wait 1000' 'status' 'pad disconnect' 'wait 2000' 'status' \
    'events' | joue)
etats=$(grep '^Niveau=' <<<"$out")
[ "$(champ 'PnlRecord' "$etats")" = " PnlRecord=1  PnlRecord=0  PnlRecord=0  PnlRecord=0  PnlRecord=0 " ] ||
    echoue "record panel: $etats"
[ "$(champ 'RecordScore' "$etats")" = " RecordScore=0  RecordScore=3500  RecordScore=3500  RecordScore=3500  RecordScore=3500 " ] ||
    echoue "record: $etats"
[ "$(champ 'Score' "$etats")" = " Score=3500  Score=3500  Score=0  Score=0  Score=0 " ] || echoue "score: $etats"
[ "$(champ 'NiveauCommence' "$etats")" = " NiveauCommence=1  NiveauCommence=1  NiveauCommence=0  NiveauCommence=1  NiveauCommence=1 " ] ||
    echoue "started: $etats"
[ "$(sed -n 5p <<<"$etats" | grep -o 'Pause=. MenuAffiche=.')" = "Pause=1 MenuAffiche=1" ] ||
    echoue "pulled out in play: $etats"
grep -qx "pad connected Sofa pad" <<<"$out" || echoue "events: $out"
grep -qx "dialog On which level do you want to start ? \[ 1 5 10(off) 15(off) 20(off) 25(off) Cancel \]" <<<"$out" ||
    echoue "level dialog: $out"
grep -qx "pad disconnected" <<<"$out" || echoue "events: $out"

# Bad words and numbers: an error line each, and the script goes on.
: > "$ERREURS"
out=$(printf '%s\n' 'pad press a' 'pad connect' 'pad press q' 'pad axis leftx 32768' 'pad axis leftx -32769' \
    'pad axis nope 1' 'pad axis leftx x' 'pad press' 'pad frob' 'pad' 'pad disconnect now' \
    'pad axis leftx -32768' 'pad disconnect' 'pad disconnect' 'status' |
    lance_avec_erreurs --headless --seed 5 --config-dir "$T/erreurs")
[ "$(wc -l < "$ERREURS")" = 11 ] || echoue "errors: $(cat "$ERREURS")"
grep -qx "error: no pad is connected: pad press a" "$ERREURS" || echoue "$(cat "$ERREURS")"
grep -qx "error: unknown pad button: pad press q" "$ERREURS" || echoue "$(cat "$ERREURS")"
grep -qx "error: pad axis needs a value from -32768 to 32767: pad axis leftx 32768" "$ERREURS" ||
    echoue "$(cat "$ERREURS")"
grep -q "Niveau=" <<<"$out" || echoue "the script stopped: $out"
echo "1 passed, 0 failed"
