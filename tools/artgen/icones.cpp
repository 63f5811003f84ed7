// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen option icons: a sky-blue tile with a picture on it, so a slot
// that still holds its option is lit and a crossed-out one is an empty hole.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "artgen.h"
#include "dessins.h"
#include "face.h"
#include "outils.h"

namespace artgen {

namespace {

// Draws one 32 x 32 picture per option number. IconeOption lays down the tile with Tuile, then a
// switch paints the picture over it with a helper from here or from dessins.h. The helpers work in
// tile coordinates from back to front, so the order of their steps decides what hides what, and
// those defined here set their own pen and brush before they paint. The three digits share
// Chiffre, and the two bombs share Meche.
const QColor Contour(40, 36, 48);

// Must run before the picture, since it covers the whole tile from 1 to 31.
void Tuile(QPainter& p) {
    QLinearGradient g(0, 1, 0, 31);
    g.setColorAt(0.0, QColor(226, 240, 255));
    g.setColorAt(1.0, QColor(150, 186, 226));
    p.setPen(Trait(QColor(36, 62, 100), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(3, 2.5, 26, 10), 4, 4);
}

void Chiffre(QPainter& p, const QString& c, QColor haut, QColor bas) {
    const QFont f = Police(28, true);
    const double w = LargeurTexte(c, f);
    const QPainterPath t = Texte(c, f, 16 - w / 2, 26.5);
    QLinearGradient g(0, 6, 0, 27);
    g.setColorAt(0.0, haut);
    g.setColorAt(1.0, bas);
    // The shadow, 3.6 wide and shifted by (0.8, 1), ends level with the 2.0 outline on the left
    // and shows 1.6 beyond it on the right.
    p.setPen(Trait(QColor(0, 0, 0, 60), 3.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t.translated(0.8, 1));
    p.setPen(Trait(Contour, 2.0));
    p.setBrush(g);
    p.drawPath(t);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    // The shine is a plain rectangle down to y = 13, and the clip keeps it inside the digit.
    // Without the restore the clip would stay on the painter and cut later drawing.
    p.save();
    p.setClipPath(t);
    p.drawRect(QRectF(0, 0, 32, 13));
    p.restore();
}

// k pulls the fuse towards itself without being reached. From (20.5, 7.5) with k = (22.5, 3.5) to
// (25.5, 6), the middle of the curve is at about (22.8, 5.1).
void Meche(QPainter& p, QPointF depart, QPointF k, QPointF etincelle) {
    QPainterPath m(depart);
    m.quadTo(k, etincelle);
    p.setBrush(Qt::NoBrush);
    p.setPen(Trait(QColor(90, 64, 40), 2.2));
    p.drawPath(m);
    p.setPen(QPen(QColor(220, 190, 130), 0.9, Qt::DashLine));
    p.drawPath(m);
    Etincelle(p, etincelle, 4.6);
}

void Cadenas(QPainter& p) {
    QPainterPath anse(QPointF(10.5, 16));
    anse.lineTo(10.5, 11);
    // The arc starts at 180 degrees, the point (10.5, 11) where the line ended, and the negative
    // sweep takes it clockwise over the top to (21.5, 11). The legs go down to 16, so the body,
    // which starts at 14.5 and is painted later, hides their ends.
    anse.arcTo(QRectF(10.5, 5, 11, 12), 180, -180);
    anse.lineTo(21.5, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(Trait(QColor(60, 64, 74), 4.2));
    p.drawPath(anse);
    p.setPen(Trait(QColor(196, 204, 216), 2.4));
    p.drawPath(anse);
    QLinearGradient or_(0, 14, 0, 28);
    or_.setColorAt(0.0, QColor(255, 230, 120));
    or_.setColorAt(0.5, QColor(244, 180, 30));
    or_.setColorAt(1.0, QColor(186, 116, 0));
    p.setPen(Trait(QColor(96, 60, 0), 1.2));
    p.setBrush(or_);
    p.drawRoundedRect(QRectF(7, 14.5, 18, 13.5), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 30, 10));
    p.drawEllipse(QPointF(16, 19.6), 2.1, 2.1);
    QPainterPath fente(QPointF(15, 20));
    fente.lineTo(17, 20);
    fente.lineTo(17.6, 25);
    fente.lineTo(14.4, 25);
    fente.closeSubpath();
    p.drawPath(fente);
}

void Cube(QPainter& p) {
    const QPointF h(16, 3.5), g(4.5, 10), d(27.5, 10), c(16, 16.5), bg(4.5, 23), bd(27.5, 23),
        b(16, 29.5);
    struct Face {
        QPointF o, u, v;  // corner and the two edges
        QColor couleurs[3];
    };
    // A face is a corner and two edges; its fourth corner follows as o + u + v. The first gives h
    // + c - g = (27.5, 10), which is d. If a point is moved this must still hold, or the faces no
    // longer match the outline drawn at the end.
    const Face faces[] = {
        {g, h - g, c - g, {QColor(255, 214, 40), QColor(250, 250, 250), QColor(255, 214, 40)}},
        {g, c - g, bg - g, {QColor(226, 48, 44), QColor(60, 190, 80), QColor(226, 48, 44)}},
        {c, d - c, b - c, {QColor(40, 110, 226), QColor(255, 140, 20), QColor(40, 110, 226)}},
    };
    p.setPen(Trait(QColor(20, 20, 26), 1.1));
    for (const Face& f : faces) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const QPointF a = f.o + f.u * (i / 3.0) + f.v * (j / 3.0);
                QPolygonF q{a, a + f.u / 3.0, a + f.u / 3.0 + f.v / 3.0, a + f.v / 3.0};
                // Entries 0 and 2 are the same colour, so the pattern puts the middle one on three
                // cells of nine, one in each row and column: (i, j) = (1, 0), (2, 1) and (0, 2).
                p.setBrush(f.couleurs[(i + 2 * j) % 3]);
                p.drawPolygon(q);
            }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Trait(QColor(20, 20, 26), 1.6));
    p.drawPolygon(QPolygonF{h, d, bd, b, bg, g});
}

void Chien(QPainter& p) {
    // The arrow he holds up.
    QPainterPath fleche(QPointF(23.5, 27));
    fleche.lineTo(23.5, 12);
    fleche.lineTo(19.5, 12);
    fleche.lineTo(25.5, 3.5);
    fleche.lineTo(31, 12);
    fleche.lineTo(27.5, 12);
    fleche.lineTo(27.5, 27);
    fleche.closeSubpath();
    QLinearGradient vert(19, 0, 31, 0);
    vert.setColorAt(0.0, QColor(140, 236, 110));
    vert.setColorAt(1.0, QColor(30, 150, 40));
    p.setPen(Trait(QColor(16, 70, 20), 1.1));
    p.setBrush(vert);
    p.drawPath(fleche);
    // The head with floppy ears.
    const QColor fauve(214, 156, 90), brun(120, 70, 36);
    p.setPen(Trait(QColor(70, 40, 20), 1.0));
    p.setBrush(brun);
    // The ears go on before the head, which hides their inner halves: it reaches from 5.4 to 20.6,
    // and they are centred on 5.6 and 20.4.
    p.drawEllipse(QPointF(5.6, 17.5), 3.2, 6.4);
    p.drawEllipse(QPointF(20.4, 17.5), 3.2, 6.4);
    QRadialGradient tete(QPointF(11, 15), 11);
    tete.setColorAt(0.0, QColor(246, 212, 160));
    tete.setColorAt(1.0, fauve);
    p.setBrush(tete);
    p.drawEllipse(QPointF(13, 19), 7.6, 7.8);
    p.setBrush(QColor(250, 236, 214));
    p.drawEllipse(QPointF(13, 23), 4.4, 3.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 22, 20));
    p.drawEllipse(QPointF(10.2, 17.4), 1.1, 1.4);
    p.drawEllipse(QPointF(15.8, 17.4), 1.1, 1.4);
    p.drawEllipse(QPointF(13, 21.4), 1.8, 1.3);
    p.setBrush(QColor(236, 96, 120));
    p.drawEllipse(QPointF(13.6, 25.6), 1.3, 1.6);
    // The paw round the arrow's shaft.
    p.setPen(Trait(QColor(70, 40, 20), 1.0));
    p.setBrush(fauve);
    // Painted last, because the shaft, from 23.5 to 27.5, has to pass behind the paw for the dog
    // to seem to hold it.
    p.drawEllipse(QPointF(24.6, 22), 2.8, 2.4);
}

void Porte(QPainter& p) {
    p.setPen(Trait(QColor(50, 34, 20), 1.2));
    p.setBrush(QColor(110, 80, 50));
    p.drawRect(QRectF(6, 4, 15, 25));  // the frame
    p.setBrush(QColor(20, 16, 24));
    p.drawRect(QRectF(8, 6, 11, 23));  // the dark way out
    // The leaf shares its left edge, x = 8, with the opening but is narrower, 6.5 against 11, so
    // the dark shows beside it. Its free edge sits lower at both ends, which makes the door look
    // swung open.
    QPolygonF battant{{8, 6}, {14.5, 8.5}, {14.5, 31}, {8, 29}};
    QLinearGradient bois(8, 0, 15, 0);
    bois.setColorAt(0.0, QColor(236, 170, 90));
    bois.setColorAt(1.0, QColor(170, 100, 40));
    p.setBrush(bois);
    p.drawPolygon(battant);
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(13, 19.5), 0.9, 0.9);
    QPainterPath fleche(QPointF(16, 14.5));
    fleche.lineTo(23, 14.5);
    fleche.lineTo(23, 10.5);
    fleche.lineTo(30.5, 17.5);
    fleche.lineTo(23, 24.5);
    fleche.lineTo(23, 20.5);
    fleche.lineTo(16, 20.5);
    fleche.closeSubpath();
    QLinearGradient vert(0, 10, 0, 25);
    vert.setColorAt(0.0, QColor(140, 236, 110));
    vert.setColorAt(1.0, QColor(30, 150, 40));
    p.setPen(Trait(QColor(16, 70, 20), 1.1));
    p.setBrush(vert);
    p.drawPath(fleche);
}

void GrosCaillou(QPainter& p) {
    const QPointF pts[] = {{5, 14}, {10, 6}, {20, 5}, {27.5, 12}, {26, 24}, {16, 27.5}, {6, 24}};
    QPainterPath c;
    const auto milieu = [](QPointF a, QPointF b) { return (a + b) / 2; };
    const int n = 7;
    c.moveTo(milieu(pts[n - 1], pts[0]));
    // The points only steer the curve, which passes through the midpoints between them, such as
    // (7.5, 10) between the first two. Neighbouring arcs meet there in the same direction, so the
    // outline has no corner. The remainder brings the last arc back to the start, (5.5, 19); n
    // must equal the number of points.
    for (int i = 0; i < n; ++i) c.quadTo(pts[i], milieu(pts[i], pts[(i + 1) % n]));
    QRadialGradient g(QPointF(12, 10), 20, QPointF(12, 10));
    g.setColorAt(0.0, QColor(236, 234, 226));
    g.setColorAt(0.45, QColor(160, 158, 150));
    g.setColorAt(1.0, QColor(80, 78, 76));
    p.setPen(Trait(QColor(44, 44, 48), 1.2));
    p.setBrush(g);
    p.drawPath(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 94, 90, 160));
    p.drawEllipse(QPointF(20, 19), 1.3, 1.1);
    p.drawEllipse(QPointF(12, 20), 0.9, 0.9);
    p.drawEllipse(QPointF(17, 11), 0.8, 0.8);
}

void Ciseaux(QPainter& p) {
    QLinearGradient acier(0, 0, 8, 8);
    acier.setSpread(QGradient::ReflectSpread);
    acier.setColorAt(0.0, QColor(250, 252, 255));
    acier.setColorAt(1.0, QColor(150, 160, 176));
    for (double s : {-1.0, 1.0}) {
        // s mirrors the shape about x = 16. The blades cross over: for s = 1 it runs from (10.5,
        // 21) to a tip at (24.5, 3.2), so the right-hand tip belongs to the left-hand ring. The
        // pivot is painted last, over the crossing.
        QPainterPath lame(QPointF(16 - s * 5.5, 21));
        lame.lineTo(16 + s * 8.5, 3.2);
        lame.quadTo(QPointF(16 + s * 7, 9), QPointF(16 - s * 2.5, 22));
        lame.closeSubpath();
        p.setPen(Trait(QColor(50, 56, 70), 1.0));
        p.setBrush(acier);
        p.drawPath(lame);
    }
    p.setBrush(Qt::NoBrush);
    for (double s : {-1.0, 1.0}) {
        p.setPen(Trait(QColor(90, 10, 20), 4.2));
        p.drawEllipse(QPointF(16 - s * 6.5, 25), 3.8, 3.2);
        p.setPen(Trait(QColor(228, 52, 60), 2.4));
        p.drawEllipse(QPointF(16 - s * 6.5, 25), 3.8, 3.2);
    }
    p.setPen(Trait(QColor(40, 44, 56), 1.0));
    p.setBrush(QColor(210, 216, 226));
    p.drawEllipse(QPointF(16, 16.5), 1.6, 1.6);
}

void Cadeau(QPainter& p) {
    const QColor boite(230, 56, 90), boiteSombre(160, 24, 60), ruban(255, 214, 50);
    QLinearGradient g(0, 13, 0, 29);
    g.setColorAt(0.0, boite);
    g.setColorAt(1.0, boiteSombre);
    p.setPen(Trait(QColor(90, 10, 30), 1.1));
    p.setBrush(g);
    p.drawRect(QRectF(6.5, 14, 19, 14.5));
    p.drawRect(QRectF(5, 10.5, 22, 4.5));
    p.setPen(Trait(QColor(150, 100, 0), 0.8));
    p.setBrush(ruban);
    // The ribbon reaches 10.5 + 18 = 28.5, the foot of the box, and comes after the lid so that it
    // crosses both.
    p.drawRect(QRectF(14, 10.5, 4, 18));
    // The bow.
    for (double s : {-1.0, 1.0}) {
        QPainterPath boucle(QPointF(16, 10.5));
        // The curve starts and ends at the knot, so it makes a loop. Its control points are not
        // reached: for s = 1 the middle lies at about (20.9, 4.9).
        boucle.cubicTo(QPointF(16 + s * 3, 2), QPointF(16 + s * 10, 4), QPointF(16, 10.5));
        p.drawPath(boucle);
    }
    p.drawEllipse(QPointF(16, 10), 1.8, 1.5);
}

void BombeLoupe(QPainter& p) {
    CorpsBombe(p, {12.5, 15}, 8.5, {0.5, -0.86});
    Meche(p, {18.5, 5.2}, {20, 2.5}, {23.5, 4});
    // The magnifying glass over the bomb.
    p.setPen(Trait(QColor(70, 40, 20), 3.6));
    // The handle begins 6.0 from the lens's centre, within its radius of 6.2, so the ring painted
    // afterwards covers the joint.
    p.drawLine(QPointF(24, 24), QPointF(29, 29.5));
    p.setPen(Trait(QColor(190, 120, 60), 2.0));
    p.drawLine(QPointF(24, 24), QPointF(29, 29.5));
    QRadialGradient verre(QPointF(19, 18), 7);
    verre.setColorAt(0.0, QColor(230, 250, 255, 150));
    verre.setColorAt(1.0, QColor(150, 210, 240, 110));
    p.setPen(Trait(QColor(40, 44, 56), 2.8));
    p.setBrush(verre);
    p.drawEllipse(QPointF(20, 19.5), 6.2, 6.2);
    p.setPen(Trait(QColor(200, 206, 216), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 19.5), 6.2, 6.2);
    p.setPen(Trait(QColor(255, 255, 255, 200), 1.1));
    // drawArc counts in sixteenths of a degree: from 100 degrees, 70 further anticlockwise, which
    // is the upper left of the lens.
    p.drawArc(QRectF(16, 15.5, 8, 8), 100 * 16, 70 * 16);
}

void Vin(QPainter& p) {
    // The bottle.
    QPainterPath bouteille(QPointF(9, 4));
    bouteille.lineTo(12, 4);
    bouteille.lineTo(12, 10);
    bouteille.quadTo(QPointF(15.5, 12), QPointF(15.5, 15));
    bouteille.lineTo(15.5, 28.5);
    bouteille.lineTo(5.5, 28.5);
    bouteille.lineTo(5.5, 15);
    bouteille.quadTo(QPointF(5.5, 12), QPointF(9, 10));
    bouteille.closeSubpath();
    QLinearGradient verre(5, 0, 16, 0);
    verre.setColorAt(0.0, QColor(80, 170, 90));
    verre.setColorAt(0.4, QColor(30, 110, 50));
    verre.setColorAt(1.0, QColor(10, 60, 24));
    p.setPen(Trait(QColor(8, 40, 16), 1.0));
    p.setBrush(verre);
    p.drawPath(bouteille);
    p.setPen(Trait(QColor(150, 120, 70), 0.7));
    p.setBrush(QColor(250, 240, 210));
    p.drawRect(QRectF(6.5, 17, 8, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 30, 50));
    p.drawRect(QRectF(8.6, 3.2, 3.8, 2.6));
    // Two glasses of red wine.
    for (double x : {20.5, 26.5}) {
        // The second glass stands 3 lower and is painted over the first, so it seems nearer; the
        // bowls, 3.2 to either side of x, overlap by 0.4.
        const double y = x < 22 ? 12.0 : 15.0;
        QPainterPath coupe(QPointF(x - 3.2, y));
        coupe.lineTo(x + 3.2, y);
        coupe.quadTo(QPointF(x + 3.2, y + 6.5), QPointF(x, y + 6.5));
        coupe.quadTo(QPointF(x - 3.2, y + 6.5), QPointF(x - 3.2, y));
        QPainterPath vin(QPointF(x - 3.0, y + 2.5));
        vin.lineTo(x + 3.0, y + 2.5);
        vin.quadTo(QPointF(x + 3.0, y + 6.3), QPointF(x, y + 6.3));
        vin.quadTo(QPointF(x - 3.0, y + 6.3), QPointF(x - 3.0, y + 2.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawPath(coupe);
        p.setBrush(QColor(150, 16, 50));
        p.drawPath(vin);
        // The bowl is filled before the wine but outlined after it, so the wine does not cover the
        // line of the glass.
        p.setBrush(Qt::NoBrush);
        p.setPen(Trait(QColor(60, 70, 90), 0.9));
        p.drawPath(coupe);
        p.drawLine(QPointF(x, y + 6.5), QPointF(x, y + 11.5));
        p.drawLine(QPointF(x - 2.4, y + 11.8), QPointF(x + 2.4, y + 11.8));
    }
}

void Soleil(QPainter& p) {
    const QPointF c(16, 16);
    QPainterPath rayons;
    for (int i = 0; i < 12; ++i) {
        // Rays stand 30 degrees apart, and da, about 12.9 degrees, is half a ray's base, which
        // leaves a gap of some 4.3 between neighbours. The bases at radius 9 go under the face,
        // whose radius is 9.5; the tips at 14 make the sun span 2 to 30.
        const double a = i * std::numbers::pi / 6, da = std::numbers::pi / 14;
        QPolygonF t{c + QPointF(std::cos(a - da), std::sin(a - da)) * 9.0,
                    c + QPointF(std::cos(a), std::sin(a)) * 14.0,
                    c + QPointF(std::cos(a + da), std::sin(a + da)) * 9.0};
        rayons.addPolygon(t);
        rayons.closeSubpath();
    }
    p.setPen(Trait(QColor(190, 90, 0), 1.0));
    p.setBrush(QColor(255, 170, 30));
    p.drawPath(rayons);
    Smiley(p, c, 19, {QColor(255, 250, 180), QColor(255, 214, 40), QColor(236, 140, 0)},
           Expression::Ravi);
}

}  // namespace

// The cases run from 1 to 14; 15 and any other number fall to the sun, so a number out of range
// still gives a picture.
QImage IconeOption(int k) {
    return Sprite(32, 32, FondCase, [k](QPainter& p) {
        Tuile(p);
        switch (k) {
            case 1:
                // The fuse starts about 12.8 from the bomb's centre, past its radius of 9.5 and
                // close to the direction given for the neck. These points are set by hand, so
                // moving the bomb means moving them too.
                CorpsBombe(p, {14, 18.5}, 9.5, {0.55, -0.83});
                Meche(p, {20.5, 7.5}, {22.5, 3.5}, {25.5, 6});
                break;
            case 2:
                Cadenas(p);
                break;
            case 3:
                Chiffre(p, QStringLiteral("3"), QColor(255, 226, 120), QColor(236, 110, 0));
                break;
            case 4:
                Cube(p);
                break;
            case 5:
                // The move comes before the scale so that it counts in tile units; the other way
                // round, 1.5 would shrink to about 0.57. The creature's 76 x 76 box becomes 29 x
                // 29, from (1.5, 2.5) to (30.5, 31.5).
                p.translate(1.5, 2.5);
                p.scale(29.0 / 76.0, 29.0 / 76.0);
                Creature(p);
                break;
            case 6:
                Chien(p);
                break;
            case 7:
                Chiffre(p, QStringLiteral("4"), QColor(200, 250, 160), QColor(40, 150, 40));
                break;
            case 8:
                Porte(p);
                break;
            case 9:
                GrosCaillou(p);
                break;
            case 10:
                Ciseaux(p);
                break;
            case 11:
                Cadeau(p);
                break;
            case 12:
                BombeLoupe(p);
                break;
            case 13:
                Vin(p);
                break;
            case 14:
                Chiffre(p, QStringLiteral("5"), QColor(230, 190, 255), QColor(120, 50, 200));
                break;
            default:
                Soleil(p);
                break;
        }
    });
}

}  // namespace artgen
