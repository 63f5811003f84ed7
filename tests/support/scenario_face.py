#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a `shot` of the window face against the skin it is drawn from and
the board a `dump` of the same moment holds: the pixels outside the window's
outline (pure red on the skin) are transparent and every other one opaque;
each cell of the well shows its ground from the skin with the sprite of its
code over it; the preview shows the next pair; the title is the skin's.

usage: scenario_face.py SHOT.png SKIN.bmp DUMP.txt
Prints each fault found (the first few of each kind) and exits 1 on any.
"""
import re
import sys

from pixel import lire

ROUGE = (255, 0, 0, 255)
TRANSPARENT = 0


def source_sprite(code):
    """The top-left corner of a cell code's sprite on the skin, or None for a
    code drawn as its bare ground (an empty cell, a wall)."""
    if 981 <= code <= 999:
        return 592, 19 * (code - 981)  # an obstacle tile
    n = -code if code < 0 else code
    couleur, sorte, image = n // 10 % 10, n // 100, n % 10
    if not 1 <= couleur <= 5 or not 1 <= image <= 9:
        return None
    x = 497 + 19 * (couleur - 1)
    if code < 0 and sorte == 1:
        return x, 266 + 19 * (image - 1)  # a smiley
    if sorte == 1 and image <= 5:
        return x, 19 * (image - 1)  # a half
    if sorte == 2:
        return x, 95 + 19 * (image - 1)  # an erase frame
    return None


def main():
    photo, skin = lire(sys.argv[1]), lire(sys.argv[2])
    with open(sys.argv[3]) as f:
        texte = f.read()
    fautes = {}

    def faute(sorte, detail):
        fautes.setdefault(sorte, []).append(detail)

    if (photo.largeur, photo.hauteur) != (496, 458):
        sys.exit("FAIL: face of %d x %d" % (photo.largeur, photo.hauteur))

    # The outline.
    for y in range(photo.hauteur):
        for x in range(photo.largeur):
            alpha = photo.pixel(x, y)[3]
            dehors = skin.pixel(x, y) == ROUGE
            if dehors and alpha != TRANSPARENT:
                faute("opaque outside the outline", (x, y))
            elif not dehors and alpha != 255:
                faute("not opaque inside the outline", (x, y))

    def case(gx, gy, code, sprite):
        """Checks a 19 x 19 box at (gx, gy): the skin's ground there, with the
        sprite whose corner is `sprite` laid over it (its pure red left out)."""
        for j in range(19):
            for i in range(19):
                attendu = skin.pixel(gx + i, gy + j)
                if sprite:
                    s = skin.pixel(sprite[0] + i, sprite[1] + j)
                    if s != ROUGE:
                        attendu = s
                vu = photo.pixel(gx + i, gy + j)
                if vu != attendu:
                    faute("cell code %d" % code, "(%d, %d) shows %s, not %s" % (gx + i, gy + j, vu, attendu))
                    return

    # The well: rows 1..19 and columns 1..8 of the dumped board.
    lignes = [l.split() for l in texte.splitlines() if re.fullmatch(r"(-?\d{3,4}  ){10}", l)]
    if len(lignes) != 21:
        sys.exit("FAIL: no board in the dump")
    codes_vus = set()
    for y in range(1, 20):
        for x in range(1, 9):
            code = int(lignes[y][x])
            codes_vus.add(code)
            case(153 + 19 * x, 15 + 19 * y, code, source_sprite(code))
    if not any(source_sprite(c) for c in codes_vus):
        sys.exit("FAIL: the board holds no sprite to check")

    # The preview: the next pair over its ground.
    suivante = dict(re.findall(r"^(PieceSuivanteCouleur[12])=(-?\d+)$", texte, re.M))
    for k, x in (("1", 400), ("2", 419)):
        code = int(suivante["PieceSuivanteCouleur" + k])
        case(x, 68, code, source_sprite(code))

    # The title, never drawn over.
    for y in range(30, 60):
        for x in range(10, 140):
            if photo.pixel(x, y) != skin.pixel(x, y):
                faute("title", (x, y))

    for sorte, liste in fautes.items():
        print("FAIL: %s: %d, first %s" % (sorte, len(liste), liste[:3]))
    sys.exit(1 if fautes else 0)


main()
