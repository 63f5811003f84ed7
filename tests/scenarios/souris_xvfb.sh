#!/usr/bin/env bash
# The real window under Xvfb with a window manager, worked with the mouse
# (xdotool): a drag by the face moves the window, the menu button opens the
# menu (its pixels, compared with headless play's picture of the open menu),
# and the close button ends the program with the saved game written.
set -euo pipefail
BIN="$(realpath "$1")"
PIXEL="$(dirname "$(realpath "$0")")/../support/pixel.py"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"

# Waits, with a generous limit, until the command succeeds.
attendre() {
    for _ in $(seq 300); do "$@" && return 0; sleep 0.05; done
    return 1
}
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

icewm > /dev/null 2>&1 & WM=$!
sleep 0.5
"$BIN" --config-dir "$T/cfg" > "$T/out" 2>&1 & GAME=$!
attendre sh -c 'xwininfo -name Bouncelot3 2>/dev/null | grep -q IsViewable' || fail "no window"

# A drag by the option panel: the window follows the pointer.
read -r X0 Y0 <<< "$(position)"
xdotool mousemove $((X0 + 60)) $((Y0 + 100)) mousedown 1
for pas in 1 2 3 4; do xdotool mousemove $((X0 + 60 + 10 * pas)) $((Y0 + 100 + 8 * pas)); sleep 0.05; done
xdotool mouseup 1
bouge() { read -r X Y <<< "$(position)"; [ "$X" -ne "$X0" ] || [ "$Y" -ne "$Y0" ]; }
attendre bouge || fail "the window did not move ($X0 $Y0 -> $(position))"

# The menu button unrolls the menu.
[ "$(pixel 180 160)" != "$menu" ] || fail "the menu is open before the click"
read -r X Y <<< "$(position)"
xdotool mousemove $((X + 402)) $((Y + 231)) click 1
ouvert() { [ "$(pixel 180 160)" = "$menu" ]; }
attendre ouvert || fail "the menu did not open: $(pixel 180 160), expected $menu"

# The close button ends the program the normal way.
xdotool mousemove $((X + 458)) $((Y + 231)) click 1
attendre sh -c "! kill -0 $GAME 2>/dev/null" || fail "the close button did not end the program"
wait "$GAME" || fail "exit status after the close button"
GAME=
grep -q "Sauvegarde=" "$T/cfg/Bouncelot3.ini" || fail "saved game written at close"
echo OK
