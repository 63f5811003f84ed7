// SPDX-License-Identifier: GPL-3.0-or-later
// The celebration: a yellow smiley mascot lives in the socket above the big 3.
// It grows out of it, spins with joy or rolls about laughing, then sinks back
// in a puff. Every frame is the face under the box with the mascot over it.

#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

#include "artgen.h"
#include "dessins.h"
#include "face.h"
#include "outils.h"

namespace artgen {

namespace {

// The socket's centre inside the box.
const QPointF Nid = CentreNid - QPointF(BoiteYoupi.topLeft());
const Teinte Jaune = TeintePiece(1);

struct Pose {
    double d = 0;           // diameter; 0 for no mascot
    double dx = 0, dy = 0;  // offset of the centre from the socket
    double angle = 0;       // rolled by this many degrees
    double largeur = 1;     // horizontal squeeze of a spin; negative shows its back
    Expression e = Expression::Sourire;
    bool bras = false;    // arms up
    bool eclats = false;  // sparkles around
    double nuage = 0;     // radius of a puff over the socket
};

void Dessiner(QPainter& p, const Pose& m) {
    if (m.d > 0) {
        const QPointF c = Nid + QPointF(m.dx, m.dy - m.d / 20.0);
        if (m.bras) {
            p.setPen(QPen(Encre, 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-m.d * 0.42, 0), c + QPointF(-m.d * 0.66, -m.d * 0.42));
            p.drawLine(c + QPointF(m.d * 0.42, 0), c + QPointF(m.d * 0.66, -m.d * 0.42));
        }
        p.save();
        p.translate(c);
        p.rotate(m.angle);
        p.scale(std::max(0.08, std::abs(m.largeur)), 1.0);
        if (m.largeur < 0)
            Boule(p, QRectF(-m.d / 2, -m.d / 2, m.d, m.d), Jaune);
        else
            Smiley(p, QPointF(0, 0), m.d, Jaune, m.e);
        p.restore();
    }
    if (m.eclats) {
        Etoile(p, Nid + QPointF(-11, -9), 2.6, 1.0, 4, 0, QColor(255, 240, 120),
               QColor(220, 140, 0));
        Etoile(p, Nid + QPointF(11.5, -7), 2.2, 0.9, 4, 45, QColor(255, 240, 120),
               QColor(220, 140, 0));
        Etoile(p, Nid + QPointF(-12, 3), 1.6, 0.7, 4, 20, QColor(255, 255, 255),
               QColor(160, 170, 190));
    }
    if (m.nuage > 0) Nuage(p, Nid + QPointF(0, -2), m.nuage);
}

Pose Apparition(int i) {
    // Grows out of the socket, looks around, smiles.
    static constexpr std::array<double, 7> tailles = {0, 0, 5, 9, 13, 17, 21};
    if (i <= 1) return {};
    if (i <= 7) return {.d = tailles[i - 1], .dy = 0, .e = Expression::Surpris};
    switch (i) {
        case 8:
            return {.d = 20, .e = Expression::Gauche};
        case 9:
            return {.d = 20, .e = Expression::Droite};
        case 10:
            return {.d = 20, .e = Expression::Clin};
        default:
            return {.d = 20, .e = Expression::Sourire};
    }
}

Pose Joie(int i) {
    if (i <= 7) {  // a full turn on the spot
        const double a = (i - 1) * 360.0 / 7.0 * std::numbers::pi / 180.0;
        return {.d = 20, .largeur = std::cos(a), .e = Expression::Rire};
    }
    switch (i) {
        case 8:
            return {.d = 20, .dy = -2, .e = Expression::Rire, .bras = true, .eclats = true};
        case 9:
            return {.d = 20, .e = Expression::Ravi, .bras = true};
        case 10:
            return {.d = 20, .dy = -2, .e = Expression::Lunettes, .bras = true, .eclats = true};
        case 11:
            return {.d = 20, .e = Expression::Rire};
        default:
            return {.d = 20, .e = Expression::Clin};
    }
}

Pose Mdr(int i) {
    // Shakes with laughter, rolls to one side and back, laughs to tears.
    const Expression rire = i % 2 ? Expression::Hilare : Expression::HilareLarmes;
    if (i <= 6) return {.d = 20, .dx = i % 2 ? -1.0 : 1.0, .e = rire};
    if (i <= 18) {
        const double t = (i - 6) / 12.0;  // there and back
        const double x = 4.5 * std::sin(t * 2 * std::numbers::pi);
        return {.d = 20, .dx = x, .angle = x / 10.0 * 180.0 / std::numbers::pi * 1.0, .e = rire};
    }
    if (i == 19) return {.d = 20, .dy = -1, .e = Expression::Hilare};
    if (i <= 24) return {.d = 20, .dx = i % 2 ? -1.0 : 1.0, .dy = i % 2 ? 0.0 : -1.0, .e = rire};
    if (i == 25) return {.d = 20, .e = Expression::HilareLarmes};
    if (i <= 38) {
        const double t = (i - 25) / 13.0;
        const double x = -4.5 * std::sin(t * 2 * std::numbers::pi);
        return {.d = 20, .dx = x, .angle = x / 10.0 * 180.0 / std::numbers::pi, .e = rire};
    }
    return {.d = 20, .dx = i % 2 ? -0.5 : 0.5, .e = i < 42 ? rire : Expression::Rire};
}

Pose Disparition(int i) {
    static constexpr std::array<double, 6> tailles = {18, 15, 12, 9, 6, 3};
    static constexpr std::array<double, 4> nuages = {7.5, 6, 4.5, 3};
    if (i == 1) return {.d = 20, .e = Expression::Clin};
    if (i == 2) return {.d = 20, .e = Expression::Ravi};
    if (i <= 8) return {.d = tailles[i - 3], .e = Expression::Ravi};
    if (i <= 12) return {.nuage = nuages[i - 9]};
    return {};  // the bare face
}

}  // namespace

int NbImagesYoupi(Phase phase) {
    switch (phase) {
        case Phase::Apparition:
            return 11;
        case Phase::Joie:
            return 12;
        case Phase::Disparition:
            return 15;
        default:
            return 42;
    }
}

QImage Youpi(const QImage& face, Phase phase, int i) {
    Pose m;
    switch (phase) {
        case Phase::Apparition:
            m = Apparition(i);
            break;
        case Phase::Joie:
            m = Joie(i);
            break;
        case Phase::Disparition:
            m = Disparition(i);
            break;
        default:
            m = Mdr(i);
            break;
    }
    QImage cadre = face.copy(BoiteYoupi).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m.d > 0 || m.nuage > 0) {
        const int ss = 4;
        QImage calque = Toile(BoiteYoupi.width() * ss, BoiteYoupi.height() * ss);
        {
            QPainter p(&calque);
            Preparer(p, ss);
            Dessiner(p, m);
        }
        Composer(cadre, Reduire(calque, ss), 0, 0);
    }
    return cadre.convertToFormat(QImage::Format_RGB32);
}

}  // namespace artgen
