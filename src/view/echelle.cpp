#include "view/echelle.h"

#include <algorithm>
#include <cmath>

namespace view {

void Echelle::Axe::Construire(int face, int ecran) {
    n = std::max(1, face);
    m = std::max(1, ecran);
    debut.resize(static_cast<std::size_t>(m));
    nb.resize(static_cast<std::size_t>(m));
    premier.resize(static_cast<std::size_t>(m));
    poids.clear();
    for (int i = 0; i < m; ++i) {
        const long long a = static_cast<long long>(i) * n, b = a + n;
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
    dedans_.assign(static_cast<std::size_t>(x_.n) * static_cast<std::size_t>(y_.n), 1);
}

int Echelle::Entiere() const {
    if (x_.m % x_.n != 0 || y_.m % y_.n != 0) return 0;
    const int k = x_.m / x_.n;
    return y_.m / y_.n == k ? k : 0;
}

QRect Echelle::VersEcran(const QRect& r) const {
    const QRect f = r & QRect(QPoint(0, 0), Face());
    if (f.isEmpty()) return {};
    // Screen pixel i overlaps face pixel s when i n < (s + 1) m and (i + 1) n > s m.
    auto debut = [](const Axe& a, int s) { return static_cast<int>(static_cast<long long>(s) * a.m / a.n); };
    auto fin = [](const Axe& a, int s) {
        return static_cast<int>((static_cast<long long>(s) * a.m + a.n - 1) / a.n);
    };
    const int x0 = debut(x_, f.left()), y0 = debut(y_, f.top());
    return {x0, y0, fin(x_, f.right() + 1) - x0, fin(y_, f.bottom() + 1) - y0};
}

QRect Echelle::VersFace(const QRect& r) const {
    const QRect e = r & QRect(QPoint(0, 0), Ecran());
    if (e.isEmpty()) return {};
    const auto x0 = static_cast<std::size_t>(e.left()), x1 = static_cast<std::size_t>(e.right());
    const auto y0 = static_cast<std::size_t>(e.top()), y1 = static_cast<std::size_t>(e.bottom());
    return {x_.debut[x0], y_.debut[y0], x_.debut[x1] + x_.nb[x1] - x_.debut[x0],
            y_.debut[y1] + y_.nb[y1] - y_.debut[y0]};
}

QPoint Echelle::PointFace(const QPointF& p) const {
    return {static_cast<int>(std::floor(p.x() * x_.n / x_.m)),
            static_cast<int>(std::floor(p.y() * y_.n / y_.m))};
}

void Echelle::setContour(const QRegion& contour) {
    std::fill(dedans_.begin(), dedans_.end(), std::uint8_t{0});
    for (const QRect& r : contour & QRect(QPoint(0, 0), Face()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(dedans_.begin() + static_cast<std::ptrdiff_t>(y) * x_.n + r.left(), r.width(),
                        std::uint8_t{1});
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
            const std::uint8_t* ligne = dedans_.data() + static_cast<std::size_t>(y_.debut[uj] + k) * x_.n;
            for (int s = 0; s < x_.n; ++s) colonne[static_cast<std::size_t>(s)] += ligne[s] * p;
        }
        int debutRun = -1;
        for (int i = 0; i <= x_.m; ++i) {
            bool couvert = false;
            if (i < x_.m) {
                const auto ui = static_cast<std::size_t>(i);
                long long c = 0;
                for (int k = 0; k < x_.nb[ui]; ++k)
                    c += colonne[static_cast<std::size_t>(x_.debut[ui] + k)] *
                         x_.poids[static_cast<std::size_t>(x_.premier[ui] + k)];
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

void Echelle::Dessiner(const QImage& source, QPoint origine, const QRect& zone, QImage& cible) const {
    const QRect z = zone & QRect(QPoint(0, 0), Ecran());
    if (z.isEmpty() || source.depth() != 32 || cible.depth() != 32) return;
    const long long plein = static_cast<long long>(x_.n) * y_.n;
    for (int j = z.top(); j <= z.bottom(); ++j) {
        const auto uj = static_cast<std::size_t>(j);
        const int sy0 = y_.debut[uj], ny = y_.nb[uj];
        const int* py = y_.poids.data() + y_.premier[uj];
        auto* sortie = reinterpret_cast<QRgb*>(cible.scanLine(j - zone.top())) + (z.left() - zone.left());
        for (int i = z.left(); i <= z.right(); ++i) {
            const auto ui = static_cast<std::size_t>(i);
            const int sx0 = x_.debut[ui], nx = x_.nb[ui];
            const int* px = x_.poids.data() + x_.premier[ui];
            long long r = 0, g = 0, b = 0, w = 0;
            for (int ky = 0; ky < ny; ++ky) {
                const int sy = sy0 + ky;
                const auto* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(sy - origine.y()));
                const std::uint8_t* dedans = dedans_.data() + static_cast<std::size_t>(sy) * x_.n;
                for (int kx = 0; kx < nx; ++kx) {
                    const int sx = sx0 + kx;
                    if (!dedans[sx]) continue;
                    const long long p = static_cast<long long>(py[ky]) * px[kx];
                    const QRgb c = ligne[sx - origine.x()];
                    r += p * qRed(c);
                    g += p * qGreen(c);
                    b += p * qBlue(c);
                    w += p;
                }
            }
            // Outside the shape: left transparent, it is never shown.
            *sortie++ = 2 * w < plein ? 0u
                                      : qRgb(static_cast<int>((r + w / 2) / w), static_cast<int>((g + w / 2) / w),
                                             static_cast<int>((b + w / 2) / w));
        }
    }
}

}  // namespace view
