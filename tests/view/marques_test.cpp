// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of the colours: each colour's pieces told apart in grey by the
// outline of their mark, the face's legend of the colours marked alike, and
// the pictures without marks exactly as before.

#include <gtest/gtest.h>

#include <QRegion>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "view/face_banc.h"

namespace {

int Luma(QRgb c) {
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c) + 500) / 1000;
}

// The sprite codes of every piece of colour c: its five halves, its four
// laughing erase frames and its nine smilies.
std::vector<int> CodesPieces(int c) {
    std::vector<int> codes;
    for (int u = 1; u <= 5; ++u) codes.push_back(100 + 10 * c + u);
    for (int s = 1; s <= 4; ++s) codes.push_back(200 + 10 * c + s);
    for (int f = 1; f <= 9; ++f) codes.push_back(-(100 + 10 * c + f));
    return codes;
}

// The smilies of the fourth colour have no plain picture to compare with.
bool SansImageNue(int code) {
    return code <= -141;
}

view::Atlas Marque(bool marques) {
    view::Atlas a = FaceBanc::Entier();
    view::AppliquerMarques(a, marques);
    return a;
}

// The pixels where two pictures of one size differ: in any way, or with
// `seuil`, by at least that much in luma (what still shows in grey).
QRegion Ecarts(const QImage& a, const QImage& b, int seuil = 0) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    QRegion r;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            if (seuil == 0 ? p != q : std::abs(Luma(p) - Luma(q)) >= seuil) r += QRect(i, j, 1, 1);
        }
    return r;
}

int Aire(const QRegion& r) {
    int n = 0;
    for (const QRect& q : r) n += q.width() * q.height();
    return n;
}

// A region moved to the origin: its shape alone.
QRegion Forme(const QRegion& r) {
    return r.translated(-r.boundingRect().topLeft());
}

// The pieces of a region that touch (corners too), from left to right.
std::vector<QRegion> Morceaux(QRegion reste) {
    std::vector<QRegion> morceaux;
    while (!reste.isEmpty()) {
        const QRect premier = *reste.begin();
        QRegion morceau(premier.x(), premier.y(), 1, 1);
        for (QRegion bord = morceau; !bord.isEmpty();) {
            QRegion voisins;
            for (const QRect& q : bord) voisins += q.adjusted(-1, -1, 1, 1);
            bord = (voisins & reste) - morceau;
            morceau += bord;
        }
        reste -= morceau;
        morceaux.push_back(morceau);
    }
    std::sort(morceaux.begin(), morceaux.end(), [](const QRegion& a, const QRegion& b) {
        return a.boundingRect().left() < b.boundingRect().left();
    });
    return morceaux;
}

// The pixels a ball on its own of colour c (1..4) changes by its mark, and
// the mark of each colour as a shape.
QRegion MarqueDeBoule(int c) {
    static const view::Atlas avec = Marque(true);
    return Ecarts(avec.Sprite(100 + 10 * c + 1), FaceBanc::Entier().Sprite(100 + 10 * c + 1));
}
std::array<QRegion, 4> FormesMarques() {
    std::array<QRegion, 4> formes;
    for (int c = 1; c <= 4; ++c) formes[static_cast<std::size_t>(c - 1)] = Forme(MarqueDeBoule(c));
    return formes;
}

// Every sprite of the atlas that is not a piece of colours 1..4 stays as it
// is; every piece sprite changes, by its mark alone, in its top-right corner,
// and no mark covers a pixel where the faces of the smilies differ (their
// eyes, mouths, glasses).
TEST(Marques, OnlyThePiecesChangeInTheirTopRightCornerClearOfTheFaces) {
    const view::Atlas& sans = FaceBanc::Entier();
    const view::Atlas avec = Marque(true);
    std::vector<int> pieces;
    for (int c = 1; c <= 4; ++c)
        for (int code : CodesPieces(c)) pieces.push_back(code);
    QRegion marques;
    for (int code = view::Atlas::PremierCode; code <= view::Atlas::DernierCode; ++code) {
        SCOPED_TRACE(code);
        const bool piece = std::find(pieces.begin(), pieces.end(), code) != pieces.end();
        if (!piece) {
            EXPECT_EQ(avec.Sprite(code), sans.Sprite(code));
            continue;
        }
        ASSERT_FALSE(avec.Sprite(code).isNull());
        if (SansImageNue(code)) continue;
        const QRegion d = Ecarts(avec.Sprite(code), sans.Sprite(code));
        EXPECT_FALSE(d.isEmpty());
        marques += d;
    }
    for (std::size_t k = 0; k < avec.TabObstacles.size(); ++k)
        EXPECT_EQ(avec.TabObstacles[k], sans.TabObstacles[k]);
    const QRect coin = marques.boundingRect();
    EXPECT_EQ(coin.right(), 18);
    EXPECT_EQ(coin.top(), 0);

    // The faces' features: where two faces of a colour lie 24 or more apart
    // in luma (what less tells apart is the faint edge of an eye).
    QRegion traits;
    for (int c = 1; c <= 3; ++c)
        for (int f = 1; f <= 9; ++f)
            for (int g = f + 1; g <= 9; ++g)
                traits +=
                    Ecarts(sans.Sprite(-(100 + 10 * c + f)), sans.Sprite(-(100 + 10 * c + g)), 24);
    ASSERT_FALSE(traits.isEmpty());
    const QRect dessus = (marques & traits).boundingRect();
    EXPECT_TRUE(dessus.isEmpty()) << dessus.x() << "," << dessus.y() << " " << dessus.width() << "x"
                                  << dessus.height();

    // Off again: every sprite exactly as cut from the skin.
    view::Atlas retour = avec;
    view::AppliquerMarques(retour, false);
    for (int code = view::Atlas::PremierCode; code <= view::Atlas::DernierCode; ++code)
        EXPECT_EQ(retour.Sprite(code), sans.Sprite(code)) << code;
}

// What shows of a mark in grey: the pixels it changes by this much in luma,
// the sprite on the well's ground.
constexpr int Visible = 40;
QImage DansLePuits(const QImage& sprite) {
    return SurFond(FaceBanc::Entier().ImgSkin, view::RectCase(4, 10), sprite);
}

// In grey, each colour's mark is large, and any two colours' marks on the
// same kind of piece (the same half, erase frame or face) differ in their
// outline over a good share of the pixels they cover between them: marks that
// share one outline and differ inside it (a dot and a ring on one disc) fail.
TEST(Marques, AnyTwoColoursMarksDifferInOutlineInGrey) {
    const view::Atlas& sans = FaceBanc::Entier();
    const view::Atlas avec = Marque(true);
    const std::array<std::vector<int>, 4> codes = {CodesPieces(1), CodesPieces(2), CodesPieces(3),
                                                   CodesPieces(4)};
    for (std::size_t k = 0; k < codes[0].size(); ++k) {
        std::array<QRegion, 4> vus;
        for (std::size_t c = 0; c < 4; ++c) {
            if (SansImageNue(codes[c][k])) continue;
            vus[c] = Ecarts(DansLePuits(avec.Sprite(codes[c][k])),
                            DansLePuits(sans.Sprite(codes[c][k])), Visible);
            EXPECT_GE(Aire(vus[c]), 24) << codes[c][k];
        }
        for (std::size_t c1 = 0; c1 < 4; ++c1) {
            for (std::size_t c2 = c1 + 1; c2 < 4; ++c2) {
                if (SansImageNue(codes[c1][k]) || SansImageNue(codes[c2][k])) continue;
                const int differents = Aire(vus[c1] ^ vus[c2]);
                const int ensemble = Aire(vus[c1] | vus[c2]);
                EXPECT_GE(10 * differents, 4 * ensemble)
                    << codes[c1][k] << " / " << codes[c2][k] << ": " << differents << " of "
                    << ensemble;
            }
        }
    }
}

// The view: the well, the preview and the menu's pieces show the marks once
// they are on, the menu's each the mark of a colour, and the face is exactly
// as before once they are off, in both ways a program holds its atlas.
TEST(Marques, TheWellThePreviewAndTheMenuShowTheMarksAndLoseThemWhenOff) {
    const std::array<QRegion, 4> formes = FormesMarques();
    // Where a cell carries its mark.
    QRect place;
    for (int c = 1; c <= 4; ++c) place |= MarqueDeBoule(c).boundingRect();
    for (const view::ModeAtlas mode : {view::ModeAtlas::Allege, view::ModeAtlas::Entier}) {
        SCOPED_TRACE(static_cast<int>(mode));
        FaceBanc b(mode);
        b.e().Case(3, 19) = -121;  // a smiley
        b.e().Case(4, 19) = 132;   // a half
        b.e().Case(5, 19) = 154;   // a bomb's fuse: no colour, no mark
        b.e().PieceSuivanteCouleur1 = 142;
        b.e().PieceSuivanteCouleur2 = 114;
        b.jeu.affichage().FormPaint();
        const QImage jeuSans = b.face().copy();
        b.e().MenuAffiche = 1;
        b.jeu.affichage().FormPaint();
        const QImage menuSans = b.face().copy();

        b.vue.AppliquerMarquesCouleurs(true);
        b.jeu.affichage().FormPaint();
        const QImage menuAvec = b.face().copy();
        b.e().MenuAffiche = 0;
        b.jeu.affichage().FormPaint();
        const QImage jeuAvec = b.face().copy();

        // Each coloured cell changes in its corner, and nothing else does but
        // the legend of the colours (see below).
        const auto coin = [&place](const QRect& cellule) {
            return place.translated(cellule.topLeft());
        };
        const QRect preview1(view::PbxPiece.x(), view::PbxPiece.y(), 19, 19);
        const QRect preview2 = preview1.translated(19, 0);
        for (const QRect& r : {coin(view::RectCase(3, 19)), coin(view::RectCase(4, 19)),
                               coin(preview1), coin(preview2)})
            EXPECT_NE(Partie(jeuAvec, r), Partie(jeuSans, r));
        QImage a = jeuAvec, s = jeuSans;
        QPainter pa(&a), ps(&s);
        for (const QRect& r : {coin(view::RectCase(3, 19)), coin(view::RectCase(4, 19)),
                               coin(preview1), coin(preview2), view::LegendeCouleurs}) {
            pa.fillRect(r, Qt::black);
            ps.fillRect(r, Qt::black);
        }
        pa.end();
        ps.end();
        EXPECT_EQ(a, s);
        // The menu's pieces carry them too, in the band that holds them alone:
        // its four pieces, each with the mark of a colour.
        const QRegion dansMenu =
            Ecarts(Partie(menuAvec, view::ZoneMenu), Partie(menuSans, view::ZoneMenu));
        EXPECT_TRUE((dansMenu - view::BandePiecesMenu).isEmpty());
        const std::vector<QRegion> marquesMenu = Morceaux(dansMenu);
        EXPECT_EQ(marquesMenu.size(), 4u);
        for (const QRegion& m : marquesMenu) {
            const QRect r = m.boundingRect();
            EXPECT_NE(std::find(formes.begin(), formes.end(), Forme(m)), formes.end())
                << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }

        b.vue.AppliquerMarquesCouleurs(false);
        b.jeu.affichage().FormPaint();
        EXPECT_EQ(b.face(), jeuSans);
        b.e().MenuAffiche = 1;
        b.jeu.affichage().FormPaint();
        EXPECT_EQ(b.face(), menuSans);
    }
}

// The legend of the colours above the preview shows each of its smilies
// with its colour's mark while the marks are on, open menu or not, and is
// the skin's again once they are off; a view made over an atlas already
// marked shows them from the start.
TEST(Marques, TheLegendOfTheColoursCarriesTheirMarksWhileOn) {
    const std::array<QRegion, 4> formes = FormesMarques();
    for (const view::ModeAtlas mode : {view::ModeAtlas::Allege, view::ModeAtlas::Entier}) {
        SCOPED_TRACE(static_cast<int>(mode));
        FaceBanc b(mode);
        const QImage nue = Partie(b.skin(), view::LegendeCouleurs);
        ASSERT_EQ(Partie(b.face(), view::LegendeCouleurs), nue);

        b.vue.AppliquerMarquesCouleurs(true);
        EXPECT_TRUE(std::any_of(b.sales.begin(), b.sales.end(),
                                [](const QRect& r) { return r.contains(view::LegendeCouleurs); }));
        for (const bool menu : {false, true}) {
            b.e().MenuAffiche = menu;
            b.jeu.affichage().FormPaint();
            const std::vector<QRegion> marques =
                Morceaux(Ecarts(Partie(b.face(), view::LegendeCouleurs), nue));
            // Yellow, purple and cyan, from left to right.
            ASSERT_EQ(marques.size(), 3u) << menu;
            for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Forme(marques[i]), formes[i]) << i;
        }
        if (mode == view::ModeAtlas::Entier) {
            view::VueQt autre(b.jeu, b.atlas);
            EXPECT_EQ(Partie(autre.face(), view::LegendeCouleurs),
                      Partie(b.face(), view::LegendeCouleurs));
        }

        b.vue.AppliquerMarquesCouleurs(false);
        b.jeu.affichage().FormPaint();
        EXPECT_EQ(Partie(b.face(), view::LegendeCouleurs), nue);
    }
}

}  // namespace
