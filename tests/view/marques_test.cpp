// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of the colours: each colour's pieces told apart by the shape of
// their mark alone, and the pictures without marks exactly as before.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

view::Atlas Marque(bool marques) {
    view::Atlas a = FaceBanc::Entier();
    view::AppliquerMarques(a, marques);
    return a;
}

// Every sprite of the atlas that is not a piece of colours 1..4 stays as it
// is; every piece sprite changes, by its mark alone, in one small corner.
TEST(Marques, OnlyThePiecesOfTheFourColoursChangeAndOnlyInTheirMarkCorner) {
    const view::Atlas& sans = FaceBanc::Entier();
    const view::Atlas avec = Marque(true);
    std::vector<int> pieces;
    for (int c = 1; c <= 4; ++c)
        for (int code : CodesPieces(c)) pieces.push_back(code);
    QRect coin;
    for (int code = view::Atlas::PremierCode; code <= view::Atlas::DernierCode; ++code) {
        SCOPED_TRACE(code);
        const bool piece = std::find(pieces.begin(), pieces.end(), code) != pieces.end();
        if (!piece) {
            EXPECT_EQ(avec.Sprite(code), sans.Sprite(code));
            continue;
        }
        ASSERT_FALSE(avec.Sprite(code).isNull());
        // The smilies of the fourth colour have no plain picture to compare with.
        if (code <= -141) continue;
        const QRect d = Difference(avec.Sprite(code), sans.Sprite(code));
        EXPECT_FALSE(d.isEmpty());
        coin |= d;
    }
    for (std::size_t k = 0; k < avec.TabObstacles.size(); ++k)
        EXPECT_EQ(avec.TabObstacles[k], sans.TabObstacles[k]);
    // Small, and in the top-right corner, clear of the faces.
    EXPECT_LE(coin.width(), 7);
    EXPECT_LE(coin.height(), 7);
    EXPECT_EQ(coin.right(), 18);
    EXPECT_EQ(coin.top(), 0);

    // Off again: every sprite exactly as cut from the skin.
    view::Atlas retour = avec;
    view::AppliquerMarques(retour, false);
    for (int code = view::Atlas::PremierCode; code <= view::Atlas::DernierCode; ++code)
        EXPECT_EQ(retour.Sprite(code), sans.Sprite(code)) << code;
}

// Pixels of the mark's corner whose lumas lie at least 100 apart in the two pictures.
int PixelsNets(const QImage& a, const QImage& b) {
    int nets = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 12; x < 19; ++x)
            if (std::abs(Luma(a.pixel(x, y)) - Luma(b.pixel(x, y))) >= 100) ++nets;
    return nets;
}

// In grey, two pieces of different colours but the same kind (the same half,
// erase frame or face) differ clearly in the mark's corner. Without the marks
// the same pieces have no such pixel: the colours' own lumas lie too close
// together for the measure to count them.
TEST(Marques, AnyTwoColoursDifferInGreyByTheirMarks) {
    const view::Atlas& sans = FaceBanc::Entier();
    const view::Atlas avec = Marque(true);
    for (int c1 = 1; c1 <= 4; ++c1) {
        for (int c2 = c1 + 1; c2 <= 4; ++c2) {
            const std::vector<int> p1 = CodesPieces(c1), p2 = CodesPieces(c2);
            for (std::size_t k = 0; k < p1.size(); ++k) {
                SCOPED_TRACE(std::to_string(p1[k]) + " / " + std::to_string(p2[k]));
                EXPECT_GE(PixelsNets(avec.Sprite(p1[k]), avec.Sprite(p2[k])), 4);
                // (The smilies of the fourth colour have no plain picture.)
                if (p2[k] > -141) {
                    EXPECT_LT(PixelsNets(sans.Sprite(p1[k]), sans.Sprite(p2[k])), 2);
                }
            }
        }
    }
}

// The view: the well, the preview and the menu's pieces show the marks once
// they are on, and the face is exactly as before once they are off, in both
// ways a program holds its atlas.
TEST(Marques, TheWellThePreviewAndTheMenuShowTheMarksAndLoseThemWhenOff) {
    for (const view::ModeAtlas mode : {view::ModeAtlas::Allege, view::ModeAtlas::Entier}) {
        SCOPED_TRACE(static_cast<int>(mode));
        FaceBanc b(mode);
        b.e().Case(3, 19) = -121;  // a smiley
        b.e().Case(4, 19) = 132;   // a half
        b.e().Case(5, 19) = 154;   // a bomb's fuse: no colour, no mark
        b.e().PieceSuivanteCouleur1 = 142;
        b.e().PieceSuivanteCouleur2 = 114;
        b.jeu.FormPaint();
        const QImage jeuSans = b.face().copy();
        b.e().MenuAffiche = 1;
        b.jeu.FormPaint();
        const QImage menuSans = b.face().copy();

        b.vue.AppliquerMarquesCouleurs(true);
        b.jeu.FormPaint();
        const QImage menuAvec = b.face().copy();
        b.e().MenuAffiche = 0;
        b.jeu.FormPaint();
        const QImage jeuAvec = b.face().copy();

        // Each coloured cell changes in its corner, and nothing else does.
        const auto coin = [](const QRect& cellule) {
            return QRect(cellule.x() + 12, cellule.y(), 7, 7);
        };
        const QRect preview1(view::PbxPiece.x(), view::PbxPiece.y(), 19, 19);
        const QRect preview2 = preview1.translated(19, 0);
        for (const QRect& r : {coin(view::RectCase(3, 19)), coin(view::RectCase(4, 19)),
                               coin(preview1), coin(preview2)})
            EXPECT_NE(Partie(jeuAvec, r), Partie(jeuSans, r));
        QImage a = jeuAvec, s = jeuSans;
        QPainter pa(&a), ps(&s);
        for (const QRect& r : {view::RectCase(3, 19), view::RectCase(4, 19), preview1, preview2}) {
            pa.fillRect(coin(r), Qt::black);
            ps.fillRect(coin(r), Qt::black);
        }
        pa.end();
        ps.end();
        EXPECT_EQ(a, s);
        // The menu's pieces carry them too, in the band that holds them alone.
        const QRect dansMenu =
            Difference(Partie(menuAvec, view::ZoneMenu), Partie(menuSans, view::ZoneMenu));
        EXPECT_FALSE(dansMenu.isEmpty());
        EXPECT_TRUE(view::BandePiecesMenu.contains(dansMenu))
            << dansMenu.x() << "," << dansMenu.y() << " " << dansMenu.width() << "x"
            << dansMenu.height();

        b.vue.AppliquerMarquesCouleurs(false);
        b.jeu.FormPaint();
        EXPECT_EQ(b.face(), jeuSans);
        b.e().MenuAffiche = 1;
        b.jeu.FormPaint();
        EXPECT_EQ(b.face(), menuSans);
    }
}

}  // namespace
