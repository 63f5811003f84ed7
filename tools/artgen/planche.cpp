// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet: every sprite of the skin at 4x on grey, with a small
// well showing pairs, smilies, the bomb and the creature as they meet in play.

#include "artgen.h"
#include "outils.h"

namespace artgen {

namespace {

constexpr int Zoom = 4;
const QRgb Gris = qRgb(128, 128, 128);

// A rectangle of the skin with the key colour shown as `fond`.
QImage Extrait(const QImage& skin, QRect r, QRgb fond) {
    QImage e = skin.copy(r).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < e.height(); ++y) {
        auto* l = reinterpret_cast<QRgb*>(e.scanLine(y));
        for (int x = 0; x < e.width(); ++x)
            if (l[x] == Rouge) l[x] = fond;
    }
    return e;
}

// Draws the sprite of skin (sx, sy) into cell (cx, cy) of the demo well, leaving out pure red.
void Poser(QImage& puits, const QImage& skin, int sx, int sy, int cx, int cy) {
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) {
            const QRgb c = skin.pixel(sx + x, sy + y);
            if (c != Rouge) puits.setPixel(19 * cx + x, 19 * cy + y, c);
        }
}

QImage Puits(const QImage& skin) {
    QImage puits(19 * 8, 19 * 8, QImage::Format_RGB32);
    puits.fill(Ardoise);
    auto demi = [&](int c, int u, int cx, int cy) {
        Poser(puits, skin, 497 + 19 * (c - 1), 19 * (u - 1), cx, cy);
    };
    auto smiley = [&](int c, int f, int cx, int cy) {
        Poser(puits, skin, 497 + 19 * (c - 1), 266 + 19 * (f - 1), cx, cy);
    };
    // Side by side: a mixed pair, a one-colour pair, two loose balls.
    demi(1, 2, 0, 0), demi(2, 4, 1, 0), demi(3, 2, 2, 0), demi(3, 4, 3, 0), demi(1, 1, 4, 0),
        demi(1, 1, 5, 0);
    demi(2, 2, 6, 0), demi(2, 4, 7, 0);
    // Upright pairs and smilies among them.
    demi(2, 3, 0, 1), demi(2, 5, 0, 2), demi(1, 3, 1, 1), demi(3, 5, 1, 2), smiley(1, 1, 2, 1),
        smiley(2, 3, 3, 1);
    smiley(3, 2, 2, 2), smiley(1, 9, 3, 2), demi(4, 2, 4, 1), demi(4, 4, 5, 1), demi(4, 1, 4, 2),
        demi(3, 1, 5, 2);
    // The bomb pair both ways.
    demi(5, 2, 6, 1), demi(5, 4, 7, 1), demi(5, 3, 7, 2), demi(5, 5, 7, 3);
    // Two halves of one colour next to each other but not linked.
    demi(1, 4, 0, 3), demi(1, 2, 1, 3), demi(1, 4, 2, 3), demi(3, 3, 5, 3), demi(3, 5, 5, 4),
        demi(3, 5, 6, 3);
    // The creature's block.
    static constexpr int places[14][2] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2},
                                          {1, 2}, {2, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}};
    for (int k = 0; k < 14; ++k)
        Poser(puits, skin, 592, 19 * (5 + k), places[k][0], 4 + places[k][1]);
    return puits;
}

}  // namespace

QImage Planche(const QImage& skin) {
    const QImage sprites = Extrait(skin, QRect(497, 0, 265, 504), Gris);
    const QImage rangees = Extrait(skin, QRect(0, 459, 516, 45), Gris);
    const QImage puits = Puits(skin);
    const int marge = 8 * Zoom;
    QImage planche(
        std::max(sprites.width() * Zoom + marge + puits.width() * Zoom, rangees.width() * Zoom),
        sprites.height() * Zoom + marge + rangees.height() * Zoom, QImage::Format_RGB32);
    planche.fill(Gris);
    Copier(planche, sprites.scaled(sprites.size() * Zoom), 0, 0);
    Copier(planche, puits.scaled(puits.size() * Zoom), sprites.width() * Zoom + marge, 0);
    Copier(planche, rangees.scaled(rangees.size() * Zoom), 0, sprites.height() * Zoom + marge);
    return planche;
}

}  // namespace artgen
