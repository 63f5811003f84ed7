#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under Xvfb at desktop scales 1.25, 1.5, 1.75 and 2: the
# window is the face's size scaled, and its picture and its shape agree. Read
# from the X server (the window's pixels and its bounding shape) and checked
# against the skin: no transparent colour and no blend of it shows inside the
# shape, the shape holds every screen pixel the outline covers whole and none
# it leaves out whole, the edge pixels show the outline's own colours, points
# round the well, the counters and the preview show the skin there, and at a
# whole factor every face pixel is a crisp square.
# ECHELLES_CAPTURES=DIR keeps each window's picture there as a PNG.
set -euo pipefail
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
BIN="$(realpath "$1")"
ICI="$(dirname "$(realpath "$0")")"
SKIN="$ICI/../../resources/skin.bmp"
PIXEL="$ICI/../support"
source "$ICI/../support/xvfb.sh" "$@"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# The checks on one grab: PIXEL_DIR SKIN FILE.xwd WINDOW_ID SCALE MODE. MODE
# "points" checks the size and the points round the well, the counters and
# the preview (quick: the first paint may not be there yet); "tout" checks
# every pixel too. Prints what is wrong and fails, or prints nothing.
cat > "$T/verifier.py" << 'PY'
import math
import sys

sys.path.insert(0, sys.argv[1])
import forme_x  # noqa: E402
import pixel  # noqa: E402

skin_chemin, grab_chemin, fenetre = sys.argv[2], sys.argv[3], int(sys.argv[4], 0)
s, mode = float(sys.argv[5]), sys.argv[6]
LF, HF = 496, 458
W, H = math.floor(LF * s + 0.5), math.floor(HF * s + 0.5)
ROUGE = (255, 0, 0)


def fail(message):
    print(message)
    sys.exit(1)


grab = pixel.lire(grab_chemin)
if (grab.largeur, grab.hauteur) != (W, H):
    fail("window %dx%d, expected %dx%d" % (grab.largeur, grab.hauteur, W, H))


# The window's bounding shape as the X server holds it, a row a bit mask.
rects = forme_x.rectangles(fenetre)
if rects is None:
    fail("cannot open the display")
forme = [0] * H
for rx, ry, largeur, hauteur in rects:
    x0, x1 = max(0, rx), min(W, rx + largeur)
    for y in range(max(0, ry), min(H, ry + hauteur)):
        forme[y] |= ((1 << max(0, x1 - x0)) - 1) << x0


def dans_forme(i, j):
    return forme[j] >> i & 1


skin = pixel.lire(skin_chemin)
face = [[skin.pixel(x, y)[:3] for x in range(LF)] for y in range(HF)]


def voisins(x, y):
    return [face[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]


def ecart(couleurs):
    return max(max(c[k] for c in couleurs) - min(c[k] for c in couleurs) for k in range(3))


def melange(c, couleurs, marge=2):
    """Whether colour c lies within the colours' range, channel by channel."""
    return all(min(p[k] for p in couleurs) - marge <= c[k] <= max(p[k] for p in couleurs) + marge
               for k in range(3))


# Round the well, the counters and the preview: the skin's pixels within a
# few pixels outside each (the game draws inside them), where the skin is even
# enough that any scaling keeps their colours, show at their scaled places.
boites = {"well": (172, 34, 152, 361), "level counter": (415, 135, 50, 16),
          "score counter": (415, 154, 50, 16), "smilies counter": (415, 173, 50, 16),
          "preview": (400, 68, 38, 19)}
dessines = list(boites.values()) + [(232, 391, 30, 24)]  # and the celebration
for nom, (bx, by, bl, bh) in boites.items():
    points = [(x, y) for y in range(by - 6, by + bh + 6) for x in range(bx - 6, bx + bl + 6)
              if not any(dx <= x < dx + dl and dy <= y < dy + dh for dx, dy, dl, dh in dessines)
              and ROUGE not in voisins(x, y) and ecart(voisins(x, y)) <= 12]
    if len(points) < 50:
        fail("too few even points round the %s in the skin" % nom)
    for x, y in points:
        i, j = int((x + 0.5) * W / LF), int((y + 0.5) * H / HF)
        c = grab.pixel(i, j)[:3]
        if not dans_forme(i, j) or not melange(c, voisins(x, y)):
            fail("%s: face pixel (%d, %d) at (%d, %d) is %s%s, the skin has %s"
                 % (nom, x, y, i, j, c, "" if dans_forme(i, j) else " outside the shape", face[y][x]))
if mode == "points":
    sys.exit(0)


def couverts(i, n, m):
    """The face pixels (of n) under screen pixel i (of m)."""
    return range(i * n // m, ((i + 1) * n + m - 1) // m)


# Every pixel: the shape against the outline under it, the colours at the
# shape's edge (within a pixel of its outside, where the face is the skin)
# against the outline's own, and at a whole factor, crisp squares.
colonnes = [couverts(i, LF, W) for i in range(W)]
rangees = [couverts(j, HF, H) for j in range(H)]
tout = (1 << W) - 1
largi = [d | d << 1 | d >> 1 for d in (tout & ~f for f in forme)]
cotes = 1 | 1 << (W - 1)
bord = [forme[j] & (cotes | largi[j] | (largi[j - 1] if j else tout) | (largi[j + 1] if j + 1 < H else tout))
        for j in range(H)]
entier = int(s) if s == int(s) else 0
erreurs = []
for j in range(H):
    for i in range(W):
        sous = [face[y][x] for y in rangees[j] for x in colonnes[i]]
        pleins = [c for c in sous if c != ROUGE]
        if not dans_forme(i, j):
            if len(pleins) == len(sous):
                erreurs.append("(%d, %d) cut out of the shape though the outline covers it whole" % (i, j))
            continue
        c = grab.pixel(i, j)[:3]
        if not pleins:
            erreurs.append("(%d, %d) in the shape though the outline leaves it out" % (i, j))
        elif c == ROUGE:
            erreurs.append("(%d, %d) shows the transparent colour" % (i, j))
        elif (bord[j] >> i & 1 or len(pleins) < len(sous)) and not melange(c, pleins):
            erreurs.append("(%d, %d) at the edge is %s, not a mix of %s" % (i, j, c, pleins))
        elif entier and c != grab.pixel(i - i % entier, j - j % entier)[:3]:
            erreurs.append("(%d, %d) blurred at a whole factor" % (i, j))
    if len(erreurs) >= 20:
        break
if erreurs:
    fail("wrong pixels (the first ones):\n  " + "\n  ".join(erreurs))
PY

icewm > /dev/null 2>&1 & WM=$!
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "the window manager did not come up"

for s in 1.25 1.5 1.75 2; do
    QT_SCALE_FACTOR=$s "$BIN" --config-dir "$T/cfg-$s" > "$T/out-$s" 2>&1 & GAME=$!
    for _ in $(seq 600); do
        xwininfo -name Bouncelot3 2> /dev/null | grep -q "Map State: IsViewable" && break
        sleep 0.05
    done
    info=$(xwininfo -name Bouncelot3) || fail "no window at scale $s"
    id=$(awk '/Window id:/ { print $4 }' <<< "$info")
    # The first paint follows the mapping, in bands at a fractional scale: a
    # capture is checked, quick points then every pixel, until one passes
    # both, or for a generous while (a slow build paints its bands over
    # several frames).
    ok=0
    for _ in $(seq 60); do
        xwd -silent -id "$id" > "$T/fenetre.xwd"
        if python3 "$T/verifier.py" "$PIXEL" "$SKIN" "$T/fenetre.xwd" "$id" "$s" points > "$T/verdict" 2>&1 &&
            python3 "$T/verifier.py" "$PIXEL" "$SKIN" "$T/fenetre.xwd" "$id" "$s" tout > "$T/verdict" 2>&1; then
            ok=1
            break
        fi
        sleep 0.25
    done
    [ $ok = 1 ] || { cat "$T/verdict"; fail "scale $s"; }
    if [ -n "${ECHELLES_CAPTURES:-}" ]; then
        mkdir -p "$ECHELLES_CAPTURES"
        xwdtopnm < "$T/fenetre.xwd" 2> /dev/null | pnmtopng > "$ECHELLES_CAPTURES/echelle-$s.png"
    fi
    kill -TERM "$GAME"
    wait "$GAME" || fail "exit status at scale $s"
    GAME=
    [ ! -s "$T/out-$s" ] || { cat "$T/out-$s"; fail "the game printed something at scale $s"; }
done
echo OK
