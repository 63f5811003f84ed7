#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The games listed by `games` after a few runs: the hall of fame first (the
# finished games by points, ranked), then the recent games, newest first
# (rank -). A game closed unfinished, or a lost game restored and left, is
# only among the recent ones. A game with the games window opened in it
# watches back to the same end. Without a record name, the system user's.
set -euo pipefail
BIN="$1"
HERE="$(dirname "$0")"
source "$HERE/../support/scenario_programme.sh"
DIR="$T/cfg"

# Two games lost (90 then 25 points, the record name given in the first).
lance --headless --seed 55 --config-dir "$DIR" < "$HERE/../dorees/perdue.script" > /dev/null
# The lost game comes back and is left for a new one, which is closed
# unfinished, the games window opened meanwhile.
statut=$(printf 'key F2\nwait 200\nkey A\nwait 3000\nkey F7\nevents\nanswer ok\nwait 1000\nstatus\n' |
    lance --headless --seed 9 --config-dir "$DIR")
grep -qx 'dialog My games' <<<"$statut" || echoue "F7 opened no games window: $statut"
statut=$(tail -1 <<<"$statut")

liste=$(echo games | lance --headless --config-dir "$DIR")
while read -r ligne; do
    [[ "$ligne" =~ ^([0-9]+|-)\ [0-9]+\ [0-9]+\ [0-9]+\ [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\ [^\ ]+\ (/[^\ ]+\.replay)$ ]] ||
        echoue "not a games line: $ligne"
    [ -f "${BASH_REMATCH[2]}" ] || echoue "no file for: $ligne"
done <<<"$liste"
classees=$(grep -v '^- ' <<<"$liste" | cut -d' ' -f1-4,6)
[ "$classees" = "$(printf '1 90 9 119 Partie\\x20doree\n2 25 3 86 Partie\\x20doree')" ] ||
    echoue "hall of fame: $classees"
recentes=$(grep '^- ' <<<"$liste")
[ "$(wc -l <<<"$recentes")" = 4 ] || echoue "recent games: $recentes"
[ "$(sort -r -k5,5 -s <<<"$recentes")" = "$recentes" ] || echoue "not newest first: $recentes"
echo "games: the hall of fame, then the recent games"

# The newest game, with the games window opened in it, watched back.
fichier=$(head -1 <<<"$recentes" | awk '{print $NF}')
for vitesse in 1 8; do
    obtenu=$(lance --replay "$fichier" --speed "$vitesse")
    [ "$obtenu" = "${statut/Replay=0/Replay=1}" ] ||
        echoue "speed $vitesse: expected $statut got $obtenu"
done
echo "a game with the games window: watched to the same end"

# No record name: the system user's.
printf 'key A\nwait 200000\n' | lance --headless --seed 3 --config-dir "$T/autre" > /dev/null
premiere=$(echo games | lance USER=joueuse --headless --config-dir "$T/autre" | head -1)
[ "$(cut -d' ' -f1,6 <<<"$premiere")" = "1 joueuse" ] || echoue "name: $premiere"
echo "the system user's name: shown"
