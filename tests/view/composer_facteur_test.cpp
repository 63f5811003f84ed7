// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows at a fixed whole factor: the face as squares of
// pixels, and the controls over it (the level banner, the record panel) drawn
// at that size, as sharp as at 1 and laid out the same.

#include <gtest/gtest.h>

#include "view/echelle.h"
#include "view/face_banc.h"
#include "window/fenetre.h"

namespace {

using view::Agrandir;

// The smallest rectangle of pixels of colour `c` inside `zone`.
QRect Boite(const QImage& image, const QRect& zone, QRgb c) {
    QRect r;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.pixel(x, y) == c) r |= QRect(x, y, 1, 1);
    return r;
}

QRect Fois(const QRect& r, int k) {
    return {r.x() * k, r.y() * k, r.width() * k, r.height() * k};
}

// The controls over the face, each with the colour of its largest text.
struct Controle {
    const char* nom;
    void (*montrer)(FaceBanc&);
    QRgb texte;
};

const Controle Controles[] = {
    {"banner", [](FaceBanc& b) { b.jeu.affichage().AfficherBanniereNiveau(7); },
     qRgb(255, 255, 255)},
    {"record panel",
     [](FaceBanc& b) {
         shell::PanneauRecordVu v;
         v.visible = true;
         v.aide1 = "New record!";
         v.aide2 = "Type your name";
         v.envoyer = "Send it";
         v.aide3 = "Then OK";
         v.nom = "Lou";
         v.curseur = v.ancre = 3;
         b.vue.AffPanneauRecord(v);
     },
     qRgb(255, 255, 255)},
};

TEST(ComposerFacteur, FaceIsSquaresAndControlsAreDrawnAtTheFactor) {
    for (const Controle& c : Controles)
        for (int k : {2, 3}) {
            SCOPED_TRACE(std::string(c.nom) + " at " + std::to_string(k));
            FaceBanc b;
            b.jeu.affichage().AffSmilies(3, 8, -125, true);
            c.montrer(b);
            const QRect face = b.face().rect();
            const QImage un = b.vue.Composer(face);
            const QImage grand = b.vue.Composer(face, k);
            ASSERT_EQ(grand.size(), face.size() * k);
            const QImage double_ = Agrandir(un, face, k);

            // Outside the control, the picture at 1 as squares, pixel for pixel.
            const QRegion dessus = b.vue.Dessus();
            ASSERT_FALSE(dessus.isEmpty());
            const QRect controle = dessus.boundingRect();
            QImage hors = grand.copy(), horsDouble = double_.copy();
            QPainter(&hors).fillRect(Fois(controle, k), Qt::black);
            QPainter(&horsDouble).fillRect(Fois(controle, k), Qt::black);
            EXPECT_TRUE(Difference(hors, horsDouble).isEmpty());

            // The control's text: where it is at 1, times k, within a pixel or
            // two of rounding, and drawn anew, not a copy of squares.
            const QRect a = Boite(un, controle, c.texte);
            const QRect g = Boite(grand, Fois(controle, k), c.texte);
            ASSERT_FALSE(a.isEmpty());
            EXPECT_NEAR(g.left(), a.left() * k, k + 1);
            EXPECT_NEAR(g.right(), a.right() * k + k - 1, k + 1);
            EXPECT_NEAR(g.top(), a.top() * k, k + 1);
            EXPECT_NEAR(g.bottom(), a.bottom() * k + k - 1, k + 1);
            EXPECT_FALSE(Difference(grand.copy(Fois(controle, k)), double_.copy(Fois(controle, k)))
                             .isEmpty());

            // A band composed alone is that part of the whole.
            const QRect bande(controle.x(), controle.center().y(), controle.width(), 9);
            EXPECT_EQ(b.vue.Composer(bande, k), grand.copy(Fois(bande, k)));
        }
}

// The window's size at a fixed factor counts screen pixels, and a size fits
// only in a free area that holds it whole.
TEST(TailleFixe, CountsScreenPixelsAndFitsOnlyWhole) {
    struct Cas {
        int facteur;
        double ratio;
        QSize disponible, taille;
        bool tient;
    };
    // clang-format off
    const Cas cas[] = {
        {1, 1.0, {1280, 1024}, {496, 458}, true},
        {2, 1.0, {1280, 1024}, {992, 916}, true},
        {3, 1.0, {1280, 1024}, {1488, 1374}, false},
        {2, 1.0, {992, 916}, {992, 916}, true},
        {2, 1.0, {992, 915}, {992, 916}, false},
        {2, 1.0, {991, 1000}, {992, 916}, false},
        {1, 2.0, {640, 512}, {248, 229}, true},
        {3, 2.0, {960, 540}, {744, 687}, false},
        {2, 1.5, {1280, 720}, {661, 611}, true},
    };
    // clang-format on
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.facteur) + " at " + std::to_string(c.ratio));
        EXPECT_EQ(window::TailleFixe(c.facteur, c.ratio), c.taille);
        EXPECT_EQ(window::TailleTient(c.facteur, c.ratio, c.disponible), c.tient);
    }
}

}  // namespace
