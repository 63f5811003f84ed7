// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing vocabulary of the game's look: glossy balls and capsules, smiley
// faces, stars, puffs, the bomb and the red creature. Sprites, icons, the
// celebration and the splash are all drawn with these, so they look alike.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace artgen {

// The three shades of a piece colour.
struct Teinte {
    QColor clair, base, sombre;
};
// Colours 1..4 of the halves and smilies (1 yellow-orange, 2 purple, 3 cyan, 4 green).
Teinte TeintePiece(int couleur);
inline const QColor Encre(36, 28, 44);  // eyes, mouths, outlines of features

// A glossy ball filling `r`; a face gets a discreet shine that leaves its eyes clear.
void Boule(QPainter& p, const QRectF& r, const Teinte& t, bool refletDiscret = false);

// Where a half's partner lies: none, or on one side (the link digit's order).
enum class Cote { Aucun = 1, Droite = 2, Bas = 3, Gauche = 4, Haut = 5 };
// A capsule half in the 19 x 19 cell: round on the far side, flat and reaching
// the cell edge on the partner's side, so the two halves join into one pill.
void DemiCapsule(QPainter& p, Cote partenaire, const Teinte& t);

// The nine smiley faces and the laughing faces of the erase animation.
enum class Expression {
    Sourire = 1,
    Clin,
    Rire,
    Surpris,
    Langue,
    Ravi,
    Gauche,
    Droite,
    Lunettes,
    Hilare,       // laughing: eyes shut tight, mouth wide open
    HilareLarmes  // laughing with tears
};
// The features of a face on a ball of diameter d centred at c (designed for 17).
void Visage(QPainter& p, QPointF c, double d, Expression e);
// A whole smiley: ball and face.
void Smiley(QPainter& p, QPointF c, double d, const Teinte& t, Expression e);

// A star with `branches` points, outer radius r, inner radius ri, turned by `angle` degrees.
void Etoile(QPainter& p, QPointF c, double r, double ri, int branches, double angle, QColor fond,
            QColor bord);
// A white puff of smoke of radius r.
void Nuage(QPainter& p, QPointF c, double r);

// The black bomb body with its metal neck pointing towards `col` (unit vector).
void CorpsBombe(QPainter& p, QPointF c, double r, QPointF col);
// A lit spark.
void Etincelle(QPainter& p, QPointF c, double r);

// The red creature, drawn in a 76 x 76 box (the four rows of the large obstacle).
void Creature(QPainter& p);

// The mark that tells piece colour 1..4 by its outline alone, for players who
// cannot tell the colours apart: a triangle filling the corner (yellow), a bar
// across (purple), an upright bar (cyan), a plus (green). Whole pixels, white
// inside an ink rim, so it reads on every colour and in grey at 1x; drawn in
// the top-right corner of the 19 x 19 cell whose top-left pixel is `cellule`,
// over the rim of the ball and clear of every face's eyes.
void Marque(QPainter& p, int couleur, QPoint cellule);
// The cell of a ball drawn centred on `centre`, as a cell sprite centres it,
// to the nearest pixel.
QPoint CelluleDe(QPointF centre);

}  // namespace artgen
