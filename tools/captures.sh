#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the screenshots of the software-centre page and the README with the
# game's own headless `shot`: a level in play, and the menu.
# usage: tools/captures.sh BOUNCELOT3 FOLDER
set -euo pipefail
jeu="$1"
dossier="$2"
mkdir -p "$dossier"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
# Eight pairs of a seeded game placed here and there, the next one falling.
{
    echo "key Right"
    echo "wait 1500"
    for i in $(seq 8); do
        case $((i % 5)) in
            0) printf 'key Left\nkey Left\nkey Left\n' ;;
            1) printf 'key Right\nkey Right\nkey Right\n' ;;
            2) echo "key Up" ;;
            3) echo "key Left" ;;
            4) echo "key Right" ;;
        esac
        printf 'key Down\nwait 2500\n'
    done
    echo "wait 700"
    echo "shot $dossier/jeu.png"
} | QT_QPA_PLATFORM=offscreen "$jeu" --headless --seed 7 --config-dir "$T/jeu" > /dev/null
# The menu over a new game, once it has opened.
printf 'key Enter\nwait 3000\nshot %s/menu.png\n' "$dossier" |
    QT_QPA_PLATFORM=offscreen "$jeu" --headless --seed 7 --config-dir "$T/menu" > /dev/null
