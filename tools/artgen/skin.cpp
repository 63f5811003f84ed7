// SPDX-License-Identifier: GPL-3.0-or-later
// The skin: the window face at the top left and every sprite at the place the
// game cuts it from. Whatever no element covers is pure red.

#include "artgen.h"
#include "dessins.h"
#include "face.h"
#include "outils.h"

namespace artgen {

// Builds two sprite sheets at fixed pixel positions. The face with its three buttons in state 1
// comes first, since the skin takes it both as its top left corner and as the background of each
// mascot frame. The finished skin is in turn the input of the marked sheet, which cuts the legend
// out of it.
QImage Face() {
    QImage face = FondFace();
    Copier(face, ImageBouton(Bouton::Menu, 1), BoiteMenu.x(), BoiteMenu.y());
    Copier(face, ImageBouton(Bouton::Panic, 1), BoitePanic.x(), BoitePanic.y());
    Copier(face, ImageBouton(Bouton::Quit, 1), BoiteQuit.x(), BoiteQuit.y());
    return face;
}

QImage Skin() {
    QImage skin(762, 504, QImage::Format_RGB32);
    skin.fill(Rouge);
    const QImage face = Face();
    Copier(skin, face, 0, 0);

    for (int c = 1; c <= 5; ++c) {
        const int x = 497 + 19 * (c - 1);
        for (int u = 1; u <= 5; ++u) Copier(skin, Demi(c, u), x, 19 * (u - 1));
        // The stages start right under the five halves, at 5 * 19 = 95, and the smilies under nine
        // stages, at 95 + 9 * 19 = 266.
        for (int s = 1; s <= 9; ++s) Copier(skin, Effacement(c, s), x, 95 + 19 * (s - 1));
        for (int f = 1; f <= 9; ++f) Copier(skin, SmileyCase(c, f), x, 266 + 19 * (f - 1));
    }
    // Codes 981..985 are pebbles and 986..999 the creature's 14 tiles; a code past 999 would index
    // beyond the table in Obstacle.
    for (int k = 981; k <= 999; ++k) Copier(skin, Obstacle(k), 592, 19 * (k - 981));
    Copier(skin, JaugePleine(), 593, 362);

    for (int k = 1; k <= 15; ++k) Copier(skin, IconeOption(k), 32 * (k - 1), 459);
    for (int l = 1; l <= 7; ++l) {
        Copier(skin, Drapeau(l, true), 18 * (l - 1), 491);
        Copier(skin, Drapeau(l, false), 126 + 18 * (l - 1), 491);
    }
    for (int s = 1; s <= 3; ++s) {
        const int x = 252 + 88 * (s - 1);
        Copier(skin, ImageBouton(Bouton::Menu, s), x, 491);
        Copier(skin, ImageBouton(Bouton::Panic, s), x + 62, 491);
        Copier(skin, ImageBouton(Bouton::Quit, s), x + 75, 491);
    }

    for (int i = 1; i <= 11; ++i)
        Copier(skin, Youpi(face, Phase::Apparition, i), 612, 24 * (i - 1));
    for (int i = 1; i <= 12; ++i) Copier(skin, Youpi(face, Phase::Joie, i), 642, 24 * (i - 1));
    for (int i = 1; i <= 15; ++i)
        Copier(skin, Youpi(face, Phase::Disparition, i), 672, 24 * (i - 1));
    // Two columns of 21 frames, as 21 * 24 = 504 is the full height: frame 21 sits at (702, 480),
    // frame 22 at (732, 0).
    for (int i = 1; i <= 42; ++i) {
        const int x = i <= 21 ? 702 : 732;
        Copier(skin, Youpi(face, Phase::Mdr, i), x, 24 * ((i - 1) % 21));
    }
    return skin;
}

QImage Marques(const QImage& skin) {
    QImage marques(162, 374, QImage::Format_RGB32);
    marques.fill(Rouge);
    for (int c = 1; c <= 4; ++c) {
        const int x = 19 * (c - 1);
        for (int u = 1; u <= 5; ++u) Copier(marques, Demi(c, u, true), x, 19 * (u - 1));
        // Effacement ignores the mark from stage 5 on, so four stages suffice and the smilies
        // start at 95 + 4 * 19 = 171.
        for (int s = 1; s <= 4; ++s) Copier(marques, Effacement(c, s, true), x, 95 + 19 * (s - 1));
        for (int f = 1; f <= 9; ++f) Copier(marques, SmileyCase(c, f, true), x, 171 + 19 * (f - 1));
    }
    // The menu's rows 344..375, where its pieces lie.
    Copier(marques, Menu(true).copy(0, 344, 162, 32), 0, 342);
    // The face's legend of the colours, its smilies marked alike.
    QImage legende = skin.copy(BoiteLegende);
    {
        // The inner block ends the painter before the legend is copied.
        QPainter p(&legende);
        // Subtracting the box's corner turns face coordinates into legend coordinates.
        for (int i = 0; i < 3; ++i)
            Marque(p, i + 1, CelluleDe(CentreLegende(i)) - BoiteLegende.topLeft());
    }
    Copier(marques, legende, PlaceLegendeMarquee.x(), PlaceLegendeMarquee.y());
    return marques;
}

}  // namespace artgen
