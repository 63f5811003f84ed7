// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/region.h"

#include <algorithm>

#include "view/atlas.h"

namespace view {

// Scans each row in two alternating steps, skipping red pixels and then measuring the run that
// follows, and finally unites the runs into the region.
ContourFenetre ConstruireRegionFenetre(const QImage& skin, const std::function<void()>& parRangee) {
    // The scan reads rows as 32-bit pixels, so any other format is converted first.
    const QImage face =
        skin.format() == QImage::Format_RGB32 || skin.format() == QImage::Format_ARGB32
            ? skin
            : skin.convertToFormat(QImage::Format_RGB32);
    const int largeur = std::min(LargeurFace, face.width());
    const int hauteur = std::min(HauteurFace, face.height());
    ContourFenetre contour;
    contour.rectangles.reserve(static_cast<std::size_t>(hauteur));
    for (int y = 0; y < hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        int x = 0;
        while (x < largeur) {
            while (x < largeur && (ligne[x] | 0xFF000000u) == Rouge) ++x;
            // Red reached the edge: no empty rectangle is added, and parRangee still runs.
            if (x == largeur) break;
            const int x0 = x;
            while (x < largeur && (ligne[x] | 0xFF000000u) != Rouge) ++x;
            // Red at 0 to 2, then others at 3 to 6, gives x0 = 3 and width 4.
            contour.rectangles.emplace_back(x0, y, x - x0, 1);
        }
        if (parRangee) parRangee();
    }
    for (const QRect& r : contour.rectangles) contour.region = contour.region.united(r);
    return contour;
}

}  // namespace view
