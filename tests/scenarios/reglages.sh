#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's settings across runs: changed with `setting`, printed by
# `settings`, kept apart from the saved game (a restart, a lost game and a
# damaged saved game leave them), refused with one error line when wrong, and
# the settings window opened by F6 and by --settings.
set -euo pipefail
BIN="$1"
HERE="$(dirname "$0")"
source "$HERE/../support/scenario_programme.sh"
DIR="$T"
joue() { lance --headless --seed 5 --config-dir "$DIR" "$@"; }

defaut=$(printf 'settings\n' | joue)
[ "$(wc -l <<<"$defaut")" = 14 ] || echoue "settings: $defaut"
grep -qx "key.left=Left,Num4" <<<"$defaut" || echoue "defaults: $defaut"
grep -qx "scale=auto" <<<"$defaut" || echoue "defaults: $defaut"

# Three settings, then a restart: they come back, and the status shows them.
out=$(printf 'setting key.turn W,Up\nsetting scale 2\nsetting colour-marks on\nrestart\nsettings\nstatus\n' | joue)
grep -qx "key.turn=W,Up" <<<"$out" || echoue "after restart: $out"
grep -q "Echelle=2 MarquesCouleurs=1 Replay=0 PnlRecord=0" <<<"$out" || echoue "status: $out"
grep -qx "scale=2" "$DIR/Bouncelot3.ini" || echoue "file: $(cat "$DIR/Bouncelot3.ini")"

# A lost game, then a damaged saved game erased: the settings stay.
partie="setstore $(bash "$HERE/../support/partie_presque_perdue.sh" 123 0 "" 2)"
out=$(printf '%s\nkey a\nwait 3000\nstatus\n' "$partie" | joue)
grep -q "Perdu=1" <<<"$out" || echoue "not lost: $out"
printf 'setstore hello\nanswer ok\n' | joue > /dev/null
out=$(printf 'settings\nstatus\n' | joue)
grep -qx "key.turn=W,Up" <<<"$out" || echoue "after a lost game: $out"
grep -q "Niveau=3 Score=0 .*Echelle=2 MarquesCouleurs=1" <<<"$out" || echoue "status: $out"

# Refusals: one error line each, nothing changed.
avant=$(printf 'settings\n' | joue)
: > "$ERREURS"
apres=$(printf 'setting key.drop Left\nsetting key.turn Shift\nsetting scale 3\nsetting scale x\nsetting nope 1\nsetting scale\nsettings\n' |
    lance_avec_erreurs --headless --seed 5 --config-dir "$DIR")
[ "$avant" = "$apres" ] || echoue "a refused setting changed: $apres"
[ "$(wc -l < "$ERREURS")" = 6 ] || echoue "errors: $(cat "$ERREURS")"
grep -qx "error: This key is already used for: Move left: setting key.drop Left" "$ERREURS" || echoue "$(cat "$ERREURS")"
grep -qx "error: This size does not fit on the screen: setting scale 3" "$ERREURS" || echoue "$(cat "$ERREURS")"

# F6 opens the window over the paused game; answer closes it; changes made
# while it is open go through. --settings opens it at start.
out=$(printf 'key a\nkey F6\nwait 1000\nevents\nsetting key.left Q\nanswer cancel\nstatus\nsetting reset\nsettings\n' | joue)
grep -qx "dialog Settings" <<<"$out" || echoue "no dialog: $out"
grep -q "Pause=1 MenuAffiche=1" <<<"$out" || echoue "not paused: $out"
grep -qx "key.left=Q" <<<"$(printf "settings\n" | joue)" && echoue "not reset"
[ "$(grep '^key\|^scale\|^colour' <<<"$out")" = "$defaut" ] || echoue "reset: $out"
out=$(printf 'events\nanswer cancel\n' | lance LC_ALL=de_DE.UTF-8 --headless --seed 5 --config-dir "$T/neuf" --settings)
grep -qx "dialog Einstellungen" <<<"$out" || echoue "--settings: $out"
echo "1 passed, 0 failed"
