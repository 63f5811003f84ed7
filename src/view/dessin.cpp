// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dessin.h"

#include <cstring>

#include "platform/core/memoire.h"

namespace view {

namespace {

// The part of `source` that lands inside both pictures, and where it lands.
struct Zone {
    QRect source;
    QPoint cible;
    bool vide() const { return source.isEmpty(); }
};

// Clips first to what `src` holds, then to what `dst` can take, and moves each source edge by what
// the second cut took. A source 8 wide starting at 10 and drawn at x = -3 lands on -3..4, shows on
// 0..4, and so is read from 13..17.
Zone Rogner(const QImage& dst, int x, int y, const QImage& src, const QRect& source) {
    QRect s = source & src.rect();
    // Where the clipped source lands, then clip that against the destination.
    QRect c(x + (s.x() - source.x()), y + (s.y() - source.y()), s.width(), s.height());
    const QRect visible = c & dst.rect();
    s.adjust(visible.left() - c.left(), visible.top() - c.top(), visible.right() - c.right(),
             visible.bottom() - c.bottom());
    // Without an overlap the adjusted `s` means nothing, so an empty Zone goes back and the
    // callers stop on vide().
    if (visible.isEmpty()) return {};
    return {s, visible.topLeft()};
}

// Premultiplied "over": the source pixel with what its coverage leaves of the destination.
inline QRgb Sur(QRgb s, QRgb d) {
    const uint a = qAlpha(s);
    if (a == 255) return s;
    if (a == 0) return d;
    const uint reste = 255 - a;
    // Rounded to nearest. A premultiplied channel is at most its alpha, so the sum cannot pass
    // 255: 128 at alpha 128 over 255 gives 128 + (255 * 127 + 127) / 255 = 255.
    auto canal = [reste](uint cs, uint cd) { return cs + (cd * reste + 127) / 255; };
    return qRgba(
        static_cast<int>(canal(qRed(s), qRed(d))), static_cast<int>(canal(qGreen(s), qGreen(d))),
        static_cast<int>(canal(qBlue(s), qBlue(d))), static_cast<int>(canal(a, qAlpha(d))));
}

}  // namespace

void Copier(QImage& dst, int x, int y, const QImage& src, const QRect& source) {
    const Zone z = Rogner(dst, x, y, src, source);
    if (z.vide()) return;
    // Four bytes a pixel on both sides: the formats are neither checked nor converted.
    const std::size_t octets = static_cast<std::size_t>(z.source.width()) * sizeof(QRgb);
    const uchar* de = src.constScanLine(z.source.y()) + z.source.x() * sizeof(QRgb);
    uchar* vers = dst.scanLine(z.cible.y()) + z.cible.x() * sizeof(QRgb);
    for (int r = 0; r < z.source.height();
         ++r, de += src.bytesPerLine(), vers += dst.bytesPerLine())
        std::memcpy(vers, de, octets);
}

QImage Dupliquer(const QImage& src, const QRect& zone) {
    const QRect z = zone & src.rect();
    QImage copie(z.size(), src.format());
    // A zone outside the picture gives a null copy, returned before its memory is touched.
    if (copie.isNull()) return copie;
    platform::PrechargerEcriture(copie.bits(), static_cast<std::size_t>(copie.sizeInBytes()));
    Copier(copie, 0, 0, src, z);
    return copie;
}

void Poser(QImage& dst, int x, int y, const QImage& src, const QRect& source) {
    const Zone z = Rogner(dst, x, y, src, source);
    if (z.vide()) return;
    const auto pasDe = static_cast<std::size_t>(src.bytesPerLine()) / sizeof(QRgb);
    const auto pasVers = static_cast<std::size_t>(dst.bytesPerLine()) / sizeof(QRgb);
    const auto* de = reinterpret_cast<const QRgb*>(src.constScanLine(z.source.y())) + z.source.x();
    auto* vers = reinterpret_cast<QRgb*>(dst.scanLine(z.cible.y())) + z.cible.x();
    const int n = z.source.width();
    for (int r = 0; r < z.source.height(); ++r, de += pasDe, vers += pasVers) {
        // Sprites are all or nothing, pixel by pixel; only text edges are partly covered.
        bool entiers = true;
        for (int i = 0; i < n; ++i) {
            const uint a = qAlpha(de[i]);
            entiers &= a == 0 || a == 255;
        }
        if (entiers) {
            for (int i = 0; i < n; ++i) {
                // With alpha 0 or 255 the top bit alone decides, so the mask is all zeroes or all
                // ones and no pixel needs a branch. An alpha of 128 would replace the destination
                // instead of blending, hence the test of the whole row first.
                const QRgb masque = 0u - (de[i] >> 31);
                vers[i] = (de[i] & masque) | (vers[i] & ~masque);
            }
        } else {
            for (int i = 0; i < n; ++i) vers[i] = Sur(de[i], vers[i]);
        }
    }
}

}  // namespace view
