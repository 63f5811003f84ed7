// SPDX-License-Identifier: GPL-3.0-or-later
// The window face: a brushed-metal plate shaped like a T with a medallion,
// the well sunk in the middle, the option panel and gauge on the left wing,
// the preview, counters and buttons on the right wing.

#include "face.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cstdint>

#include "artgen.h"
#include "dessins.h"
#include "outils.h"

namespace artgen {

namespace {

// Paints the window's ground from back to front on one 496 x 458 canvas: metal, rivets, sunk
// recesses, lettering and smilies. A later step covers an earlier one, so the order of the calls
// matters. Positions are window coordinates, many of them taken from the boxes in face.h. FondFace
// and JaugePleine run the same Tube code at the same spot, and the second then cuts out the
// gauge's box, so its full tube fits exactly over the empty one.
const QColor Lettres(236, 240, 246);
const QColor Ombre(24, 28, 38);

// The metal's colour, lighter at the top where the lamp shines.
QLinearGradient Plaque() {
    QLinearGradient g(0, 0, 0, 458);
    g.setColorAt(0.0, QColor(200, 210, 226));
    g.setColorAt(0.5, QColor(166, 178, 198));
    g.setColorAt(1.0, QColor(128, 142, 166));
    return g;
}

// A stroke of width 2d follows the outline, d on either side; taking it away shrinks the shape by
// d. With d = 3 the stroke is 6 wide and eats 3 pixels inwards.
QPainterPath Retreci(const QPainterPath& forme, double d) {
    QPainterPathStroker s;
    s.setWidth(2 * d);
    s.setJoinStyle(Qt::RoundJoin);
    return forme.subtracted(s.createStroke(forme));
}

QPainterPath Arrondi(const QRectF& r, double rayon) {
    QPainterPath c;
    c.addRoundedRect(r, rayon, rayon);
    return c;
}

// Text with a dark outline and a soft drop shadow, centred on x when `centre`.
void Inscription(QPainter& p, const QString& texte, const QFont& police, double x, double y,
                 const QBrush& remplissage, bool centre = true, double contour = 1.6) {
    const double w = LargeurTexte(texte, police);
    const QPainterPath t = Texte(texte, police, centre ? x - w / 2 : x, y);
    p.setBrush(Qt::NoBrush);
    // This pen is 0.6 wider than the outline's on each side. Shifted by (0.8, 1.2), the shadow
    // shows 1.4 past the outline on the right and 1.8 below, and stays hidden at the left and top.
    p.setPen(QPen(QColor(0, 0, 0, 70), contour + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t.translated(0.8, 1.2));
    p.setPen(QPen(Ombre, contour, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t);
    // The fill comes last and covers the inner half of the outline, so the letters keep their
    // thickness and a contour of 1.6 shows as 0.8 around them.
    p.setPen(Qt::NoPen);
    p.setBrush(remplissage);
    p.drawPath(t);
}

void Rivet(QPainter& p, QPointF c) {
    QRadialGradient g(c + QPointF(-0.8, -0.8), 3.2);
    g.setColorAt(0.0, QColor(250, 252, 255));
    g.setColorAt(0.6, QColor(160, 170, 184));
    g.setColorAt(1.0, QColor(80, 88, 102));
    p.setPen(QPen(QColor(50, 56, 68), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 2.6, 2.6);
}

// The glass tube of the gauge, empty or full of orange.
void Tube(QPainter& p, bool plein) {
    const QRectF r(BoiteJauge.x() + 0.5, BoiteJauge.y() + 0.5, BoiteJauge.width() - 1,
                   BoiteJauge.height() - 1);
    const QPainterPath verre = Arrondi(r, 7);
    QLinearGradient interieur(r.left(), 0, r.right(), 0);
    if (plein) {
        interieur.setColorAt(0.0, QColor(255, 196, 90));
        interieur.setColorAt(0.35, QColor(255, 150, 24));
        interieur.setColorAt(1.0, QColor(196, 84, 0));
    } else {
        interieur.setColorAt(0.0, QColor(46, 54, 68));
        interieur.setColorAt(0.5, QColor(26, 31, 42));
        interieur.setColorAt(1.0, QColor(16, 19, 26));
    }
    p.setPen(QPen(QColor(30, 34, 44), 1.2));
    p.setBrush(interieur);
    p.drawPath(verre);
    // Graduations, then the glass's shine over everything.
    p.setPen(QPen(plein ? QColor(150, 60, 0, 150) : QColor(120, 140, 160, 120), 1));
    // Nine marks, 13 pixels apart, divide the 130-high box in ten, counted from the bottom: i = 1
    // lies at 213.5 - 13 = 200.5, and i = 5 is the longer middle mark.
    for (int i = 1; i < 10; ++i) {
        const double y = r.bottom() - i * 13.0;
        p.drawLine(QPointF(r.right() - (i % 5 == 0 ? 6 : 4), y), QPointF(r.right() - 1.5, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, plein ? 150 : 70));
    p.drawRoundedRect(QRectF(r.left() + 2.5, r.top() + 5, 2.6, r.height() - 10), 1.3, 1.3);
}

// The brushed pattern: faint horizontal streaks from a fixed pseudo-random sequence.
void Brossage(QPainter& p, const QPainterPath& forme) {
    p.save();
    p.setClipPath(forme);
    // The seed is set anew on each call, so the same shape gets the same streaks every time. The
    // unsigned product below wraps modulo 2^32, which C++ defines.
    std::uint32_t graine = 12345;
    auto hasard = [&graine]() {
        graine = graine * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few steps (the lowest just
        // alternates), so the bottom eight are dropped before a remainder is taken.
        return graine >> 8;
    };
    const QRectF b = forme.boundingRect();
    for (int y = static_cast<int>(b.top()); y < b.bottom(); ++y) {
        for (int k = 0; k < 3; ++k) {
            // A streak uses three numbers: start, length (20 to 109) and tone. Separate statements
            // fix their order; one more call in between would change the whole pattern. Streaks
            // that run past the right edge are cut by the clip.
            const double x = b.left() + static_cast<double>(hasard() % 1000) / 1000.0 * b.width();
            const double l = 20 + hasard() % 90;
            const bool clair = hasard() % 2;
            p.setPen(QPen(clair ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 12), 1));
            p.drawLine(QPointF(x, y + 0.5), QPointF(x + l, y + 0.5));
        }
    }
    p.restore();
}

// Built from the outside in: enamel of radius 26 over gold of radius 29.5 leaves a ring 3.5 wide.
// The disc's top, 424.5 - 29.5 = 395, is where BoitePuits ends, so it must be painted after the
// well and its bump.
void Medaillon(QPainter& p) {
    const QPointF c(247.5, 424.5);
    // A blue enamel badge in a golden ring, with a golden 3: the yellow
    // mascot that lives in its socket stands out against the blue.
    QLinearGradient or_(c.x(), c.y() - 30, c.x(), c.y() + 30);
    or_.setColorAt(0.0, QColor(255, 236, 150));
    or_.setColorAt(0.5, QColor(240, 166, 30));
    or_.setColorAt(1.0, QColor(176, 90, 0));
    p.setPen(QPen(QColor(90, 40, 0), 1.2));
    p.setBrush(or_);
    p.drawEllipse(c, 29.5, 29.5);
    QRadialGradient email(c + QPointF(-7, -10), 34);
    email.setColorAt(0.0, QColor(110, 160, 240));
    email.setColorAt(0.6, QColor(44, 84, 176));
    email.setColorAt(1.0, QColor(20, 40, 110));
    p.setPen(QPen(QColor(120, 60, 0), 1.0));
    p.setBrush(email);
    p.drawEllipse(c, 26, 26);

    QFont f = Police(36, true);
    const QString trois = QStringLiteral("3");
    const double w = LargeurTexte(trois, f);
    const QPainterPath t = Texte(trois, f, c.x() - w / 2 + 0.5, 448);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 30, 130), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t.translated(1, 1.5));
    QLinearGradient chiffre(0, 421, 0, 448);
    chiffre.setColorAt(0.0, QColor(255, 240, 160));
    chiffre.setColorAt(1.0, QColor(255, 150, 20));
    p.setPen(QPen(QColor(80, 32, 0), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(chiffre);
    p.drawPath(t);

    // The mascot's socket at the top of the badge.
    QRadialGradient trou(CentreNid + QPointF(0, 2), 10);
    trou.setColorAt(0.0, QColor(6, 8, 20));
    trou.setColorAt(0.8, QColor(16, 24, 50));
    trou.setColorAt(1.0, QColor(40, 60, 110));
    QLinearGradient bord(0, CentreNid.y() - 6, 0, CentreNid.y() + 6);
    bord.setColorAt(0.0, QColor(140, 70, 0));
    bord.setColorAt(1.0, QColor(255, 226, 140));
    p.setPen(QPen(QBrush(bord), 1.4));
    p.setBrush(trou);
    p.drawEllipse(CentreNid, 9.5, 5.5);
}

// Right-aligned: the text starts its own width before xDroite, and centre = false makes
// Inscription take that x as the left edge.
void Etiquette(QPainter& p, const QString& texte, double xDroite, double y) {
    const QFont f = Police(10, true);
    Inscription(p, texte, f, xDroite - LargeurTexte(texte, f), y, Lettres, false, 1.4);
}

}  // namespace

// The circle ends at 423.5 + 34.5 = 458, the canvas height. The parts are united into one path so
// that Metal's rim follows the outer edge and no seam crosses the plate.
QPainterPath ContourFace() {
    QPainterPath corps = Arrondi(QRectF(154, 0, 188, 430), 16);
    QPainterPath ailes = Arrondi(QRectF(2, 22, 492, 240), 22);
    QPainterPath medaillon;
    medaillon.addEllipse(QPointF(247.5, 423.5), 34.5, 34.5);
    QPainterPath forme = corps.united(ailes).united(medaillon);
    // Rounded inner corners where the wings meet the body.
    const double r = 10;
    for (const QPointF coin :
         {QPointF(154, 22), QPointF(342, 22), QPointF(154, 262), QPointF(342, 262)}) {
        // sx and sy point from the corner into the empty angle. For (154, 22) both are -1: the
        // square spans (144, 12) to (154, 22), and removing the disc centred on (144, 12) leaves a
        // concave wedge that fills the corner.
        const double sx = coin.x() < 248 ? -1 : 1, sy = coin.y() < 100 ? -1 : 1;
        QPainterPath carre;
        carre.addRect(QRectF(std::min(coin.x(), coin.x() + sx * r),
                             std::min(coin.y(), coin.y() + sy * r), r, r));
        QPainterPath rond;
        rond.addEllipse(QPointF(coin.x() + sx * r, coin.y() + sy * r), r, r);
        forme = forme.united(carre.subtracted(rond));
    }
    return forme;
}

// Three fills, from large to small: a dark edge 1 pixel wide, the bevel up to `rebord`, then the
// plate. With rebord = 3 the bevel shows 2 pixels; at 1 or less it would vanish. The gradients are
// fixed in the painter's coordinates, so the shading depends on where the shape lies.
void Metal(QPainter& p, const QPainterPath& forme, double rebord) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 35, 45));
    p.drawPath(forme);
    const QPainterPath biseau = Retreci(forme, 1);
    QLinearGradient lumiere(0, 0, 120, 458);
    lumiere.setSpread(QGradient::ReflectSpread);
    lumiere.setColorAt(0.0, QColor(238, 242, 248));
    lumiere.setColorAt(1.0, QColor(104, 114, 130));
    p.setBrush(lumiere);
    p.drawPath(biseau);
    const QPainterPath coeur = Retreci(forme, rebord);
    p.setBrush(Plaque());
    p.drawPath(coeur);
    Brossage(p, coeur);
}

// The lip lies 2 pixels outside r, dark at the top left and light at the bottom right, the reverse
// of Metal's bevel, which is what makes it look sunk.
void Creux(QPainter& p, const QRectF& r, double rayon, QColor fond) {
    const QRectF levre = r.adjusted(-2, -2, 2, 2);
    QLinearGradient g(levre.topLeft(), levre.bottomRight());
    g.setColorAt(0.0, QColor(52, 58, 70));
    g.setColorAt(1.0, QColor(238, 242, 248));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(Arrondi(levre, rayon + 2));
    p.setBrush(fond);
    p.drawPath(Arrondi(r, rayon));
}

QImage FondFace() {
    QImage t = Toile(496, 458);
    {
        // The painter has its own block so that it is finished with the image before Aplatir reads
        // it.
        QPainter p(&t);
        Preparer(p);
        const QPainterPath contour = ContourFace();
        Metal(p, contour, 3);

        for (QPointF r : {QPointF(14, 34), QPointF(14, 250), QPointF(482, 34), QPointF(482, 250),
                          QPointF(166, 10), QPointF(330, 10)})
            Rivet(p, r);

        // Left wing: the name, the option panel and the gauge.
        QLinearGradient nom(0, 36, 0, 56);
        nom.setColorAt(0.0, QColor(255, 255, 255));
        nom.setColorAt(1.0, QColor(200, 216, 236));
        const QFont titre = Police(20, true);
        const QString bouncelot = QStringLiteral("Bouncelot");
        const double wb = LargeurTexte(bouncelot, titre);
        const double wt = LargeurTexte(QStringLiteral("3"), titre);
        // The name and the 3 differ in colour but are centred on x = 78 as one line, the 3
        // starting where the name ends.
        const double x0 = 78 - (wb + wt) / 2;
        Inscription(p, bouncelot, titre, x0, 55, nom, false, 2.2);
        QLinearGradient orange(0, 36, 0, 56);
        orange.setColorAt(0.0, QColor(255, 226, 120));
        orange.setColorAt(1.0, QColor(255, 140, 20));
        Inscription(p, QStringLiteral("3"), titre, x0 + wb, 55, orange, false, 2.2);

        Creux(p, QRectF(22, 63, 110, 172), 6, FondCase);
        for (int k = 0; k < 15; ++k) {
            // Five rows of three slots. Slot 7 is column 1, row 2: x = 26 + 35 + 1.5 = 62.5, y =
            // 67 + 66 + 1.5 = 134.5. The 1.5 centres the 29-wide tile in a 32 x 32 cell, the size
            // of an option icon.
            const QRectF c(BoiteOption.x() + 35 * (k % 3) + 1.5,
                           BoiteOption.y() + 33 * (k / 3) + 1.5, 29, 29);
            p.setPen(QPen(QColor(62, 72, 88), 1));
            p.setBrush(QColor(44, 52, 66));
            p.drawRoundedRect(c, 6, 6);
        }
        Creux(p, QRectF(BoiteJauge).adjusted(-1, -1, 1, 1), 8, QColor(30, 35, 45));
        Tube(p, false);

        // Middle: the message strip, the housing of the menu blind, the well and its bump.
        Creux(p, QRectF(BoiteMessage).adjusted(-2, -2, 2, 2), 5, QColor(26, 31, 41));
        Creux(p, QRectF(165, 23, 166, 6), 3, QColor(26, 31, 41));
        Creux(p, QRectF(BoitePuits), 0, Ardoise);
        // The box is lengthened by 12 so that its rounded lower corners, from y = 402 to 407, end
        // up under the medallion painted afterwards.
        QPainterPath bosse = Arrondi(QRectF(BoiteBosse).adjusted(0, 0, 0, 12), 5);
        QLinearGradient biseau(BoiteBosse.topLeft(), BoiteBosse.bottomRight());
        biseau.setColorAt(0.0, QColor(238, 242, 248));
        biseau.setColorAt(1.0, QColor(90, 100, 116));
        p.setPen(Qt::NoPen);
        p.setBrush(biseau);
        p.drawPath(bosse);
        p.setBrush(Plaque());
        p.drawPath(Arrondi(QRectF(BoiteBosse).adjusted(1.5, 1.5, -1.5, 12), 4));
        Medaillon(p);

        // Right wing: the next pair, the counters and the buttons.
        Etiquette(p, QStringLiteral("NEXT"), 394, 82);
        Creux(p, QRectF(BoitePiece).adjusted(-2, -2, 2, 2), 3, Ardoise);
        Creux(p, QRectF(344, 127, 132, 70), 7, QColor(96, 108, 126));
        static const char* const noms[] = {"LEVEL", "SCORE", "SMILIES"};
        // The names and BoiteCompteurs are matched by index and must keep one order. Labels end at
        // 409, six pixels before the boxes.
        for (int i = 0; i < 3; ++i) {
            Creux(p, QRectF(BoiteCompteurs[i]).adjusted(-1, -1, 1, 1), 3, QColor(24, 29, 38));
            Etiquette(p, QString::fromLatin1(noms[i]), 409, BoiteCompteurs[i].y() + 12);
        }
        Creux(p, QRectF(369, 222, 100, 19), 4, QColor(86, 96, 112));
        // Three smilies greet the player above the preview: the legend of the colours.
        for (int i = 0; i < 3; ++i)
            Smiley(p, CentreLegende(i), 17, TeintePiece(i + 1),
                   i == 0   ? Expression::Sourire
                   : i == 1 ? Expression::Clin
                            : Expression::Rire);
    }
    // The outline is exact: what lies outside is pure red, the edge composed on dark metal.
    QImage face = Aplatir(t, QColor(30, 35, 45));
    return face;
}

QImage JaugePleine() {
    QImage t = Toile(496, 458);
    {
        QPainter p(&t);
        Preparer(p);
        Tube(p, true);
    }
    // The soft edges are flattened onto the same dark tone as the recess under the empty tube in
    // FondFace, so the two pictures have matching rims.
    return Aplatir(t.copy(BoiteJauge), QColor(30, 35, 45));
}

}  // namespace artgen
