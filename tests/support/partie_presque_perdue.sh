#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints a plain saved game, for `setstore`, that the next landing loses:
# columns 4 and 5 stand full of halves of alternating colours up to row 2,
# one smiley is left, and the pair waits at the entry. Level 1 is not yet
# started (its banner shows). Arguments: the points, the record's points,
# the record's name (up to 25 characters), the language (1..7).
points=${1:-123} record=${2:-0} nom=${3:-} langue=${4:-2}
grille=""
for x in $(seq 0 9); do
    for y in $(seq 0 20); do
        if [ "$x" = 0 ] || [ "$x" = 9 ] || [ "$y" = 20 ] || { [ "$y" = 19 ] && { [ "$x" = 4 ] || [ "$x" = 5 ]; }; }; then
            c=0979
        elif { [ "$x" = 4 ] || [ "$x" = 5 ]; } && [ "$y" -ge 2 ]; then
            if [ $(( (x + y) % 2 )) = 0 ]; then c=0111; else c=0121; fi
        elif [ "$x" = 1 ] && [ "$y" = 18 ]; then
            c=-111
        else
            c=0978
        fi
        grille+=$c
    done
done
printf '%s001001%06d000060204000112012401120124%s%s0%s15000000000090%-25s%06d001000100FINI!!!\n' \
    "$grille" "$points" 1 "$langue" "$(printf '1%.0s' $(seq 15))" "$nom" "$record"
