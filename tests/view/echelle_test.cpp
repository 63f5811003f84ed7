// SPDX-License-Identifier: GPL-3.0-or-later
// The face on a window the desktop scales: at every scale from 1 to 3 in
// quarter steps, the shape and the picture agree, no transparent colour blends
// in, whole factors stay crisp, and a change of the face reaches exactly the
// screen pixels that show it.

#include "view/echelle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "view/atlas.h"
#include "view/region.h"
#include "window/fenetre.h"

namespace {

struct Peau {
    QImage face;  // the bare face: the skin, pure red outside the outline
    QRegion contour;
};

const Peau& PeauChargee() {
    static const Peau peau = [] {
        view::Atlas a;
        EXPECT_TRUE(view::ChargerImages(a));
        return Peau{view::FaceNue(a.ImgSkin).convertToFormat(QImage::Format_RGB32),
                    view::ConstruireRegionFenetre(a.ImgSkin).region};
    }();
    return peau;
}

// The whole window at a scale: the picture and the shape.
struct Rendu {
    view::Echelle echelle;
    QImage image;
    QRegion forme;
};

Rendu Rendre(double ratio, const QImage& face, const QRegion& contour) {
    Rendu r{view::Echelle(face.size(), window::TailleEcran(1, ratio)), {}, {}};
    r.echelle.setContour(contour);
    r.image = QImage(r.echelle.Ecran(), QImage::Format_ARGB32_Premultiplied);
    r.echelle.Dessiner(face, QPoint(0, 0), QRect(QPoint(0, 0), r.echelle.Ecran()), r.image);
    r.forme = r.echelle.Forme();
    return r;
}

std::vector<double> Echelles() {
    std::vector<double> e;
    for (int q = 4; q <= 12; ++q) e.push_back(q / 4.0);
    return e;
}

bool Rouge(QRgb c) {
    return (c | 0xFF000000u) == view::Rouge;
}

// A region as one flag a pixel, row by row.
std::vector<bool> Masque(const QRegion& region, QSize taille) {
    std::vector<bool> m(static_cast<std::size_t>(taille.width() * taille.height()));
    for (const QRect& r : region& QRect(QPoint(0, 0), taille))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                m[static_cast<std::size_t>(y * taille.width() + x)] = true;
    return m;
}

TEST(Echelle, WindowSizeIsTheToolkitsRoundingAndOnlyWholeSizesAreCrisp) {
    struct Cas {
        int facteur;
        double ratio;
        QSize taille;
        int entiere;
    };
    const Cas cas[] = {{1, 1.0, {496, 458}, 1},   {1, 1.25, {620, 573}, 0},
                       {1, 1.5, {744, 687}, 0},   {1, 1.75, {868, 802}, 0},
                       {1, 2.0, {992, 916}, 2},   {2, 1.5, {1488, 1374}, 3},
                       {1, 2.5, {1240, 1145}, 0}, {2, 1.0, {992, 916}, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ratio);
        const QSize taille = window::TailleEcran(c.facteur, c.ratio);
        EXPECT_EQ(taille, c.taille);
        EXPECT_EQ(view::Echelle(QSize(496, 458), taille).Entiere(), c.entiere);
    }
}

// Every screen pixel the outline covers whole is in the shape, none it leaves
// out whole is; the shape is exactly where the picture is opaque; inside it,
// every pixel is a mix of the outline's own pixels under it (never of red),
// and an even part of the face keeps its colour exactly.
TEST(Echelle, ShapeAndPictureAgreeAtEveryQuarterScale) {
    const Peau& peau = PeauChargee();
    for (const double ratio : Echelles()) {
        SCOPED_TRACE(ratio);
        const Rendu r = Rendre(ratio, peau.face, peau.contour);
        const QSize e = r.echelle.Ecran();
        const std::vector<bool> forme = Masque(r.forme, e);
        // The face pixels under screen pixel i of m: [i n / m, (i + 1) n / m).
        auto sous = [](int i, int n, int m) {
            return std::pair{i * n / m, ((i + 1) * n + m - 1) / m - 1};
        };
        int fautes = 0;
        for (int j = 0; j < e.height() && fautes < 5; ++j)
            for (int i = 0; i < e.width() && fautes < 5; ++i) {
                const auto [x0, x1] = sous(i, 496, e.width());
                const auto [y0, y1] = sous(j, 458, e.height());
                int dedans = 0;
                std::array<int, 3> bas{255, 255, 255}, haut{0, 0, 0};
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) {
                        const QRgb c = reinterpret_cast<const QRgb*>(peau.face.constScanLine(y))[x];
                        if (Rouge(c)) continue;
                        ++dedans;
                        const std::array<int, 3> v{qRed(c), qGreen(c), qBlue(c)};
                        for (std::size_t k = 0; k < 3; ++k) {
                            bas[k] = std::min(bas[k], v[k]);
                            haut[k] = std::max(haut[k], v[k]);
                        }
                    }
                const bool dansForme = forme[static_cast<std::size_t>(j * e.width() + i)];
                const QRgb c = reinterpret_cast<const QRgb*>(r.image.constScanLine(j))[i];
                bool juste = dansForme == (qAlpha(c) == 255) && (dedans > 0 || !dansForme) &&
                             (dedans < (x1 - x0 + 1) * (y1 - y0 + 1) || dansForme);
                const std::array<int, 3> v{qRed(c), qGreen(c), qBlue(c)};
                for (std::size_t k = 0; k < 3 && dansForme; ++k)
                    juste = juste && bas[k] <= v[k] && v[k] <= haut[k];
                if (!juste) {
                    ++fautes;
                    ADD_FAILURE() << "screen pixel " << i << "," << j << " (face " << x0 << ".."
                                  << x1 << "," << y0 << ".." << y1 << ", " << dedans
                                  << " inside): shape " << dansForme << ", colour " << std::hex
                                  << c;
                }
            }
    }
}

TEST(Echelle, WholeFactorsAreNearestNeighbour) {
    const Peau& peau = PeauChargee();
    for (const int k : {1, 2, 3}) {
        SCOPED_TRACE(k);
        const Rendu r = Rendre(k, peau.face, peau.contour);
        ASSERT_EQ(r.echelle.Entiere(), k);
        QRegion attendue;
        for (const QRect& c : peau.contour) attendue += QRect(c.topLeft() * k, c.size() * k);
        EXPECT_TRUE((r.forme ^ attendue).isEmpty());
        const std::vector<bool> forme = Masque(r.forme, r.image.size());
        for (int j = 0; j < r.image.height(); ++j)
            for (int i = 0; i < r.image.width(); ++i)
                if (forme[static_cast<std::size_t>(j * r.image.width() + i)] &&
                    r.image.pixel(i, j) != peau.face.pixel(i / k, j / k))
                    FAIL() << i << "," << j;
    }
}

// A change of the face: the screen pixels that then differ all lie within
// VersEcran of the changed rectangle, which VersFace covers back; and a part
// drawn from a composed picture of VersFace(zone) alone is the same as from
// the whole face.
TEST(Echelle, ChangedFaceReachesOnlyItsScreenRectangle) {
    const Peau& peau = PeauChargee();
    // Cells, a counter, single pixels, and parts across the outline's edge.
    const QRect changes[] = {QRect(172, 34, 19, 19), QRect(415, 154, 50, 16),
                             QRect(101, 77, 1, 1),   QRect(233, 391, 29, 23),
                             QRect(0, 100, 6, 4),    QRect(488, 120, 8, 3)};
    for (const double ratio : {1.25, 1.5, 1.75, 2.0, 2.25, 2.75}) {
        SCOPED_TRACE(ratio);
        view::Echelle e(peau.face.size(), window::TailleEcran(1, ratio));
        e.setContour(peau.contour);
        // The screen round a zone, drawn from a face.
        auto dessiner = [&e](const QImage& face, const QRect& zone) {
            QImage image(zone.size(), QImage::Format_ARGB32_Premultiplied);
            e.Dessiner(face, QPoint(0, 0), zone, image);
            return image;
        };
        for (const QRect& change : changes) {
            SCOPED_TRACE(change.x());
            QImage face = peau.face.copy();
            for (int y = change.top(); y <= change.bottom(); ++y)
                for (int x = change.left(); x <= change.right(); ++x)
                    face.setPixel(x, y, qRgb(x * 7 % 256, 255 - y % 256, 40));
            const QRect ecran = e.VersEcran(change);
            EXPECT_TRUE(e.VersFace(ecran).contains(change));
            const QRect autour = e.VersEcran(change.adjusted(-4, -4, 4, 4));
            const QImage avant = dessiner(peau.face, autour), apres = dessiner(face, autour);
            QRect differe;
            for (int j = 0; j < autour.height(); ++j)
                for (int i = 0; i < autour.width(); ++i)
                    if (avant.pixel(i, j) != apres.pixel(i, j)) differe |= QRect(i, j, 1, 1);
            ASSERT_FALSE(differe.isEmpty());
            differe.translate(autour.topLeft());
            EXPECT_TRUE(ecran.contains(differe))
                << "changed " << differe.x() << "," << differe.y() << " " << differe.width() << "x"
                << differe.height();

            // The same zone from its own composed picture.
            const QRect source = e.VersFace(ecran);
            QImage seul(ecran.size(), QImage::Format_ARGB32_Premultiplied);
            e.Dessiner(face.copy(source), source.topLeft(), ecran, seul);
            EXPECT_EQ(seul, apres.copy(ecran.translated(-autour.topLeft())));
        }
    }
}

TEST(Echelle, PointerFindsTheFacePixelUnderIt) {
    for (const double ratio : Echelles()) {
        SCOPED_TRACE(ratio);
        const view::Echelle e(QSize(496, 458), window::TailleEcran(1, ratio));
        for (const QPoint p : {QPoint(0, 0), QPoint(495, 457), QPoint(172, 34), QPoint(333, 211)}) {
            const QRectF r = e.VersEcran(QRect(p, QSize(1, 1)));
            EXPECT_EQ(e.PointFace(r.center()), p);
        }
        EXPECT_EQ(e.PointFace(QPointF(-0.5, -0.5)), QPoint(-1, -1));  // dragged past the top-left
    }
}

}  // namespace
