#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with a window manager that has a tray: the splash
# shows first and is gone when the window comes; the window is mapped with its
# size and shape, a second copy exits at once without a word, Esc hides the
# game in the notification area and a click on its icon brings it back, F2
# asks in a real dialog whether to give up the game (Esc keeps it, Enter
# starts a new one), and a closing signal ends the game normally, writing the
# saved game.
set -euo pipefail
# A command that stops the test says which it was.
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
# Under the sanitizers the leak checker reports its suppressions at exit:
# only a real report counts as printing.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# The root window's children coming and going, as the X server tells a
# watcher: its log read from line $1 on, one event a line ("create ID WxH
# OVERRIDE", "map ID", "unmap ID", "destroy ID", "reparent ID").
evenements() {
    tail -n +"$1" "$T/xev" | awk '
        /^[A-Za-z]+ event, / { type = $1; n = 0; next }
        NF == 0 { next }
        { n++ }
        type == "CreateNotify" && n == 1 { id = $4; l = $7; h = $9; sub(",", "", id); sub(",", "", l) }
        type == "CreateNotify" && n == 2 { print "create", id, l "x" h, $4 }
        type == "MapNotify" && n == 1 { sub(",", "", $4); print "map", $4 }
        type == "UnmapNotify" && n == 1 { sub(",", "", $4); print "unmap", $4 }
        type == "DestroyNotify" && n == 1 { print "destroy", $4 }
        type == "ReparentNotify" && n == 1 { sub(",", "", $4); print "reparent", $4 }'
}
debut_journal() { echo $(($(wc -l < "$T/xev") + 1)); }
visible() { xwininfo -name Bouncelot3 2> /dev/null | grep -q "Map State: IsViewable"; }
cache() { xwininfo -name Bouncelot3 2> /dev/null | grep -q "Map State: IsUnMapped"; }
fenetre_id() { xwininfo -name Bouncelot3 | awk '/Window id:/ { print $4 }'; }

reparente() { evenements "$LIGNE" | grep -q "^reparent $WIN\$"; }
# Waits for the game's window, with a generous limit, and checks from the X
# server's events since line $3 of the log that the 224 x 154 splash came on
# screen and was gone before the window manager took the window to show it.
# The splash drawn through the X server is an unmanaged (override-redirect)
# window, mapped by itself; the toolkit's is managed, shown once the window
# manager takes it: $2 says which is expected.
splash_puis_fenetre() {
    attendre visible || fail "window not mapped ($1)"
    WIN=$(fenetre_id) LIGNE=$3
    attendre reparente || fail "the window manager never took the window ($1)"
    evenements "$3" | awk -v win="$WIN" -v etat="$2" '
        $1 == "create" && $3 == "224x154" && splash == "" { splash = $2; override = $4 }
        ($1 == "map" || $1 == "reparent") && $2 == splash { montre = 1 }
        ($1 == "unmap" || $1 == "destroy") && $2 == splash && montre { parti = 1 }
        $1 == "reparent" && $2 == win {
            if (!montre) print "no splash before the window"
            else if (override != etat) print "splash override-redirect " override ", expected " etat
            else if (!parti) print "splash still on screen when the window came"
            else exit 0
            exit 1
        }' > "$T/splash" || fail "$(cat "$T/splash") ($1)"
}

# The new-game dialog of the game in English, shown: its window id.
dialogue() { xdotool search --onlyvisible --name '^New game' 2> /dev/null | awk 'NR == 1'; }
pas_de_dialogue() { ! dialogue > /dev/null; }
# The saved game in folder $1 as the game holds it (read from a copy).
statut() {
    rm -rf "$T/lu" && cp -r "$1" "$T/lu"
    printf 'status\n' | QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$T/lu" 2> /dev/null
}

# The X server's events on the root window, logged from now on (listening
# once a property change shows).
stdbuf -oL xev -root -event substructure -event property > "$T/xev" 2>&1 & XEV=$!
ecoute() { xprop -root -f _BL_ESSAI 8s -set _BL_ESSAI 1 && grep -q _BL_ESSAI "$T/xev"; }
attendre ecoute || { kill -0 "$XEV" || echo "(xev ended)"; tail -5 "$T/xev"; fail "the X event watcher never listened"; }
demarrer_icewm

# A saved game in English: level 1 (held as 3) with 615 points and one smiley
# left, the level not yet started.
printf 'setstore %s\n' "$(bash "$SUPPORT/partie_presque_perdue.sh" 123 0 "" 2)" |
    QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$T/cfg" > /dev/null 2>&1
avant=$(statut "$T/cfg")
grep -q "^Niveau=3 Score=615 NbSmilies=1 " <<< "$avant" || fail "saved game not set up: $avant"

ligne=$(debut_journal)
"$BIN" --config-dir "$T/cfg" > "$T/out1" 2>&1 & GAME=$!
splash_puis_fenetre "through the X server" YES "$ligne"
info=$(xwininfo -id "$WIN")
echo "$info" | grep -q "Width: 496" || fail "width 496"
echo "$info" | grep -q "Height: 458" || fail "height 458"
# A shaped window: its bounding shape is not its rectangle.
extents=$(xwininfo -shape -id "$WIN" | sed -n 's/.*Window shape extents: *//p')
[ -n "$extents" ] && [ "$extents" != "496x458+0+0" ] || fail "no window shape ($extents)"
# Task bars find the desktop entry by the window's class, and show its icons
# (set once the window is up).
classe=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../data/io.github.bouncelot3.Bouncelot3.desktop")
[ "$(xprop -id "$WIN" WM_CLASS)" = "WM_CLASS(STRING) = \"bouncelot3\", \"$classe\"" ] ||
    fail "window class $(xprop -id "$WIN" WM_CLASS), desktop entry $classe"
icones() {
    local vues
    vues=$(xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    for t in 16 32 48; do grep -q "Icon ($t x $t)" <<< "$vues" || return 1; done
}
attendre icones || fail "no 16, 32 and 48 pixel icons: $(xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)')"

# A second copy ends with status 0 and no output, right after finding the
# first one: before the splash or the toolkit starts (its start-up milestones
# stop at the first), and without waiting for the first copy.
timeout 60 "$BIN" --config-dir "$T/cfg" > "$T/out2" 2>&1 || fail "second copy exit status"
[ ! -s "$T/out2" ] || { cat "$T/out2"; fail "second copy printed something"; }
BOUNCELOT3_MESURES=1 timeout 60 "$BIN" --config-dir "$T/cfg" > "$T/out2" 2>&1 || fail "second copy exit status"
[ "$(cut -d ' ' -f 1 "$T/out2")" = main ] || { cat "$T/out2"; fail "the second copy went on past its start"; }
kill -0 "$GAME" || fail "the first copy is still running"

# Esc (the panic key) hides the window and puts the game's icon in the
# notification area; a click on the icon shows the window again and takes
# the icon away.
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
pas_d_icone || fail "a tray icon before Esc"
xdotool key Escape
attendre cache || fail "Esc did not hide the window"
attendre icone_tray > /dev/null || fail "no icon in the notification area after Esc"
icone=$(icone_tray)
read -r l h < <(xwininfo -id "$icone" | awk '/Width:/ { l = $2 } /Height:/ { print l, $2 }')
xdotool mousemove --window "$icone" $((l / 2)) $((h / 2)) click 1
attendre visible || fail "a click on the tray icon did not bring the window back"
attendre pas_d_icone || fail "the tray icon stayed with the window back"

# F2 opens the real dialog, modal over the game's window; Esc answers it
# Cancel and the game goes on as it was (read at the close below).
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key F2
attendre dialogue > /dev/null || fail "F2 opened no dialog"
d=$(dialogue)
xprop -id "$d" WM_TRANSIENT_FOR | grep -q "# $WIN\$" || fail "the dialog is not over the game's window"
xprop -id "$d" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the dialog is not modal"
xdotool windowactivate --sync "$d" > /dev/null 2>&1 || xdotool windowfocus --sync "$d"
xdotool key Escape
attendre pas_de_dialogue || fail "Esc did not close the dialog"

# SIGTERM closes the program the normal way: the saved game is written.
arreter_jeu "$T/cfg" TERM "$T/out1"
# A normal start and close print nothing.
[ ! -s "$T/out1" ] || { cat "$T/out1"; fail "the game printed something"; }
apres=$(statut "$T/cfg")
[ "${apres%% Chrono=*}" = "${avant%% Chrono=*}" ] || fail "the game changed: $avant -> $apres"

# Again, and Enter answers the dialog OK: a new game starts at level 1, with
# no points and the level's five smilies.
"$BIN" --config-dir "$T/cfg" > "$T/out1" 2>&1 & GAME=$!
attendre visible || fail "window not mapped (again)"
WIN=$(fenetre_id)
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
xdotool key F2
attendre dialogue > /dev/null || fail "F2 opened no dialog (again)"
d=$(dialogue)
xdotool windowactivate --sync "$d" > /dev/null 2>&1 || xdotool windowfocus --sync "$d"
xdotool key Return
attendre pas_de_dialogue || fail "Enter did not close the dialog"
arreter_jeu "$T/cfg" TERM "$T/out1"
apres=$(statut "$T/cfg")
grep -q "^Niveau=3 Score=0 NbSmilies=5 " <<< "$apres" || fail "no new game: $apres"

# So do SIGINT (a terminal's Ctrl+C) and SIGHUP (a terminal closing). The first
# run claims a Wayland session that has no compositor (as under ssh or su): the
# game takes the X server quietly, splash included.
for sig in INT HUP; do
    session=x11; [ $sig = INT ] && session=wayland
    # The second one has no runtime folder from the session: it makes its own, quietly.
    sans=(); [ $sig = HUP ] && sans=(-u XDG_RUNTIME_DIR TMPDIR="$T/tmp") && mkdir -p "$T/tmp"
    ligne=$(debut_journal)
    env "${sans[@]}" XDG_SESSION_TYPE=$session "$BIN" --config-dir "$T/cfg-$sig" > "$T/out-$sig" 2>&1 & GAME=$!
    splash_puis_fenetre "$session session" YES "$ligne"
    arreter_jeu "$T/cfg-$sig" "$sig" "$T/out-$sig"
    [ ! -s "$T/out-$sig" ] || { cat "$T/out-$sig"; fail "the game printed something (SIG$sig)"; }
done
[ "$(stat -c %a "$T/tmp/runtime-$(id -un)")" = 700 ] || fail "no private runtime folder made"
echo OK
