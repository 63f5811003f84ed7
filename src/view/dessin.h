// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two ways the game puts one picture into another, on 32-bit pictures
// (RGB32 or premultiplied ARGB32), pixel for pixel and clipped to both:
// a copy of every pixel, and a draw that leaves out the transparent ones.

#include <QImage>
#include <QRect>

namespace view {

// Copies the rectangle `source` of `src` to (x, y) of `dst`, every pixel as it
// is, transparent ones included; an RGB32 destination wants an opaque source.
void Copier(QImage& dst, int x, int y, const QImage& src, const QRect& source);
inline void Copier(QImage& dst, int x, int y, const QImage& src) {
    Copier(dst, x, y, src, src.rect());
}

// Draws the rectangle `source` of `src` at (x, y) of `dst`, leaving out its
// transparent pixels (the pure red of the skin, made transparent at the cut).
void Poser(QImage& dst, int x, int y, const QImage& src, const QRect& source);
inline void Poser(QImage& dst, int x, int y, const QImage& src) {
    Poser(dst, x, y, src, src.rect());
}

// A copy of the rectangle `zone` of a 32-bit picture, in memory made in one
// call: large pictures copied at start-up would otherwise fault page by page.
QImage Dupliquer(const QImage& src, const QRect& zone);

}  // namespace view
