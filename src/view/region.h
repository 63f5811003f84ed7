// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's outline: the face without its pure-red pixels, as one
// rectangle for every run of other pixels, row by row.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <functional>
#include <vector>

namespace view {

struct ContourFenetre {
    std::vector<QRect> rectangles;  // in the order they were found: by row, then left to right
    QRegion region;                 // their union: what the window shows and where it takes clicks
};

// Scans the face in the top-left 496 x 458 of `skin`. `parRangee` runs after
// each row (the splash's cursor blinks there).
ContourFenetre ConstruireRegionFenetre(const QImage& skin,
                                       const std::function<void()>& parRangee = {});

}  // namespace view
