#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The headless driver: commands, errors on bad input (the script goes on),
# determinism from the seed, the stored game as `store` prints it.
set -euo pipefail
BIN="$1"
source "$(dirname "$0")/../support/scenario_programme.sh"
export XDG_RUNTIME_DIR="$T" XDG_CONFIG_HOME="$T/config"
field() { sed -n "${1}p" "$T/out" | tr ' ' '\n' | sed -n "s/^$2=//p"; }

lance_avec_erreurs LC_ALL=fr_FR.UTF-8 --headless --seed 7 --config-dir "$T/config" > "$T/out" <<'SCRIPT'
status                  # 1: at the banner
events                  # sound 20 of the level set-up
key A                   # starts the level
wait 1400
status                  # 3
key Left
key Up
dump
bogus command
key NoSuchKey
wait -5
key 70000
key Left hyper
click SpbDebugTriche
click SpbDebugTriche
click SpbDebugTriche
status
answer ok
click SpbDebugTrace
events
answer ok
wait 100
quit
status
SCRIPT

[ "$(field 1 Pause)" = 1 ] || echoue "paused at the banner"
[ "$(field 1 NiveauCommence)" = 0 ] || echoue "level not started yet"
[ "$(field 1 Langue)" = 1 ] || echoue "French from the locale"
grep -qx "sound 20" "$T/out" || echoue "level set-up sound"
[ "$(field 3 Pause)" = 0 ] || echoue "a letter starts the level"
[ "$(field 3 NiveauCommence)" = 1 ] || echoue "level started"
grep -qx "PieceCouranteX=3" "$T/out" || echoue "left moved the pair"
grep -qx "PieceCouranteType=1" "$T/out" || echoue "up turned the pair"
grep -qx "PieceCouranteY=1" "$T/out" || echoue "the turn lifted the pair by one row"
grep -q "^Triche=3 \|Triche=3 " "$T/out" || echoue "three clicks on the cheat button"
grep -q "^message NbRepaint=1" "$T/out" || echoue "the trace box opened after the first paint"
[ "$(wc -l < "$ERREURS")" -eq 6 ] || { cat "$ERREURS"; echoue "one error line per bad command"; }
! grep -q "Niveau=" <(tail -n 1 "$T/out") || echoue "nothing runs after quit"

# The same seed and script give the same game.
script=$'key A\nwait 5000\nkey Left\nkey Down\nwait 3000\nkey Right\nkey Up\nwait 8000\ndump\nstatus'
a=$(printf '%s\n' "$script" | lance --headless --seed 123 --config-dir "$T/c1")
b=$(printf '%s\n' "$script" | lance --headless --seed 123 --config-dir "$T/c2")
[ "$a" = "$b" ] || echoue "a fixed seed replays the same game"
c=$(printf '%s\n' "$script" | lance --headless --seed 124 --config-dir "$T/c3")
[ "$a" != "$c" ] || echoue "another seed gives another game"

# A key during the placement of a level is dispatched inside the set-up's waits.
out=$(printf 'key F2\nanswer ok\nwait 20\nkey A\nwait 30\nstatus\nwait 3000\nstatus\n' | lance --headless --seed 5 --config-dir "$T/c4")
[ "$(echo "$out" | grep -c '^Niveau=3 ')" -eq 2 ] || echoue "the game set up anew"
echo "$out" | tail -n 1 | grep -q "Pause=1" || echoue "the set-up's own pause wins over a key pressed during it"

# Soak: half an hour of random keys, clicks, focus changes and answers (some
# with no dialog to answer: error lines); the debug build checks the game's
# invariants after every command, and a broken one fails the run.
RANDOM=42
{
    for ((i = 0; i < 4000; i++)); do
        case $((RANDOM % 20)) in
            0) echo "key Enter" ;; 1) echo "key Esc" ;; 2) echo "click tray-left" ;; 3) echo "key F2" ;;
            4) echo "answer ok" ;; 5) echo "answer cancel" ;; 6) echo "activate off" ;; 7) echo "activate on" ;;
            8) echo "key F3" ;; 9) echo "key A" ;; 10) echo "key Up" ;; 11) echo "key Left" ;; 12) echo "key Right" ;;
            *) echo "key Down" ;;
        esac
        echo "wait $((RANDOM % 900))"
    done
    echo status
} > "$T/soak"
lance_avec_erreurs --headless --seed 3 --config-dir "$T/c6" < "$T/soak" > "$T/soak.out"
grep -q "^Niveau=" "$T/soak.out" || echoue "the soak ran to its end"

# End of input closes the program normally, with status 0: the game is saved.
printf 'key A\n' | lance --headless --seed 1 --config-dir "$T/c5" > /dev/null

# `store` prints (none) while nothing is stored under the game's name (the
# default game is stored when `other` asks), then the value the settings file
# holds (a restart writes the game).
for nom in "" other; do
    printf 'store\nrestart\nstore\n' | lance --headless --config-dir "$T/c7" $nom > "$T/store"
    valeur=$(sed -n "s/^Bouncelot3\\\\Sauvegarde${nom:+%20$nom}=//p" "$T/c7/Bouncelot3.ini")
    [ -n "$valeur" ] && [ "$(cat "$T/store")" = "(none)"$'\n'"$valeur" ] || echoue "store for '$nom': $(cat "$T/store")"
done

# A bad `activate` prints an error line and changes nothing (the window stays
# active, the level goes on); the script goes on. `activate off` is the
# control: the level pauses at its next tick.
mauvais=("" "of" "OFF" "1" "off now" "on off")
{
    echo "key A"
    for a in "${mauvais[@]}"; do printf 'activate %s\nwait 1000\nstatus\n' "$a"; done
    printf 'activate off\nwait 1000\nstatus\n'
} | lance_avec_erreurs --headless --seed 1 --config-dir "$T/c8" > "$T/activate"
[ "$(grep -c "Pause=0 MenuAffiche=0 NiveauCommence=1" "$T/activate")" = "${#mauvais[@]}" ] ||
    echoue "a bad activate acted: $(cat "$T/activate")"
tail -n 1 "$T/activate" | grep -q "Pause=1 MenuAffiche=1" || echoue "activate off did not pause: $(tail -n 1 "$T/activate")"
for a in "${mauvais[@]}"; do echo "error: activate needs on or off: activate $a"; done | diff - "$ERREURS" ||
    echoue "one error line per bad activate"
echo OK
