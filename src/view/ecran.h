// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window shows: the face picture the game draws into, and the
// child controls (the level banner, the record panel) drawn over parts of it
// only when those parts are shown. No second copy of the face is kept.

#include <QImage>
#include <QRect>
#include <QRegion>

namespace view {

class Ecran {
public:
    virtual ~Ecran() = default;
    // The face, as drawn; where no control covers it, what the window shows.
    virtual const QImage& Face() const = 0;
    // The parts of the face the visible child controls cover.
    virtual QRegion Dessus() const = 0;
    // What the window shows in `zone` (face pixels): the face there with the
    // controls over it, as a picture of the zone's size times `facteur`. At a
    // larger factor each face pixel is a square and the controls' text is
    // drawn at that size, as sharp as at 1.
    virtual QImage Composer(const QRect& zone, int facteur = 1) const = 0;
};

}  // namespace view
