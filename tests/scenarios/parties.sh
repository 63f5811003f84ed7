#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The games listed by `games` after a few runs: the hall of fame first (the
# finished games by points, ranked), then the recent games, newest first
# (rank -), each with the points and level its face showed at its end and the
# name confirmed in its record panel (the system user's where none was). A
# game closed unfinished, or a lost game restored and left, is only among the
# recent ones. Each game of a run is its own entry, which replays to its own
# end. A game with the games window opened in it watches back to the same end.
# A file whose end line was edited is never ranked: it is listed as damaged,
# and its replay says where it went astray.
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

liste=$(echo games | lance USER=joueuse --headless --config-dir "$DIR")
while read -r ligne; do
    [[ "$ligne" =~ ^([0-9]+|-)\ [0-9]+\ [0-9]+\ [0-9]+\ [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\ [^\ ]+\ (/[^\ ]+\.replay)$ ]] ||
        echoue "not a games line: $ligne"
    [ -f "${BASH_REMATCH[2]}" ] || echoue "no file for: $ligne"
done <<<"$liste"
# The first game's face ended on 18 points at level 3 (its state: Score=90
# Niveau=9), the second's on 5 at level 1; a name was given in the first only.
classees=$(grep -v '^- ' <<<"$liste" | cut -d' ' -f1-4,6)
[ "$classees" = "$(printf '1 18 3 119 Partie\\x20doree\n2 5 1 86 joueuse')" ] ||
    echoue "hall of fame: $classees"
# Each of the run's two games replays to its own end, where its face shows
# what its row says.
while read -r _ points niveau _ _ _ fichier; do
    fin=$(lance --replay "$fichier" --speed 8)
    [[ "$fin" == *"Niveau=$((niveau * 3)) Score=$((points * 5)) "* ]] ||
        echoue "$fichier ends elsewhere than its row ($points points, level $niveau): $fin"
done < <(grep -v '^- ' <<<"$liste")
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

# The best game's file copied with its end line edited: a better score, one
# timer event more or less, an earlier end. None replays; the games list the
# copy with the better score as damaged, never ranked.
meilleure=$(grep -m1 '^1 ' <<<"$liste" | awk '{print $NF}')
# Each edit is an awk program over the end line's words ($2 its tick, $3 its count).
for edition in 'sub(/ score [0-9]+ /, " score 99999 ")' '$3 += 1' '$3 -= 1' '$2 += 1'; do
    awk "/^end / { $edition } { print }" "$meilleure" > "$T/edite.replay"
    ! cmp -s "$meilleure" "$T/edite.replay" || echoue "the edit '$edition' changed nothing"
    statut=0
    "$BIN" --replay "$T/edite.replay" > /dev/null 2> "$T/err" || statut=$?
    [ "$statut" = 1 ] || echoue "an edited end line replayed (status $statut): $(tail -1 "$T/edite.replay")"
    grep -q "^error: .*went astray" "$T/err" || echoue "'$edition': no astray message: $(cat "$T/err")"
done
sed '$s/ score [0-9]* / score 99999 /' "$meilleure" > "$DIR/games/zz-edite.replay"
liste=$(echo games | lance USER=joueuse --headless --config-dir "$DIR")
grep -q '^1 18 3 ' <<<"$liste" || echoue "the edited file took the first place: $liste"
grep -q "^- damaged - - .*/zz-edite.replay\$" <<<"$liste" || echoue "the edited file is not listed as damaged: $liste"
! grep -q '99999' <<<"$liste" || echoue "the edited score is listed: $liste"
echo "an edited result: damaged, never ranked, its replay astray"

# A folder given for a file says so.
statut=0
"$BIN" --replay "$DIR/games" > /dev/null 2> "$T/err" || statut=$?
[ "$statut" = 1 ] && grep -q "is a folder" "$T/err" || echoue "a folder ($statut): $(cat "$T/err")"

# No record name: the system user's.
printf 'key A\nwait 200000\n' | lance --headless --seed 3 --config-dir "$T/autre" > /dev/null
premiere=$(echo games | lance USER=joueuse --headless --config-dir "$T/autre" | head -1)
[ "$(cut -d' ' -f1,6 <<<"$premiere")" = "1 joueuse" ] || echoue "name: $premiere"
echo "the system user's name: shown"
