#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit's own texts in the game's language, in the real window under
# Xvfb: started on a German system, F2 opens the new-game dialog, titled in
# German, with the toolkit's German Cancel button; the Italian flag switches
# the game and the toolkit while it runs. Were the toolkit's translations not
# loaded or not switched, the two Cancel buttons would read alike. With
# BL_CAPTURES set to a folder, the screen with each dialog is left there as
# traductions-de.png and traductions-it.png.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"

# Opens the new-game dialog and waits for it under the title $1; leaves the
# screen as the player sees it in $T/$2.png and the dialog's Cancel button
# (its last, right-aligned) in $T/$2-annuler.pnm, then closes it with Esc.
dialogue() {
    xdotool key F2
    attendre titre_present "^$1" || fail "no dialog titled '$1'"
    local d l h
    d=$(fenetre_titree "^$1")
    read -r l h < <(xwininfo -id "$d" | awk '/Width:/ { l = $NF } /Height:/ { print l, $NF }')
    # Drawn once shown: read until two reads agree.
    capturer_fenetre "$d" "$T/$2-dialogue.pnm"
    pamcut -left $((l - 100)) -top $((h - 38)) -width 90 -height 30 "$T/$2-dialogue.pnm" > "$T/$2-annuler.pnm"
    capturer_ecran "$T/ecran.pnm"
    pnmtopng < "$T/ecran.pnm" > "$T/$2.png"
    if [ -n "${BL_CAPTURES:-}" ]; then cp "$T/$2.png" "$BL_CAPTURES/traductions-$2.png"; fi
    xdotool key Escape
    attendre titre_absent "^$1" || fail "Esc did not close the dialog '$1'"
}

demarrer_icewm
# A German system; the character set stays the one the scripts run in.
env -u LC_ALL LC_CTYPE=C.UTF-8 LC_MESSAGES=de_DE.UTF-8 "$BIN" --config-dir "$T/cfg" > "$T/out" 2>&1 & GAME=$!
attendre bash -c 'xwininfo -name Bouncelot3 2> /dev/null | grep -q IsViewable' || fail "window not mapped"
WIN=$(xwininfo -name Bouncelot3 | awk '/Window id:/ { print $4 }')
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"

# The level starts; F2 pauses it with the menu and asks.
xdotool key a
dialogue "Neues spiel" de
# Cancelled, the game waits with its menu open: the Italian flag, pressed
# until the game takes it (the menu may still be unrolling).
italien() {
    xdotool mousemove --window "$WIN" 310 135 click 1
    xdotool key F2
    attendre titre_present "^(Nuovo gioco|Neues spiel)" || return 1
    titre_present "^Nuovo gioco" && return 0
    xdotool key Escape
    attendre titre_absent "^Neues spiel"
    return 1
}
attendre italien || fail "the Italian flag did not switch the game"
xdotool key Escape
attendre titre_absent "^Nuovo gioco" || fail "Esc did not close the Italian dialog"
dialogue "Nuovo gioco" it

cmp -s "$T/de-annuler.pnm" "$T/it-annuler.pnm" && fail "the German and Italian Cancel buttons read alike"
kill -0 "$GAME" || fail "the game ended"
arreter_jeu "$T/cfg" TERM "$T/out"
echo OK
