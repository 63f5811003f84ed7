#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dragging the real window under Xvfb. Without a window manager the game moves
# the window itself: dragged past the screen's corners, 48 pixels of the
# face's solid band stay on the screen across and down. With one, which takes
# a drag over once the pointer has moved: a click with no motion in between (a
# touchpad's tap) on the face, or on the current language's flag in the menu,
# leaves the window where it was and the pointer free (the window manager is
# not left moving the window until the next click).
set -euo pipefail
BIN="$(realpath "$1")"
PIXEL="$(dirname "$(realpath "$0")")/../support/pixel.py"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"

# The window's top-left on the screen, as "X Y".
place() { xwininfo -id "$WIN" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { print x, $4 }'; }
a_la_place() { [ "$(place)" = "$1" ]; }
# The colour of the window's pixel (x, y), as the window shows it.
pixel() { xwd -silent -id "$WIN" > "$T/fenetre.xwd" && python3 "$PIXEL" "$T/fenetre.xwd" "$1" "$2"; }
demarrer() {
    "$BIN" --config-dir "$T/$1" > "$T/out" 2>&1 & GAME=$!
    attendre fenetre_jeu > /dev/null || fail "window not mapped ($1)"
    WIN=$(fenetre_jeu)
}
# A drag with the left button from the window's point ($1, $2), where the
# window is now, to the screen's point ($3, $4) in one motion; then the
# window must come to "$5".
glisser() {
    local x y
    read -r x y <<< "$(place)"
    xdotool mousemove $((x + $1)) $((y + $2)) mousedown 1 mousemove "$3" "$4"
    attendre a_la_place "$5" || fail "dragged from ($1, $2) to ($3, $4): the window is at $(place), not $5"
    xdotool mouseup 1
}

# The game's own move, without a window manager. The window starts centred.
demarrer sans_wm
attendre a_la_place "392 283" || fail "the window is not centred: $(place)"
glisser 10 50 1279 1023 "1230 937"  # into the bottom-right corner: the band's top-left stays
glisser 40 60 0 0 "-40 -60"         # back, followed exactly
glisser 485 240 0 0 "-446 -197"     # into the top-left corner: the band's bottom-right stays
arreter_jeu "$T/sans_wm" TERM "$T/out"

# The menu button's pixel, plain and lit under the pointer, and the open
# menu's, from headless play; and the current language, whose flag only drags.
bx=404 by=226
printf '%s\n' 'wait 100' "shot $T/plain.png" 'mouse move 404 226' "shot $T/lit.png" \
    'mouse move 100 100' 'key Enter' 'wait 1000' "shot $T/menu.png" 'status' |
    env QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$T/h" > "$T/status" 2> /dev/null
plain=$(python3 "$PIXEL" "$T/plain.png" $bx $by)
lit=$(python3 "$PIXEL" "$T/lit.png" $bx $by)
menu=$(python3 "$PIXEL" "$T/menu.png" 180 160)
[ "$plain" != "$lit" ] || fail "the menu button's pixel ($bx, $by) is the same plain and lit: $plain"
langue=$(grep -o ' Langue=[0-9]*' "$T/status" | cut -d= -f2)
[ -n "$langue" ] || fail "no language in the status: $(cat "$T/status")"

demarrer_icewm
demarrer avec_wm
read -r X0 Y0 <<< "$(place)"
allume() { [ "$(pixel $bx $by)" = "$lit" ]; }
eteint() { [ "$(pixel $bx $by)" = "$plain" ]; }
# A click with no motion at the window's point ($1, $2), named $3: the window
# stays, and the pointer still reaches the game (which lights the menu button
# under it, and draws it plain again once it leaves) without moving it.
clic_immobile() {
    xdotool mousemove $((X0 + $1)) $((Y0 + $2)) click 1
    xdotool mousemove $((X0 + bx)) $((Y0 + by))
    attendre allume || fail "after a click on $3 the pointer no longer reaches the game (window at $(place), was at $X0 $Y0)"
    a_la_place "$X0 $Y0" || fail "a click on $3 moved the window: $(place), was at $X0 $Y0"
    xdotool mousemove $((X0 + $1 + 5)) $((Y0 + $2))
    attendre eteint || fail "after a click on $3 the pointer no longer reaches the game (window at $(place), was at $X0 $Y0)"
    a_la_place "$X0 $Y0" || fail "after a click on $3 the window followed the pointer: $(place), was at $X0 $Y0"
}
clic_immobile 60 100 "the face"

xdotool mousemove $((X0 + 402)) $((Y0 + 231)) click 1
ouvert() { [ "$(pixel 180 160)" = "$menu" ]; }
attendre ouvert || fail "the menu did not open: $(pixel 180 160), expected $menu"
clic_immobile $((176 + 21 * (langue - 1) + 8)) 135 "the current language's flag"
arreter_jeu "$T/avec_wm" TERM "$T/out"
echo OK
