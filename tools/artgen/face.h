// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window face's geometry and the metal it is made of, shared by the face,
// its buttons and the pictures drawn over it (celebration, tray icons).

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace artgen {

// Boxes of the face, in window coordinates.
inline constexpr QRect BoitePuits(172, 34, 152, 361);
inline constexpr QRect BoiteBosse(229, 376, 38, 19);  // the two wall cells of row 19
inline constexpr QRect BoitePiece(400, 68, 38, 19);
inline constexpr QRect BoiteCompteurs[3] = {
    {415, 135, 50, 16}, {415, 154, 50, 16}, {415, 173, 50, 16}};
inline constexpr QRect BoiteMessage(193, 6, 110, 13);
inline constexpr QRect BoiteOption(26, 67, 102, 164);
inline constexpr QRect BoiteJauge(146, 84, 15, 130);
inline constexpr QRect BoiteMenu(372, 225, 62, 13);
inline constexpr QRect BoitePanic(437, 225, 13, 13);
inline constexpr QRect BoiteQuit(453, 225, 13, 13);
inline constexpr QRect BoiteYoupi(232, 391, 30, 24);
inline constexpr QPointF CentreNid(247, 403.5);  // the mascot's socket
// The legend of the colours above the preview: a smiley of each of the three
// usual colours, centred on CentreLegende(0..2), within BoiteLegende with
// their marks too.
inline constexpr QRect BoiteLegende(386, 34, 64, 20);
constexpr QPointF CentreLegende(int i) {
    return {396.0 + 22 * i, 44};
}

// The colour under the option icons (the empty slot).
inline const QColor FondCase(38, 46, 58);

// The outline of the window.
QPainterPath ContourFace();

// The face without its buttons: the ground the buttons and the celebration
// frames are drawn on.
QImage FondFace();

// Brushed metal filling `forme`, with a bevelled rim of width `rebord`.
void Metal(QPainter& p, const QPainterPath& forme, double rebord);
// A recess sunk into the metal, filled with `fond`.
void Creux(QPainter& p, const QRectF& r, double rayon, QColor fond);

}  // namespace artgen
