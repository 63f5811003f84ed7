#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The saved game across runs of the whole program: a game comes back as it
# was closed, each argument keeps its own, and a damaged one is reported,
# erased and replaced by a fresh game at the next start.
set -euo pipefail
BIN="$1"
source "$(dirname "$0")/../support/scenario_programme.sh"
DIR="$T/config"

# French, so that the error message is the French one.
joue() { lance LC_ALL=fr_FR.UTF-8 --headless --seed 5 --config-dir "$DIR" "$@"; }
# The status without the pause fields, which a restored game sets anew.
sans_pause() { sed -E 's/ (Pause|MenuAffiche)=[01]//g'; }

# A level played for a while comes back, paused with the menu.
avant=$(printf 'key Space\nwait 4000\nkey Left\nkey Up\nwait 3000\nstatus\n' | joue)
apres=$(printf 'status\n' | joue)
echo "$avant" | grep -q "NiveauCommence=1" || echoue "the level did not start: $avant"
[ "$(sans_pause <<<"$avant")" = "$(sans_pause <<<"$apres")" ] || echoue "restored: $apres, closed: $avant"
grep -q "Pause=1 MenuAffiche=1" <<<"$apres" || echoue "not paused with the menu: $apres"

# restart closes and starts again on the same store.
deux=$(printf 'status\nrestart\nstatus\n' | joue)
[ "$(sans_pause <<<"$deux" | sort -u | wc -l)" = 1 ] || echoue "restart changed the game: $deux"

# An argument full of separators has a saved game of its own, in the same file.
autre=$(printf 'status\n' | joue 'a/b\c=..  d /..')
grep -q "NiveauCommence=0" <<<"$autre" || echoue "the argument found another game: $autre"
[ "$(ls -A "$DIR" | grep -vx games)" = "Bouncelot3.ini" ] || echoue "files: $(ls -A "$DIR")"
[ "$(grep -c '^Bouncelot3\\Sauvegarde' "$DIR/Bouncelot3.ini")" = 2 ] || echoue "$(cat "$DIR/Bouncelot3.ini")"
[ "$(grep -c '^\[' "$DIR/Bouncelot3.ini")" = 1 ] || echoue "groups: $(grep '^\[' "$DIR/Bouncelot3.ini")"

# setstore with a damaged game: the message in French, then after OK the
# program stops and writes nothing; the value is erased.
erreur=$(printf 'events\nsetstore hello\nevents\nanswer ok\nstatus\n' | joue)
grep -qx "message Erreur dans la base de registre !" <<<"$erreur" || echoue "no message: $erreur"
grep -q "Niveau=" <<<"$erreur" && echoue "the program went on after the error: $erreur"
frais=$(printf 'store\nstatus\n' | joue)
grep -q "Niveau=3 Score=0 NbSmilies=5 Chrono=0" <<<"$frais" || echoue "not a fresh game: $frais"
[ "$(head -1 <<<"$frais")" = "" ] || echoue "the damaged game was not erased: $(head -1 <<<"$frais")"
echo "1 passed, 0 failed"
