// SPDX-License-Identifier: GPL-3.0-or-later
#include "dessins.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "outils.h"

namespace artgen {

namespace {

// Drawing routines shared by the pieces, faces and effects, all working on the caller's painter.
// TeintePiece gives the three shades that Boule and DemiCapsule blend into a rounded surface;
// Smiley puts a Visage on a Boule, and Etincelle builds on Etoile. DemiCapsule and Marque are laid
// out in pixels for a cell of 19 x 19, while the round shapes and faces scale with the size they
// are given. Visage restores the painter's state, but several others leave their last pen and
// brush set, so a caller should set its own before drawing on.
constexpr double Pi = std::numbers::pi;

// A curve from a to b bending through control point k.
QPainterPath Courbe(QPointF a, QPointF k, QPointF b) {
    QPainterPath c(a);
    c.quadTo(k, b);
    return c;
}

}  // namespace

// The shades go from light to dark. A colour outside 1 to 4 gets greys.
Teinte TeintePiece(int couleur) {
    switch (couleur) {
        case 1:
            return {QColor(255, 240, 150), QColor(255, 186, 30), QColor(200, 100, 0)};
        case 2:
            return {QColor(236, 200, 255), QColor(178, 100, 238), QColor(96, 40, 156)};
        case 3:
            return {QColor(185, 245, 255), QColor(36, 194, 234), QColor(0, 100, 160)};
        case 4:
            return {QColor(205, 250, 165), QColor(92, 200, 60), QColor(30, 112, 30)};
        default:
            return {QColor(200, 200, 200), QColor(140, 140, 140), QColor(80, 80, 80)};
    }
}

void Boule(QPainter& p, const QRectF& r, const Teinte& t, bool refletDiscret) {
    const QPointF foyer(r.left() + r.width() * 0.36, r.top() + r.height() * 0.3);
    // The centre of the gradient is also its focus, up and left of the middle. For a width and
    // height of 17, the far rim is about 12.6 from it and the radius is 13.3, so the darkest shade
    // is nearly reached just at the lower right edge.
    QRadialGradient g(foyer, r.width() * 0.78, foyer);
    g.setColorAt(0.0, t.clair);
    g.setColorAt(0.42, t.base);
    g.setColorAt(1.0, t.sombre);
    p.setPen(Trait(Assombri(t.sombre, 0.25), r.width() * 0.05));
    p.setBrush(g);
    // Drawing in by 0.3 keeps most of the outline inside `r`: for a width of 17 it is 0.85 wide,
    // so only about 0.13 sticks out.
    p.drawEllipse(r.adjusted(0.3, 0.3, -0.3, -0.3));
    // The shine of the lamp above the game, top left; on a face it is a thin
    // arc along the rim, clear of the eyes.
    if (refletDiscret) {
        p.setBrush(Qt::NoBrush);
        p.setPen(Trait(QColor(255, 255, 255, 190), r.width() * 0.075));
        const QRectF arc =
            r.adjusted(r.width() * 0.14, r.height() * 0.14, -r.width() * 0.14, -r.height() * 0.14);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so this one
        // runs from 100 to 155 degrees, at the upper left.
        p.drawArc(arc, 100 * 16, 55 * 16);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.13, r.width() * 0.3,
                         r.height() * 0.2));
}

// `partenaire` is the side on which the other half lies, so the round end points the opposite way.
// With no partner the piece is a plain ball.
void DemiCapsule(QPainter& p, Cote partenaire, const Teinte& t) {
    if (partenaire == Cote::Aucun) {
        Boule(p, QRectF(1, 1, 17, 17), t);
        return;
    }
    const bool horizontal = partenaire == Cote::Droite || partenaire == Cote::Gauche;
    QRectF corps;  // the straight part that reaches the partner's edge
    QRectF coupe;  // what the outline may touch: everything but the joint edge
    switch (partenaire) {
        case Cote::Droite:
            // The straight part runs one unit past the cell, to 20 here and from -1 on the
            // opposite side, so colour fills the joint completely and the closing edge of the
            // shape falls outside the cell.
            corps = QRectF(9.5, 1, 10.5, 17);
            coupe = QRectF(-1, -1, 19.6, 21);
            break;
        case Cote::Gauche:
            corps = QRectF(-1, 1, 10.5, 17);
            coupe = QRectF(-0.6, -1, 21, 21);
            break;
        case Cote::Bas:
            corps = QRectF(1, 9.5, 17, 10.5);
            coupe = QRectF(-1, -1, 21, 19.6);
            break;
        default:
            corps = QRectF(1, -1, 17, 10.5);
            coupe = QRectF(-1, -0.6, 21, 21);
            break;
    }
    QPainterPath forme;
    forme.addEllipse(QRectF(1, 1, 17, 17));
    QPainterPath droit;
    droit.addRect(corps);
    // Uniting the circle and the rectangle leaves one contour; two separate shapes would show
    // their inner edges when outlined.
    forme = forme.united(droit);

    // The shading runs across the pill, not along it, so both halves have the same light at the
    // same height and the joint shows no step.
    QLinearGradient g = horizontal ? QLinearGradient(0, 1, 0, 18) : QLinearGradient(1, 0, 18, 0);
    g.setColorAt(0.0, t.clair);
    g.setColorAt(0.4, t.base);
    g.setColorAt(1.0, t.sombre);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(forme);
    // The round end darkens a little towards its tip.
    const QPointF bout = partenaire == Cote::Droite   ? QPointF(1, 9.5)
                         : partenaire == Cote::Gauche ? QPointF(18, 9.5)
                         : partenaire == Cote::Bas    ? QPointF(9.5, 1)
                                                      : QPointF(9.5, 18);
    // With a radius of 9 the shadow has faded out by about the middle of the cell and never
    // reaches the joint.
    QRadialGradient ombre(bout, 9);
    ombre.setColorAt(0.0, QColor(0, 0, 0, 60));
    ombre.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(ombre);
    p.drawPath(forme);

    p.save();
    // Only the outline is clipped. Without this, a line could close the half on the side of its
    // partner.
    p.setClipRect(coupe);
    p.setBrush(Qt::NoBrush);
    p.setPen(Trait(Assombri(t.sombre, 0.25), 0.85));
    p.drawPath(forme);
    p.restore();

    // A shine that runs along the pill and across the joint.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    QRectF reflet;
    switch (partenaire) {
        case Cote::Droite:
            // This runs to 21.5, past the cell, and the strip for a left partner starts at -3. The
            // clip below then cuts off the rounded tip at the joint, so two halves show one
            // unbroken stripe.
            reflet = QRectF(4.5, 3.2, 17, 2.6);
            break;
        case Cote::Gauche:
            reflet = QRectF(-3, 3.2, 17.5, 2.6);
            break;
        case Cote::Bas:
            reflet = QRectF(3.2, 4.5, 2.6, 17);
            break;
        default:
            reflet = QRectF(3.2, -3, 2.6, 17.5);
            break;
    }
    p.save();
    p.setClipRect(QRectF(0, 0, 19, 19));
    p.drawRoundedRect(reflet, 1.3, 1.3);
    p.restore();
}

// All features are given for a face 17 wide, with its centre at (0, 0) and y growing downwards.
// The scale adapts them to `d`, pen widths included: at d = 34 everything doubles.
void Visage(QPainter& p, QPointF c, double d, Expression e) {
    p.save();
    p.translate(c);
    p.scale(d / 17.0, d / 17.0);
    // Qt fills even an open path with the current brush. The folded eyes of `plisse` and the
    // arched eyes of Ravi set no brush, so they rely on this empty one and must be drawn before
    // anything that sets a colour.
    p.setBrush(Qt::NoBrush);
    const QColor encre = Encre;
    const QColor rose(236, 96, 130);
    const QPen bouche = Trait(encre, 1.5);
    const QPen paupiere = Trait(encre, 1.2);
    auto oeil = [&](double x, double y, double rx = 1.15, double ry = 1.7) {
        p.setPen(Qt::NoPen);
        p.setBrush(encre);
        p.drawEllipse(QPointF(x, y), rx, ry);
    };
    // `creux` places the control point, and the curve goes only half as deep: with y = 1.8 and 4.4
    // the lowest point is at 1.8 + 2.2 = 4.0.
    auto sourire = [&](double largeur, double creux, double y = 1.8) {
        p.setPen(bouche);
        p.setBrush(Qt::NoBrush);
        p.drawPath(Courbe({-largeur, y}, {0, y + creux}, {largeur, y}));
    };
    auto boucheOuverte = [&](double largeur, double profondeur, double y = 1.0) {
        QPainterPath b({-largeur, y});
        // A cubic with both control points at one depth reaches three quarters of it, so the
        // factor 1.3 brings the lip to 0.975 of `profondeur`.
        b.cubicTo({-largeur, y + profondeur * 1.3}, {largeur, y + profondeur * 1.3}, {largeur, y});
        b.closeSubpath();
        p.setPen(Trait(encre, 0.8));
        p.setBrush(encre);
        p.drawPath(b);
        // The tongue at the bottom of the open mouth.
        p.save();
        // The centre of the tongue lies a little below the lower lip, at 1.05 of the depth, so the
        // clip keeps just its upper part.
        p.setClipPath(b);
        p.setPen(Qt::NoPen);
        p.setBrush(rose);
        p.drawEllipse(QPointF(0, y + profondeur * 1.05), largeur * 0.55, profondeur * 0.45);
        p.restore();
    };
    auto plisse = [&](double x, bool gauche) {  // an eye shut tight: > or <
        // The sign turns the fold so that both points face the nose: the left eye, at -2.9, has
        // its tip at -1.8.
        const double s = gauche ? 1 : -1;
        QPainterPath v({x - 1.3 * s, -3.2});
        v.lineTo({x + 1.1 * s, -1.9});
        v.lineTo({x - 1.3 * s, -0.6});
        p.setPen(paupiere);
        p.drawPath(v);
    };
    auto joues = [&]() {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 110, 140, 90));
        p.drawEllipse(QPointF(-5.0, 1.6), 1.6, 1.0);
        p.drawEllipse(QPointF(5.0, 1.6), 1.6, 1.0);
    };
    // A shift of 0.75 plus the pupil's half width of 0.95 makes 1.70, just inside the white's
    // 1.75. A larger shift would push the pupil over the edge.
    auto regard = [&](double decalage) {  // eyes with whites, looking aside
        for (double x : {-2.8, 2.8}) {
            p.setPen(Trait(QColor(encre.red(), encre.green(), encre.blue(), 110), 0.5));
            p.setBrush(QColor(255, 255, 255));
            p.drawEllipse(QPointF(x, -2.0), 1.75, 2.1);
            oeil(x + decalage, -1.7, 0.95, 1.3);
        }
    };

    switch (e) {
        case Expression::Sourire:
            oeil(-2.8, -2.0);
            oeil(2.8, -2.0);
            sourire(4.2, 4.4);
            break;
        case Expression::Clin:
            oeil(-2.8, -2.0);
            p.setPen(paupiere);
            p.drawPath(Courbe({1.4, -1.8}, {2.8, -0.6}, {4.3, -1.8}));
            p.setPen(bouche);
            p.drawPath(Courbe({-3.8, 2.6}, {0.6, 5.8}, {4.4, 1.2}));
            break;
        case Expression::Rire:
            oeil(-2.8, -2.4);
            oeil(2.8, -2.4);
            boucheOuverte(4.4, 3.6, 0.9);
            break;
        case Expression::Surpris:
            oeil(-2.8, -2.2, 1.4, 1.95);
            oeil(2.8, -2.2, 1.4, 1.95);
            p.setPen(Qt::NoPen);
            p.setBrush(encre);
            p.drawEllipse(QPointF(0, 3.4), 1.5, 1.9);
            break;
        case Expression::Langue:
            oeil(-2.8, -2.0);
            oeil(2.8, -2.0);
            // The tongue comes before the smile so that the line of the mouth covers its root.
            p.setPen(Trait(encre, 0.7));
            p.setBrush(rose);
            p.drawPath([] {
                QPainterPath l({-0.6, 3.4});
                l.cubicTo({-0.8, 7.4}, {3.4, 7.4}, {3.0, 3.2});
                l.closeSubpath();
                return l;
            }());
            sourire(4.2, 3.2, 2.0);
            break;
        case Expression::Ravi:
            p.setPen(paupiere);
            p.drawPath(Courbe({-4.2, -1.4}, {-2.8, -4.0}, {-1.4, -1.4}));
            p.drawPath(Courbe({1.4, -1.4}, {2.8, -4.0}, {4.2, -1.4}));
            // The cheeks leave a pink brush behind, which `sourire` clears before it draws the
            // mouth.
            joues();
            sourire(3.6, 4.0, 2.0);
            break;
        case Expression::Gauche:
            regard(-0.75);
            p.setPen(bouche);
            p.drawPath(Courbe({-3.6, 3.4}, {-1.2, 4.6}, {1.4, 3.4}));
            break;
        case Expression::Droite:
            regard(0.75);
            p.setPen(bouche);
            p.drawPath(Courbe({-1.4, 3.4}, {1.2, 4.6}, {3.6, 3.4}));
            break;
        case Expression::Lunettes: {
            p.setPen(Qt::NoPen);
            p.setBrush(encre);
            p.drawRoundedRect(QRectF(-5.6, -3.8, 4.9, 3.3), 1.2, 1.4);
            p.drawRoundedRect(QRectF(0.7, -3.8, 4.9, 3.3), 1.2, 1.4);
            // The bridge overlaps both lenses by 0.3, so no gap shows between them.
            p.drawRect(QRectF(-1.0, -3.4, 2.0, 0.9));
            p.setBrush(QColor(255, 255, 255, 190));
            // Each glint is 0.95 left of the middle of its lens, not mirrored, as one lamp would
            // make them.
            p.drawEllipse(QPointF(-4.1, -2.9), 0.8, 0.5);
            p.drawEllipse(QPointF(2.2, -2.9), 0.8, 0.5);
            p.setPen(bouche);
            p.setBrush(Qt::NoBrush);
            p.drawPath(Courbe({-3.0, 3.2}, {1.0, 5.0}, {4.0, 1.8}));
            break;
        }
        case Expression::Hilare:
        case Expression::HilareLarmes:
            // The eyes must come before the mouth, which leaves a brush that would fill their
            // folds.
            plisse(-2.9, true);
            plisse(2.9, false);
            boucheOuverte(4.8, 4.0, 0.6);
            if (e == Expression::HilareLarmes) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(150, 220, 255));
                for (double s : {-1.0, 1.0}) {
                    QPainterPath goutte({s * 5.0, -1.4});
                    goutte.cubicTo({s * 6.9, 0.8}, {s * 6.3, 2.0}, {s * 5.2, 2.0});
                    goutte.cubicTo({s * 4.0, 2.0}, {s * 3.9, 0.6}, {s * 5.0, -1.4});
                    p.drawPath(goutte);
                }
            }
            break;
    }
    p.restore();
}

// `c` is the centre and `d` the diameter. Ball and face get the same `d`, so the features keep
// their proportions at any size.
void Smiley(QPainter& p, QPointF c, double d, const Teinte& t, Expression e) {
    Boule(p, QRectF(c.x() - d / 2, c.y() - d / 2, d, d), t, true);
    Visage(p, c, d, e);
}

void Etoile(QPainter& p, QPointF c, double r, double ri, int branches, double angle, QColor fond,
            QColor bord) {
    QPainterPath e;
    for (int i = 0; i < branches * 2; ++i) {
        // The points alternate between `r` and `ri`, at half the angle between two branches: 8
        // branches give 16 points 22.5 degrees apart. The -90 makes the first branch point
        // straight up when `angle` is 0.
        const double a = (angle - 90.0) * Pi / 180.0 + i * Pi / branches;
        const double rr = i % 2 == 0 ? r : ri;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            e.moveTo(pt);
        else
            e.lineTo(pt);
    }
    e.closeSubpath();
    QRadialGradient g(c, r);
    g.setColorAt(0.0, QColor(255, 255, 235));
    g.setColorAt(0.35, fond);
    g.setColorAt(1.0, Assombri(fond, 0.1));
    // The floor of 0.6 keeps the outline visible on small stars; it applies below r = 6.
    p.setPen(Trait(bord, std::max(0.6, r * 0.1)));
    p.setBrush(g);
    p.drawPath(e);
}

void Nuage(QPainter& p, QPointF c, double r) {
    struct Bulle {
        double x, y, r;
    };
    // Centres and radii are fractions of `r`. The furthest bubble reaches 0.47 + 0.44 = 0.91, so
    // the cloud fits within `r` of its centre, with a little room for the outline.
    static constexpr Bulle bulles[] = {{0.0, 0.1, 0.6},
                                       {-0.46, 0.22, 0.44},
                                       {0.47, 0.2, 0.44},
                                       {-0.22, -0.34, 0.43},
                                       {0.26, -0.3, 0.41}};
    QPainterPath forme;
    for (const Bulle& b : bulles) {
        QPainterPath bulle;
        bulle.addEllipse(QPointF(c.x() + b.x * r, c.y() + b.y * r), b.r * r, b.r * r);
        // United, the bubbles share one contour and one gradient; drawn singly they would show
        // their overlaps.
        forme = forme.united(bulle);
    }
    QLinearGradient g(c.x(), c.y() - r, c.x(), c.y() + r);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(240, 244, 250));
    g.setColorAt(1.0, QColor(190, 202, 220));
    p.setPen(Trait(QColor(170, 182, 200), std::max(0.5, r * 0.08)));
    p.setBrush(g);
    p.drawPath(forme);
}

// `col` gives only the direction of the neck; its length has no effect, and (0, 0) points it to
// the right.
void CorpsBombe(QPainter& p, QPointF c, double r, QPointF col) {
    // The neck first, so the body's edge covers its root.
    p.save();
    p.translate(c);
    p.rotate(std::atan2(col.y(), col.x()) * 180.0 / Pi);
    // Set in the turned frame, so the light side of the metal turns with the neck.
    QLinearGradient metal(0, -r * 0.35, 0, r * 0.35);
    metal.setColorAt(0.0, QColor(210, 214, 222));
    metal.setColorAt(0.5, QColor(150, 156, 168));
    metal.setColorAt(1.0, QColor(84, 88, 100));
    p.setPen(Trait(QColor(40, 42, 50), r * 0.08));
    p.setBrush(metal);
    // The neck runs from 0.7 to 1.3 of `r`, and the body then hides all but about the last 0.3.
    p.drawRoundedRect(QRectF(r * 0.7, -r * 0.36, r * 0.6, r * 0.72), r * 0.1, r * 0.1);
    p.restore();

    // Placed after the restore, so the body's light stays at the upper left whichever way the neck
    // points.
    const QPointF foyer(c.x() - r * 0.35, c.y() - r * 0.4);
    QRadialGradient g(foyer, r * 1.6, foyer);
    g.setColorAt(0.0, QColor(120, 126, 142));
    g.setColorAt(0.3, QColor(46, 48, 58));
    g.setColorAt(1.0, QColor(8, 8, 12));
    p.setPen(Trait(QColor(6, 6, 10), r * 0.08));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(c.x() - r * 0.38, c.y() - r * 0.42), r * 0.26, r * 0.16);
}

void Etincelle(QPainter& p, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    QRadialGradient halo(c, r * 1.2);
    halo.setColorAt(0.0, QColor(255, 230, 120, 200));
    // The halo is fully clear at its rim, so no edge shows around the spark.
    halo.setColorAt(1.0, QColor(255, 160, 40, 0));
    p.setBrush(halo);
    p.drawEllipse(c, r * 1.2, r * 1.2);
    Etoile(p, c, r, r * 0.42, 8, 10, QColor(255, 214, 60), QColor(236, 120, 20));
    p.setBrush(QColor(255, 255, 240));
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

// `cellule` is the top left corner of the cell, and `couleur` must be 1 to 4, since it indexes the
// table directly.
void Marque(QPainter& p, int couleur, QPoint cellule) {
    // Rows from the cell's top, from a column of its own: X ink, o white. The
    // four outlines differ over much of their pixels, not only inside; rows
    // 5 and below keep right of the eyes (row 5 from column 14, the next ones
    // from column 15). The plus's upper arm runs into the slate at the top
    // edge, which outlines it.
    struct Forme {
        int colonne;
        std::array<const char*, 10> lignes;
    };
    // Each column plus the width of its widest row makes 19, for instance 9 + 10 or 15 + 4, so the
    // marks end flush with the right edge of the cell. Keep that sum when changing a shape.
    static constexpr std::array<Forme, 4> formes = {{
        {9,
         {"XXXXXXXXXX", ".XoooooooX", "..XooooooX", "...XoooooX", "....XooooX", ".....XoooX",
          "......XooX", ".......XoX", "........XX"}},
        {8, {"", "XXXXXXXXXXX", "XoooooooooX", "XoooooooooX", "XXXXXXXXXXX"}},
        {15, {"XXXX", "XooX", "XooX", "XooX", "XooX", "XooX", "XooX", "XooX", "XooX", "XXXX"}},
        {12, {"..XoX..", "XXXoXXX", "XoooooX", "XXXoXXX", "..XoX..", "..XXX.."}},
    }};
    const Forme& f = formes[static_cast<std::size_t>(couleur - 1)];
    // A shape with fewer than ten rows leaves null pointers at the end, and the first of them
    // stops the loop. The third shape fills all ten, so there the size test ends it.
    for (int y = 0; y < static_cast<int>(f.lignes.size()) && f.lignes[y]; ++y)
        for (int x = 0; f.lignes[y][x]; ++x)
            if (f.lignes[y][x] != '.')
                p.fillRect(QRectF(cellule.x() + f.colonne + x, cellule.y() + y, 1, 1),
                           f.lignes[y][x] == 'X' ? Encre : QColor(255, 255, 255));
}

QPoint CelluleDe(QPointF centre) {
    // The middle of a 19 pixel cell is 9.5 from its corner, so a centre at (28.5, 9.5) gives (19,
    // 0). Other centres are rounded to whole pixels, which keeps the marks sharp.
    return {qRound(centre.x() - 9.5), qRound(centre.y() - 9.5)};
}

}  // namespace artgen
