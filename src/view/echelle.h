// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window face on a window the desktop scales by any factor, fractions
// included. At a whole factor each face pixel becomes a square of screen
// pixels, crisp. Otherwise each screen pixel shows the face pixels under it,
// each weighted by the part of the screen pixel it covers: what drawing the
// face at the next whole factor and shrinking it with a box filter gives, in
// one step and without that large picture. Only the face pixels inside the
// window's outline count, and the outline on the screen is made of the screen
// pixels it covers at least half of: the transparent colour never blends into
// the picture, and the edge of the shape is the edge of the picture.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

namespace view {

class Echelle {
public:
    Echelle() : Echelle(QSize(1, 1), QSize(1, 1)) {}
    // A face of `face` pixels filling a window of `ecran` screen pixels.
    Echelle(QSize face, QSize ecran);

    QSize Face() const { return {x_.n, y_.n}; }
    QSize Ecran() const { return {x_.m, y_.m}; }
    // The whole factor when every face pixel is a square of screen pixels, else 0.
    int Entiere() const;

    // The screen pixels that show something of face rectangle `r`.
    QRect VersEcran(const QRect& r) const;
    // The face pixels that screen rectangle `r` shows.
    QRect VersFace(const QRect& r) const;
    // The face pixel under a point given in screen pixels.
    QPoint PointFace(const QPointF& p) const;

    // The window's outline, in face pixels: only these pixels are shown.
    void setContour(const QRegion& contour);
    // The outline on the screen: the screen pixels the contour covers at least half of.
    QRegion Forme() const;
    // Screen rectangle `zone` drawn into the top-left of `cible` (ARGB32
    // premultiplied, at least the zone's size): opaque inside the shape, fully
    // transparent outside it. `source` holds VersFace(zone), its first pixel
    // being face pixel `origine`.
    void Dessiner(const QImage& source, QPoint origine, const QRect& zone, QImage& cible) const;

private:
    // One direction. A length unit of 1/n screen pixel, which is 1/m face
    // pixel, makes every overlap a whole number: screen pixel i spans
    // [i n, (i + 1) n), face pixel s spans [s m, (s + 1) m).
    struct Axe {
        int n = 1, m = 1;  // face pixels, screen pixels
        // Screen pixel i shows face pixels debut[i] .. debut[i] + nb[i] - 1,
        // each over the length poids[premier[i] + k]; they add up to n.
        std::vector<int> debut, nb, premier, poids;
        void Construire(int face, int ecran);
    };
    Axe x_, y_;
    // Face pixel (x, y) inside the outline, at y * n + x; until an outline is
    // given, every pixel is, and only one row of them is kept.
    std::vector<std::uint8_t> dedans_;
    bool contour_ = false;
    const std::uint8_t* Dedans(int y) const;
};

// Rectangle `zone` of `source` (32-bit pixels) with each pixel as a square of
// `facteur` pixels, nearest-neighbour: what a window at that whole factor shows.
QImage Agrandir(const QImage& source, const QRect& zone, int facteur);

}  // namespace view
