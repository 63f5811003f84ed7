#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window at a fixed size of 2 under Xvfb: 992 x 916, centred on the
# screen's free area like the window at 1, and its shape (as the X server
# holds it) the shape at 1 with each pixel a 2 x 2 square. The size is set the
# way a player's settings file holds it, through the headless `setting`
# command, before the game starts. The settings and the help over the game
# at 2 leave both windows drawn. With BL_CAPTURES set to a folder, the screen
# with each is left there as taille-2x-F6.png and taille-2x-F1.png.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
source "$(dirname "$(realpath "$0")")/../support/xvfb.sh" "$@"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# Window $1's bounding shape, one line a row: the runs of the row as "x0-x1 ...".
cat > "$T/forme.py" << 'PY'
import sys

sys.path.insert(0, sys.argv[2])
import forme_x  # noqa: E402

lignes = {}
for rx, ry, largeur, hauteur in forme_x.rectangles(int(sys.argv[1], 0)) or []:
    for y in range(ry, ry + hauteur):
        lignes[y] = lignes.get(y, 0) | ((1 << largeur) - 1) << rx
for y in range(max(lignes) + 1 if lignes else 0):
    m, runs, x = lignes.get(y, 0), [], 0
    while m >> x:
        if m >> x & 1:
            x0 = x
            while m >> x & 1:
                x += 1
            runs.append("%d-%d" % (x0, x - 1))
        else:
            x += 1
    print(" ".join(runs))
PY
# The shape at 1, each pixel a 2 x 2 square.
double_forme() {
    awk '{ s = ""; for (i = 1; i <= NF; i++) { split($i, r, "-"); s = s (i > 1 ? " " : "") (2 * r[1]) "-" (2 * r[2] + 1) }
           print s; print s }' "$1"
}

# "X Y W H" of the window.
geometrie() {
    xwininfo -id "$WIN" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                               /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
de_taille() { [ "$(geometrie | cut -d' ' -f3-)" = "$1" ]; }
demarrer() {
    "$BIN" --config-dir "$1" > "$T/out" 2>&1 & GAME=$!
    attendre fenetre_jeu > /dev/null || fail "window not mapped ($2)"
    WIN=$(fenetre_jeu)
}

# The size is a player's setting, kept in the settings file.
echo "setting scale 2" | QT_QPA_PLATFORM=offscreen "$BIN" --headless --config-dir "$T/cfg2" \
    > /dev/null 2> "$T/reglage" || true
if grep -q "unknown command" "$T/reglage"; then
    echo "SKIP: the headless driver has no setting command to store the window's size"
    exit 77
fi
[ ! -s "$T/reglage" ] || { cat "$T/reglage"; fail "setting scale 2 refused"; }

demarrer_icewm
demarrer "$T/cfg1" "at 1"
attendre de_taille "496 458" || fail "the window at 1 is $(geometrie)"
read -r x1 y1 _ < <(geometrie)
python3 "$T/forme.py" "$WIN" "$(dirname "$(realpath "$0")")/../support" > "$T/forme1"
[ -s "$T/forme1" ] || fail "no shape at 1"
arreter_jeu "$T/cfg1" TERM "$T/out"

demarrer "$T/cfg2" "at 2"
attendre de_taille "992 916" || fail "the window at 2 is $(geometrie)"
read -r x2 y2 _ < <(geometrie)
[ $((x2 + 496)) = $((x1 + 248)) ] && [ $((y2 + 458)) = $((y1 + 229)) ] ||
    fail "not centred: at 1 ($x1, $y1) 496 x 458, at 2 ($x2, $y2) 992 x 916"
python3 "$T/forme.py" "$WIN" "$(dirname "$(realpath "$0")")/../support" > "$T/forme2"
double_forme "$T/forme1" | diff -q - "$T/forme2" > /dev/null ||
    fail "the shape at 2 is not the shape at 1 scaled: $(double_forme "$T/forme1" | diff - "$T/forme2" | head -5)"

# A window over the game at 2 (the settings with F6, the help with F1): on the
# screen both are drawn, the game's shape where the window does not cover it
# and the window itself. Prints the share of pure black in each, per cent.
cat > "$T/noir.py" << 'PY'
import sys

fichier, forme, gx, gy, fx, fy, fw, fh, cx, cy, cw, ch = sys.argv[1:2] + sys.argv[2:3] + [int(a) for a in sys.argv[3:]]
from pixel import lire
image = lire(fichier)

def noir(x, y):
    return image.pixel(x, y)[:3] == (0, 0, 0)

def part(points):
    points = list(points)
    return 100 * sum(noir(x, y) for x, y in points) // max(1, len(points))

def dans_jeu():
    for y, ligne in enumerate(open(forme)):
        for run in ligne.split():
            x0, x1 = (int(v) for v in run.split("-"))
            for x in range(x0, x1 + 1):
                X, Y = gx + x, gy + y
                if not (fx <= X < fx + fw and fy <= Y < fy + fh):
                    yield X, Y

print(part(dans_jeu()), part((x, y) for y in range(cy, cy + ch) for x in range(cx, cx + cw)))
PY
# "X Y W H" of window $1 on the screen, with its frame when $2 is "cadre".
place() {
    local id=$1
    if [ "${2:-}" = cadre ]; then
        id=$(xwininfo -root -children | awk -v c="$(xwininfo -id "$1" -tree | awk '/Parent window id:/ { print $4 }')" '$1 == c { print $1 }')
        [ -n "$id" ] || { xwininfo -id "$1" -frame | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'; return; }
    fi
    xwininfo -id "$id" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                              /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
noirs_sous() {
    capturer_ecran "$T/ecran.pnm"
    PYTHONPATH="$SUPPORT" python3 "$T/noir.py" "$T/ecran.pnm" "$T/forme2" "$x2" "$y2" $(place "$1" cadre) $(place "$1")
}
dessines() { read -r jeu fenetre < <(noirs_sous "$1") && [ "$jeu" -le 5 ] && [ "$fenetre" -le 5 ]; }
dessus() {
    local d
    xdotool key "$1"
    attendre titre_present "$2" || fail "$1 opened no window titled '$2' at 2"
    d=$(fenetre_titree "$2")
    attendre dessines "$d" || fail "$1 at 2: not drawn (black: $(noirs_sous "$d" | awk '{ print "game " $1 "%, window " $2 "%" }'))"
    [ -z "${BL_CAPTURES:-}" ] || pnmtopng < "$T/ecran.pnm" > "$BL_CAPTURES/taille-2x-$1.png"
    xdotool key Escape
    attendre titre_absent "$2" || fail "Esc did not close '$2' at 2"
}
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
dessus F6 "^Bouncelot3 .* Settings\$"
xdotool windowactivate --sync "$WIN" > /dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
dessus F1 "^Bouncelot3 .* Help\$"
arreter_jeu "$T/cfg2" TERM "$T/out"
echo OK
