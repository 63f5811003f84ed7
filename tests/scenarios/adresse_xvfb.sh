#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no program to open addresses (no xdg-open, no browser on the PATH),
# F4 opens a message box over the game's window that gives the address, and
# Enter closes it, the game going on.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

fenetres() { xdotool search --onlyvisible --name '^Bouncelot3$' 2> /dev/null || true; }
une_fenetre() { [ "$(fenetres | wc -l)" = 1 ]; }
deux_fenetres() { [ "$(fenetres | wc -l)" = 2 ]; }

demarrer_icewm
# The game alone finds nothing to open addresses with: its PATH is empty.
env PATH=/nonexistent BROWSER= "$BIN" --config-dir "$T/cfg" > "$T/out" 2>&1 & GAME=$!
attendre une_fenetre || fail "window not mapped"
WIN=$(fenetres)
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key F4
attendre deux_fenetres || fail "F4 with no browser showed no message"
boite=$(fenetres | grep -vx "$WIN")
[ -n "$boite" ] || fail "no message window"
xprop -id "$boite" WM_TRANSIENT_FOR | grep -q "# $(printf "0x%x" "$WIN")$" || fail "the message is not over the game's window"
[ -z "${BL_CAPTURE:-}" ] || xwd -silent -id "$boite" > "$BL_CAPTURE"
xdotool windowactivate --sync "$boite" > /dev/null 2>&1 || xdotool windowfocus --sync "$boite"
xdotool key Return
attendre une_fenetre || fail "Enter did not close the message"
arreter_jeu "$T/cfg" TERM "$T/out"
echo OK
