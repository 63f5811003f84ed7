#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line: help, version and every refused option or extra argument
# answer at once with their exit status, print where they should and touch no
# file (no display is there, so a game started by mistake would fail); `--`
# lets a saved game's name begin with a dash, and the option forms with '='
# work. With no display to open, the game says so in one line.
set -euo pipefail
BIN="$(realpath "$1")"
jeu="$BIN"
source "$(dirname "$0")/../support/scenario_programme.sh"
mkdir -m 700 "$T/run"
export HOME="$T/home" XDG_CONFIG_HOME="$T/config" XDG_RUNTIME_DIR="$T/run"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
usage='^Usage: bouncelot3 \[OPTION\]\.\.\. \[--\] \[NAME\]$'
essai='Try '"'"'bouncelot3 --help'"'"' for more information.'

# arguments | status | first line of standard output | standard error
while IFS='|' read -r args statut sortie erreur; do
    args="${args%"${args##*[! ]}"}"
    [ -n "$args" ] || continue
    eval "set -- $args"
    rc=0
    timeout 20 "$jeu" "$@" > "$T/out" 2> "$T/err" < /dev/null || rc=$?
    [ "$rc" = "$statut" ] || echoue "'$args': status $rc, expected $statut"
    if [ -n "$sortie" ]; then
        head -1 "$T/out" | grep -qE -- "$sortie" || echoue "'$args': output $(head -3 "$T/out")"
    else
        [ ! -s "$T/out" ] || echoue "'$args' printed on standard output"
    fi
    if [ -n "$erreur" ]; then
        [ "$(wc -l < "$T/err")" = 2 ] && [ "$(head -1 "$T/err")" = "bouncelot3: $erreur" ] &&
            [ "$(tail -1 "$T/err")" = "$essai" ] || echoue "'$args': error text $(cat "$T/err")"
    else
        [ ! -s "$T/err" ] || echoue "'$args' printed on standard error: $(cat "$T/err")"
    fi
    ls -A "$T/run" | grep -q . && echoue "'$args' wrote into the runtime folder"
    [ ! -e "$T/home" ] && [ ! -e "$T/config" ] && [ ! -e "$T/cfg" ] || echoue "'$args' wrote a file"
done << TABLE
--help                  |0|$usage|
-h                      |0|$usage|
'' --help NAME          |0|$usage|
--headless --help       |0|$usage|
--version               |0|^Bouncelot3 [0-9]+\.[0-9]+(\.[0-9]+)?$|
--frob                  |2||unknown option '--frob'
-x                      |2||unknown option '-x'
NAME --frob             |2||unknown option '--frob'
--headless --frob=1     |2||unknown option '--frob'
-platform offscreen     |2||unknown option '-platform'
--help=1                |2||option '--help' takes no value
--mail-probe=yes        |2||option '--mail-probe' takes no value
--mail-probe --help     |0|$usage|
--headless=yes          |2||option '--headless' takes no value
--seed                  |2||option '--seed' needs a whole number
--seed -5               |2||option '--seed' needs a whole number
--seed=12x              |2||option '--seed' needs a whole number
--seed=                 |2||option '--seed' needs a whole number
--config-dir            |2||option '--config-dir' needs a folder
--config-dir=           |2||option '--config-dir' needs a folder
--config-dir "\$T/cfg" --bad |2||unknown option '--bad'
a b                     |2||unexpected argument 'b'
a --seed 1 b --help     |2||unexpected argument 'b'
-- a -b                 |2||unexpected argument '-b'
'' ''                   |2||unexpected argument ''
TABLE

# No display to open: one line and status 1, where the toolkit would abort.
# The X display is one no server holds.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
while IFS='|' read -r envs ligne; do
    rc=0
    eval "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $envs timeout 20 \"\$jeu\"" \
        > "$T/out" 2> "$T/err" < /dev/null || rc=$?
    [ "$rc" = 1 ] || echoue "'$envs': status $rc, expected 1; $(head -3 "$T/err")"
    [ ! -s "$T/out" ] || echoue "'$envs' printed on standard output"
    [ "$(wc -l < "$T/err")" = 1 ] && [ "$(cat "$T/err")" = "bouncelot3: cannot open the display$ligne" ] ||
        echoue "'$envs': error text $(cat "$T/err")"
    ls -A "$T/run" | grep -q . && echoue "'$envs' left something in the runtime folder"
    [ ! -e "$T/home" ] && [ ! -e "$T/config" ] || echoue "'$envs' wrote a file"
done << TABLE
                               |: neither DISPLAY nor WAYLAND_DISPLAY is set
DISPLAY=:$n                    | ':$n'
DISPLAY=:$n QT_QPA_PLATFORM=xcb | ':$n'
QT_QPA_PLATFORM=xcb            |: DISPLAY is not set
WAYLAND_DISPLAY=ailleurs       |: DISPLAY is not set and the Wayland display 'ailleurs' cannot be used
TABLE
# Help and version end with the line they print: nothing else is written.
[ "$("$jeu" --version | wc -l)" = 1 ] || echoue "--version prints one line"
"$jeu" --help | grep -q -- '--config-dir DIR' || echoue "--help names --config-dir"
"$jeu" --help | grep -q -- '--headless' || echoue "--help names --headless"
"$jeu" --help | grep -q '^Keys' || echoue "--help lists the keys"
[ "$("$jeu" --help | sed -n '/^Exit status:/,$p' | grep -cE '^  [023] ')" = 3 ] || echoue "--help gives the exit statuses"

# Games that start: each name keeps its saved game under its own value name.
joue() { echo quit | lance --headless "$@" > /dev/null; }
joue --config-dir "$T/cfg" -- -x
joue --config-dir="$T/cfg" -- --help
joue --config-dir "$T/cfg" -
joue --config-dir "$T/cfg" premier
joue --config-dir "$T/cfg" --seed=3 --mail-probe
cles=$(sed -n 's/^Bouncelot3\\\(Sauvegarde[^=]*\)=.*/\1/p' "$T/cfg/Bouncelot3.ini" | sort | tr '\n' ' ')
[ "$cles" = "Sauvegarde Sauvegarde%20- Sauvegarde%20--help Sauvegarde%20-x Sauvegarde%20premier " ] ||
    echoue "saved-game value names: $cles"

# The two forms of an option with a value are the same option.
a=$(printf 'wait 2000\ndump\n' | lance --headless --seed 42 --config-dir "$T/a")
b=$(printf 'wait 2000\ndump\n' | lance --headless --seed=42 --config-dir="$T/b")
[ "$a" = "$b" ] || echoue "--seed=42 and --seed 42 differ"
echo OK
