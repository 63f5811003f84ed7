#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help window in the real window under Xvfb: F1 opens it over the game,
# titled in the game's language (English, then German), and Esc closes it;
# resting the pointer on an option's icon shows its tip. With BL_CAPTURES set
# to a folder, the screen with each help window is left there as
# aide-en.png and aide-de.png.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"

# Opens the help and waits for it under the title $1; leaves the screen as
# the player sees it in $T/$2.png, then closes it with Esc.
aide() {
    xdotool key F1
    attendre titre_present "$1" || fail "no help window titled '$1'"
    local d
    d=$(fenetre_titree "$1")
    # Drawn once two reads agree; then the screen as the player sees it.
    capturer_fenetre "$d" "$T/$2-aide.pnm"
    capturer_ecran "$T/ecran.pnm"
    pnmtopng < "$T/ecran.pnm" > "$T/$2.png"
    if [ -n "${BL_CAPTURES:-}" ]; then
        cp "$T/$2.png" "$BL_CAPTURES/aide-$2.png"
        # And its last page, the options with their icons.
        xdotool key ctrl+Tab ctrl+Tab
        capturer_fenetre "$d" "$T/$2-options.pnm" "$T/$2-aide.pnm"
        pnmtopng < "$T/$2-options.pnm" > "$BL_CAPTURES/aide-$2-options.png"
    fi
    xdotool key Escape
    attendre titre_absent "$1" || fail "Esc did not close the help '$1'"
}

demarrer_icewm
for langue in en de; do
    if [ $langue = de ]; then systeme=de_DE.UTF-8 titre="Hilfe"; else systeme=C.UTF-8 titre="Help"; fi
    env -u LC_ALL LC_CTYPE=C.UTF-8 LC_MESSAGES=$systeme "$BIN" --config-dir "$T/$langue" > "$T/out" 2>&1 & GAME=$!
    attendre bash -c 'xwininfo -name Bouncelot3 2> /dev/null | grep -q IsViewable' || fail "window not mapped"
    WIN=$(xwininfo -name Bouncelot3 | awk '/Window id:/ { print $4 }')
    xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
    xdotool key a
    aide "^Bouncelot3 .* $titre\$" $langue
    # The tip of the first option, once the pointer rests on its icon.
    avant=$(xdotool search --onlyvisible --name "" 2> /dev/null | sort)
    xdotool mousemove --window "$WIN" 40 80
    bulle() {
        xdotool mousemove --window "$WIN" 41 81
        [ -n "$(comm -13 <(echo "$avant") <(xdotool search --onlyvisible --name "" 2> /dev/null | sort))" ]
    }
    attendre bulle || fail "no tip over an option's icon"
    kill -0 "$GAME" || fail "the game ended"
    arreter_jeu "$T/$langue" TERM "$T/out"
done
echo OK
