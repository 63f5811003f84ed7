#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under Xvfb with a window manager, worked with the mouse
# (xdotool): a drag by the face moves the window, the menu button opens the
# menu (its pixels, compared with headless play's picture of the open menu),
# and the close button ends the program with the saved game written.
set -euo pipefail
BIN="$(realpath "$1")"
PIXEL="$(dirname "$(realpath "$0")")/../support/pixel.py"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"

position() { xwininfo -name Bouncelot3 | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'; }
# The colour of the window's pixel (x, y), as the window shows it.
pixel() {
    xwd -silent -id "$(xwininfo -name Bouncelot3 | awk '/Window id:/ { print $4 }')" > "$T/fenetre.xwd" &&
        python3 "$PIXEL" "$T/fenetre.xwd" "$1" "$2"
}

# What the open menu looks like at one point, from headless play.
printf 'key Enter\nwait 1000\nshot %s/menu.png\n' "$T" |
    env QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$T/h" 2>/dev/null
menu=$(python3 "$PIXEL" "$T/menu.png" 180 160)

demarrer_icewm
"$BIN" --config-dir "$T/cfg" > "$T/out" 2>&1 & GAME=$!
attendre sh -c 'xwininfo -name Bouncelot3 2>/dev/null | grep -q IsViewable' || fail "no window"

# A drag by the option panel: the window follows the pointer. The window
# manager takes the move over once the game asks it to: the pointer goes on
# moving, a step at a time, until the window follows.
read -r X0 Y0 <<< "$(position)"
xdotool mousemove $((X0 + 60)) $((Y0 + 100)) mousedown 1
pas=0
bouge() {
    pas=$((pas + 1))
    xdotool mousemove $((X0 + 60 + pas % 40)) $((Y0 + 100 + pas % 40))
    read -r X Y <<< "$(position)"
    [ "$X" -ne "$X0" ] || [ "$Y" -ne "$Y0" ]
}
attendre bouge || fail "the window did not move ($X0 $Y0 -> $(position))"
xdotool mouseup 1

# The menu button unrolls the menu.
[ "$(pixel 180 160)" != "$menu" ] || fail "the menu is open before the click"
read -r X Y <<< "$(position)"
xdotool mousemove $((X + 402)) $((Y + 231)) click 1
ouvert() { [ "$(pixel 180 160)" = "$menu" ]; }
attendre ouvert || fail "the menu did not open: $(pixel 180 160), expected $menu"

# The close button ends the program the normal way.
xdotool mousemove $((X + 458)) $((Y + 231)) click 1
fin_jeu "$T/cfg" "$T/out" "the close button"
echo OK
