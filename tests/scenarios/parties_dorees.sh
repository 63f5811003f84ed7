#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Golden games: scripted headless games whose whole output is kept. Each game
# NAME is a script tests/dorees/NAME.script, played with the seed its header
# names and an empty settings folder, and its expected output
# tests/dorees/NAME.attendu: status lines along the way, then the final status
# line and debug trace. Any change to a game's course (a rule, a score, a
# speed, a random draw, a restore) fails it; the failure names the game and the
# first line that differs, expected and got.
#
# The scripts are inputs, recorded once from a simple player: keep them as
# they are. When a change of the game's course is meant, write the
# expectations again, then read the difference before committing it:
#
#   BL_DOREES_ECRIRE=1 ctest --test-dir build -R parties_dorees
#   git diff tests/dorees
#
# (or BL_DOREES_ECRIRE=1 bash tests/support/scenario.sh
# tests/scenarios/parties_dorees.sh build/bouncelot3). The output is the same
# in every build type and with or without the sanitizers; a build where it is
# not has a fault (uninitialised memory, floating point in a rule).
set -euo pipefail
BIN="$1"
HERE="$(dirname "$0")"
DOREES=$(realpath "$HERE/../dorees")
source "$HERE/../support/scenario_programme.sh"
export XDG_RUNTIME_DIR="$T"

# Prints where GOT first differs from EXPECTED: the line number, both lines and
# the first word (space-separated field) that differs.
premiere_difference() {
    awk -v ATTENDU="$1" '
        function montrer(n, a, b) {
            printf "line %d:\n  expected: %s\n  got:      %s\n", n, a, b
            vu = 1
        }
        {
            if ((getline a < ATTENDU) <= 0) { montrer(NR, "(end of output)", $0); exit }
            if (a == $0) next
            montrer(NR, a, $0)
            na = split(a, ma, " ")
            nb = split($0, mb, " ")
            for (i = 1; i <= na || i <= nb; i++)
                if (ma[i] != mb[i]) {
                    printf "  first difference, word %d: expected \"%s\", got \"%s\"\n", i, ma[i], mb[i]
                    break
                }
            exit
        }
        END {
            if (!vu && (getline a < ATTENDU) > 0) montrer(NR + 1, a, "(end of output)")
        }' "$2"
}

echecs=()
for script in "$DOREES"/*.script; do
    partie=$(basename "$script" .script)
    attendu="$DOREES/$partie.attendu"
    graine=$(grep -m1 -o -- '--seed [0-9]*' "$script" | cut -d' ' -f2) ||
        echoue "$partie: its header names no --seed"
    sortie="$T/$partie.sortie"
    if ! lance --headless --seed "$graine" --config-dir "$T/$partie" < "$script" > "$sortie"; then
        echecs+=("$partie")
        echo "FAIL: golden game $partie: the run failed (above)" >&2
        continue
    fi
    if [ "${BL_DOREES_ECRIRE:-}" = 1 ]; then
        cp "$sortie" "$attendu"
        echo "wrote $attendu"
    elif [ ! -f "$attendu" ]; then
        echecs+=("$partie")
        echo "FAIL: golden game $partie: no $attendu (BL_DOREES_ECRIRE=1 writes it)" >&2
    elif ! cmp -s "$attendu" "$sortie"; then
        echecs+=("$partie")
        {
            echo "FAIL: golden game $partie ($script) differs from $attendu at"
            premiere_difference "$attendu" "$sortie"
        } >&2
    fi
done
[ "${#echecs[@]}" = 0 ] || echoue "golden games that failed: ${echecs[*]}"
echo "golden games: all as expected"
