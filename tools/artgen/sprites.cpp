// SPDX-License-Identifier: GPL-3.0-or-later
// The cell sprites: halves, erase frames, smilies, pebbles and the tiles of the
// large obstacle. All are drawn on the slate of the well.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "artgen.h"
#include "dessins.h"
#include "outils.h"

namespace artgen {

namespace {

constexpr QPointF Centre(9.5, 9.5);

void Bombe(QPainter& p, Cote partenaire) {
    switch (partenaire) {
        case Cote::Droite:
        case Cote::Haut: {
            // The body, and the root of the fuse running to the joint edge.
            const bool droite = partenaire == Cote::Droite;
            p.setPen(QPen(QColor(90, 64, 40), 2.4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(droite ? QLineF(14, 10, 19.5, 10) : QLineF(9.5, 5, 9.5, -0.5));
            p.setPen(QPen(QColor(214, 180, 120), 1.0, Qt::DashLine, Qt::FlatCap));
            p.drawLine(droite ? QLineF(14, 10, 19.5, 10) : QLineF(9.5, 5, 9.5, -0.5));
            if (droite)
                CorpsBombe(p, {8.2, 10.0}, 7.2, {1, 0});
            else
                CorpsBombe(p, {9.5, 11.3}, 7.2, {0, -1});
            break;
        }
        case Cote::Gauche:
        case Cote::Bas: {
            // The fuse: a twisted cord from the joint edge to its spark.
            const bool gauche = partenaire == Cote::Gauche;
            QPainterPath cordon =
                gauche ? QPainterPath(QPointF(-0.5, 10.0)) : QPainterPath(QPointF(9.5, 19.5));
            if (gauche)
                cordon.cubicTo({5, 10.5}, {6, 14}, {11, 11});
            else
                cordon.cubicTo({9.5, 15}, {13, 14}, {11, 10});
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(90, 64, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(cordon);
            p.setPen(QPen(QColor(214, 180, 120), 1.0, Qt::DashLine, Qt::FlatCap));
            p.drawPath(cordon);
            Etincelle(p, gauche ? QPointF(11.5, 8.5) : QPointF(10.5, 7.5), 6.0);
            break;
        }
        default:
            break;
    }
}

QImage Cellule(auto dessin) {
    return Sprite(19, 19, Ardoise, dessin);
}

}  // namespace

QImage CarreGris(int w, int h) {
    return Sprite(w, h, Ardoise, [w, h](QPainter& p) {
        p.setPen(QPen(QColor(96, 96, 96), 1));
        p.setBrush(QColor(150, 150, 150));
        p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 2, 2);
    });
}

QImage Demi(int couleur, int lien, bool marque) {
    const Cote cote = static_cast<Cote>(lien);
    if (couleur == 5) {
        if (cote == Cote::Aucun) return CarreGris(19, 19);
        return Cellule([cote](QPainter& p) { Bombe(p, cote); });
    }
    return Cellule([=](QPainter& p) {
        DemiCapsule(p, cote, TeintePiece(couleur));
        if (marque) Marque(p, couleur, {0, 0});
    });
}

QImage Effacement(int couleur, int etape, bool marque) {
    if (etape <= 4) {
        if (couleur == 5) return CarreGris(19, 19);
        // A blinking loop: the odd stages laugh in the piece's colour, the even
        // ones flash lighter and squash, so a removed line shivers with laughter.
        return Cellule([=](QPainter& p) {
            Teinte t = TeintePiece(couleur);
            const bool eclair = etape % 2 == 0;
            if (eclair)
                t = {Eclairci(t.clair, 0.5), Eclairci(t.base, 0.35), Eclairci(t.sombre, 0.3)};
            const QRectF r = etape == 2   ? QRectF(0.5, 2.0, 18, 16)
                             : etape == 4 ? QRectF(1.5, 0.5, 16, 18)
                                          : QRectF(1, 1, 17, 17);
            p.save();
            p.translate(Centre);
            p.rotate(etape == 3 ? -12 : etape == 1 ? 8 : 0);
            p.translate(-Centre);
            Boule(p, r, t, true);
            Visage(p, r.center(), 17, etape >= 3 ? Expression::HilareLarmes : Expression::Hilare);
            p.restore();
            // The mark stays still while the ball shivers: the line keeps its colours.
            if (marque) Marque(p, couleur, {0, 0});
        });
    }
    static constexpr std::array<double, 5> tailles = {8.6, 7.2, 5.6, 4.0, 2.4};
    const double r = tailles[etape - 5];
    if (couleur == 5) {
        return Cellule([=](QPainter& p) {
            Etoile(p, Centre, r + 0.6, r * 0.45, 8, etape * 11.0, QColor(255, 220, 50),
                   QColor(232, 110, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 240));
            p.drawEllipse(Centre, r * 0.25, r * 0.25);
        });
    }
    return Cellule([=](QPainter& p) {
        Nuage(p, Centre, r);
        if (etape <= 6) {  // a few sparks fly off the biggest puffs
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            const double d = etape == 5 ? 8.6 : 8.9;
            p.drawEllipse(QPointF(9.5 - d * 0.8, 9.5 - d * 0.75), 0.9, 0.9);
            p.drawEllipse(QPointF(9.5 + d * 0.85, 9.5 - d * 0.55), 0.8, 0.8);
            p.drawEllipse(QPointF(9.5 + d * 0.3, 9.5 + d * 0.95), 0.7, 0.7);
        }
    });
}

QImage SmileyCase(int couleur, int visage, bool marque) {
    // Smilies of the fourth colour have a picture in the marked set alone.
    if (couleur > 4 || (couleur == 4 && !marque)) return CarreGris(19, 19);
    return Cellule([=](QPainter& p) {
        Smiley(p, Centre, 17, TeintePiece(couleur), static_cast<Expression>(visage));
        if (marque) Marque(p, couleur, {0, 0});
    });
}

namespace {

// A pebble: a rounded stone through the points of a polygon.
void Caillou(QPainter& p, const std::vector<QPointF>& pts, QPointF lumiere) {
    QPainterPath c;
    const auto milieu = [](QPointF a, QPointF b) { return (a + b) / 2; };
    c.moveTo(milieu(pts.back(), pts.front()));
    for (std::size_t i = 0; i < pts.size(); ++i)
        c.quadTo(pts[i], milieu(pts[i], pts[(i + 1) % pts.size()]));
    c.closeSubpath();
    QRadialGradient g(lumiere, 13, lumiere);
    g.setColorAt(0.0, QColor(224, 222, 214));
    g.setColorAt(0.45, QColor(160, 158, 150));
    g.setColorAt(1.0, QColor(88, 86, 84));
    p.setPen(QPen(QColor(52, 52, 54), 0.9));
    p.setBrush(g);
    p.drawPath(c);
    // Speckles in the stone.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 98, 94, 150));
    const QPointF m = c.boundingRect().center();
    p.drawEllipse(m + QPointF(2.5, 2.0), 0.8, 0.7);
    p.drawEllipse(m + QPointF(-2.6, 1.2), 0.6, 0.6);
    p.drawEllipse(m + QPointF(0.8, -2.4), 0.5, 0.5);
}

void TuileCreature(QPainter& p, int colonne, int rangee) {
    // The 4 x 4 block of the obstacle, without the two top corners, as one
    // picture; each tile shows its square of it.
    p.translate(-19.0 * colonne, -19.0 * rangee);
    QPainterPath bloc;
    bloc.addRect(QRectF(19, 0, 38, 19));
    bloc.addRect(QRectF(0, 19, 76, 57));
    bloc = bloc.simplified();
    QLinearGradient fond(0, 0, 0, 76);
    fond.setColorAt(0.0, QColor(52, 34, 62));
    fond.setColorAt(1.0, QColor(26, 16, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    p.drawPath(bloc);
    // A faint pattern of diamonds in the dark.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    for (int k = -76; k < 152; k += 12) {
        p.drawLine(QPointF(k, 0), QPointF(k + 76, 76));
        p.drawLine(QPointF(k + 76, 0), QPointF(k, 76));
    }
    Creature(p);
    // A bevelled rim around the whole block.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 90, 140), 1.4));
    p.drawPath(bloc);
}

}  // namespace

QImage Obstacle(int code) {
    switch (code) {
        case 981:
            return Cellule([](QPainter& p) {
                Caillou(p, {{4, 5}, {12, 2.5}, {17, 7}, {16.5, 15}, {9, 17.5}, {2.5, 13}}, {7, 6});
            });
        case 982:
            return Cellule([](QPainter& p) {
                Caillou(p, {{2, 8}, {8, 3}, {15, 3.5}, {17.5, 11}, {13, 17}, {4, 16}}, {7, 6});
            });
        case 983:
            return Cellule([](QPainter& p) {
                Caillou(p, {{3, 11}, {5, 4}, {13, 2}, {17.5, 8}, {16, 16.5}, {8, 17.5}}, {8, 6});
            });
        case 984:
            return Cellule([](QPainter& p) {
                Caillou(p, {{1.5, 10}, {6, 3}, {11, 5}, {17, 3.5}, {17.5, 14}, {10, 17.5}, {3, 16}},
                        {7, 7});
            });
        case 985:
            return Cellule([](QPainter& p) {
                // A broken pebble: two pieces with a gap between them.
                Caillou(p, {{2, 8}, {7, 3}, {10, 4}, {8.5, 9.5}, {10, 16}, {4, 16.5}}, {5, 6});
                Caillou(p, {{11.5, 3}, {16.5, 6}, {17.5, 13}, {12.5, 17}, {11, 10}}, {13, 6});
            });
        default:
            break;
    }
    // Column and row of each tile in the creature's block, in code order.
    static constexpr int places[14][2] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2},
                                          {1, 2}, {2, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}};
    const int colonne = places[code - 986][0], rangee = places[code - 986][1];
    return Cellule([=](QPainter& p) { TuileCreature(p, colonne, rangee); });
}

}  // namespace artgen
