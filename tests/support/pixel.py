#!/usr/bin/env python3
"""Prints the colour of one pixel as RRGGBB, read from a PNG the game wrote
(8-bit RGB or RGBA, not interlaced) or from an X window dump (xwd, 24/32 bits).

usage: pixel.py FILE X Y
"""
import struct
import sys
import zlib


def png(data, x, y):
    pos, idat, w, h, canaux = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        corps = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, prof, couleur = struct.unpack(">IIBB", corps[:10])
            if prof != 8 or couleur not in (2, 6):
                sys.exit("unsupported PNG")
            canaux = 3 if couleur == 2 else 4
        elif kind == b"IDAT":
            idat += corps
        pos += 12 + n
    brut = zlib.decompress(idat)
    ligne = w * canaux
    prec = bytearray(ligne)
    for j in range(y + 1):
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
        prec = cour
    r, g, b = prec[x * canaux:x * canaux + 3]
    return r, g, b


def xwd(data, x, y):
    champs = struct.unpack(">25I", data[:100])
    taille_entete, bpp, par_ligne, ordre, ncouleurs = champs[0], champs[11], champs[12], champs[7], champs[19]
    if bpp != 32:
        sys.exit("unsupported xwd")
    debut = taille_entete + ncouleurs * 12 + y * par_ligne + x * 4
    v = struct.unpack("<I" if ordre == 0 else ">I", data[debut:debut + 4])[0]
    return (v >> 16) & 255, (v >> 8) & 255, v & 255


def main():
    chemin, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    with open(chemin, "rb") as f:
        data = f.read()
    r, g, b = png(data, x, y) if data[:8] == b"\x89PNG\r\n\x1a\n" else xwd(data, x, y)
    print("%02X%02X%02X" % (r, g, b))


main()
