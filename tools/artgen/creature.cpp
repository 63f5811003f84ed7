// SPDX-License-Identifier: GPL-3.0-or-later
// The red creature of the large obstacle and of its option icon.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "dessins.h"
#include "outils.h"

namespace artgen {

// Paints a horned red creature, nearly symmetrical about x = 38, from back to front: horns, claws
// and feet, body, then the face. All coordinates are fixed, so its place and size come from the
// transform already set on the painter. Paired parts are drawn with a factor s of -1 or 1 that
// mirrors their distance from the axis. The last pen and brush stay on the painter.
void Creature(QPainter& p) {
    const QColor rouge(222, 48, 40), rougeClair(255, 132, 104), rougeSombre(136, 16, 30);
    const QColor corne(246, 232, 196), corneOmbre(184, 160, 120);
    // The tip is at 9 from the axis and the root between 6 and 20, so the horn curves inward. The
    // gradient is mirrored too, pale inside and darker outside.
    auto dessinerCorne = [&](double s) {  // s = -1 left, +1 right
        QPainterPath c({38 + s * 6, 26});
        c.cubicTo({38 + s * 10, 16}, {38 + s * 12, 8}, {38 + s * 9, 2});
        c.cubicTo({38 + s * 20, 6}, {38 + s * 24, 16}, {38 + s * 20, 30});
        c.closeSubpath();
        QLinearGradient g(38 + s * 10, 0, 38 + s * 22, 0);
        g.setColorAt(0.0, corne);
        g.setColorAt(1.0, corneOmbre);
        p.setPen(Trait(QColor(70, 40, 24), 1.6));
        p.setBrush(g);
        p.drawPath(c);
    };
    // The horns come before the body, whose upper edge then hides their open roots.
    dessinerCorne(-1);
    dessinerCorne(1);

    // The lightest point is at `foyer`, and whatever lies beyond `rayon` keeps the dark red.
    auto rougeBrosse = [&](QPointF foyer, double rayon) {
        QRadialGradient g(foyer, rayon, foyer);
        g.setColorAt(0.0, rougeClair);
        g.setColorAt(0.45, rouge);
        g.setColorAt(1.0, rougeSombre);
        return QBrush(g);
    };
    const QPen contour = Trait(QColor(70, 6, 16), 1.4);
    // Claws, then feet, then the body over their roots.
    for (double s : {-1.0, 1.0}) {
        const double x = 38 + s * 26.5;
        p.setPen(contour);
        // The -2 is not multiplied by s, so both claws are lit from the left.
        p.setBrush(rougeBrosse({x - 2, 46}, 10));
        QPainterPath pince;
        pince.moveTo(x, 58);
        pince.cubicTo({x - s * 9, 56}, {x - s * 8, 42}, {x + s * 1, 40});
        pince.lineTo({x - s * 1, 48});
        pince.lineTo({x + s * 5, 44});
        pince.cubicTo({x + s * 7, 52}, {x + s * 4, 58}, {x, 58});
        p.drawPath(pince);
        p.setBrush(rougeBrosse({38 + s * 11, 68}, 10));
        p.drawEllipse(QPointF(38 + s * 12, 70), 8, 4.5);
    }
    p.setPen(contour);
    p.setBrush(rougeBrosse({30, 32}, 36));
    p.drawEllipse(QPointF(38, 45), 26, 26);

    // Eyes, brows, mouth.
    for (double s : {-1.0, 1.0}) {
        p.setPen(Trait(QColor(70, 6, 16), 1.0));
        p.setBrush(QColor(255, 255, 250));
        p.drawEllipse(QPointF(38 + s * 9, 41), 6.5, 7.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 16, 28));
        // The pupils sit 2.2 nearer the axis than the whites, which makes the creature squint
        // slightly.
        p.drawEllipse(QPointF(38 + s * 6.8, 43), 3.4, 4.2);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(38 + s * 6.0, 41.4), 1.2, 1.2);
        p.setPen(Trait(QColor(60, 4, 14), 3.2));
        // The brow falls from 29 outside to 34 inside, which gives the angry look.
        p.drawLine(QPointF(38 + s * 17, 29), QPointF(38 + s * 4, 34));
    }
    QPainterPath bouche({25, 55});
    bouche.cubicTo({30, 66}, {46, 66}, {51, 55});
    bouche.quadTo({38, 58}, {25, 55});
    p.setPen(Trait(QColor(60, 4, 14), 1.2));
    p.setBrush(QColor(50, 6, 16));
    p.drawPath(bouche);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 245));
    for (double s : {-1.0, 1.0}) {
        QPainterPath croc({38 + s * 9, 56.4});
        croc.lineTo({38 + s * 5, 57.0});
        croc.lineTo({38 + s * 7.2, 61.5});
        croc.closeSubpath();
        p.drawPath(croc);
    }
}

}  // namespace artgen
