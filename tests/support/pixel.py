#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the colour of one pixel as RRGGBB, read from a PNG the game wrote
(8-bit RGB or RGBA, not interlaced), from an X window dump (xwd, 24/32 bits)
or from a binary portable pixmap (P6, what the screen captures give).

usage: pixel.py FILE X Y

As a module: lire(FILE) reads a whole picture of those kinds, or an
uncompressed 24-bit BMP (the skin), as an Image.
"""
import struct
import sys
import zlib


class Image:
    """A picture's pixels as (r, g, b, a) tuples, rows from the top."""

    def __init__(self, largeur, hauteur, pixel):
        self.largeur, self.hauteur, self._pixel = largeur, hauteur, pixel

    def pixel(self, x, y):
        return self._pixel(x, y)


def png(data, jusqu_a=None):
    """The PNG's pixels, its rows decoded up to `jusqu_a` (all by default)."""
    pos, idat, w, h, canaux = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        corps = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, prof, couleur, _, _, entrelace = struct.unpack(">IIBBBBB", corps[:13])
            if prof != 8 or couleur not in (2, 6) or entrelace:
                sys.exit("unsupported PNG")
            canaux = 3 if couleur == 2 else 4
        elif kind == b"IDAT":
            idat += corps
        pos += 12 + n
    brut = zlib.decompress(idat)
    ligne = w * canaux
    prec = bytearray(ligne)
    lignes = []
    for j in range(h if jusqu_a is None else min(h, jusqu_a + 1)):
        filtre, cour = brut[j * (ligne + 1)], bytearray(brut[j * (ligne + 1) + 1:(j + 1) * (ligne + 1)])
        for i in range(ligne):
            a = cour[i - canaux] if i >= canaux else 0
            b = prec[i]
            c = prec[i - canaux] if i >= canaux else 0
            if filtre == 1:
                cour[i] = (cour[i] + a) & 255
            elif filtre == 2:
                cour[i] = (cour[i] + b) & 255
            elif filtre == 3:
                cour[i] = (cour[i] + (a + b) // 2) & 255
            elif filtre == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cour[i] = (cour[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        lignes.append(cour)
        prec = cour

    def pixel(x, y):
        v = lignes[y][x * canaux:(x + 1) * canaux]
        return tuple(v) if canaux == 4 else tuple(v) + (255,)

    return Image(w, h, pixel)


def xwd(data):
    champs = struct.unpack(">25I", data[:100])
    taille_entete, w, h, ordre = champs[0], champs[4], champs[5], champs[7]
    bpp, par_ligne, ncouleurs = champs[11], champs[12], champs[19]
    if bpp != 32:
        sys.exit("unsupported xwd")

    def pixel(x, y):
        debut = taille_entete + ncouleurs * 12 + y * par_ligne + x * 4
        v = struct.unpack("<I" if ordre == 0 else ">I", data[debut:debut + 4])[0]
        return (v >> 16) & 255, (v >> 8) & 255, v & 255, 255

    return Image(w, h, pixel)


def bmp(data):
    debut, _, w, h, _, bits, compression = struct.unpack("<I4sii2HI", data[10:34])
    if bits != 24 or compression != 0:
        sys.exit("unsupported BMP")
    par_ligne = (w * 3 + 3) // 4 * 4

    def pixel(x, y):
        o = debut + (h - 1 - y if h > 0 else y) * par_ligne + 3 * x
        return data[o + 2], data[o + 1], data[o], 255

    return Image(w, abs(h), pixel)


def pnm(data):
    champs, pos = [], 0
    while len(champs) < 4:  # P6, width, height, maximum
        while data[pos:pos + 1].isspace():
            pos += 1
        debut = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        champs.append(data[debut:pos])
    w, h, octets = int(champs[1]), int(champs[2]), 2 if int(champs[3]) > 255 else 1
    pixels = data[pos + 1:]

    def pixel(x, y):
        i = (y * w + x) * 3 * octets
        return pixels[i], pixels[i + octets], pixels[i + 2 * octets], 255

    return Image(w, h, pixel)


def lire(chemin, jusqu_a=None):
    with open(chemin, "rb") as f:
        data = f.read()
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return png(data, jusqu_a)
    if data[:2] == b"BM":
        return bmp(data)
    if data[:2] == b"P6":
        return pnm(data)
    return xwd(data)


def main():
    chemin, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    r, g, b, _ = lire(chemin, y).pixel(x, y)
    print("%02X%02X%02X" % (r, g, b))


if __name__ == "__main__":
    main()
