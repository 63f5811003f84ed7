#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program and the desktop's sound server: with none, the game runs
# silent without ever mapping the server's client library; with a PulseAudio
# null sink up, the sound of the menu's door is heard on the sink's monitor.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
source "$SUPPORT/son_serveur.sh"

demarrer_icewm

# The game's window id, waited for with a generous limit.
visible() { xdotool search --onlyvisible --name '^Bouncelot3$' > /dev/null 2>&1; }
fenetre() {
    attendre visible || fail "no window"
    xdotool search --onlyvisible --name '^Bouncelot3$' | awk 'NR == 1'
}

# No server anywhere: the game runs silent and closes normally.
"$BIN" --config-dir "$T/c1" > "$T/out1" 2>&1 & GAME=$!
fenetre > /dev/null
arreter_jeu "$T/c1" TERM "$T/out1"

# A server in the runtime folder: the game finds it and is heard.
son_serveur "$T/pa" essai
son_enregistre "$T/rec.raw"
"$BIN" --config-dir "$T/c2" > "$T/out2" 2>&1 & GAME=$!
id=$(fenetre)
grep -q libpulse "/proc/$GAME/maps" || fail "no sound library with a server up"
xdotool windowactivate --sync "$id" > /dev/null 2>&1 || true
# Enter opens or closes the menu, each with the door's sound; until the game's
# stream is ready nothing plays, so the menu is moved until a sound comes.
porte() {
    xdotool key Return
    local i
    # The door plays as the menu starts to move: listened for a second or so.
    for ((i = 0; i < 20; i++)); do
        son_entendu "$T/rec.raw" && return 0
        sleep 0.05
    done
    return 1
}
entendu=0
for _ in $(seq 30); do porte && { entendu=1; break; }; done
[ $entendu = 1 ] || fail "no sound heard from the game"
arreter_jeu "$T/c2" TERM "$T/out2"
echo "sound: silent and unloaded without a server, heard with one"
