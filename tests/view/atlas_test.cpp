// SPDX-License-Identifier: GPL-3.0-or-later
// The skin as the game reads it: the face and the window's outline, every cut
// picture at its place with its transparency, the tables indexed by cell code.

#include "view/atlas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <string>
#include <vector>

#include "view/places.h"
#include "view/region.h"

namespace {

// Loaded and cut once, on the first call, then shared read-only by the tests here. The static
// lives to the end of the program, so pointers into it, such as those a Decoupe holds, stay valid.
const view::Atlas& AtlasCharge() {
    static const view::Atlas atlas = [] {
        view::Atlas a;
        // EXPECT rather than ASSERT: a fatal assertion returns void, which a lambda that yields an
        // Atlas cannot do. Loading goes before cutting, since the cuts are taken from the loaded
        // sheets.
        EXPECT_TRUE(view::ChargerImages(a));
        view::DecouperAtlas(a);
        return a;
    }();
    return atlas;
}

// The alpha byte is FF because the value is compared whole with what pixel() gives for an opaque
// image.
constexpr QRgb Ardoise = 0xFF434E5Bu;  // RGB (67, 78, 91)

// One cut picture and the rectangle of the skin it must hold.
struct Decoupe {
    std::string nom;
    // Points into the atlas and owns nothing: the atlas must outlive the list.
    const QImage* image;
    QRect source;
    // True when the pure red pixels of the source must let the ground through; false when the
    // source must hold no red at all.
    bool transparente;
};

// Every cut of the skin, its place written from the game's table of cuts.
std::vector<Decoupe> Decoupes(const view::Atlas& a) {
    std::vector<Decoupe> d;
    // Keeps the address of the picture, so what is passed must live in the atlas; a temporary
    // would leave a dangling pointer in the list.
    auto ajouter = [&d](std::string nom, const QImage& image, int sx, int sy, int w, int h,
                        bool t) {
        d.push_back({std::move(nom), &image, QRect(sx, sy, w, h), t});
    };
    for (int c = 1; c <= 5; ++c) {
        // One 19-pixel column per colour: colour 3 starts at 497 + 38 = 535. Down that column come
        // 5 halves (from 0), 9 erasing frames (from 95) and 9 smileys (from 266).
        const int x = 497 + 19 * (c - 1);
        for (int u = 1; u <= 5; ++u) {
            // Hundreds give the kind, tens the colour, units the row in its band: c = 3, u = 2 is
            // code 132, cut at (535, 19).
            const int code = 100 + 10 * c + u;
            ajouter("half " + std::to_string(code), a.Sprite(code), x, 19 * (u - 1), 19, 19, true);
        }
        for (int s = 1; s <= 9; ++s) {
            const int code = 200 + 10 * c + s;
            ajouter("erase " + std::to_string(code), a.Sprite(code), x, 95 + 19 * (s - 1), 19, 19,
                    true);
        }
        for (int f = 1; f <= 9; ++f) {
            // Smileys are the negative codes: c = 3, f = 9 gives -139, cut at 266 + 152 = 418.
            const int code = -(100 + 10 * c + f);
            ajouter("smiley " + std::to_string(code), a.Sprite(code), x, 266 + 19 * (f - 1), 19, 19,
                    true);
        }
    }
    // The column right after the five colours (497 + 95 = 592), its row counted from code 981: 986
    // is cut at 19 * 5 = 95.
    for (int k = 981; k <= 999; ++k)
        ajouter("obstacle " + std::to_string(k), a.Obstacle(k), 592, 19 * (k - 981), 19, 19, true);
    for (int k = 1; k <= 15; ++k)
        ajouter("option icon " + std::to_string(k), a.TabIconesOptions[k], 32 * (k - 1), 459, 32,
                32, true);
    ajouter("full gauge", a.BmpJaugePleine, 593, 362, 15, 130, true);
    for (int s = 1; s <= 3; ++s) {
        // The three buttons of one state lie side by side, 62 + 13 + 13 = 88 pixels, hence the
        // step between states.
        const int x = 252 + 88 * (s - 1);
        ajouter("menu button " + std::to_string(s), a.BmpIconMenu[s], x, 491, 62, 13, false);
        ajouter("panic button " + std::to_string(s), a.BmpIconPanic[s], x + 62, 491, 13, 13, false);
        ajouter("quit button " + std::to_string(s), a.BmpIconQuit[s], x + 75, 491, 13, 13, false);
    }
    for (int l = 1; l <= 7; ++l) {
        ajouter("lit flag " + std::to_string(l), a.BmpDrapeauSurvol[l], 18 * (l - 1), 491, 18, 12,
                true);
        ajouter("flag " + std::to_string(l), a.BmpDrapeau[l], 126 + 18 * (l - 1), 491, 18, 12,
                true);
    }
    for (int i = 1; i <= 11; ++i)
        ajouter("appearance " + std::to_string(i), a.TabYoupiApparition[i], 612, 24 * (i - 1), 30,
                24, false);
    for (int i = 1; i <= 12; ++i)
        ajouter("joy " + std::to_string(i), a.TabYoupiJoie[i], 642, 24 * (i - 1), 30, 24, false);
    for (int i = 1; i <= 15; ++i)
        ajouter("vanishing " + std::to_string(i), a.TabYoupiDisparition[i], 672, 24 * (i - 1), 30,
                24, false);
    for (int i = 1; i <= 21; ++i)
        ajouter("laughter " + std::to_string(i), a.TabYoupiMdr[i], 702, 24 * (i - 1), 30, 24,
                false);
    // The laughter runs over two columns: frame 22 starts again at the top of the next one, so its
    // row counts from 22.
    for (int i = 22; i <= 42; ++i)
        ajouter("laughter " + std::to_string(i), a.TabYoupiMdr[i], 732, 24 * (i - 22), 30, 24,
                false);
    return d;
}

// The ground gives the skin's pixels under every part of the face that
// changes (cells, the record panel over the well, the menu's frames, the
// counters, an option slot, the gauge, across the well's edge), and puts
// them all back over a face drawn on everywhere.
TEST(Fond, GivesTheSkinUnderEveryChangingPart) {
    const view::Atlas& a = AtlasCharge();
    const QImage face = view::FaceNue(a.ImgSkin);
    const QRect parties[] = {
        view::RectCase(1, 1),     view::RectCase(8, 19),    view::RectCase(4, 10),
        QRect(172, 34, 152, 361), QRect(167, 24, 162, 409), QRect(167, 24, 162, 40),
        view::PbxMessage,         view::PbxPiece,           view::PbxCptScore,
        view::RectOption(1),      view::RectOption(15),     view::PbxJauge,
        QRect(170, 30, 40, 40),   QRect(180, 41, 7, 30)};
    QImage barbouillee = face.copy();
    for (const QRect& r : parties) {
        // One pixel larger on each side and filled with black, so that a copy landing too far up
        // or left shows in the corner pixel checked below.
        QImage copie(r.size() + QSize(2, 2), QImage::Format_RGB32);
        copie.fill(Qt::black);
        EXPECT_TRUE(a.FondFace.Copier(copie, 1, 1, r));
        EXPECT_EQ(copie.copy(QRect(QPoint(1, 1), r.size())), face.copy(r)) << r.x() << "," << r.y();
        EXPECT_EQ(copie.pixel(0, 0), qRgb(0, 0, 0));
        // The temporary painter ends with the statement, which frees the image for the next one.
        // Parts may overlap: the copies are read from the ground, not from this smeared face.
        QPainter(&barbouillee).fillRect(r, Qt::green);
    }
    a.FondFace.Restaurer(barbouillee);
    // Compares the whole face, so a pixel wrongly changed outside the parts fails too.
    EXPECT_EQ(barbouillee, face);
}

TEST(Face, IsOutsideAtTheCornerAndSlateInTheWell) {
    const QImage face = view::FaceNue(AtlasCharge().ImgSkin);
    ASSERT_EQ(face.size(), QSize(496, 458));
    EXPECT_EQ(face.pixel(0, 0), view::Rouge);
    EXPECT_EQ(face.pixel(250, 200), Ardoise);
}

TEST(Face, ShowsAnEmptySlateWellExceptForTheBump) {
    const QImage face = view::FaceNue(AtlasCharge().ImgSkin);
    for (int cx = 1; cx <= 8; ++cx) {
        for (int cy = 1; cy <= 19; ++cy) {
            const bool bosse = cy == 19 && (cx == 4 || cx == 5);
            // Top left pixel of the cell: cell (1, 1) starts at (172, 34), and the 8 by 19 cells
            // span 152 by 361 pixels.
            const int x0 = 153 + 19 * cx, y0 = 15 + 19 * cy;
            if (bosse) {
                // Only the centre pixel is tested, 9 being the middle of 0..18; the rest of a bump
                // cell may hold slate.
                EXPECT_NE(face.pixel(x0 + 9, y0 + 9), Ardoise) << "the bump shows at " << cx;
                continue;
            }
            for (int y = y0; y < y0 + 19; ++y)
                for (int x = x0; x < x0 + 19; ++x)
                    ASSERT_EQ(face.pixel(x, y), Ardoise)
                        << "cell " << cx << "," << cy << " pixel " << x << "," << y;
        }
    }
}

TEST(Contour, IsOneRectanglePerRowHoldingExactlyTheNonRedPixels) {
    const QImage& skin = AtlasCharge().ImgSkin;
    int rangees = 0;
    // The callback is counted to check that it runs once per row of the face, not per row of the
    // larger skin.
    const view::ContourFenetre contour =
        view::ConstruireRegionFenetre(skin, [&rangees] { ++rangees; });
    EXPECT_EQ(rangees, 458);
    // One rectangle per row lets the loop use y as the index; ASSERT stops before an index out of
    // range.
    ASSERT_EQ(contour.rectangles.size(), 458u);
    QRegion union_;
    for (int y = 0; y < 458; ++y) {
        const QRect r = contour.rectangles[static_cast<std::size_t>(y)];
        ASSERT_EQ(r.top(), y);
        ASSERT_EQ(r.height(), 1);
        for (int x = 0; x < 496; ++x)
            ASSERT_EQ(r.contains(x, y), skin.pixel(x, y) != view::Rouge) << x << "," << y;
        union_ = union_.united(r);
    }
    // An empty difference both ways means the region covers the same pixels as the rectangles,
    // however it was assembled.
    EXPECT_TRUE(contour.region.xored(union_).isEmpty());
    EXPECT_FALSE(contour.region.contains(QPoint(0, 0)));
    EXPECT_TRUE(contour.region.contains(QPoint(250, 200)));
}

TEST(Contour, MakesARectangleForEveryRunAndNoneForAnEmptyRow) {
    // Row 0: red, two pixels, red, a run that reaches the right edge. Row 1: all red.
    QImage image(6, 2, QImage::Format_RGB32);
    image.fill(view::Rouge);
    image.setPixel(1, 0, qRgb(1, 2, 3));
    // One step away from pure red, like (255, 0, 1) below: both belong to the window, as the key
    // colour is matched exactly.
    image.setPixel(2, 0, qRgb(254, 0, 0));
    image.setPixel(4, 0, qRgb(255, 0, 1));
    image.setPixel(5, 0, qRgb(0, 0, 0));
    const view::ContourFenetre contour = view::ConstruireRegionFenetre(image);
    // Widths count pixels: QRect(1, 0, 2, 1) covers x = 1 and 2. The second run has no red after
    // it and must still be closed at the edge.
    const std::vector<QRect> attendus = {QRect(1, 0, 2, 1), QRect(4, 0, 2, 1)};
    EXPECT_EQ(contour.rectangles, attendus);
}

TEST(Atlas, EveryCutHoldsItsSkinRectangleAndShowsTheGroundExactlyWhereItIsPureRed) {
    const view::Atlas& a = AtlasCharge();
    const QRgb sol = qRgb(1, 2, 3);
    for (const Decoupe& d : Decoupes(a)) {
        SCOPED_TRACE(d.nom);
        ASSERT_EQ(d.image->size(), d.source.size());
        QImage dessin(d.source.size(), QImage::Format_RGB32);
        dessin.fill(sol);
        {
            // The inner block ends the painter before the pixels are read back.
            QPainter p(&dessin);
            p.drawImage(0, 0, *d.image);
        }
        int rouges = 0;
        for (int y = 0; y < d.source.height(); ++y) {
            for (int x = 0; x < d.source.width(); ++x) {
                const QRgb s = a.ImgSkin.pixel(d.source.x() + x, d.source.y() + y);
                // Red gives way to the ground only in a transparent cut. Other pixels must keep
                // their exact colour, so a partly transparent one would fail.
                const bool perce = d.transparente && s == view::Rouge;
                rouges += s == view::Rouge;
                ASSERT_EQ(dessin.pixel(x, y), perce ? sol : s) << x << "," << y;
            }
        }
        if (!d.transparente) {
            EXPECT_EQ(rouges, 0) << "an opaque picture has no key colour";
        }
    }
}

TEST(Atlas, TablesAreIndexedByCellCode) {
    const view::Atlas& a = AtlasCharge();
    struct Cas {
        int code;
        int sx, sy;
    };
    // The cases the rules single out: the lone bomb ball, the lit fuse, the last
    // explosion frame, smilies of a used and an unused colour, the creature's
    // first tile (row 5, column 4 of its block) and last (row 8, column 6).
    const Cas cas[] = {{111, 497, 0},   {151, 573, 0},    {154, 573, 57},   {213, 497, 133},
                       {259, 573, 247}, {-111, 497, 266}, {-139, 535, 418}, {-159, 573, 418},
                       {981, 592, 0},   {986, 592, 95},   {999, 592, 342}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        // Codes from 981 up are looked up in the obstacle table, the others through Sprite.
        const QImage& image = c.code >= 981 ? a.Obstacle(c.code) : a.Sprite(c.code);
        EXPECT_EQ(image, view::Transparente(a.ImgSkin.copy(c.sx, c.sy, 19, 19)));
    }
    // Compares addresses: the lookup hands out the table's own picture, not a copy. This table
    // counts from 0 (986 - 981 = 5), while the icons and flags are read from 1.
    EXPECT_EQ(&a.Obstacle(986), &a.TabObstacles[5]);
    // Codes just outside the ranges (unit 0 in 110, unit 6 in 156, colour 6 in 160) and far beyond
    // them must give a null picture.
    for (int code : {-160, -110, -100, 0, 100, 110, 156, 160, 210, 978, 979, -5000, 5000})
        EXPECT_TRUE(a.Sprite(code).isNull()) << code;
    EXPECT_TRUE(a.Obstacle(980).isNull());
    EXPECT_TRUE(a.Obstacle(1000).isNull());
}

}  // namespace
