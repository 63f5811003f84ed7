#include "view/region.h"

#include "view/atlas.h"

namespace view {

ContourFenetre ConstruireRegionFenetre(const QImage& skin, const std::function<void()>& parRangee) {
    const QImage face = skin.format() == QImage::Format_RGB32 || skin.format() == QImage::Format_ARGB32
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
            if (x == largeur) break;
            const int x0 = x;
            while (x < largeur && (ligne[x] | 0xFF000000u) != Rouge) ++x;
            contour.rectangles.emplace_back(x0, y, x - x0, 1);
        }
        if (parRangee) parRangee();
    }
    // The rectangles come sorted by row and never overlap, which is the form
    // a region keeps its rectangles in: building it at once costs one pass
    // where adding them one by one would copy the region each time.
    contour.region.setRects(contour.rectangles.data(), static_cast<int>(contour.rectangles.size()));
    return contour;
}

}  // namespace view
