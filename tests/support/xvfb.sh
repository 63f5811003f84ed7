# SPDX-License-Identifier: GPL-3.0-or-later
# The shared start of the tests of the real program under Xvfb, sourced with
# the script's arguments. The script runs again inside a private X server
# (1280 x 1024, 24-bit) on a display the server finds free itself, so that
# tests starting at the same moment never meet on one (xvfb-run -a can hand
# them the same number), and only then gets its scratch home $T (a private
# runtime folder, its own settings), removed at the end with the processes in
# $GAME, $WM, $WESTON, $XEV, $PAREC and $PA stopped; `fail` ends it with a
# message. The locale is C.UTF-8 whatever the machine's: the game takes its
# language from it, so a test that wants another sets it on the game's command.
export LC_ALL=C.UTF-8
unset LANGUAGE
if [ "${IN_XVFB:-}" != 1 ]; then
    X=$(mktemp -d)
    trap 'kill "${XVFB:-}" 2> /dev/null || true; wait "${XVFB:-}" 2> /dev/null || true; rm -rf "$X"' EXIT
    trap 'exit 143' TERM INT HUP
    # The server writes its display number once it takes connections; it
    # does not reset itself when its last client goes (a test starts several).
    # The screen's memory is also kept in a file: what a player would see,
    # read without asking the server (see capturer_ecran).
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 -fbdir "$X" 3> "$X/affichage" 2> "$X/log" & XVFB=$!
    until [ -s "$X/affichage" ]; do
        kill -0 "$XVFB" 2> /dev/null || { cat "$X/log"; echo "FAIL: Xvfb did not start"; exit 1; }
        sleep 0.05
    done
    statut=0
    DISPLAY=":$(cat "$X/affichage")" ECRAN_XVFB="$X/Xvfb_screen0" IN_XVFB=1 bash "$0" "$@" || statut=$?
    exit $statut
fi
SUPPORT="$(dirname "$(realpath "${BASH_SOURCE[0]}")")"
T=$(mktemp -d)
export XDG_RUNTIME_DIR="$T/run" XDG_CONFIG_HOME="$T/config" HOME="$T"
mkdir -m 700 "$T/run"
unset QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }
cleanup() {
    kill "${GAME:-}" "${WM:-}" "${WESTON:-}" "${XEV:-}" "${PAREC:-}" "${PA:-}" 2> /dev/null || true
    rm -rf "$T"
}
trap cleanup EXIT

# Waits until the command succeeds, polling, with a generous limit (ATTENTE
# seconds, 30 by default): what it waits for decides, never the time it takes.
attendre() {
    local fin=$((SECONDS + ${ATTENTE:-30}))
    while [ $SECONDS -lt $fin ]; do
        "$@" && return 0
        sleep 0.05
    done
    "$@"
}

# Starts the window manager, icewm, whose task bar has a notification area,
# and waits until it is up: it names itself on the root window (the check
# window names itself too) and owns the notification area's selection. One
# that never comes up fails the test with its log.
icewm_pret() {
    kill -0 "$WM" 2> /dev/null || { cat "$T/icewm.log"; fail "the window manager ended at start-up"; }
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | sed -n 's/.*window id # //p')
    [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "# $id\$" &&
        python3 "$SUPPORT/xvfb_selection.py" _NET_SYSTEM_TRAY_S0 > /dev/null
}
demarrer_icewm() {
    icewm > "$T/icewm.log" 2>&1 & WM=$!
    attendre icewm_pret || { cat "$T/icewm.log"; fail "the window manager or its notification area never came up"; }
}

# The id of the first shown window whose title matches the pattern $1, or
# nothing; and whether there is one.
fenetre_titree() { xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1; }
titre_present() { [ -n "$(fenetre_titree "$1")" ]; }
titre_absent() { [ -z "$(fenetre_titree "$1")" ]; }
# The game's window, shown: its id; fails when there is none.
fenetre_jeu() { fenetre_titree '^Bouncelot3$' | grep .; }
# Window $1 as drawn, into the PNM file $2, once two reads in a row agree (and
# differ from the file $3, when given): whatever was moving has settled.
capturer_fenetre() {
    local avant=""
    for _ in $(seq 200); do
        xwd -silent -id "$1" | xwdtopnm 2> /dev/null > "$2"
        if [ -n "$avant" ] && cmp -s "$avant" "$2" && { [ -z "${3:-}" ] || ! cmp -s "$2" "$3"; }; then return; fi
        cp "$2" "$T/avant.pnm"
        avant="$T/avant.pnm"
        sleep 0.05
    done
}
# The whole screen as a player sees it, into the PNM file $1, read from the
# server's screen memory. A dump of the root window is not that: xwd puts
# it together window by window where windows have colormaps of their own (a
# dialog), and leaves some of them black.
capturer_ecran() {
    xwdtopnm "$ECRAN_XVFB" 2> /dev/null > "$1"
}
# The game's icon in the notification area, shown: icewm embeds tray icons in
# the "SystemTray" window of its task bar. Prints its window id.
icone_tray() {
    local zone icone
    # A window can go between the listing and its reading: that is a "not yet".
    zone=$(xwininfo -root -tree 2> /dev/null | awk '/"SystemTray"/ && !vu { print $1; vu = 1 }') || return 1
    [ -n "$zone" ] || return 1
    icone=$(xwininfo -id "$zone" -tree 2> /dev/null | awk '/\("bouncelot3" / && !vu { print $1; vu = 1 }') || return 1
    [ -n "$icone" ] && xwininfo -id "$icone" 2> /dev/null | grep -q "Map State: IsViewable" && echo "$icone"
}
pas_d_icone() { ! icone_tray > /dev/null; }

jeu_fini() { ! kill -0 "$GAME" 2> /dev/null; }
# Waits for the game in $GAME to end, asked to by $3, with a generous limit:
# it must end with status 0 (a crash at close fails) and leave a saved game
# in the settings folder $1. On failure the game's output $2, when given, is
# shown (without a Wayland protocol log).
fin_jeu() {
    local dossier=$1 sortie=$2 quoi=$3 statut=0
    attendre jeu_fini || fail "the game did not end after $quoi"
    wait "$GAME" || statut=$?
    GAME=
    if [ "$statut" != 0 ]; then
        [ -z "$sortie" ] || grep -v '^\[' "$sortie" | tail -40 || true
        fail "exit status $statut after $quoi"
    fi
    grep -q "Sauvegarde=" "$dossier/Bouncelot3.ini" 2> /dev/null ||
        { ls -la "$dossier" || true; fail "no saved game written at close ($quoi)"; }
}
# Stops the game with signal $2 (TERM by default) and checks its end as
# fin_jeu does, with its output $3.
arreter_jeu() {
    kill -s "${2:-TERM}" "$GAME"
    fin_jeu "$1" "${3:-}" "SIG${2:-TERM}"
}
