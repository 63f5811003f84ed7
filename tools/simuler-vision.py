#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows a picture as colour-blind players and a grey screen see it.

usage: simuler-vision.py IN.png [OUT_PREFIX]

Writes OUT_PREFIX-protanopia.png, -deuteranopia.png, -tritanopia.png and
-grey.png (OUT_PREFIX defaults to IN without its extension). The three
deficiencies are Machado, Oliveira and Fernandes' model (2009) at severity 1.0,
its matrices applied to linear RGB; grey is the Rec. 601 luma of the encoded
values. Only the standard library: PNG files of 8-bit RGB or RGBA, not
interlaced, as Qt writes them.
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
import pixel  # noqa: E402  (the PNG reader the tests use)

MATRICES = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def lire_png(chemin):
    """The picture's rows of (r, g, b), through the tests' own PNG reader."""
    image = pixel.lire(chemin)
    return image.largeur, image.hauteur, [
        [image.pixel(x, y)[:3] for x in range(image.largeur)] for y in range(image.hauteur)]


def ecrire_png(chemin, largeur, hauteur, lignes):
    def bloc(genre, donnees):
        return (struct.pack(">I", len(donnees)) + genre + donnees +
                struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))
    brut = b"".join(b"\x00" + bytes(v for px in ligne for v in px) for ligne in lignes)
    with open(chemin, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0)))
        f.write(bloc(b"IDAT", zlib.compress(brut, 9)))
        f.write(bloc(b"IEND", b""))


def vers_lineaire(v):
    v /= 255.0
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def vers_encode(v):
    v = min(1.0, max(0.0, v))
    v = v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055
    return round(v * 255)


LINEAIRE = [vers_lineaire(v) for v in range(256)]


def simuler(lignes, matrice):
    cache = {}

    def pixel(px):
        if px not in cache:
            r, g, b = (LINEAIRE[v] for v in px)
            cache[px] = tuple(vers_encode(m[0] * r + m[1] * g + m[2] * b) for m in matrice)
        return cache[px]
    return [[pixel(px) for px in ligne] for ligne in lignes]


def gris(lignes):
    def luma(px):
        y = round(0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2])
        return (y, y, y)
    return [[luma(px) for px in ligne] for ligne in lignes]


def main(args):
    if len(args) not in (1, 2):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    entree = args[0]
    prefixe = args[1] if len(args) == 2 else entree.rsplit(".", 1)[0]
    largeur, hauteur, lignes = lire_png(entree)
    for nom, matrice in MATRICES.items():
        ecrire_png(f"{prefixe}-{nom}.png", largeur, hauteur, simuler(lignes, matrice))
    ecrire_png(f"{prefixe}-grey.png", largeur, hauteur, gris(lignes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
