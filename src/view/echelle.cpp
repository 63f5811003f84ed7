// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/echelle.h"

#include <algorithm>
#include <cmath>

namespace view {

// Lists, for each screen pixel, the face pixels under it and their overlaps, all in one flat
// `poids`. With n = 2 and m = 3, screen pixel 1 spans 2..4 and takes 1 from each face pixel, while
// its neighbours take 2 from a single one: poids = {2, 1, 1, 2}, premier = {0, 1, 3}. Sizes below
// 1 count as 1, so no later division meets a zero.
void Echelle::Axe::Construire(int face, int ecran) {
    n = std::max(1, face);
    m = std::max(1, ecran);
    debut.resize(static_cast<std::size_t>(m));
    nb.resize(static_cast<std::size_t>(m));
    premier.resize(static_cast<std::size_t>(m));
    poids.clear();
    for (int i = 0; i < m; ++i) {
        const long long a = static_cast<long long>(i) * n, b = a + n;
        // `b` is exclusive. Dividing b itself would add a face pixel of no length whenever b is a
        // multiple of m, and one past the face for the last screen pixel.
        const int s0 = static_cast<int>(a / m), s1 = static_cast<int>((b - 1) / m);
        debut[static_cast<std::size_t>(i)] = s0;
        nb[static_cast<std::size_t>(i)] = s1 - s0 + 1;
        premier[static_cast<std::size_t>(i)] = static_cast<int>(poids.size());
        for (int s = s0; s <= s1; ++s)
            poids.push_back(static_cast<int>(std::min(b, static_cast<long long>(s + 1) * m) -
                                             std::max(a, static_cast<long long>(s) * m)));
    }
}

Echelle::Echelle(QSize face, QSize ecran) {
    x_.Construire(face.width(), ecran.width());
    y_.Construire(face.height(), ecran.height());
    dedans_.assign(static_cast<std::size_t>(x_.n), 1);
}

const std::uint8_t* Echelle::Dedans(int y) const {
    // Until setContour runs, every y gets the same row of ones, so callers need no separate case.
    return contour_ ? dedans_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(x_.n)
                    : dedans_.data();
}

int Echelle::Entiere() const {
    // A shrunk face fails here too, since m % n is then m. Whole factors that differ, such as 2
    // across and 3 down, also give 0.
    if (x_.m % x_.n != 0 || y_.m % y_.n != 0) return 0;
    const int k = x_.m / x_.n;
    return y_.m / y_.n == k ? k : 0;
}

QRect Echelle::VersEcran(const QRect& r) const {
    const QRect f = r & QRect(QPoint(0, 0), Face());
    if (f.isEmpty()) return {};
    // Screen pixel i overlaps face pixel s when i n < (s + 1) m and (i + 1) n > s m.
    auto debut = [](const Axe& a, int s) {
        return static_cast<int>(static_cast<long long>(s) * a.m / a.n);
    };
    // The exclusive end is rounded up, the start down, so partly covered screen pixels are
    // included. With n = 2 and m = 3, face pixel 0 gives screen pixels 0..1 and face pixel 1 gives
    // 1..2: neighbours share pixel 1.
    auto fin = [](const Axe& a, int s) {
        return static_cast<int>((static_cast<long long>(s) * a.m + a.n - 1) / a.n);
    };
    const int x0 = debut(x_, f.left()), y0 = debut(y_, f.top());
    return {x0, y0, fin(x_, f.right() + 1) - x0, fin(y_, f.bottom() + 1) - y0};
}

// Includes face pixels that are only partly shown, so going to the screen and back can widen a
// rectangle: with n = 2 and m = 3, face pixel 0 becomes screen pixels 0..1, which show face pixels
// 0..1.
QRect Echelle::VersFace(const QRect& r) const {
    const QRect e = r & QRect(QPoint(0, 0), Ecran());
    if (e.isEmpty()) return {};
    const auto x0 = static_cast<std::size_t>(e.left()), x1 = static_cast<std::size_t>(e.right());
    const auto y0 = static_cast<std::size_t>(e.top()), y1 = static_cast<std::size_t>(e.bottom());
    return {x_.debut[x0], y_.debut[y0], x_.debut[x1] + x_.nb[x1] - x_.debut[x0],
            y_.debut[y1] + y_.nb[y1] - y_.debut[y0]};
}

QPoint Echelle::PointFace(const QPointF& p) const {
    // floor, not a plain cast, which would bring a point just left of the window onto column 0
    // instead of -1. The result is not clamped to the face.
    return {static_cast<int>(std::floor(p.x() * x_.n / x_.m)),
            static_cast<int>(std::floor(p.y() * y_.n / y_.m))};
}

void Echelle::setContour(const QRegion& contour) {
    // From here the mask has a row for each face row, and the flag makes Dedans step through them.
    // Starting from zero drops an earlier outline, and clipping the region to the face keeps the
    // fills inside the mask.
    dedans_.assign(static_cast<std::size_t>(x_.n) * static_cast<std::size_t>(y_.n), 0);
    contour_ = true;
    for (const QRect& r : contour& QRect(QPoint(0, 0), Face()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(dedans_.begin() + static_cast<std::ptrdiff_t>(y) * x_.n + r.left(),
                        r.width(), std::uint8_t{1});
}

QRegion Echelle::Forme() const {
    const long long plein = static_cast<long long>(x_.n) * y_.n;  // a screen pixel's area
    QRegion forme;
    // How much of each face column's share of the row is inside.
    std::vector<long long> colonne(static_cast<std::size_t>(x_.n));
    for (int j = 0; j < y_.m; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        std::fill(colonne.begin(), colonne.end(), 0);
        for (int k = 0; k < y_.nb[uj]; ++k) {
            const int p = y_.poids[static_cast<std::size_t>(y_.premier[uj] + k)];
            const std::uint8_t* ligne = Dedans(y_.debut[uj] + k);
            for (int s = 0; s < x_.n; ++s) colonne[static_cast<std::size_t>(s)] += ligne[s] * p;
        }
        int debutRun = -1;
        // Runs one step past the last column, where `couvert` stays false, so that a run reaching
        // the right edge is closed as well.
        for (int i = 0; i <= x_.m; ++i) {
            bool couvert = false;
            if (i < x_.m) {
                const auto ui = static_cast<std::size_t>(i);
                long long c = 0;
                for (int k = 0; k < x_.nb[ui]; ++k)
                    c += colonne[static_cast<std::size_t>(x_.debut[ui] + k)] *
                         x_.poids[static_cast<std::size_t>(x_.premier[ui] + k)];
                // Exactly half counts as covered. Dessiner must keep the same limit, or the
                // window's shape and its opaque pixels would no longer match.
                couvert = 2 * c >= plein;
            }
            if (couvert && debutRun < 0) debutRun = i;
            if (!couvert && debutRun >= 0) {
                forme += QRect(debutRun, j, i - debutRun, 1);
                debutRun = -1;
            }
        }
    }
    return forme;
}

void Echelle::Dessiner(const QImage& source, QPoint origine, const QRect& zone,
                       QImage& cible) const {
    const QRect z = zone & QRect(QPoint(0, 0), Ecran());
    if (z.isEmpty() || source.depth() != 32 || cible.depth() != 32) return;
    // A screen pixel's area. The sums stay below 256 times it, which fits 32
    // bits for any face up to 16 million pixels; a whole pixel's sums are
    // divided by it through a multiplication (exact: k >= 2 bits(plein) + 8).
    const std::uint32_t plein = static_cast<std::uint32_t>(x_.n) * static_cast<std::uint32_t>(y_.n);
    int bits = 0;
    while ((plein >> bits) != 0) ++bits;
    const int k = 2 * bits + 8;
    // A rounded sum is below 2^(bits + 8) and the inverse at most about 2^(k - bits + 1), so their
    // product stays under 2^(k + 9), which fits 64 bits up to k = 55. Larger faces use plain
    // divisions. For plein = 6, k is 14 and the inverse 2731: (903 * 2731) >> 14 = 150, as 903 /
    // 6.
    const bool parInverse = k <= 55;
    const std::uint64_t inverse = parInverse ? ((std::uint64_t{1} << k) + plein - 1) / plein : 0;
    // Each screen row in two passes: down, each face column's share of the
    // row (its pixels inside the outline, weighted by the rows they cover);
    // then across, each screen pixel's share of those columns.
    const QRect colonnes = VersFace(z);
    const auto largeur = static_cast<std::size_t>(colonnes.width());
    std::vector<std::uint32_t> cr(largeur), cg(largeur), cb(largeur), cw(largeur);
    for (int j = z.top(); j <= z.bottom(); ++j) {
        const auto uj = static_cast<std::size_t>(j);
        std::fill(cr.begin(), cr.end(), 0u);
        std::fill(cg.begin(), cg.end(), 0u);
        std::fill(cb.begin(), cb.end(), 0u);
        std::fill(cw.begin(), cw.end(), 0u);
        for (int ky = 0; ky < y_.nb[uj]; ++ky) {
            const int sy = y_.debut[uj] + ky;
            const auto p =
                static_cast<std::uint32_t>(y_.poids[static_cast<std::size_t>(y_.premier[uj] + ky)]);
            const QRgb* ligne =
                reinterpret_cast<const QRgb*>(source.constScanLine(sy - origine.y())) +
                (colonnes.left() - origine.x());
            const std::uint8_t* d = Dedans(sy) + colonnes.left();
            for (std::size_t s = 0; s < largeur; ++s) {
                // A face pixel outside the outline adds neither colour nor weight, so its key
                // colour cannot tint the edge.
                const std::uint32_t q = p * d[s];
                const QRgb c = ligne[s];
                cr[s] += q * qRed(c);
                cg[s] += q * qGreen(c);
                cb[s] += q * qBlue(c);
                cw[s] += q;
            }
        }
        // Rows and columns count from `zone`, not from the clipped `z`: a zone that starts outside
        // the window keeps its offset, and its outside pixels in `cible` are left as they were.
        auto* sortie =
            reinterpret_cast<QRgb*>(cible.scanLine(j - zone.top())) + (z.left() - zone.left());
        for (int i = z.left(); i <= z.right(); ++i) {
            const auto ui = static_cast<std::size_t>(i);
            const auto s0 = static_cast<std::size_t>(x_.debut[ui] - colonnes.left());
            const int* px = x_.poids.data() + x_.premier[ui];
            // `w` is the area inside the outline, equal to plein for a whole pixel. Edge pixels
            // divide by their own w, so they keep full brightness: with plein = 4, three parts of
            // 200 give (600 + 1) / 3 = 200.
            std::uint32_t r, g, b, w;
            // When the face is not shrunk across, a screen pixel spans at most two face columns,
            // so the general loop below serves only reductions.
            if (x_.nb[ui] == 1) {
                const auto p = static_cast<std::uint32_t>(px[0]);
                r = p * cr[s0], g = p * cg[s0], b = p * cb[s0], w = p * cw[s0];
            } else if (x_.nb[ui] == 2) {
                const auto p = static_cast<std::uint32_t>(px[0]),
                           q = static_cast<std::uint32_t>(px[1]);
                r = p * cr[s0] + q * cr[s0 + 1], g = p * cg[s0] + q * cg[s0 + 1];
                b = p * cb[s0] + q * cb[s0 + 1], w = p * cw[s0] + q * cw[s0 + 1];
            } else {
                r = g = b = w = 0;
                for (int kx = 0; kx < x_.nb[ui]; ++kx) {
                    const auto p = static_cast<std::uint32_t>(px[kx]);
                    const std::size_t s = s0 + static_cast<std::size_t>(kx);
                    r += p * cr[s], g += p * cg[s], b += p * cb[s], w += p * cw[s];
                }
            }
            // Outside the shape: left transparent, it is never shown.
            if (w == plein && parInverse)
                *sortie++ = qRgb(static_cast<int>(((r + w / 2) * inverse) >> k),
                                 static_cast<int>(((g + w / 2) * inverse) >> k),
                                 static_cast<int>(((b + w / 2) * inverse) >> k));
            else
                *sortie++ = 2 * w < plein ? 0u
                                          : qRgb(static_cast<int>((r + w / 2) / w),
                                                 static_cast<int>((g + w / 2) / w),
                                                 static_cast<int>((b + w / 2) / w));
        }
    }
}

QImage Agrandir(const QImage& source, const QRect& zone, int facteur) {
    const QRect z = zone & source.rect();
    const int k = std::max(1, facteur);
    if (z.isEmpty() || source.depth() != 32) return {};
    // A factor below 1 is taken as 1 and gives a plain copy; an empty zone or a picture of another
    // depth has already given a null one.
    if (k == 1) return source.copy(z);
    QImage image(z.size() * k, source.format());
    for (int y = z.top(); y <= z.bottom(); ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + z.left();
        auto* sortie = reinterpret_cast<QRgb*>(image.scanLine((y - z.top()) * k));
        // Fills one row of squares: at k = 2, source pixel 1 goes to columns 2 and 3.
        for (int x = 0; x < z.width(); ++x) std::fill_n(sortie + x * k, k, ligne[x]);
        // The other rows of the square repeat the first.
        for (int r = 1; r < k; ++r)
            std::copy_n(sortie, image.width(),
                        reinterpret_cast<QRgb*>(image.scanLine((y - z.top()) * k + r)));
    }
    return image;
}

}  // namespace view
